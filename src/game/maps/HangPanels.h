#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class Hang_VO;
class crtMaxHeroVO;
namespace ui {
class Button;
class Text;
}  // namespace ui

// The idle-reward screen: pays gold and experience once for the time the heroes fought while the
// game was closed (the idle period of SumSave::CrtHang at the region's hang rate of
// SumSave::CrtHangs), free or doubled for yuanbao, then closes the period. The main menu shows it
// when the player enters the game with time away to pay, and it cannot be closed while that pays a
// kill or more; a period whose region has no hang rate pays nothing and is closed with the screen.
class HangPanels : public BasePanel {
public:
    static constexpr const char* kInfoPath = "bg/Text";
    static constexpr const char* kReceivePath = "Function/receive";
    static constexpr const char* kCostReceivePath = "Function/CostReceive";

    ui::Text* info = nullptr;
    ui::Button* receive = nullptr;
    ui::Button* CostReceive = nullptr;
    int spanNumber = 0;  // idle seconds counted for this showing
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterAttribute;
    std::shared_ptr<Hang_VO> crtHang;  // the hang rate of the idle region

    static const Bindings<HangPanels>& Children();
    void OnCreated() override;
    void Show() override;
    void Hide() override;

    void Receive();
    // With no kill to pay the player hears so (a toast) and nothing happens.
    bool NothingToReceive() const;
    void BuyCostReceive();
    // The double's confirmation, with the price as its data.
    void Config(const std::any& data);
    void ObtainProfit(std::int64_t number);
    void Settlement(std::int64_t moenyValue, std::int64_t expValue, int filternumber);
    void GetList();
    void GetMonster();

    // Whether an idle period is pending.
    static bool Pending();
    // The kills the counted seconds earn at the region's rate.
    std::int64_t Kills() const;

private:
    // Closes the idle period at the server time and writes it.
    void ClosePeriod();
};
