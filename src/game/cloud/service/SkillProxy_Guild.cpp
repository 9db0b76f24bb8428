// The zone's guild (`db_gh`, `user_gh`) and the number-one thrones (`txdy_db`): the reads the
// guild page and the scheduler run, the donation and the rename (each one operation with its
// payment), and the throne claim with the periodic check of the player's throne title.
#include <algorithm>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/service/HallRecords.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/SkillProxy.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/NotiList.h"
#include "game/model/FormatError.h"
#include "game/model/GHVO.h"
#include "game/model/HallOrders.h"
#include "game/model/HeroVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/ValueText.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/mysdVO.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

// The name is empty while no hero is loaded, so the guild and throne writes below store an empty
// name instead of reading a null hero.
std::string HeroName() { return SumSave::crtHero ? SumSave::crtHero->Name : std::string(); }

// The throne rows of zone z: 3z-2 warrior, 3z-1 mage, 3z Taoist.
int ThroneId(const std::string& key) {
    // Zone 1 owns rows 1 to 3 and zone 2 rows 4 to 6, so zones do not overlap. An unknown key
    // gives 0, and zone 0 gives -2, -1 or 0; ClaimThrone refuses these with its id <= 0 test.
    const int z = SumSave::Tap_server;
    if (key == "第一战士") return 3 * z - 2;
    if (key == "第一法师") return 3 * z - 1;
    if (key == "第一道士") return 3 * z;
    return 0;
}

// The current hero's class attack pair for a throne: upper, lower.
std::pair<int, int> ClassAttack(const std::string& key) {
    // Without loaded hero stats the claim goes on with 0 and 0. The last return serves the Taoist
    // throne and would serve an unknown key too, but ClaimThrone has turned those away through
    // ThroneId first.
    if (!SumSave::crtHeroMaxs || SumSave::crtHeroMaxs->empty() || !SumSave::crtHeroMaxs->front()) return {0, 0};
    const crtMaxHeroVO& r = *SumSave::crtHeroMaxs->front();
    if (key == "第一战士") return {r.Damage, r.DamageMin};
    if (key == "第一法师") return {r.MagicAttack, r.MagicAttackMin};
    return {r.Taoism, r.TaoismMin};
}

}  // namespace

void SkillProxy::ReadGHModel() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("db_gh", "par", Zone());
    while (mysqlReader->Read()) {
        auto row = std::make_shared<GHVO>();
        // The row is filled before it is published, so GHData does not point at a half-read guild.
        // If several rows are taken the last one stays, and if none is, GHData keeps its earlier
        // value.
        if (cloud::TakeRow("db_gh", [&] { ReadDb::ReadGH(*mysqlReader, *row); })) SumSave::GHData = row;
    }
    CloseMySqlDB();
    SendNotification(NotiList::Refresh);
}

void SkillProxy::UpdataGHModel() {
    // The guild row itself changes only by its own operations (a donation adds, a rename names),
    // so this write of the page's redraw keeps other players' donations: the member's name only.
    if (!SumSave::GHUserSelf) return;
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto("user_gh", {"name", "par"}, {HeroName(), Zone()}, "uid", Uid());
    CloseMySqlDB();
}

// Joins the multipliers in index order, so 1, 2, 3 becomes "1,2,3". GHSlefAwake splits the text
// back by position, so both sides must keep the same order and separator.
std::string SkillProxy::GHCheckString() {
    std::string text;
    for (std::size_t i = 0; i < SumSave::GHUserCheck.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(SumSave::GHUserCheck[i]);
    }
    return text;
}

void SkillProxy::ReadUserGH() {
    if (!OpenMySqlDB()) return;
    // The list is replaced only once the connection is open; a failed open leaves the members last
    // read in place.
    SumSave::GHUserList.emplace();
    mysqlReader = MysqlDb->ReadFullTable("user_gh");
    while (mysqlReader->Read()) {
        auto row = std::make_shared<mysdVO>();
        if (!cloud::TakeRow("user_gh", [&] { ReadDb::ReadGHUserList(*mysqlReader, *row); })) continue;
        if (row->par == SumSave::Tap_server) SumSave::GHUserList->push_back(row);
    }
    // Highest contribution first, since GuildDonate keeps the contribution total in attack. The
    // stable sort leaves members with equal totals in table order.
    std::stable_sort(SumSave::GHUserList->begin(), SumSave::GHUserList->end(),
                     [](const auto& a, const auto& b) { return a->attack > b->attack; });
    CloseMySqlDB();
}

void SkillProxy::GHSlefAwake() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("user_gh", "uid", Uid());
    while (mysqlReader->Read()) {
        auto row = std::make_shared<mysdVO>();
        if (!cloud::TakeRow("user_gh", [&] { ReadDb::ReadGHUserList(*mysqlReader, *row); })) continue;
        SumSave::GHUserSelf = row;
        const auto numbers = model::Split(row->check, ',');
        // The shorter of the two lengths ends the loop: surplus numbers are ignored and positions
        // missing from the text keep their values. A stored "5,x,7" sets positions 0 and 2 and
        // leaves 1 alone.
        for (std::size_t i = 0; i < numbers.size() && i < SumSave::GHUserCheck.size(); ++i) {
            // A position without a number keeps its multiplier.
            try {
                SumSave::GHUserCheck[i] = model::ParseInt32(numbers[i], "guild multiplier");
            } catch (const model::FormatError&) {
            }
        }
    }
    CloseMySqlDB();
}

void SkillProxy::UpdateGHCheck(int i) {
    if (!OpenMySqlDB()) return;
    cloud::hall::SetDonated(*MysqlDb, Uid(), i);
    // Memory follows the cloud write, so an exception from SetDonated leaves the flag as it was.
    if (SumSave::GHUserSelf) SumSave::GHUserSelf->attack2 = i;
    CloseMySqlDB();
}

void SkillProxy::GuildDonate(const std::shared_ptr<GuildOrder>& order) {
    if (!order || !SumSave::UserBase || order->cost < 0 || order->gain < 0) return;
    // Cleared before any work and set again only after the commit, so the caller can read every
    // early return as a donation that did not happen.
    order->done = false;
    if (!OpenMySqlDB()) return;
    auto& account = *SumSave::UserBase;
    // Locals are destroyed in reverse order, so on a return before Commit the transaction ends
    // first and the saved balances are put back after it.
    cloud::UndoOnFailure undo;
    undo.Save(account.Money).Save(account.Silver).Save(SumSave::GHUserSelf);
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    if (order->cost > 0) {
        // Kind 1 pays with Money, every other kind with Silver. A cost of 0 skips the payment and
        // its check but still counts as a donation.
        const int before = order->kind == 1 ? account.Money : account.Silver;
        const int cost = static_cast<int>(order->cost);
        if (order->kind == 1) {
            SendNotification(NotiList::Add_Money, -cost);
        } else {
            SendNotification(NotiList::silverCoin, std::to_string(-cost));
        }
        // The notification returns no result here, so the balance is the proof of payment: from
        // 500 a cost of 200 must leave exactly 300. This needs the handler to have run before
        // SendNotification returns. Any other balance leaves before Commit, and nothing of the
        // donation is kept.
        if ((order->kind == 1 ? account.Money : account.Silver) != before - cost) {
            engine::Log::Warningf("guild: the donation of {} was not paid; nothing is donated", Uid());
            return;
        }
    }
    if (!cloud::hall::AddGuildExp(*MysqlDb, SumSave::Tap_server, order->gain)) {
        engine::Log::Warningf("guild: zone {} has no guild row; nothing is donated", Zone());
        return;
    }
    // The member's contribution after this gain, as the cloud holds it; it goes straight into
    // attack below, so the member row need not be read again.
    const std::int64_t total =
        cloud::hall::AddContribution(*MysqlDb, Uid(), HeroName(), SumSave::Tap_server, order->gain, GHCheckString());
    cloud::hall::SetDonated(*MysqlDb, Uid(), 1);
    // Commit comes before Keep: if the commit throws, undo still puts the balances back.
    all.Commit();
    undo.Keep();
    // A first donation has no member record in memory yet, so one is built from the same uid,
    // name, zone and multipliers that AddContribution was given.
    if (!SumSave::GHUserSelf) {
        SumSave::GHUserSelf = std::make_shared<mysdVO>();
        SumSave::GHUserSelf->uid = Uid();
        SumSave::GHUserSelf->name = HeroName();
        SumSave::GHUserSelf->par = SumSave::Tap_server;
        SumSave::GHUserSelf->check = GHCheckString();
    }
    SumSave::GHUserSelf->attack = static_cast<int>(total);
    SumSave::GHUserSelf->attack2 = 1;
    order->done = true;
    // Closed first because ReadGHModel opens the connection itself. That read brings the new guild
    // experience into GHData and sends the Refresh.
    CloseMySqlDB();
    ReadGHModel();
}

void SkillProxy::GuildRename(const std::shared_ptr<GuildOrder>& order) {
    if (!order || !SumSave::UserBase || order->cost < 0) return;
    order->done = false;
    if (!OpenMySqlDB()) return;
    auto& account = *SumSave::UserBase;
    cloud::UndoOnFailure undo;
    undo.Save(account.Silver);
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    // The name is written before the fee is taken, but both wait for the same Commit. A missing
    // guild row therefore ends the operation before any silver moves, and an unpaid fee drops the
    // new name.
    if (!cloud::hall::RenameGuild(*MysqlDb, SumSave::Tap_server, order->name)) {
        engine::Log::Warningf("guild: zone {} has no guild row; it is not renamed", Zone());
        return;
    }
    const int before = account.Silver;
    const int cost = static_cast<int>(order->cost);
    if (cost > 0) {
        SendNotification(NotiList::silverCoin, std::to_string(-cost));
        if (account.Silver != before - cost) {
            engine::Log::Warningf("guild: the rename fee of {} was not paid; the guild keeps its name", Uid());
            return;
        }
    }
    all.Commit();
    undo.Keep();
    order->done = true;
    CloseMySqlDB();
    ReadGHModel();
}

void SkillProxy::ReadDBtxdy() {
    if (!OpenMySqlDB()) return;
    SumSave::txdyDic.emplace();
    mysqlReader = MysqlDb->Select("txdy_db", "par", Zone());
    // The size is tested before Read, so no further row is fetched once the three thrones are
    // held. The key is the row's check field, which must equal the throne's title for txdyCheck to
    // find it.
    while (SumSave::txdyDic->size() < 3 && mysqlReader->Read()) {
        auto row = std::make_shared<mysdVO>();
        if (!cloud::TakeRow("txdy_db", [&] { ReadDb::ReadDBtxdy(*mysqlReader, *row); })) continue;
        SumSave::txdyDic->insert(row->check, row);
    }
    CloseMySqlDB();
}

void SkillProxy::ClaimThrone(const std::shared_ptr<ThroneClaim>& claim) {
    if (!claim || !SumSave::UserBase) return;
    // Both flags stay false when the claim could not be decided, for example without a connection
    // or login. Callers must not take a missing win for a loss.
    claim->won = false;
    claim->lost = false;
    const int id = ThroneId(claim->key);
    if (id <= 0) return;
    if (!OpenMySqlDB()) return;
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    const auto [upper, lower] = ClassAttack(claim->key);
    // The stored holder decides, not the copy last read: of two claims at once the stronger holds.
    if (!cloud::hall::ClaimThrone(*MysqlDb, id, SumSave::Tap_server, {HeroName(), Uid(), upper, lower})) {
        claim->lost = true;
    } else {
        if (!称号中心::CheckTitle(claim->key)) 称号中心::Instance().AddMyTitle(claim->key);
        // AddMyTitle reports nothing, and a title missing from the catalogue is not granted, so
        // the owned list is asked again. Without the title the function leaves before Commit, and
        // the throne is not taken by a player who cannot carry its title.
        claim->won = 称号中心::CheckTitle(claim->key);
        if (!claim->won) return;
    }
    all.Commit();
    CloseMySqlDB();
    // Win or loss, txdyDic is read again, so memory shows the holder the cloud decided on.
    ReadDBtxdy();
}

void SkillProxy::txdyUpdate(const std::string& key) {
    auto claim = std::make_shared<ThroneClaim>();
    claim->key = key;
    ClaimThrone(claim);
}

void 称号中心::txdyCheck() {
    if (!SumSave::AllHeroTitles || SumSave::AllHeroTitles->empty() || !SumSave::crtHero) return;
    switch (SumSave::crtHero->Type) {
    case 1: txdyTemp = "第一战士"; break;
    case 2: txdyTemp = "第一法师"; break;
    case 3: txdyTemp = "第一道士"; break;
    // A class outside 1 to 3 keeps the title chosen last, which starts as the warrior's.
    default: break;
    }
    ReadDBtxdy();
    // The title stays when no holder is known, because only a stored row naming another uid proves
    // the loss.
    if (!CheckTitle(txdyTemp) || !SumSave::txdyDic || !SumSave::txdyDic->contains(txdyTemp)) return;
    const auto& holder = SumSave::txdyDic->at(txdyTemp);
    if (!holder || holder->uid == Uid()) return;
    RemoveTitle(txdyTemp);
    cloud::ScreenCalls::Toast(txdyTemp + " 宝座已丢失");
}
