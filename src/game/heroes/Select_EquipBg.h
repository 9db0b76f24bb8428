#pragma once

#include <memory>

#include "engine/Template.h"
#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class Animal_Ring_VO;
class Animalitem;
class HeroVO;
namespace ui {
class Button;
}  // namespace ui

// The slot chooser over the soul-ring screen: the hero's slot row once more; a tap on a slot that
// holds a ring replaces it, a tap on the open slot fills it, each after a confirmation. The ring
// screen redraws once a ring was worn.
class Select_EquipBg : public MVC::BaseMono {
public:
    static const Bindings<Select_EquipBg>& Children();
    // The confirmation before a ring is worn.
    static constexpr const char* kConfirmTitle = "佩戴神环";
    static constexpr const char* kConfirmText = "更换神环有5%的概率降低魂龄,\n请确认是否进行佩戴";

    std::shared_ptr<HeroVO> hero;
    std::shared_ptr<Animal_Ring_VO> ring;  // the bag ring to wear
    int needPos = 0;
    engine::Object* crt = nullptr;  // "crt"
    ui::Button* CLose = nullptr;    // "CloseButton"

    void OnCreated() override;
    void Show(std::shared_ptr<HeroVO> basehero, std::shared_ptr<Animal_Ring_VO> item);
    void Hide();
    void GetPlayerList();
    void PlayerSelect(Animalitem& item);
    void OpenSelect(Animalitem& item);
    void OnEquip();
    void Confirm();
    void CloseRealization();
    // Wears a bag ring into the hero's slot through the hero proxy; true when its rows moved.
    // A ring that did not move keeps its bag marks in memory too.
    static bool Wear(MVC::BaseMono& sender, const std::shared_ptr<Animal_Ring_VO>& ring, const HeroVO& hero, int pos);

private:
    void Choose(int slot);
    std::shared_ptr<engine::Template> cellTemplate_;
};
