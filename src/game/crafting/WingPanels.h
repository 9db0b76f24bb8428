#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BoundCell.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class WingVO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One wing of a list: its picture under "icon", its name, and "frame" while a hero wears it.
class WingItem : public framework::BoundCell<WingItem> {
public:
    engine::Ref<engine::Object> icon;
    ui::Image* frame = nullptr;
    ui::Text* label = nullptr;  // "name"
    ui::Button* button = nullptr;
    static const Bindings<WingItem>& Children();

    const std::shared_ptr<WingVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<WingVO> wing);
    void SetSelected(bool selected);

private:
    void OnBound() override;
    std::shared_ptr<WingVO> data_;
};

// One row of the hero chooser: the hero's name; the hero's id is kept for the click.
class select_Wing_Hero_item : public framework::BoundCell<select_Wing_Hero_item> {
public:
    ui::Text* base_info = nullptr;  // "info"
    ui::Button* button = nullptr;
    std::string hero_uid;
    static const Bindings<select_Wing_Hero_item>& Children();

    void Show(const std::string& value, const std::string& uid);

private:
    void OnBound() override;
};

// The wing screen: the player's wings, the one shown with its bonus and devoured values, wearing
// it on a hero of the formation, and the devour page on which it eats another loose wing.
class WingPanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/HeroPanels/WingPanels";
    static constexpr const char* kName = "Bg/Name";
    static constexpr const char* kEquiped = "Bg/Equiped";
    static constexpr const char* kSelectHero = "Bg/selectHero";
    static constexpr const char* kInfo = "Bg/ScrollView/Viewport/Content";
    static constexpr const char* kGoBattle = "Bg/GoBattle";
    static constexpr const char* kOpenDevour = "Bg/strengthen";
    static constexpr const char* kBaseInfo = "Function/baseinfo";
    static constexpr const char* kDevourInfo = "Function/strengtheninfo";
    static constexpr const char* kDevour = "Function/strengthen";
    static constexpr const char* kChooser = "SelectEquip";
    static constexpr const char* kChooserClose = "SelectEquip/CloseButton";
    static constexpr const char* kPage = "Function";
    static constexpr const char* kPageMask = "WhiteMask";
    static constexpr const char* kPageClose = "Function/close";
    static const Bindings<WingPanels>& Children();
    // The layout's parents ("container", "icon", "strengthenicon", "crtstrengthenlist", "heroList")
    // and the cell templates ("itemPrefab", "heroPrefab").
    static const engine::Properties<WingPanels>& TemplateProperties();

    std::string containerPath, iconPath, strengthenIconPath, strengthenListPath, heroListPath;
    std::string itemPrefabPath, heroPrefabPath;
    std::shared_ptr<engine::Template> itemPrefab, heroPrefab;
    engine::Ref<engine::Object> container, icon, strengthenicon, crtstrengthenlist, heroList;
    ui::Text* CurWingName = nullptr;
    engine::Ref<engine::Object> UpWingTipsImg;
    ui::Button* selectHero = nullptr;
    ui::Text* info = nullptr;
    ui::Text* strengthenbaseinfo = nullptr;
    ui::Text* strengtheninfo = nullptr;
    ui::Button* GoBattle = nullptr;
    ui::Button* strengthenimagebtn = nullptr;
    ui::Button* strengthen = nullptr;
    engine::Ref<engine::Object> SelectImage;
    engine::Ref<engine::Object> StrengthenImage;
    ui::Button* FunctionMask = nullptr;
    std::string SelectPosUid;
    std::vector<WingItem*> allWingItems;
    bool exist = false;
    // The wing shown and the devour candidate, kept as records: a rebuilt list never leaves them
    // pointing at a removed cell.
    std::shared_ptr<WingVO> crtItem;
    std::shared_ptr<WingVO> crtStrengthenItem;

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void GetUseList();
    void Select(const std::shared_ptr<WingVO>& wing);
    void ShowInfo();
    void OpenSelectHero();
    void GoBattlePet();
    void selectEquip(const std::string& heroId);
    void OpenStrengthenImage();
    void StrengthenShow();
    void StrengthenInfoShow();
    void SelectStrengthen(const std::shared_ptr<WingVO>& candidate);
    void Strengthen();
    void HidePage();
    // The devour page and its mask, opened or closed together.
    void ShowPage(bool open);
};
