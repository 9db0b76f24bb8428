#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "engine/Properties.h"

class Bag_Base_VO;
class BagConsumableItem;
class BagGemItem;
class BagItem;
class EquipUIItem;
class GemEquipPopups;
class EquipPopups;
class HeroVO;
class InventoryPopup;
class crtMaxHeroVO;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui

// The inventory screen: one hero at a time with the pieces it wears in named slots, its wing and
// soul rings and an attribute pane; the bag in four tabs (equipment, materials, gems, soul-ring
// materials) with pages, the count against the capacity and the recycle of unlocked pieces; and
// putting heroes into the battle formation and taking them out.
class Panel_Bag : public BasePanel {
public:
    static const Bindings<Panel_Bag>& Children();
    static const engine::Properties<Panel_Bag>& TemplateProperties();

    int select_hero_index = 0;
    int showInfoNumber = 1;  // 1 equipment, 2 materials, 3 gems, 4 soul-ring materials
    int nextNumber = 0;
    std::map<std::string, EquipUIItem*> key_equips;

    // Set in the screen template.
    std::string containerPath, equipPrefabPath, consumablePrefabPath, gemPrefabPath;
    std::string attributeHolderPath, rowPrefabPath, crtWingPath, crtAgePath;
    std::string checkAttributePath, transHeroPath;
    engine::Ref<engine::Object> container, crt_info_attribute, crtWing, crtAge;
    std::shared_ptr<engine::Template> equipPrefab, consumablePrefab, gemPrefab, rowPrefab;

    InventoryPopup* inventoryPopup = nullptr;
    ui::Text* pageInfo = nullptr;
    ui::Text* countText = nullptr;
    ui::Text* heroName = nullptr;
    ui::Text* formationText = nullptr;
    ui::Image* typeImage = nullptr;
    ui::Image* battleMark = nullptr;
    ui::Text* exploitsText = nullptr;
    ui::Text* lvText = nullptr;
    ui::Text* powerText = nullptr;
    engine::Ref<engine::Object> attribute;
    ui::Text* attrLvText = nullptr;
    ui::Slider* attrSlider = nullptr;

    Panel_Bag();
    void OnCreated() override;
    void Show() override;
    using BasePanel::Hide;

    float PowerValue() const { return powerValue_; }
    void SetPowerValue(float v) { powerValue_ = v; }
    void Equip_Instance_Value(EquipUIItem* item);
    void Show_List_Equip(const std::string& uid);
    void Show_Info_Attribute();
    void Show_Bag();
    void GetUseBagList();
    void GetConsumables();
    void GetGems();
    void GetWing();
    void GetAge();
    void Dec();
    void ShowEquip(const std::shared_ptr<Bag_Base_VO>& it);
    void Select(BagConsumableItem* item);
    void Select(BagGemItem* item);
    void Select(BagItem* item);
    void SelectPlayer();
    void Select_Formation();
    void CrateHero();
    void RemoveHero();
    void OpenEquip();
    void OpenMaterial();
    void OpenGem();
    void OpenZodiacBaseMaterial();
    void SelectNextPage();
    void OpenSale();
    void Confirm();

    // The shown battle record R, null before any exists.
    std::shared_ptr<crtMaxHeroVO> Shown() const;
    // Pages P: the bought pages plus one from VIP level 4.
    static int Pages();

private:
    std::shared_ptr<HeroVO> ShownHero() const;
    int FormationCount() const;
    float powerValue_ = 0;
};
