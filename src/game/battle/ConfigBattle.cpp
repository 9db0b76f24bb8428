/*
 * Turns a killed monster into loot. LoadSetting finds the monster's drop lines through a cache,
 * picks lines at random and passes each to CalculationBag, which rolls it and sends the result to
 * gold, materials or equipment. The static basenumber counts successful rolls and ends a boss's
 * loop, while isDrop, when false, marks that the next piece of equipment is the special one.
 * LoadSetting resets both for each monster, so CalculationBag relies on having been entered
 * through it.
 */
#include "game/battle/ConfigBattle.h"

#include "engine/Random.h"
#include "game/battle/rules/BattleRules.h"
#include "game/framework/AlertDec.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/Reference.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/base_map_vo.h"
#include "game/model/crtMaxHeroVO.h"

using Common::SumSave;
using Common::CrateStditems;
using engine::Random;

namespace {

// Without offline settings this gives 0, the value at which loot messages are shown.
int OpenShow() { return SumSave::user_OffLine ? SumSave::user_OffLine->OpenShow : 0; }
int DropRate() { return SumSave::BattleState ? SumSave::BattleState->drop : 0; }

// Returns the first row with this monster name. The pointer belongs to the map settings table and
// must not be kept beyond it.
const base_map_vo* Row(const std::string& name) {
    if (!SumSave::db_map_setting) return nullptr;
    for (const auto& row : *SumSave::db_map_setting) {
        if (row->monster_name == name) return row.get();
    }
    return nullptr;
}

// Empty parts are kept: "a||b" gives three parts, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

void ConfigBattle::Instance() { CalculationBattle.clear(); }

void ConfigBattle::Reset() {
    Money = 0;
    CalculationBattle.clear();
    Calculations.clear();
    basenumber = 0;
    isDrop = true;
}

void ConfigBattle::AddReply(std::string line) {
    auto& log = SumSave::ReplyInfo;
    // Makes room for one line before adding it: at 100 lines one is erased, at 105 six are, and
    // the push brings the log back to 100.
    if (log.size() >= kReplyLimit) log.erase(log.begin(), log.begin() + static_cast<long>(log.size() - kReplyLimit + 1));
    log.push_back(std::move(line));
}

const std::vector<std::string>& ConfigBattle::Lines(const std::string& key) {
    auto it = CalculationBattle.find(key);
    if (it == CalculationBattle.end()) {
        const base_map_vo* row = Row(key);
        // An unknown name is cached as an empty list too, so the table is searched once per key
        // until the cache is cleared. Adding to a std::map leaves references to its other entries
        // valid.
        it = CalculationBattle.emplace(key, row != nullptr ? row->monster_dorps : std::vector<std::string>{}).first;
    }
    return it->second;
}

// Tells whether a boss's lines can yield anything at the current drop bonus. Items of class 0 do
// not count, because CalculationBag takes their success back and the loop would run to its attempt
// limit.
bool ConfigBattle::CanEverSucceed(const std::vector<std::string>& lines) {
    const int drop = DropRate();
    for (const std::string& text : lines) {
        const battle::rules::DropLine line = battle::rules::ParseDropLine(text);
        if (!battle::rules::DropCanSucceed(line, drop)) continue;
        if (line.item == "金币" || CrateStditems::classification(line.item) != 0) return true;
    }
    return false;
}

void ConfigBattle::LoadSetting(const crtMaxHeroVO& monster, int number) {
    // A monster with Age above 0 uses its own set of lines, stored under the prefixed name.
    const std::string key = monster.Age > 0 ? "[黄金级]" + monster.Name : monster.Name;
    const std::vector<std::string>& lines = Lines(key);
    basenumber = 0;
    // Also clears a mark left by an earlier boss that dropped no equipment.
    isDrop = true;
    const int size = static_cast<int>(lines.size());
    if (monster.monsterTypes == MonsterTypes::Boss) {
        if (monster.Age == 99) isDrop = false;
        // Called before the check for lines, so a boss without any still gives its guaranteed
        // materials. It takes the plain name, not the prefixed key.
        Drop(monster.Name);
        if (size == 0 || !CanEverSucceed(lines)) return;
        // Counts successes, not attempts: for a number of 3 it stops at the third success or after
        // 3000 attempts.
        for (long attempts = 0; basenumber < number && attempts < static_cast<long>(number) * kAttemptsPerRoll; ++attempts) {
            CalculationBag(lines[static_cast<std::size_t>(Random::Range(0, size))], key, true, monster.Age);
        }
        return;
    }
    if (size == 0) return;
    // An ordinary monster gets exactly this many attempts, and failed ones are not repeated.
    for (int i = 0; i < number; ++i) {
        CalculationBag(lines[static_cast<std::size_t>(Random::Range(0, size))], monster.show_name, false, 1);
    }
}

void ConfigBattle::Drop(const std::string& monstername) {
    const base_map_vo* row = Row(monstername);
    if (row == nullptr || row->monster_sole.empty()) return;
    for (const std::string& part : Split(row->monster_sole, '|')) {
        Common::Addition::DropBag(part, 1, 3, 1);
        if (OpenShow() == 0) AlertDec::Show("获得材料" + part);
    }
}

void ConfigBattle::CalculationBag(const std::string& text, const std::string& Name, bool boss, int age) {
    if (text.empty()) return;
    const battle::rules::DropLine line = battle::rules::ParseDropLine(text);
    if (!line.valid) return;
    if (!battle::rules::DropSucceeds(line.chance, DropRate())) return;
    // Counted before the item is known; an item of class 0 is taken off again below.
    basenumber += 1;
    const std::string prefix = boss ? "[Boss] " : "";
    if (line.item == "金币") {
        if (SumSave::Reference) SumSave::Reference->moenyValue += line.amount;
        if (OpenShow() <= 0) {
            const int rate = SumSave::BattleState ? SumSave::BattleState->moeny : 0;
            AddReply(prefix + Name + " 掉落 " + std::to_string(line.amount) + "金币(+" + std::to_string(rate) + "%)");
        }
        return;
    }
    const int kind = CrateStditems::classification(line.item);
    if (kind == 0) {
        basenumber -= 1;
        return;
    }
    // These two classes go straight to DropBag and skip the bag limit and the filters below.
    if (kind == 1 || kind == 3) {
        AlertDec::Show(prefix + Name + " 掉落 " + line.item + " * 1");
        Common::Addition::DropBag(line.item, 1, 3, 1);
        return;
    }
    if (kind != 2) return;

    std::shared_ptr<Bag_Base_VO> item = CrateStditems::CrateStditem(line.item, boss, age);
    if (!isDrop) {
        // For a boss of Age 99 the first equipment is made again with 7 passed in, replacing the
        // item above; setting the mark back leaves later pieces ordinary.
        item = CrateStditems::CrateStditem(line.item, 7, boss, age, true);
        isDrop = true;
    }
    // Achievements are credited before the bag and filter checks, so a piece that is then recycled
    // or refused has counted as well. The shown name is tried only if the plain one is not
    // accepted.
    if (SumSave::OpenBoolData && SumSave::OpenBoolData->cj == 1) {
        if (!CrateStditems::Obtian_Achieve(item->Name, 1)) CrateStditems::Obtian_Achieve(item->show_name, 1);
        if (item->quality > 6) CrateStditems::Obtian_Achieve("金装终结者", 1);
    }
    // Pending drops count as held. With 2 pages the limit is 120, and without user data it is 0,
    // so every piece is refused.
    const std::size_t held = SumSave::AllDropBags.size() + (SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0);
    const int pages = SumSave::UserBase ? SumSave::UserBase->BagPage : 0;
    if (held >= static_cast<std::size_t>(pages) * 60) {
        AddReply("拣取失败,背包已满");
        return;
    }
    const int qualityLv = SumSave::user_OffLine ? SumSave::user_OffLine->QualityLv : 0;
    const int qualityGrade = SumSave::user_OffLine ? SumSave::user_OffLine->QualityGrade : 0;
    // A necklace with Anicount above 0 passes regardless of the filters; anything else must reach
    // both limits. With limits 3 and 2, quality 4 and Shape 1 fails on Shape.
    const bool kept = (item->StdMode == "Necklace" && item->Anicount > 0) ||
                      (item->quality >= qualityLv && item->Shape >= qualityGrade);
    // Quality 7 or higher is kept even when the filters would recycle it.
    if (kept || (item->StdMode != "Medal" && item->quality >= 7)) {
        if (OpenShow() == 0) AlertDec::Show("获得装备" + item->show_name);
        SumSave::AllDropBags.push_back(item);
        return;
    }
    // A medal that failed the filters is kept all the same, without a message.
    if (item->StdMode == "Medal") {
        item->overLap = 1;
        SumSave::AllDropBags.push_back(item);
        return;
    }
    // What remains is recycled for 50 gold. If both limits were missed, the log names the one for
    // Shape.
    if (SumSave::Reference) SumSave::Reference->moenyValue += 50;
    AddReply(item->Shape < qualityGrade ? "品质回收过滤中" : "等级回收过滤中");
}

void ConfigBattle::Calculation(const std::string& text) {
    const std::vector<std::string> fields = Split(text, ' ');
    if (fields.size() < 2) return;
    // The added "x" stands in as the item, so the line parser is used here for the chance alone.
    const battle::rules::DropLine line = battle::rules::ParseDropLine(fields[0] + " x");
    if (!line.valid || Random::Range(0, line.chance) != 0) return;
    const std::size_t tab = fields[1].find('\t');
    if (fields[1].substr(0, tab) != "金币") return;
    int amount = 1;
    if (tab != std::string::npos) {
        try {
            // "金币\t200" adds 200 and "金币" alone adds 1; a number that cannot be read or is out of
            // range also counts as 1.
            amount = std::stoi(fields[1].substr(tab + 1));
        } catch (const std::exception&) {
            amount = 1;
        }
    }
    Money += amount;
}
