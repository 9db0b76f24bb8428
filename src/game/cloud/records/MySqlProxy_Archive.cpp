// The cloud archive: a manual save of the whole possession into per-row tables, and its load.
#include <memory>
#include <string>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/ArchiveOutcome.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserPetVO.h"
#include "game/model/User_Console.h"

using Common::SumSave;

namespace {

// The player's rows of an archive table replaced by `rows`, one row per record in list order.
template <class List, class Row>
void Replace(db::MysqlDbAccess& db, const char* table, const char* key, const std::string& uid, const List& list,
             Row row) {
    db.Delete(table, {key}, {uid});
    if (!list) return;
    for (const auto& record : *list) {
        if (record) db.InsertInto(table, row(*record));
    }
}

template <class T>
std::optional<SumSave::List<T>> ReadList(db::MysqlDbAccess& db, const char* table, const std::string& uid) {
    SumSave::List<T> list;
    const auto reader = db.Select(table, "useuid", uid);
    cloud::ReadRecords<T>(table, *reader, list);
    return list;
}

}  // namespace

void MySqlProxy::SetFile(const std::shared_ptr<ArchiveOutcome>& outcome) {
    if (outcome) outcome->stored = false;
    if (!SumSave::UserBase) {
        engine::Log::Warning("网络存档 before sign-in: nothing is stored");
        return;
    }
    if (!OpenMySqlDB()) return;
    const std::string uid = Uid();
    // Every table in one transaction: an upload lands whole or leaves the archive as it was.
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    auto& db = *MysqlDb;

    const auto ring = [](const Animal_Ring_VO& r) { return r.SetInstaceString(); };
    Replace(db, "Bag_Animal_Ring", "useuid", uid, SumSave::BagAnimalRings, ring);
    Replace(db, "Hero_Animal_Ring", "useuid", uid, SumSave::CrtAllAnimalRings, ring);
    Replace(db, "Bag_Consumables", "useuid", uid, SumSave::CrtAllConsumables,
            [](const Bag_Consumables_VO& s) { return s.FillMySqlite(); });
    const auto piece = [](const Bag_Base_VO& b) { return b.SetInstaceString(); };
    Replace(db, "Bag_Base", "useuid", uid, SumSave::CrtAllBag, piece);
    const std::optional<SumSave::List<Bag_Base_VO>> worn = SumSave::CrtAllEquip;
    Replace(db, "Bag_Equip", "useuid", uid, worn, piece);
    // An empty warehouse keeps the warehouse rows stored before.
    if (SumSave::CrtAllHouse && !SumSave::CrtAllHouse->empty()) {
        Replace(db, "Bag_House", "useuid", uid, SumSave::CrtAllHouse, piece);
    }
    Replace(db, "hero_skill", "useuid", uid, SumSave::AllHeroSkills, [](const SkillVO& s) { return s.FillMySqlite(); });
    // Title rows start with the account uid: the earlier rows of the account are the ones replaced.
    Replace(db, "hero_Title", "id", uid, SumSave::AllHeroTitles, [](const TitleVO& t) { return t.FillMyTitle(); });
    Replace(db, "userpet", "useuid", uid, SumSave::CrtAllPet, [](const UserPetVO& p) { return p.SetInstaceString(); });
    Replace(db, "user_base_hero", "useuid", uid, SumSave::CrtAllHero, [](const HeroVO& h) { return h.GetString(); });
    // The base row is the live row itself: made when missing; its currencies change only through
    // their own additive writes, never from a copy in memory.
    bool based = false;
    for (const auto reader = db.Select("User_Base", "uid", uid); reader->Read();) based = true;
    if (!based) db.InsertInto("User_Base", SumSave::UserBase->SetInstaceString());
    all.Commit();
    CloseMySqlDB();
    if (outcome) outcome->stored = true;
}

void MySqlProxy::GetFile(const std::string& uid) {
    if (!OpenMySqlDB()) return;
    auto& db = *MysqlDb;
    int allowed = 0;
    for (const auto reader = db.Select("user_console", "uid", uid); reader->Read();) {
        User_Console console;
        ReadDb::Read(*reader, console);
        allowed = console.Download;
    }
    if (allowed != 1) {
        cloud::ScreenCalls::Toast("未开通下载权限");
        return;
    }
    auto base = std::make_shared<UserBaseVO>();
    bool based = false;
    for (const auto reader = db.Select("User_Base", "uid", uid); reader->Read();) {
        ReadDb::Read(*reader, *base);
        based = true;
    }
    if (!based) {
        cloud::ScreenCalls::Toast("未找到存档");
        return;
    }
    // Everything is read before anything is replaced, so a failed read changes nothing.
    auto heroes = ReadList<HeroVO>(db, "user_base_hero", uid);
    auto pets = ReadList<UserPetVO>(db, "userpet", uid);
    auto skills = ReadList<SkillVO>(db, "hero_skill", uid);
    auto bag = ReadList<Bag_Base_VO>(db, "Bag_Base", uid);
    auto worn = ReadList<Bag_Base_VO>(db, "Bag_Equip", uid);
    auto house = ReadList<Bag_Base_VO>(db, "Bag_House", uid);
    auto stacks = ReadList<Bag_Consumables_VO>(db, "Bag_Consumables", uid);
    auto bagRings = ReadList<Animal_Ring_VO>(db, "Bag_Animal_Ring", uid);
    auto wornRings = ReadList<Animal_Ring_VO>(db, "Hero_Animal_Ring", uid);
    CloseMySqlDB();

    SumSave::UserBase = base;
    SumSave::CrtAllHero = std::move(heroes);
    SumSave::CrtAllPet = std::move(pets);
    SumSave::AllHeroSkills = std::move(skills);
    SumSave::CrtAllBag = std::move(bag);
    SumSave::CrtAllEquip = std::move(*worn);
    SumSave::CrtAllHouse = std::move(house);
    SumSave::CrtAllConsumables = std::move(stacks);
    SumSave::BagAnimalRings = std::move(bagRings);
    SumSave::CrtAllAnimalRings = std::move(wornRings);
    cloud::ScreenCalls::Toast("存档已下载");
}
