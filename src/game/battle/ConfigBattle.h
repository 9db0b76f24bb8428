#pragma once

#include <map>
#include <string>
#include <vector>

class crtMaxHeroVO;

// The loot roller: a dead monster's drop lines (from the map settings) rolled against the
// player's drop bonus into the pending pools of the game state: gold into
// SumSave::Reference->moenyValue, equipment into SumSave::AllDropBags (through the item factory,
// the recycle filters and the bag limit), materials into SumSave::UserConsumables, log lines into
// SumSave::ReplyInfo. A boss also gives its guaranteed materials and always gets `number`
// successful rolls; a golden boss's first equipment comes out at quality 7.
class ConfigBattle {
public:
    inline static int Money = 0;  // reset: ConfigBattle::Reset
    inline static std::map<std::string, std::vector<std::string>> CalculationBattle;  // reset: ConfigBattle::Reset
    inline static std::vector<std::string> Calculations;  // reset: ConfigBattle::Reset
    inline static int basenumber = 0;  // reset: ConfigBattle::Reset
    inline static bool isDrop = true;  // reset: ConfigBattle::Reset

    // A boss's rolls stop after this many attempts per wanted drop, so lines that almost never
    // succeed cannot hold the frame for ever.
    static constexpr int kAttemptsPerRoll = 1000;
    // The loot log keeps the lines a screen shows and a margin.
    static constexpr std::size_t kReplyLimit = 100;

    // Empties the cache of drop lines; every battle screen calls it when it is created.
    static void Instance();
    // Every static back to its start value (the process reset).
    static void Reset();
    static void LoadSetting(const crtMaxHeroVO& monster, int number);
    // A boss's guaranteed materials.
    static void Drop(const std::string& monstername);
    // One roll of one line; `Name` is the name the messages carry.
    static void CalculationBag(const std::string& line, const std::string& Name, bool boss, int age);
    // A line as the old text rolls read it: 1 in N, gold after a tab.
    static void Calculation(const std::string& line);
    // A log line of the loot, the oldest dropped beyond the limit.
    static void AddReply(std::string line);

private:
    static const std::vector<std::string>& Lines(const std::string& key);
    static bool CanEverSucceed(const std::vector<std::string>& lines);
};
