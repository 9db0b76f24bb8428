// The world boss shared by the server's players: reading it (with the day change and the refill
// of a dead boss) and booking a fight. The shared rows change only through the statements of
// WorldBossRecords, which land whatever other clients write at the same moment.
#include "engine/DateTime.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/battle/WorldBossRecords.h"
#include "game/framework/GameControllers.h"
#include "game/maps/rules/WorldBossRules.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"

using Common::SumSave;
namespace boss = cloud::worldboss;

namespace {

// Whether the stored boss day lies before the server's day. A day text that does not read as a
// date cannot be a current day either, so it is replaced.
bool DayIsOver(const std::string& day) {
    if (!SumSave::OpenDateTime) return false;
    if (!engine::DateTime::Parse(day)) {
        engine::Log::Warningf("world boss: the stored day \"{}\" is no date; a new day starts", day);
        return true;
    }
    return GameControllers::SettlementTransport(day, 2) >= 2;
}

std::string Today() {
    return (SumSave::OpenDateTime ? SumSave::nowTime : engine::DeviceClock::LocalNow()).DateText();
}

void TakeRow(crtMaxHeroVO& boss, const boss::BossRow& row) {
    boss.PetPos = row.type;
    maps::rules::ObtainMaxHP(boss);
    boss.HP = row.HP;
}

}  // namespace

void MySqlProxy::ReadMySqlWorldBoss() {
    QueryTime(false);
    if (!OpenMySqlDB()) return;
    SumSave::WorldBoss = std::make_shared<crtMaxHeroVO>();
    crtMaxHeroVO& b = *SumSave::WorldBoss;
    std::optional<boss::BossRow> row = boss::ReadBoss(*MysqlDb);
    if (!row) {
        CloseMySqlDB();
        return;
    }
    TakeRow(b, *row);
    if (DayIsOver(row->time)) {
        b.PetPos = engine::Random::Range(1, 5);
        maps::rules::ObtainMaxHP(b);
        b.HP = b.MaxHP;
        const std::string today = Today();
        if (boss::StartDay(*MysqlDb, row->time, today, b.PetPos, b.HP, b.Lv)) {
            MysqlDb->InsertInto("record", {"0", Uid() + " " + today + " 刷新世界boss"});
            // The day is new for everyone: no damage and no fight yet.
            b.DamageWorldBoss = 0;
            b.GoWorldBossNumber = 0;
            CloseMySqlDB();
            return;
        }
        // Another client started the day first: its boss is the day's boss.
        row = boss::ReadBoss(*MysqlDb);
        if (!row) {
            CloseMySqlDB();
            return;
        }
        TakeRow(b, *row);
    }
    const std::optional<boss::DayDamage> mine = boss::ReadDayDamage(*MysqlDb, Uid());
    b.DamageWorldBoss = mine ? mine->damage : 0;
    b.GoWorldBossNumber = mine ? mine->number : 0;
    if (!mine) {
        CloseMySqlDB();
        return;
    }
    if (b.HP <= 0) {
        maps::rules::ObtainMaxHP(b);
        if (boss::Refill(*MysqlDb, *row, b.MaxHP, b.Lv)) {
            b.HP = b.MaxHP;
            MysqlDb->InsertInto("record", {"0", Uid() + " " + Today() + " boss死亡刷新世界boss"});
        } else if (const auto now = boss::ReadBoss(*MysqlDb)) {
            b.HP = now->HP;
        }
    }
    CloseMySqlDB();
}

void MySqlProxy::RefreshMySqlWorldBoss(std::int64_t damage) {
    if (!OpenMySqlDB()) return;
    boss::Fight fight{Uid(), SumSave::crtHero ? SumSave::crtHero->Name : std::string(), damage,
                      engine::DeviceClock::LocalNow().ToString()};
    const std::optional<boss::Booked> booked = boss::BookFight(*MysqlDb, fight);
    CloseMySqlDB();
    if (!booked) {
        engine::Log::Warningf("刷新世界boss: no world-boss row; the fight of {} damage is not booked", damage);
        return;
    }
    if (!SumSave::WorldBoss) SumSave::WorldBoss = std::make_shared<crtMaxHeroVO>();
    SumSave::WorldBoss->HP = booked->HP;
    SumSave::WorldBoss->DamageWorldBoss = booked->day.damage;
    SumSave::WorldBoss->GoWorldBossNumber = booked->day.number;
}
