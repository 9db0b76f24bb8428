#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/battle/rules/SummonRules.h"

class BattleHealth;
class MonsterBattleAttack;
namespace MVC {
class BaseMono;
}
class SkillVO;
class crtMaxHeroVO;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
class user_map_setting_state_vo;

// Pieces the two map-battle screens share.
namespace maps {

// The child at `path` below `root`; a screen built without its template gets the parts it needs.
engine::Object* ChildOrMade(engine::Object& root, const std::string& path);

// The map state being fought: `scene` when set, else the entry at `index` of the player's map
// states (then kept in `scene`); false while there is none.
bool EnsureSceneIndex(std::shared_ptr<user_map_setting_state_vo>& scene, int index);

// How many units of the list stand below `screen` (the units that screen placed).
std::size_t CountUnitsOf(const engine::Object& screen, const std::vector<BattleHealth*>& list);

// Takes the units below `screen` (and empty entries) out of a unit list: a screen that goes keeps
// none of its units in the shared lists.
void ForgetUnitsOf(const engine::Object& screen, std::vector<BattleHealth*>& list);

// The boss bar of a battle screen: shown, the boss's HP against its maximum, its name and numbers.
void DrawBossBar(ui::Slider* bar, ui::Text* info, const crtMaxHeroVO& boss, double hp);

// The gold (with the gold bonus, held to the cap) and the equipment a fight collected, sent by
// `sender` and taken out of the pending pools.
void SettleGoldAndEquipment(MVC::BaseMono& sender);
// The whole settlement of a stage fight: the pending materials, the experience (with its bonus),
// then gold and equipment.
void SettleStageGains(MVC::BaseMono& sender);

// The creature a summon skill calls, made from the heroes of the formation (SumSave::crtHeroMaxs).
std::shared_ptr<crtMaxHeroVO> FormationSummon(const SkillVO& skill, battle::rules::SummonFormula formula, bool copyCrit,
                                              bool fivefold);

// The click action of a monster unit's button (made when missing): one action however often the
// pool hands the unit out again. Returns the button.
ui::Button* SetMonsterClick(MonsterBattleAttack& monster, std::function<void(MonsterBattleAttack&)> action);

// The reward of a world-boss fight (or a sweep of one) with damage d, sent by `sender`: the fight
// is booked ("刷新世界boss"), then skill books, silver, a wing, the boss kind's fragments, a special
// fragment, exploits and ore. Materials still pending are written first; a write that fails keeps
// them pending, aside from the reward list, so nothing collected is dropped. Returns the report
// text; the caller settles and shows it.
std::string PayWorldBossReward(MVC::BaseMono& sender, std::int64_t damage);

// A world-boss reward as one player action named `name`: what `reward` sends (a sweep's price,
// the fight's booking, the reward, the settlement of the gains) lands together or not at all; then
// memory is as before, the fight's pending gains and the boss's record included, and the player
// was told once. Returns the report `reward` made, nullopt when it did not land.
std::optional<std::string> RunWorldBossReward(const std::string& name, const std::function<std::string()>& reward);

}  // namespace maps
