#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ProcessState.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/rules/ZodiacBaseMaterial1.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/SkillVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/db_map_lists.h"
#include "game/model/user_map_setting_state_vo.h"

namespace Common {

namespace {

// A uniform draw from a to b, both ends included.
int Draw(int a, int b) { return engine::Random::Range(a, b + 1); }

// Chance in percent that one kill of a hidden-realm floor drops a basic material.
constexpr std::array<int, 9> kDropChance{0, 10, 12, 15, 18, 24, 28, 32, 40};
constexpr int kTopFloor = static_cast<int>(kDropChance.size()) - 1;

constexpr std::array<std::string_view, 8> kRebirthTitles{
    "一次转生", "二次转生", "三次转生", "四次转生", "五次转生", "六次转生", "七次转生", "八次转生"};

// The floor of the running sweep. The floor screen keeps it within 1 to 8; a stored value beyond
// would read past the drop and age tables, so it counts as the nearest floor.
int CurrentFloor() {
    const int floor = SumSave::CrtHideMapSetting ? SumSave::CrtHideMapSetting->pos : 1;
    return std::clamp(floor, 1, kTopFloor);
}

// Adds `number` to every pending stack of the name, or appends a new stack of that kind.
void AddPending(std::string_view name, int number, std::string_view kind) {
    if (name.empty()) return;
    bool merged = false;
    for (const auto& stack : SumSave::UserConsumables) {
        if (stack && stack->name == name) {
            stack->AddNumber(number);
            merged = true;
        }
    }
    if (merged) return;
    auto stack = std::make_shared<Bag_Consumables_VO>();
    stack->name = std::string(name);
    stack->stdMode = std::string(kind);
    stack->number = number;
    SumSave::UserConsumables.push_back(std::move(stack));
}

// Battle skills of low level learn from every boss; middle levels now and then, higher ones rarely.
void GiveSkillExperience(int boss) {
    if (!SumSave::AllHeroSkills) return;
    for (const auto& skill : *SumSave::AllHeroSkills) {
        if (!skill || skill->isselet <= 0 || skill->expLv > 10) continue;
        bool gains = true;
        if (skill->expLv >= 7) {
            gains = Draw(1, 49) == 1;
        } else if (skill->expLv >= 4) {
            gains = Draw(1, 9) == 1;
        }
        if (gains) skill->exp += boss;
    }
}

// The soul-age material of a sweep with bosses: sure on floors 1 and 2, 10 in 100 less on each
// floor above; of the floor's tier, sometimes one lower, sometimes one higher.
void GiveSoulAgeMaterial(int floor, int boss) {
    if (Draw(0, 99) >= 120 - 10 * floor) return;
    const int t = CrateStditems::ZodiacAgeType(SumSave::ZodiacMaxAge[static_cast<std::size_t>(floor)]);
    int material = t - 1;
    if (t >= 2 && Draw(0, 99) <= 29) material = t - 2;
    if (t <= 4 && Draw(0, 99) <= 19) material = t;
    AddPending(EnumName(static_cast<ZodiacBaseMaterial1>(material)), boss, "ZodiacBaseMaterial1");
}

} // namespace

void CrateStditems::Obtain_Crate(int number, int boss) {
    if (boss > 0) {
        GiveSkillExperience(boss);
        GiveSoulAgeMaterial(CurrentFloor(), boss);
    }
    for (int i = 0; i < number; ++i) Drop();
}

void CrateStditems::Drop() {
    if (Draw(0, 99) >= kDropChance[static_cast<std::size_t>(CurrentFloor())]) return;
    const int e = Draw(0, 99);
    const std::string_view name = e <= 19 ? "书页" : e <= 39 ? "兽皮" : e <= 59 ? "银矿" : "黑铁矿石";
    AddPending(name, 1, "Material");
}

int CrateStditems::ZodiacAgeType(int InitialGrow) {
    if (InitialGrow <= 100) return 0;
    std::int64_t bound = 1000;
    for (int tier = 1; tier < 5; ++tier, bound *= 10) {
        if (bound >= InitialGrow) return tier;
    }
    return 5;
}

bool CrateStditems::MapState(user_map_setting_state_vo& data) {
    const ::db_map_lists* map = nullptr;
    if (SumSave::db_map_lists) {
        for (const auto& entry : *SumSave::db_map_lists) {
            if (entry && entry->map_index == data.index) {
                map = entry.get();
                break;
            }
        }
    }
    if (map == nullptr) {
        engine::Log::Warningf("map {} is not in the map list; entry refused", data.index);
        return false;
    }
    data.crt_needs = map->map_needs;
    data.map_name = map->map_name;
    const int needed = data.crt_needs[1];
    if (needed >= 1 && needed <= 8) {
        const int rebirths = state();
        if (rebirths < needed) return false;
        if (rebirths > needed) return true;
    }
    return SumSave::crtHero && SumSave::crtHero->Lv >= data.crt_needs[0];
}

int CrateStditems::state(std::string_view /*titleName*/) {
    int count = -1;
    if (!SumSave::AllHeroTitles) return count;
    for (const auto& title : *SumSave::AllHeroTitles) {
        if (!title) continue;
        for (std::size_t i = 0; i < kRebirthTitles.size(); ++i) {
            if (title->show_name == kRebirthTitles[i]) count = static_cast<int>(i) + 1;
        }
    }
    return count;
}

int CrateStditems::classification(const std::string& name) {
    // The kinds found in one catalogue. A catalogue read again (or another one in the same
    // process) is known by its first entry, which the memory holds so that its address cannot
    // come back for a different entry; it starts a new memory.
    struct Memory {
        std::shared_ptr<StditemsVO> first;
        std::unordered_map<std::string, int> kinds;
    };
    static engine::ProcessValue<Memory> memory;
    // Before the catalogue is read every name would be remembered as a material for good, and
    // equipment drops of that name would never come again.
    if (!SumSave::AllDbStditems) return 3;
    const auto& catalogue = *SumSave::AllDbStditems;
    const std::shared_ptr<StditemsVO> first = catalogue.empty() ? nullptr : catalogue.front();
    if (memory->first != first) memory = Memory{first, {}};
    if (const auto it = memory->kinds.find(name); it != memory->kinds.end()) return it->second;
    int kind = 3;
    for (const auto& item : catalogue) {
        if (!item || item->Looks != name) continue;
        kind = item->StdMode == "Consume" || item->StdMode == "Mineral" ? 3 : 2;
    }
    memory->kinds.emplace(name, kind);
    return kind;
}

bool CrateStditems::Obtian_Achieve(const std::string& value, int number) {
    // The counts of the record loaded now: a new sign-in replaces the record, and its counts are
    // the ones to raise.
    if (!SumSave::user_achieve) return false;
    auto& counts = SumSave::user_achieve->Set_Exp();
    const auto it = counts.find(value);
    if (it == counts.end()) return false;
    it->second += number;
    return true;
}

} // namespace Common
