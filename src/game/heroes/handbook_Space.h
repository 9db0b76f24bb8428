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

class Bag_Base_VO;
class EquipPopups;
class crtMaxHeroVO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One item of a handbook set: its picture and its fed level ("未激活" without a count).
class handbook_info_item : public framework::BoundCell<handbook_info_item> {
public:
    static const Bindings<handbook_info_item>& Children();
    ui::Text* handbook_value = nullptr;
    ui::Image* picture = nullptr;
    ui::Button* button = nullptr;
    std::shared_ptr<Bag_Base_VO> data;

    void SetData(std::shared_ptr<Bag_Base_VO> value);

private:
    void OnBound() override;
};

// One set of the handbook: its title, its items, and the button that feeds it from the bag.
class handbook_item : public framework::BoundCell<handbook_item> {
public:
    static const Bindings<handbook_item>& Children();
    static const engine::Properties<handbook_item>& TemplateProperties();
    ui::Text* base_info = nullptr;
    ui::Button* automatic = nullptr;
    ui::Button* button = nullptr;
    std::string containerPath;
    std::string cellPath;
    engine::Ref<engine::Object> container;
    std::shared_ptr<engine::Template> cell;
    int value = 0;
    std::vector<std::string> lists;

    void Show(int set, const std::vector<std::string>& names);
    // Feeds every unlocked epic piece of the set's names for 50000 gold each, one operation.
    void Automatic();

private:
    void OnBound() override;
};

// The equipment handbook (a page of the hero screen, "图鉴"): one row per set, the summary of a
// set's bonus or of all of them, and the equipment popup of a stored copy.
class handbook_Space : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/HeroPanels/handbook_Space";
    static const Bindings<handbook_Space>& Children();
    static const engine::Properties<handbook_Space>& TemplateProperties();

    ui::Text* sumTitle = nullptr;
    engine::Ref<engine::Object> show_sum_Attribute;
    ui::Button* receive_income = nullptr;
    EquipPopups* equipPopup = nullptr;
    std::string rowsPath;
    std::string rowPath;
    std::string linesPath;
    std::string linePath;
    engine::Ref<engine::Object> rows;
    engine::Ref<engine::Object> lines;
    std::shared_ptr<engine::Template> row;
    std::shared_ptr<engine::Template> line;

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void Obtain_List();
    void Select_Book(handbook_item* item);
    void Receive_Income();
    void Show_Visit_Value(const crtMaxHeroVO& record);
    void Select_Item(const std::shared_ptr<Bag_Base_VO>& piece);

private:
    bool ruleShown_ = false;
};
