#pragma once

#include <memory>
#include <string>

#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BoundCell.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "game/model/vip_store_vo.h"

class Panel_VIPstore;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui

// One offer of the VIP store: name, price with the bought count, picture; a press chooses it.
class vip_store_item : public framework::BoundCell<vip_store_item> {
public:
    static const Bindings<vip_store_item>& Children();

    ui::Text* info = nullptr;
    ui::Text* need = nullptr;
    ui::Image* icon = nullptr;
    int crt_number = 0;

    const std::shared_ptr<vip_store_vo>& Data() const { return data_; }
    void SetData(std::shared_ptr<vip_store_vo> offer);
    void Show(int number, int index);
    // Whether the offer can still be bought.
    bool State() const;
    ui::Button* RowButton();

private:
    std::shared_ptr<vip_store_vo> data_;
};

// The buy popup of the VIP store: the chosen offer and a quantity field.
class BuyVipStoreOffect : public framework::BoundCell<BuyVipStoreOffect> {
public:
    static const Bindings<BuyVipStoreOffect>& Children();

    ui::Text* Info = nullptr;
    ui::InputField* Input = nullptr;
    ui::Button* Confirm = nullptr;
    Panel_VIPstore* store = nullptr;  // pays through its purse paths

    void SetData(vip_store_item* cell);
    vip_store_item* Data() const { return data_; }
    void Select_Number(const std::string& text);
    void TryBuyEquip();
    void RefreshState(int number);
    void Close();

private:
    void OnBound() override;
    int Bought() const;
    vip_store_item* data_ = nullptr;
};

// The VIP store: the shared offers, the zodiac materials by the heroes' age and the player's own
// stock of skill books, each with its bought count; the month-card button shows the card's
// benefits.
class Panel_VIPstore : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Panel_VIPstore";
    static const Bindings<Panel_VIPstore>& Children();
    static const engine::Properties<Panel_VIPstore>& TemplateProperties();

    BuyVipStoreOffect* buy = nullptr;
    ui::Button* BuyBtn = nullptr;
    ui::Text* VIPText = nullptr;
    engine::Object* container = nullptr;
    std::string cellPath = "PanelPrefab/Item/vip_store_item";  // template property "cell"

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void SetStoreItems();
    void Select(vip_store_item* item);
    void OpenEquityPanels();

private:
    std::shared_ptr<engine::Template> cell_;
};
