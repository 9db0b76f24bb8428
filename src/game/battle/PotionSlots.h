#pragma once

#include <functional>
#include <memory>
#include <vector>

class BattleSettingItem;
class Bag_Consumables_VO;
namespace engine {
class Object;
}

namespace battle {

// The potion slots of a battle screen: one slot per bag potion the potion settings chose, a tap
// uses it on the hero in formation place 1, and the automatic use the thresholds promise. The
// screen says where a kind's slots stand, what its scroll does and how its log is redrawn.
class PotionSlots {
public:
    // The parent of the slots of a kind (1 HP, 2 MP, 3 both, 4 auxiliary); null: no slot.
    std::function<engine::Object*(int kind)> anchor;
    // The tap's click sound.
    std::function<void()> click;
    // The random scroll moves the screen's stage on by `kills`.
    std::function<void(int kills)> scroll;
    // Redraws the screen's battle log after a use.
    std::function<void()> showLog;
    // Bag records with a count below 1 get no slot.
    bool countTest = true;
    // Every heal, and every automatic use refused by a cool-down, is a line of SumSave::BattleInfo.
    bool logLines = false;

    // The slots shown, in creation order.
    std::vector<BattleSettingItem*> battleSettingItems;

    // Removes the slots shown before, then builds one per chosen bag potion.
    void GetBattleSettingList();
    // Uses the slot's potion on the living heroes at formation place `type` (the scroll: moves the
    // stage on); nothing while it cools down, is empty or nobody is healed.
    void SelectSetting(BattleSettingItem& settingItem, int type);
    // The automatic use of every ready slot of kind `replyType` for formation place `type`.
    void AntoSelectSetting(int replyType, int type);
    // Every hero in formation whose share is below a ready slot's threshold gets that potion.
    void AutoPotions();

private:
    BattleSettingItem* InstanceBattleSettingItem(int index, const std::shared_ptr<Bag_Consumables_VO>& item, int value);
};

}  // namespace battle
