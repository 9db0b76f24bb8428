/*
 * Fills one worn-equipment slot with a BagItem cell and opens the shared EquipPopups window when
 * that cell is tapped. On creation the slot announces itself to its screen, which can then use
 * Initialize to empty it and SetData to fill it.
 */
#include "game/heroes/EquipUIItem.h"

#include "engine/Object.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/EquipPopups.h"
#include "game/framework/screens/ScreenParts.h"
#include "ui/Button.h"

const engine::Properties<EquipUIItem>& EquipUIItem::TemplateProperties() {
    static const engine::Properties<EquipUIItem> table{
        engine::Field<&EquipUIItem::itemPrefabPath>("itemPrefab"),
        engine::Field<&EquipUIItem::equip_type_index>("equip_type_index"),
    };
    return table;
}

void EquipUIItem::OnCreated() {
    equipPopup = UIManager::I()->GetPanel<EquipPopups>();
    itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
    // The slots stand four levels below the bag-and-equipment screen.
    SendMessageToAncestor(4, "Equip_Instance_Value", this);
}

// Removes the drawn cell only; data keeps the last piece.
void EquipUIItem::Initialize() { framework::Clear(object()); }

void EquipUIItem::SetData(std::shared_ptr<Bag_Base_VO> value) {
    data = std::move(value);
    if (!data) return;
    if (!itemPrefab) itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
    // The new cell is added to whatever the slot already holds, so call Initialize before
    // refilling it.
    BagItem* cell = framework::MakeCell<BagItem>(itemPrefab, object());
    if (!cell) return;
    cell->SetData(data);
    if (cell->button) {
        cell->button->onClick.AddListener([this] {
            framework::Click();
            ShowEquip();
        });
    }
}

void EquipUIItem::ShowEquip() {
    if (!data) return;
    // Looks the popup up again if it was not available when the slot was created.
    if (!equipPopup) equipPopup = UIManager::I()->GetPanel<EquipPopups>();
    equipPopup->object()->SetActive(true);
    equipPopup->SetData(data);
}
