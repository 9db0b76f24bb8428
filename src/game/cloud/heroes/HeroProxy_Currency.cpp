// Gold, military exploits and experience of the hero proxy.
#include <algorithm>
#include <climits>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/core/Balances.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/framework/HeroHooks.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/heroes/rules/AddLv.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"

using Common::SumSave;

void HeroProxy::AddMoney(int v) {
    if (!SumSave::UserBase) {
        engine::Log::Warning("获取/使用金币 before sign-in: nothing changes");
        return;
    }
    auto& base = *SumSave::UserBase;
    if (!OpenMySqlDB()) {
        // After a login conflict the gold still changes in memory, as every other change does.
        if (base.Money > GoldCap && v > 0) return;
        base.Money = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{base.Money} + v, 0, GoldCap));
        framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyMoney);
        return;
    }
    // One additive statement: another process of the account may have spent or earned since this
    // one read its gold, and its change stays. A spend the stored gold does not cover is refused.
    db::Transaction ledger(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    const auto stored = cloud::AddToBalance(*MysqlDb, cloud::Balance::Money, v, GoldCap, Uid());
    if (!stored) {
        if (v < 0) {
            engine::Log::Warningf("获取/使用金币: {} gold are not held; nothing is spent", -std::int64_t{v});
            cloud::ScreenCalls::Toast("金币不足");
        }
        return;
    }
    const int money = static_cast<int>(*stored);
    LogList("金币 " + std::to_string(v) + "总" + std::to_string(money));
    ledger.Commit();
    CloseMySqlDB();
    base.Money = money;
    // The menu's gold counter is drawn once at start; without this it kept showing the gold of
    // the sign-in after every grant and spend.
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyMoney);
}

void HeroProxy::MilitaryExploits(int delta) {
    if (!SumSave::UserBase) {
        engine::Log::Warning("获取/使用战功 before sign-in: nothing is stored");
        return;
    }
    if (delta == 0 || !OpenMySqlDB()) return;
    db::Transaction ledger(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    const auto stored = cloud::AddToBalance(*MysqlDb, cloud::Balance::MilitaryExploits, delta, INT_MAX, Uid());
    if (!stored) {
        engine::Log::Warningf("获取/使用战功 {}: the stored exploits do not allow it; nothing changes", delta);
        if (delta < 0) cloud::ScreenCalls::Toast("战功不足");
        return;
    }
    const std::string total = std::to_string(static_cast<std::int64_t>(*stored));
    LogList("军功 " + total);
    ledger.Commit();
    CloseMySqlDB();
    SumSave::UserBase->MilitaryExploits = static_cast<int>(*stored);
}

void HeroProxy::WriteLevelAndExp(int lv, std::int64_t exp, const std::vector<std::string>& heroIds) {
    // One prepared shape for any number of heroes: a list of kHeroLevelIds ids at a time, the
    // last id repeated in the places a shorter list leaves.
    constexpr std::size_t places = cloud::statements::kHeroLevelIds;
    for (std::size_t first = 0; first < heroIds.size(); first += places) {
        ::db::MysqlDbAccess::Values values{std::to_string(lv), std::to_string(exp)};
        for (std::size_t i = 0; i < places; ++i) values.push_back(heroIds[std::min(first + i, heroIds.size() - 1)]);
        mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kHeroLevel, values);
    }
}

void HeroProxy::AddExp(std::int64_t v) {
    if (!SumSave::CrtAllHero || SumSave::CrtAllHero->empty()) return;
    auto& heroes = *SumSave::CrtAllHero;
    const int n = static_cast<int>(heroes.size());
    int highest = 0;
    bool first = true;
    for (const auto& hero : heroes) {
        if (!hero) continue;
        if (first || hero->Lv > highest) highest = hero->Lv;  // the first of equal levels
        first = false;
    }
    const int d = std::min(5, std::max(n, highest / 20));
    const std::int64_t s = v / d;

    // After a login conflict or without a connection the heroes still level in memory.
    const bool write = OpenMySqlDB();
    cloud::UndoOnFailure undo;
    std::unique_ptr<db::Transaction> rows;
    if (write) rows = std::make_unique<db::Transaction>(*MysqlDb);
    bool levelled = false;
    int levels = 0;
    // Heroes that end with the same level and experience share one statement.
    struct Written {
        int lv;
        std::int64_t exp;
        std::vector<std::string> ids;
    };
    std::vector<Written> writes;
    for (const auto& hero : heroes) {
        if (!hero) continue;
        undo.Save(hero->Exp).Save(hero->Lv);
        const int lvBefore = hero->Lv;
        const std::int64_t expBefore = hero->Exp;
        hero->Exp += s;
        // A level whose table entry is 0 or less (a bad `db_lv` row) would level forever.
        while (AddLv::LV(hero->Lv) > 0 && hero->Exp >= AddLv::LV(hero->Lv)) {
            hero->Exp -= AddLv::LV(hero->Lv);
            hero->Lv += 1;
            ++levels;
            levelled = true;
        }
        // A grant of 0 is how a sender stores a level it set in memory (the reincarnation's level
        // reset): every row is written then. Otherwise an unchanged hero has nothing to store.
        if (v != 0 && hero->Lv == lvBefore && hero->Exp == expBefore) continue;
        auto same = std::find_if(writes.begin(), writes.end(),
                                 [&](const Written& w) { return w.lv == hero->Lv && w.exp == hero->Exp; });
        if (same == writes.end()) same = writes.insert(writes.end(), Written{hero->Lv, hero->Exp, {}});
        same->ids.push_back(hero->HeroID);
    }
    if (write) {
        for (const Written& w : writes) WriteLevelAndExp(w.lv, w.exp, w.ids);
    }
    if (rows) rows->Commit();
    undo.Keep();
    if (write) CloseMySqlDB();
    for (int i = 0; i < levels; ++i) cloud::ScreenCalls::Toast("等级提升");

    if (levelled) {
        UpdateCrtMaxHero();
    } else if (SumSave::crtHeroMaxs) {
        for (const auto& record : *SumSave::crtHeroMaxs) {
            if (record) record->Exp += s;
        }
    }
}
