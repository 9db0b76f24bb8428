// The zone's leaderboard: one `user_ranking` row per zone whose text holds the whole list. Every
// client of the zone rewrites that row, so it changes through db::SharedRow: a rewrite only lands
// while the row still holds the text this client read; otherwise the player's entry is applied to
// the fresh list and written again.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "db/SharedRow.h"
#include "engine/Log.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/model/FormatError.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/rank_vo.h"

using Common::SumSave;

namespace {

std::vector<std::shared_ptr<base_rank_vo>> ParseRanks(std::string_view text) {
    std::vector<std::shared_ptr<base_rank_vo>> lists;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) {
            auto entry = std::make_shared<base_rank_vo>();
            try {
                entry->SetPropertyValue(piece);
                lists.push_back(entry);
            } catch (const model::FormatError& e) {
                engine::Log::Warningf("ranking entry '{}' not read: {}", piece, e.what());
            }
        }
        start = end + 1;
    }
    return lists;
}

int Truncated(float power) { return static_cast<int>(power); }

// Applies the player's current power to `lists`; true when the list changed.
bool ApplyOwnEntry(std::vector<std::shared_ptr<base_rank_vo>>& lists, const std::string& uid,
                   const crtMaxHeroVO& hero) {
    const float p = SumSave::totalPower;
    const bool full = static_cast<int>(lists.size()) >= HeroProxy::RankFull;
    if (full && lists.back() && !(p > static_cast<float>(lists.back()->Ranking_value))) return false;
    bool own = false;
    bool changed = false;
    for (const auto& entry : lists) {
        if (!entry || entry->Uid != uid) continue;
        own = true;
        const float stored = static_cast<float>(entry->Ranking_value);
        if (full ? p >= stored : p > stored) {
            entry->Ranking_value = Truncated(p);
            entry->Ranking_lv = hero.Lv;
            changed = true;
        }
    }
    if (own) return changed;
    auto entry = std::make_shared<base_rank_vo>();
    entry->Uid = uid;
    entry->rank_type = hero.Type;
    entry->rank_name = hero.Name;
    entry->ranking_index = 1;
    entry->Ranking_lv = hero.Lv;
    entry->Ranking_value = Truncated(p);
    lists.push_back(entry);
    return true;
}

// The zone's row, made (once, whoever comes first) when the zone has none yet.
db::SharedRow::Row RankRow(const std::string& zone) {
    return {"user_ranking", "ranking_server", zone, "Ranking_value", {"0", zone, ""}};
}

std::shared_ptr<crtMaxHeroVO> CurrentHero() {
    if (!SumSave::crtHeroMaxs || SumSave::crtHeroMaxs->empty()) return nullptr;
    return SumSave::crtHeroMaxs->front();
}

} // namespace

void HeroProxy::Read_User_Ranks() {
    if (!OpenMySqlDB()) return;
    auto ranks = std::make_shared<rank_vo>();
    ranks->ranking_server = SumSave::Tap_server;
    SumSave::user_ranks = ranks;
    const auto stored = db::SharedRow::Read(*MysqlDb, RankRow(Zone()));
    mysqlReader.reset();
    ranks->Ranking_value = stored.value_or("");
    ranks->lists = ParseRanks(ranks->Ranking_value);
    if (ranks->lists.empty()) {
        crate_rank();
    } else {
        validate_rank();
    }
    CloseMySqlDB();
}

void HeroProxy::validate_rank() {
    const auto hero = CurrentHero();
    if (!SumSave::user_ranks || !hero) return;  // no battle record yet: the list is only shown
    if (ApplyOwnEntry(SumSave::user_ranks->lists, Uid(), *hero)) Refresh_Rank();
}

void HeroProxy::crate_rank() {
    const auto hero = CurrentHero();
    if (!SumSave::user_ranks || !hero) return;
    auto entry = std::make_shared<base_rank_vo>();
    entry->Uid = Uid();
    entry->rank_type = hero->Type;
    entry->rank_name = hero->Name;
    entry->ranking_index = 1;
    entry->Ranking_lv = hero->Lv;
    entry->Ranking_value = Truncated(SumSave::totalPower);
    SumSave::user_ranks->lists.push_back(entry);
    Refresh_Rank();
}

void HeroProxy::Refresh_Rank() {
    const auto ranks = SumSave::user_ranks;
    if (!ranks || !MysqlDb) return;
    const auto stored = db::SharedRow::Update(
        *MysqlDb, RankRow(Zone()), [&](const std::string& current) -> std::optional<std::string> {
            if (current != ranks->Ranking_value) {
                // Another client rewrote the row since it was read: take its list and apply this
                // player's entry to it again.
                ranks->Ranking_value = current;
                ranks->lists = ParseRanks(current);
                const auto hero = CurrentHero();
                if (!hero || !ApplyOwnEntry(ranks->lists, Uid(), *hero)) return std::nullopt;
            }
            auto& lists = ranks->lists;
            std::stable_sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) {
                return (a ? a->Ranking_value : 0) > (b ? b->Ranking_value : 0);
            });
            // The same text already stored needs no write (the entry may lie past the cut).
            return Instance_Wirte(lists, RankStoredEntries);
        },
        ranks->Ranking_value);  // what was read or written last: no second read right after the first
    mysqlReader.reset();
    if (stored) ranks->Ranking_value = *stored;
}
