#include "game/cloud/heroes/HeroProxy.h"

#include <array>

#include "db/Transaction.h"
#include "engine/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/MySqlTableName.h"
#include "game/model/ReadDb.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"

using Common::SumSave;
using MVC::NotiList;

HeroProxy::HeroProxy() : BaseProxy(NAME) {}

std::array<const char*, 5> HeroProxy::StarterSkills(int type) {
    switch (type) {
        case 1: return {"基本剑术", "野蛮冲撞", "刺杀剑术", "半月弯刀", "烈火剑法"};
        case 2: return {"魔法盾", "雷电术", "地狱雷光", "地狱火", "冰咆哮"};
        case 3: return {"施毒术", "治愈术", "灵魂火符", "神圣战甲术", "召唤神兽"};
        default: return {"召唤骷髅", "召唤骷髅", "召唤骷髅", "召唤骷髅", "召唤骷髅"};
    }
}

void HeroProxy::UpdateData() {
    BaseProxy::UpdateData();
    if (!SumSave::UserBase) {
        // A sign-in that did not land stays on its screen; there are no heroes to read.
        engine::Log::Warning("读取角色 before sign-in: nothing is read");
        return;
    }
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->SelectWhere("user_base_hero", {"useuid", "par"}, {"=", "="}, {Uid(), Zone()});
    SumSave::CrtAllHero.emplace();
    while (mysqlReader->Read()) {
        auto hero = std::make_shared<HeroVO>();
        ReadDb::Read(*mysqlReader, *hero);
        SumSave::CrtAllHero->push_back(hero);
    }
    if (!SumSave::CrtAllHero->empty()) SumSave::crtHero = SumSave::CrtAllHero->front();
    CloseMySqlDB();
    ReadSignInRecords();
}

void HeroProxy::CreateHero(const std::shared_ptr<HeroVO>& hero) {
    if (!hero) {
        engine::Log::Warning("创建角色 without a hero record: nothing is created");
        return;
    }
    if (!OpenMySqlDB()) return;
    const bool first = hero->SelectPos == 1;
    {
        // The whole new player lands together: the hero, its list rows, the starter skills, the kit
        // and the timed titles (the other proxies write on this connection, inside this
        // transaction). Anything less would send the next sign-in to the menu with a hero that
        // lacks its kit and lists that no write reaches; with nothing stored, the player simply
        // creates the hero again.
        cloud::UndoOnFailure undo;
        undo.Save(SumSave::crtHero).Save(SumSave::AllHeroSkills).Save(SumSave::CrtAllBag).Save(SumSave::AllHeroTitles);
        db::Transaction rows(*MysqlDb);
        if (!LoginHeld(*MysqlDb)) return;
        mysqlReader = MysqlDb->InsertInto("user_base_hero", hero->GetString());
        if (first) {
            MakeListRows();
            SumSave::crtHero = hero;
            InstaceSkill();
            InstaceEquip();
        }
        rows.Commit();
        undo.Keep();
    }
    CloseMySqlDB();
    SumSave::crtHero = hero;
    if (first) cloud::ScreenCalls::Toast("获取装备 * " + MVC::ShowColor::Red("新手大礼包"));
    UpdateData();
    SendNotification(NotiList::HIDE_HERO_STAGE);
}

void HeroProxy::LoadMainPanelsData() {
    if (!SumSave::OpenGame) {
        // The sign-in screen shows the version dialog; nothing of the main menu goes behind it.
        engine::Log::Info("版本不匹配: the main menu is not built");
        return;
    }
    if (!engine::Engine::TryCurrent()) {
        engine::Log::Warning("no scene is running: the main menu is not built");
        return;
    }
    engine::Object* canvas = engine::Object::FindWithTag("MainCanvas", true);
    engine::Object* menu = canvas ? canvas->Find("MenuPanel") : nullptr;
    if (!menu) {
        engine::Log::Warning("the main canvas has no child MenuPanel: the main menu is not built");
        return;
    }
    if (!engine::ComponentTypes::IsRegistered("MenuPanel")) {
        engine::Log::Warning("no MenuPanel component is registered: the main menu is not built");
        return;
    }
    menu->AddComponent(engine::ComponentTypes::Create("MenuPanel", nlohmann::json::object()));
}

void HeroProxy::Instance() {
    InstaceBag();
    InstaceSkill();
    InstaceEquip();
}

void HeroProxy::InstaceBag() {
    if (!OpenMySqlDB()) return;
    // All five rows or none: a half-made set would leave lists that later writes cannot reach.
    db::Transaction rows(*MysqlDb);
    MakeListRows();
    rows.Commit();
    CloseMySqlDB();
}

void HeroProxy::MakeListRows() {
    const std::string uid = Uid();
    const std::string zone = Zone();
    // Each list row is made only when the player has none: a second row would be read as a second
    // copy of the list and every later write would update both.
    auto insertOnce = [&](const std::string& table, const std::vector<std::string>& values) {
        mysqlReader = MysqlDb->Select(table, "userid", uid);
        if (mysqlReader->HasRows()) {
            engine::Log::Warningf("{}: the player's list row exists already; none is added", table);
            return;
        }
        mysqlReader = MysqlDb->InsertInto(table, values);
    };
    insertOnce("lao_bag_consumables", {"0", zone, uid, "1", ""});
    insertOnce("lao_bag_equip", {"0", zone, uid, "1", ""});
    insertOnce("lao_hero_skill", {"0", zone, uid, uid, "1", ""});
    insertOnce("lao_hero_equip", {"0", zone, uid, uid, ""});
    insertOnce(std::string(ToString(MySqlTableName::lao_hero_title)), {"0", zone, uid, ""});
}

void HeroProxy::InstaceSkill() {
    if (!SumSave::crtHero) return;
    for (const char* name : StarterSkills(SumSave::crtHero->Type)) {
        std::shared_ptr<SkillVO> found;
        if (SumSave::AllDbSkills) {
            for (const auto& skill : *SumSave::AllDbSkills) {
                if (skill && skill->show_name == name) found = skill;
            }
        }
        // The learned skill is a copy: the catalogue entry stays as the server gave it.
        auto skill = found ? std::make_shared<SkillVO>(*found) : std::make_shared<SkillVO>();
        skill->isselet = 0;
        skill->uid = engine::Guid::NewText();
        skill->HeroUid = SumSave::crtHero->HeroID;
        if (!SumSave::AllHeroSkills) SumSave::AllHeroSkills.emplace();
        SendNotification(NotiList::Ceate_Skill, skill);
    }
}

void HeroProxy::InstaceEquip() {
    if (!SumSave::CrtAllBag) SumSave::CrtAllBag.emplace();
    SendNotification(NotiList::CrateEquip, Common::CrateStditems::CrateStditem("新手剑", 7, false, 0, false));
    SendNotification(NotiList::CrateEquip, Common::CrateStditems::CrateStditem("Tarvesh腰牌", 1, false, 0, false));
    auto& centre = 称号中心::Instance();
    for (const char* name : {"Buff-回血", "Buff-回蓝"}) {
        if (auto title = centre.TimeTitle(name)) {
            centre.AddTimeTitle(title, 3);
        } else {
            engine::Log::Warningf("the title catalogue has no timed title {}; it is not granted", name);
        }
    }
}

void HeroProxy::InstaceTitle() {
    const int type = SumSave::crtHero ? SumSave::crtHero->Type : 0;
    const std::string name = type == 3 ? "第一道士" : type == 2 ? "第一法师" : "第一战士";
    std::shared_ptr<TitleVO> title;
    if (SumSave::AllDbTitles) {
        for (const auto& t : *SumSave::AllDbTitles) {
            if (t && t->show_name == name) title = t;
        }
    }
    title = title ? 称号中心::OwnCopy(*title) : std::make_shared<TitleVO>();
    title->uid = Uid();
    title->isSelet = 1;
    if (!SumSave::AllHeroTitles) SumSave::AllHeroTitles.emplace();
    SendNotification(NotiList::Ceate_Title, title);
    cloud::ScreenCalls::Toast("角色 " + (SumSave::crtHero ? SumSave::crtHero->Name : std::string()) + " 获得称号 " +
                              title->show_name);
}

void HeroProxy::UpdateHeroBase() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->Select("User_Base", "uid", Uid());
    auto base = std::make_shared<UserBaseVO>();
    while (mysqlReader->Read()) ReadDb::Read(*mysqlReader, *base);
    SumSave::UserBase = base;
    CloseMySqlDB();
}
