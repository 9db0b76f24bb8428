/*
 * Picks positions from the treasure pool and turns treasure growth into a bonus value, beside the
 * text and frame of an entry. Draw asks PoolServes first and gives back an empty list when the
 * pool does not serve, so its loop can rely on the size and on a type 2 entry being present. It
 * returns positions, not entries, which index the same pool.
 */
#include "game/shops/rules/ExtractRules.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/model/MilitaryExploitsExtractVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserExtractVO.h"

namespace shops::rules {

namespace {
constexpr std::size_t kNewcomerFirst = 24;
constexpr std::size_t kNewcomerEnd = 30;
}  // namespace

bool PoolServes(const Pool& pool) {
    if (pool.size() < kNewcomerEnd) return false;
    return std::any_of(pool.begin(), pool.end(), [](const auto& e) { return e && e->type == 2; });
}

std::vector<std::size_t> Draw(const Pool& pool, int count, bool ownsTreasure) {
    std::vector<std::size_t> drawn;
    if (!PoolServes(pool)) return drawn;
    bool pending = count == 10;
    while (count > 0) {
        if (!ownsTreasure) {
            drawn.push_back(static_cast<std::size_t>(
                engine::Random::Range(static_cast<int>(kNewcomerFirst), static_cast<int>(kNewcomerEnd))));
            --count;
            continue;
        }
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        const auto& entry = pool[index];
        // A pick stays only on a roll of 0 or 1, so probability 500 keeps 2 in 500. A rejected
        // pick leaves count unchanged and the loop rolls again.
        if (!entry || engine::Random::Range(0, entry->probability) > 1) continue;
        const bool still = pending && entry->type != 2;
        if (count == 1 && still) continue;  // the last of a ten-draw without a treasure yet
        drawn.push_back(index);
        --count;
        pending = still;
    }
    return drawn;
}

int RewardMax(const Treasures& treasures, int current) {
    static constexpr int kDivisor[] = {0, 1, 2, 5, 15};
    long long sum = 0;
    for (const auto& t : treasures) {
        if (!t || t->needLv < 1 || t->needLv > 4) continue;
        long long spent = t->exp;
        const int lv = std::min(t->lv, static_cast<int>(Common::SumSave::BaseMilitaryExtract.size()));
        // Level 2 adds table entries 0 and 1; level 1 adds none, leaving exp alone. The cap above
        // keeps the index inside the table.
        for (int i = 0; i < lv && lv > 1; ++i) spent += Common::SumSave::BaseMilitaryExtract[static_cast<std::size_t>(i)];
        // Each treasure is divided and truncated before summing: 512 spent at needLv 3 adds 102.
        sum += spent / kDivisor[t->needLv];
    }
    if (sum <= 100) return current;
    return sum <= 200 ? 10 : 5;
}

std::string EntryText(const MilitaryExploitsExtractVO& entry) { return entry.name + " * " + std::to_string(entry.number); }

int EntryFrame(const MilitaryExploitsExtractVO& entry) {
    if (entry.type != 2) return entry.type + 1;
    // A higher probability value is kept less often, so rarer treasures get higher frames.
    if (entry.probability >= 1500) return 6;
    if (entry.probability >= 500) return 5;
    if (entry.probability >= 200) return 4;
    return 3;
}

}  // namespace shops::rules
