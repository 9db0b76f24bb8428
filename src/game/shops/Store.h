#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class packageOffect;
namespace ui {
class Button;
class Text;
}  // namespace ui

// The NPC shop, one screen for the six shop kinds (SumSave::StoreType): the kind's entries as
// rows, its greeting, the buy dialog, a tab per kind, and the function button to the screen of
// the kind's trade. A press of a row shows the dialog with its entry (framework::FillStoreRows).
class Store : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Store";
    static const Bindings<Store>& Children();
    static const engine::Properties<Store>& TemplateProperties();

    engine::Object* container = nullptr;          // the rows
    packageOffect* dialog = nullptr;              // the buy dialog
    ui::Text* info = nullptr;                     // the greeting
    ui::Button* SelectRealization = nullptr;      // to the trade's screen
    ui::Text* SelectRealizationText = nullptr;    // its word

    std::string storeItemPath = "PanelPrefab/Item/StoreItem";  // template property "storeItem"

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    // The rows, greeting, tabs and function button of the open kind.
    void SetStoreItems();
    // Opens the screen of the open kind's trade and leaves the shop.
    void SelectRealizationShow();

private:
    std::shared_ptr<engine::Template> storeItem_;
};
