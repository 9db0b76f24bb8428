#pragma once

#include <memory>
#include <string>

#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BaseMono.h"

class Bag_Base_VO;
class EquipPopups;

// One worn-equipment slot of the bag-and-equipment screen: it registers with that screen under
// its object name and opens the equipment popup for the piece it holds.
class EquipUIItem : public MVC::BaseMono {
public:
    EquipPopups* equipPopup = nullptr;
    std::string itemPrefabPath;  // set in the template: the item-cell template
    std::shared_ptr<engine::Template> itemPrefab;
    std::shared_ptr<Bag_Base_VO> data;
    int equip_type_index = 0;
    static const engine::Properties<EquipUIItem>& TemplateProperties();

    void OnCreated() override;
    void Initialize();
    const std::shared_ptr<Bag_Base_VO>& Data() const { return data; }
    void SetData(std::shared_ptr<Bag_Base_VO> value);
    void ShowEquip();
};
