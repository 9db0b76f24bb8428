#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "engine/Properties.h"

class Bag_Base_VO;
class BagItem;
class BagConsumableItem;
class InventoryPopup;
namespace ui {
class Text;
}

// The bag panel: equipment, materials and warehouse tabs listing every record, a mark on bag
// pieces that beat the worn piece of their kind, bag expansion and the recycle of every unlocked
// piece for gold, silver and military exploits.
class BagPanels : public BasePanel {
public:
    static const Bindings<BagPanels>& Children();
    static const engine::Properties<BagPanels>& TemplateProperties();

    int showInfoNumber = 1;  // 1 bag, 2 materials, 3 warehouse
    // Set in the screen template: the cell holder and the two cell templates.
    std::string containerPath;
    std::string equipPrefabPath;
    std::string consumablePrefabPath;
    engine::Ref<engine::Object> container;
    std::shared_ptr<engine::Template> equipPrefab;
    std::shared_ptr<engine::Template> consumablePrefab;
    InventoryPopup* inventoryPopup = nullptr;
    ui::Text* info = nullptr;
    ui::Text* title = nullptr;

    void OnCreated() override;
    void Show() override;
    using BasePanel::Hide;

    void OpenEquip();
    void OpenMaterial();
    void OpenHouse();
    void OpenUplv();
    void ConfirmUplv();
    void OpenSale();
    void Confirm();
    void GetUseBagList();
    void GetConsumables();
    void GetHouse();
    static bool Judgment_State(const Bag_Base_VO& data);
    void ShowEquip(const std::shared_ptr<Bag_Base_VO>& it);
    void Select(BagItem* item);
    void Select(BagConsumableItem* item);

private:
    void BindTemplates();
    void ListEquipment(const std::vector<std::shared_ptr<Bag_Base_VO>>& list);
    bool bound_ = false;
};
