// The player's title rows in `user_title`: grants, the daily-sign-in read with the expiry of timed
// titles, single-row reads for the title screen, and the class write and the vacated throne
// after a class change.
#include <algorithm>

#include "engine/Log.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/service/OwnedTitles.h"
#include "game/cloud/service/SkillProxy.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/NotiList.h"
#include "game/model/FormatError.h"
#include "game/model/HeroVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/mysdVO.h"
#include "game/model/ValueText.h"

using Common::SumSave;
using MVC::NotiList;

// Stores the catalogue's values with this account's uid, whatever copy the caller holds in memory.
// A name the catalogue lacks writes nothing.
void SkillProxy::AddDBTitle(const std::string& name) {
    if (!OpenMySqlDB()) return;
    if (!SumSave::AllDbTitles) return;
    const auto& catalogue = *SumSave::AllDbTitles;
    const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                 [&](const auto& t) { return t && t->show_name == name; });
    if (it == catalogue.end()) return;
    // The player's row: the catalogue entry every sign-in shares stays as it was read.
    TitleVO owned = **it;
    owned.uid = Uid();
    mysqlReader = MysqlDb->InsertInto("user_title", strTitle(owned));
    CloseMySqlDB();
}

void SkillProxy::ReadHeroTitles() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("user_title", "uid", Uid());
    const std::vector<std::string> expired = cloud::titles::ReadOwned(*mysqlReader);
    CloseMySqlDB();
    // The expired names are only gathered while the reader walks the rows; the removals wait until
    // that read is finished and the connection closed.
    cloud::titles::RemoveExpired(expired);
}

// The result is either empty or exactly two texts, Shape at index 0 and Quality at index 1, so
// callers must test for empty before indexing.
std::vector<std::string> SkillProxy::ReadUserTitleOne(const TitleVO& title) {
    std::vector<std::string> result;
    if (!OpenMySqlDB()) return result;
    mysqlReader = MysqlDb->SelectWhere("user_title", {"uid", "par", "show_name"}, {"=", "=", "="},
                                       {Uid(), Zone(), title.show_name});
    if (mysqlReader->Read()) {
        result.push_back(mysqlReader->GetValueText("Shape"));
        result.push_back(mysqlReader->GetValueText("Quality"));
    }
    CloseMySqlDB();
    return result;
}

// The result is not null: without a connection or a matching row it is a blank TitleVO, which
// callers must tell apart by its fields. If several rows match, the last one read is returned.
std::shared_ptr<TitleVO> SkillProxy::returnTitle(const std::string& name) {
    auto found = std::make_shared<TitleVO>();
    if (!OpenMySqlDB()) return found;
    mysqlReader = MysqlDb->SelectWhere("user_title", {"uid", "par", "show_name"}, {"=", "=", "="},
                                       {Uid(), Zone(), name});
    while (mysqlReader->Read()) {
        auto row = std::make_shared<TitleVO>();
        ReadDb::ReadDbTitle(*mysqlReader, *row);
        // Written after ReadDbTitle so that these values win over what the row supplied. HeroUid
        // receives the account's uid here, not the hero's id.
        row->uid = Uid();
        row->par = SumSave::Tap_server;
        row->HeroUid = Uid();
        found = row;
    }
    CloseMySqlDB();
    return found;
}

// Stores the count as given and adds nothing to the old value. The filter is the uid alone, so all
// title rows of the account take the same number.
void SkillProxy::AddMainCount(int count) {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto("user_title", {"reserved"}, {std::to_string(count)}, "uid", Uid());
    CloseMySqlDB();
}

// Copies the class from memory to the cloud, so the caller must set crtHero->Type before calling.
void SkillProxy::refreshHeroType() {
    if (!SumSave::crtHero) {
        engine::Log::Warning("class write without a current hero: nothing is written");
        return;
    }
    if (!OpenMySqlDB()) return;
    // Only the current hero's row: the player's other heroes keep their own classes.
    mysqlReader = MysqlDb->UpdateIntoMYSD("user_base_hero", {"Type"}, {std::to_string(SumSave::crtHero->Type)},
                                          "useuid", Uid(), "HeroId", SumSave::crtHero->HeroID);
    CloseMySqlDB();
    SendNotification(NotiList::Refresh);
}

void SkillProxy::txdyRemove(const std::string& title) {
    constexpr const char* kVacated = "前位已转职";
    // Only the caller's own throne is released: the holder is the account or its current hero.
    const std::string heroId = SumSave::crtHero ? SumSave::crtHero->HeroID : Uid();
    const auto ownedHere = [&](const std::string& uid) { return uid == Uid() || uid == heroId; };
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->ExecuteQuery(
        cloud::statements::kThroneRelease,
        {kVacated, title, Zone(), Uid(), heroId});
    // No affected row means that the cloud did not find this player as holder. The cloud decides,
    // and memory is changed only after it has released the throne.
    const bool released = mysqlReader->RecordsAffected() > 0;
    CloseMySqlDB();
    if (!released) {
        engine::Log::Infof("{}: the throne \"{}\" is not this player's; it stays as it is", ProxyName(), title);
        return;
    }
    if (SumSave::txdyDic && SumSave::txdyDic->contains(title)) {
        // The copy in memory may be older than the cloud row and name somebody else, so it is
        // checked by the same two ids before it is overwritten. Writing through the shared record
        // updates txdyDic without another read.
        if (const auto& held = SumSave::txdyDic->at(title); held && ownedHere(held->uid)) {
            held->name = kVacated;
            held->uid = "1";
            held->attack = 0;
            held->attack2 = 0;
        }
    }
}
