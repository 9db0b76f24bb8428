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
}  // namespace ui

// The NPC shop: the catalogue entries of the open shop kind (SumSave::StoreType) as rows, the buy
// dialog, and for the consumables kind the way to the potion settings.
class Store : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Store";
    static const Bindings<Store>& Children();
    static const engine::Properties<Store>& TemplateProperties();

    engine::Object* container = nullptr;       // the rows
    packageOffect* dialog = nullptr;           // the buy dialog
    ui::Button* SelectRealization = nullptr;   // to the potion settings (consumables only)

    std::string storeItemPath = "PanelPrefab/Item/StoreItem";  // template property "storeItem"

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void UpdateShop();
    // Opens the potion settings and leaves the shop.
    void OpenSettings();

private:
    std::shared_ptr<engine::Template> storeItem_;
};
