#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Bag_Consumables_VO;
class BattleSettingVO;

// Potion slots: the fixed potion table, the use thresholds and the pending count changes.
namespace battle::rules {

struct PotionRow {
    int ReplyType = 0;  // 1 HP, 2 MP, 3 both, 4 the auxiliary scroll
    int Replyvolume = 0;
    float CD = 0;  // seconds
};

// The row of a potion name, or null for a consumable that takes no part in the slots.
const PotionRow* Potion(const std::string& name);
// Writes the table's row into a bag record (a name outside the table changes nothing).
void SetUser(Bag_Consumables_VO& record);

// The threshold a kind gets when a potion is chosen and its threshold is still 0 (the auxiliary
// slot always 100).
int DefaultThreshold(int replyType, int current);

// Whether a hero with these shares asks for the potion kind at `threshold` percent: HP below it
// (kind 1), MP below it (kind 2), either below it (kind 3). A unit with no maximum asks for none.
bool WantsPotion(int replyType, int threshold, double hp, double maxHp, double mp, double maxMp);

// The toast of choosing a potion on the settings screen.
std::string ChoiceToast(const std::string& name, const PotionRow& row, int threshold);

// The slot kinds (1 HP, 2 MP, 3 both, 4 auxiliary) the potion settings give a potion, each with
// its threshold (the auxiliary one always 100), in kind order.
std::vector<std::pair<int, int>> ChosenKinds(const BattleSettingVO& settings, const std::string& name);

// Records one use for the next material write: every pending stack of that name loses 1, or a
// new stack of -1 is appended.
void RecordUse(std::vector<std::shared_ptr<Bag_Consumables_VO>>& pending, const std::string& name);

}  // namespace battle::rules
