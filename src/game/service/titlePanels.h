#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BoundCell.h"
#include "engine/Properties.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class TitleVO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One row of the title list: the title's name and "已拥有"; the row itself is the button.
class TitleItem : public framework::BoundCell<TitleItem> {
public:
    // The titles' pictures, one named after each title's `show_name`.
    static constexpr const char* kIconFolder = "AAANew/Title/";
    ui::Image* icon = nullptr;
    ui::Text* info = nullptr;   // "bg/info"
    ui::Text* Tips = nullptr;   // "Up/Text"
    ui::Button* Up = nullptr;
    ui::Button* button = nullptr;
    static const Bindings<TitleItem>& Children();

    const std::shared_ptr<TitleVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<TitleVO> title);

private:
    void OnBound() override;
    std::shared_ptr<TitleVO> data_;
};

// The detail popup of the title screen; its template holds what it shows.
class TitleOffect : public BasePanel {
public:
    void OnCreated() override;
};

// The title screen: the owned titles in a list; a row explains its title in the dialog.
class titlePanels : public BasePanel {
public:
    static constexpr const char* kOffect = "SkillOffect";
    static constexpr const char* kRealization = "Realization";
    static constexpr const char* kRealizationClose = "Realization/CloseButton";
    static const Bindings<titlePanels>& Children();
    // "container": the list parent; "itemPrefab": the row template.
    static const engine::Properties<titlePanels>& TemplateProperties();

    // Set in the screen template: the list parent and the row template.
    std::string containerPath;
    std::string itemPrefabPath;
    engine::Ref<engine::Object> container;
    std::shared_ptr<engine::Template> itemPrefab;
    engine::Ref<engine::Object> SkillOffect;
    engine::Ref<engine::Object> Realization;

    void OnCreated() override;
    void Show() override;
    void UpdateTitleList();
    void Showoffect();
    void CloseRealization();
    // The dialog of a row's title.
    void Select(TitleItem* row);
};
