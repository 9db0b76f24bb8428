#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class Bag_Base_VO;
class EquipPopups;
namespace ui {
class Image;
}  // namespace ui

// One slot of the main menu's worn-equipment list: its frame picture, and the piece worn there
// as a bag cell that opens the equipment popup.
class zeph_equipuiItem : public MVC::BaseMono {
public:
    static constexpr const char* kFrameAtlas = "kestrunvale/主城/装备框";
    static const engine::Properties<zeph_equipuiItem>& TemplateProperties();

    int equip_type_index = 0;
    ui::Image* frame = nullptr;
    std::shared_ptr<Bag_Base_VO> data;
    EquipPopups* equipPopup = nullptr;
    std::string itemPrefabPath;  // set in the template: the bag-cell template
    std::shared_ptr<engine::Template> itemPrefab;

    void OnCreated() override;
    // The frame picture named after the slot.
    void Insance_Crate();
    // Empties the slot.
    void Initialize();
    const std::shared_ptr<Bag_Base_VO>& Data() const { return data; }
    // Binds a piece (null binds nothing).
    void SetData(std::shared_ptr<Bag_Base_VO> value);
    void ShowEquip();
};

// The main menu's worn-equipment list (its child "Panel_equip"): nineteen slots, one per place a
// piece is worn, redrawn from the main hero's worn pieces. The menu sends it "Refresh" when it
// redraws the hero and when the worn pieces change.
class Panel_equip_list : public MVC::BaseMono {
public:
    static const Bindings<Panel_equip_list>& Children();
    static const engine::Properties<Panel_equip_list>& TemplateProperties();

    std::string containerPath;  // set in the template: the holder of the slots
    std::string cellPath;       // set in the template: the slot template
    engine::Ref<engine::Object> container;
    std::shared_ptr<engine::Template> cell;
    std::map<int, engine::Ref<zeph_equipuiItem>> cells;

    void OnCreated() override;
    void OnShown() override { Refresh(); }
    // Builds the nineteen slots once.
    void Instance_Pos();
    // Redraws every slot from the worn list.
    void Refresh();
    void Close();
};
