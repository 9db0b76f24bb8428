/*
 * Draws the main hero's worn pieces in slots, each opening the equipment popup when its piece is
 * clicked. Creation binds the buttons, loads the slot template and builds the slots; a refresh
 * then empties them all and hands each worn piece to the slot with the same index. The slot puts a
 * bag cell under itself and keeps the piece, which a click later passes to the popup. The slots
 * must exist before a refresh, because it walks only the cells already made.
 */
#include "game/heroes/Panel_equip_list.h"

#include <stdexcept>
#include <string>

#include "game/framework/UIManager.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/EquipPopups.h"
#include "game/heroes/rules/EquipListRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ObjectPath.h"

using Common::SumSave;

// ---- a slot

const engine::Properties<zeph_equipuiItem>& zeph_equipuiItem::TemplateProperties() {
    static const engine::Properties<zeph_equipuiItem> table{
        engine::Field<&zeph_equipuiItem::itemPrefabPath>("itemPrefab"),
    };
    return table;
}

void zeph_equipuiItem::OnCreated() {
    frame = object()->GetComponent<ui::Image>();
    if (UIManager* screens = UIManager::Existing()) {
        try {
            equipPopup = screens->GetPanel<EquipPopups>();
        } catch (const std::invalid_argument&) {
            equipPopup = nullptr;  // a scene without the popup: the slot only shows its piece
        }
    }
}

void zeph_equipuiItem::Insance_Crate() {
    if (!frame) frame = object()->GetComponent<ui::Image>();
    const auto& slots = heroes::rules::equip_type_list();
    // The index must lie within the slot list: with n entries, 0 to n - 1 pass, while -1 or n
    // leaves the picture as it was.
    if (!frame || equip_type_index < 0 || equip_type_index >= static_cast<int>(slots.size())) return;
    frame->SetSprite(UIManager::I()->GetEquipSprite(kFrameAtlas, std::string(slots[equip_type_index].name)));
}

void zeph_equipuiItem::Initialize() {
    data = nullptr;
    framework::Clear(object());
}

void zeph_equipuiItem::SetData(std::shared_ptr<Bag_Base_VO> value) {
    data = std::move(value);
    // Null stops here with the old bag cell still in place, so emptying a slot goes through
    // Initialize.
    if (!data) return;
    if (!itemPrefab) itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
    BagItem* bagCell = framework::MakeCell<BagItem>(itemPrefab, object());
    if (!bagCell) return;
    bagCell->SetData(data);
    if (bagCell->button) {
        // The handler captures the slot, not the piece, so a click shows whatever data holds at
        // that moment.
        bagCell->button->onClick.AddListener([this] {
            framework::Click();
            ShowEquip();
        });
    }
}

void zeph_equipuiItem::ShowEquip() {
    if (!data || !equipPopup) return;
    equipPopup->object()->SetActive(true);
    equipPopup->SetData(data);
}

// ---- the list

const Bindings<Panel_equip_list>& Panel_equip_list::Children() {
    using L = Panel_equip_list;
    static const Bindings<L> table{
        OnClick("Mask", &L::Close),
        OnClick("CloseButton", &L::Close, framework::Click),
    };
    return table;
}

const engine::Properties<Panel_equip_list>& Panel_equip_list::TemplateProperties() {
    static const engine::Properties<Panel_equip_list> table{
        engine::Field<&Panel_equip_list::containerPath>("container"),
        engine::Field<&Panel_equip_list::cellPath>("cell"),
    };
    return table;
}

void Panel_equip_list::OnCreated() {
    BindChildren(*this, Children());
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    cell = framework::LoadTemplate(cellPath, DisplayText());
    RegisterMethod("Refresh", [this] { Refresh(); });
    Instance_Pos();
}

void Panel_equip_list::Instance_Pos() {
    framework::Clear(container.get());
    cells.clear();
    for (int slot = 0; slot < static_cast<int>(heroes::rules::kEquipSlotCount); ++slot) {
        auto* made = framework::MakeListCell<zeph_equipuiItem>(cell, container.get(), slot);
        // One failed cell ends the build, so a failure at slot 0 leaves cells empty and Refresh
        // draws nothing.
        if (!made) return;
        made->equip_type_index = slot;
        made->Insance_Crate();
        cells[slot] = made;
    }
}

void Panel_equip_list::Refresh() {
    // Every slot is emptied first, since SetData adds a bag cell without removing the last one and
    // the second loop skips slots with nothing worn.
    for (auto& [slot, item] : cells) {
        if (item) item->Initialize();
    }
    const std::string wearer = SumSave::crtHero ? SumSave::crtHero->HeroID : std::string();
    const auto worn = heroes::rules::SlotsOf(SumSave::CrtAllEquip, wearer);
    for (auto& [slot, item] : cells) {
        if (item && worn[slot]) item->SetData(worn[slot]);
    }
}

void Panel_equip_list::Close() { object()->SetActive(false); }
