#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ProcessState.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "engine/Properties.h"

class Bag_Base_VO;
class BagPanels;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The detail window of one piece of equipment: its cell, name, grade and quality, a star per
// strengthening level and the description text. While the bag panel is open it also wears or
// takes off, moves to and from the warehouse, sells and locks; it identifies for gold and shows
// the worn piece of the same kind while the compare control is held.
class EquipPopups : public BasePanel {
public:
    // Stars shown for the strengthening level: as many as the popup's row has room for.
    static constexpr int kMaxStars = 15;
    // Controls the template binds to identification and to the comparison (press and release).
    static constexpr const char* kStrengthenLabelPath = "list/Bg/bg/BagItem(Clone)/Strengthen";
    static const Bindings<EquipPopups>& Children();
    static const engine::Properties<EquipPopups>& TemplateProperties();

    std::shared_ptr<Bag_Base_VO> data;
    std::shared_ptr<Bag_Base_VO> tempBag;
    bool BagBool = false;
    inline static engine::ProcessValue<bool> isShow{false};
    BagPanels* bag = nullptr;

    // Set in the screen template: the item-cell and star templates and the star row.
    std::string itemPrefabPath;
    std::string starPath;
    std::string starPosPath;
    std::shared_ptr<engine::Template> itemPrefab;
    std::shared_ptr<engine::Template> star;
    engine::Ref<engine::Object> starPos;

    ui::Text* Equipname = nullptr;
    ui::Text* qualityinfo = nullptr;
    ui::Text* BaseInfo = nullptr;
    ui::Text* LockInfo = nullptr;
    ui::Image* bgPos = nullptr;
    ui::Button* Equip = nullptr;
    ui::Button* House = nullptr;
    ui::Button* seal = nullptr;
    ui::Button* Lock = nullptr;

    EquipPopups();
    void OnCreated() override;
    void OnFrame() override;

    const std::shared_ptr<Bag_Base_VO>& Data() const { return data; }
    void SetData(std::shared_ptr<Bag_Base_VO> value);
    void Refresh();
    void OnEquip();
    void OnHouse();
    void OnSale();
    void LockOutEquip();
    void blacksmithequip();
    void DownCompare();
    void UpCompare();

private:
    void ShowBag();
};
