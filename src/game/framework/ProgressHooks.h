#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "game/model/MonsterTypes.h"

class Bag_Base_VO;
class Bag_Consumables_VO;
class crtMaxHeroVO;

namespace framework {

// One counted action for the novice guide, as the action reports it.
struct GuideReport {
    enum class Kind {
        TaskId,       // CheckTask(int): the action that fulfils a task of that id
        Kill,         // CheckTask(BattleAttack): a monster was killed
        Equip,        // CheckTask(Bag_Base_VO)
        Consumable,   // CheckTask(Bag_Consumables_VO): a stack grew or was made
        Skill,        // CheckTask(SkillVO): a skill was learned
        ExploitTask,  // CheckTask(MilitaryExploitsTaskItem2): an exploit task was accepted
        AnimalRings,  // CheckAnimalRings(): a soul ring was put on
        Power,        // CheckPower(): the total power was recomputed
    };
    Kind kind = Kind::TaskId;
    int taskid = 0;
    std::string name;  // the item, stack or killed unit's shown name
    MonsterTypes monsterType = MonsterTypes::Nothing;
    int loadScene = 0;   // the stage of a kill
    int hideMapPos = 0;  // the hidden-realm level of a kill
};

// The progress reports of the novice guide and the welfare tasks. Every action of the game that
// counts reports here, whatever its layer; the composition root installs the trackers' handlers.
// A handler answers false while its tracker is not loaded (before the main menu has read the
// player's records): the report is then kept and replayed by Flush once the tracker is loaded, or
// dropped with a log line when too many wait, when no player is signed in, or when the player has
// changed meanwhile.
class ProgressHooks {
public:
    struct Handlers {
        std::function<bool(const GuideReport& report)> guide;
        std::function<bool(int taskid)> welfare;
        // Writes what the trackers counted in memory and have not stored yet.
        std::function<void()> save;
    };
    static constexpr std::size_t kMaxWaiting = 256;

    static Handlers& Get();

    // GreenhandGuideControl.CheckTask and its siblings.
    static void Guide(const GuideReport& report);
    static void GuideTask(int taskid);
    // A killed unit (the battle record of its acting component), with the stage and hidden-realm
    // level of this moment.
    static void GuideKill(const crtMaxHeroVO& killed);
    static void GuideEquip(const Bag_Base_VO& item);
    static void GuideConsumable(const Bag_Consumables_VO& stack);
    static void GuideSkill();
    static void GuideExploitTask();
    static void GuideAnimalRings();
    static void GuidePower();
    // WelfareActivityTaskControl.CheckTask(taskid).
    static void Welfare(int taskid);
    // A fight settled its gains: the counters kept in memory since the last write are stored with
    // them (a step that only counts is not written on its own).
    static void Save();

    // Replays the waiting reports of one tracker through its handler (the tracker calls it when it
    // has loaded). Reports made for another account are dropped with a log line.
    static void FlushGuide();
    static void FlushWelfare();
    static std::size_t WaitingGuide();
    static std::size_t WaitingWelfare();

    // Back to no handlers and nothing waiting.
    static void Reset();
};

} // namespace framework
