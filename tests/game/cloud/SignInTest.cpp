// The sign-in road on the cloud side, against the test database: a new account gets every default
// row, the first hero brings the starter kit into the bag rows, and a returning account reads its
// rows back.
#include <algorithm>
#include <string>

#include "game/cloud/core/NotificationBody.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/TitleVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/base_map_vo.h"
#include "game/model/db_achieve_VO.h"
#include "game/model/db_map_lists.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/model/user_pet_vo.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

// Hands out GuidNumber(1), GuidNumber(2), ... as new GUIDs. Each call starts a new series: the
// database outlives a run (--gtest_repeat), and a series of its own keeps the account new.
int guidSeries = 0;

// Builds a 32-character GUID from the series and n: in series 1, n = 2 gives 1000002 behind 25
// zeros. n has to stay below 1000000, or the numbers run into those of the next series.
std::string GuidNumber(int n) {
    const std::string digits = std::to_string(static_cast<long long>(guidSeries) * 1000000 + n);
    return std::string(32 - digits.size(), '0') + digits;
}

// The counter sits behind a shared_ptr so that copies of the callback go on counting together. The
// first GUID drawn after this call is GuidNumber(1), and a test can then name the expected ids by
// the order in which they are drawn.
void ScriptGuids() {
    ++guidSeries;
    auto n = std::make_shared<int>(0);
    engine::Guid::SetScript([n] { return GuidNumber(++*n); });
}

// Only the value is bound as a parameter. Table and column names become part of the SQL text, so
// pass literals here.
std::size_t Count(const std::string& table, const std::string& column, const std::string& value) {
    return Query("SELECT * FROM `" + table + "` WHERE `" + column + "` = ?", {value}).size();
}

// The record texts of a list column, without the empty piece after the last ";".
std::vector<std::string> Pieces(const std::string& value) {
    // "a;b;" gives a and b, an empty text gives no pieces, and an empty piece between two
    // separators is kept, so a hole in a stored list shows up in the size checks.
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < value.size()) {
        const std::size_t end = value.find(';', start);
        // With no further ";" the length npos - start still exceeds what is left, and substr cuts
        // it to the rest of the text.
        out.push_back(value.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

class SignInRoad : public CloudTest {};

// Scripts the GUIDs and the random number first, signs in once, then compares each default row
// with the exact text expected. The uid is the first GUID drawn and the pet the second, so a new
// GUID draw earlier in the sign-in shifts both expectations.
TEST_F(SignInRoad, NewAccountGetsEveryDefaultRowWithItsDefaults) {
    const std::string tapid = FreshTapid();
    ScriptGuids();
    // 4242 is the only scripted number and must come out as the login number below, both in the
    // `user` row and in memory.
    engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(
        engine::ScriptedRandomSource().Ints({4242})));

    Bootstrap();
    ASSERT_TRUE(SumSave::OpenGame);
    ASSERT_TRUE(SumSave::OpenDateTime);
    EnterZone(tapid, 1);

    const std::string uid = GuidNumber(1);
    ASSERT_TRUE(SumSave::UserBase);
    EXPECT_EQ(SumSave::UserBase->uid, uid);

    const auto link = Query("SELECT * FROM `user_tap` WHERE `Tapid` = ?", {tapid});
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link[0].at("par"), "1");
    EXPECT_EQ(link[0].at("Uid"), uid);
    // The key takes the characters at positions 0, 1, 3, 5 and 7 of the tap id: "abcdefgh" would
    // give "abdfh". The id therefore needs at least eight characters.
    const std::string key{tapid[0], tapid[1], tapid[3], tapid[5], tapid[7]};
    EXPECT_EQ(link[0].at("AccountKey"), key);

    const auto base = Query("SELECT * FROM `User_Base` WHERE `uid` = ?", {uid});
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0].at("par"), "1");
    EXPECT_EQ(base[0].at("Money"), "100000");
    EXPECT_EQ(base[0].at("Evil"), "1");
    EXPECT_EQ(base[0].at("Silver"), "0");
    EXPECT_EQ(base[0].at("VIPDiamonds"), "0");
    EXPECT_EQ(base[0].at("physical"), "0");
    EXPECT_EQ(base[0].at("MemberTime"), "");
    EXPECT_EQ(base[0].at("BagPage"), "2");
    EXPECT_EQ(base[0].at("MilitaryExploits"), "0");

    const auto login = Query("SELECT * FROM `user` WHERE `uid` = ?", {uid});
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].at("Cheating"), "4242");
    EXPECT_EQ(SumSave::Cheating, 4242);

    const auto console = Query("SELECT * FROM `user_console` WHERE `uid` = ?", {uid});
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].at("MonthlyCard"), "");
    EXPECT_EQ(console[0].at("SuperMonthlyCard"), "");
    // Compared with the game's own clock value, not the machine's time, so this holds only while
    // nowTime stays as it was when the row was written.
    EXPECT_EQ(console[0].at("RegisterDate"), SumSave::nowTime.ToString());

    const auto offline = Query("SELECT * FROM `User_OffLineSetting` WHERE `uid` = ?", {uid});
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0].at("par"), "1");
    EXPECT_EQ(offline[0].at("RefreshNumber"), "2");
    for (const char* column : {"QualityLv", "QualityGrade", "RefreshTime", "OpenShow", "Pos"}) {
        EXPECT_EQ(offline[0].at(column), "0") << column;
    }
    ASSERT_TRUE(SumSave::user_OffLine);
    EXPECT_EQ(SumSave::user_OffLine->RefreshNumber, 2);

    // One map state for every map of the list, the last included, every monster of the map at 0,
    // refreshed an hour before the sign-in, automatic battle on.
    const auto maps = Query("SELECT * FROM `user_map_time` WHERE `userid` = ?", {uid});
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].at("state"), "1");
    const std::string value = maps[0].at("value");
    // The column holds the map records, then a bar, then one flag per map. Two maps look like
    // "1,time,a 0&b 0&;2,time,c 0&;|1;1;". Each half ends its entries with ";".
    const std::size_t bar = value.find('|');
    ASSERT_NE(bar, std::string::npos);
    const auto records = Pieces(value.substr(0, bar));
    const std::size_t expectedMaps = SumSave::db_map_lists->size();
    ASSERT_EQ(records.size(), expectedMaps);
    std::string flags;
    for (std::size_t i = 0; i < expectedMaps; ++i) flags += "1;";
    EXPECT_EQ(value.substr(bar + 1), flags);
    const std::string refreshed = SumSave::nowTime.AddSeconds(-3600).ToString();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Records are expected in map order with numbers starting at 1, so the record at position
        // 0 belongs to map 1.
        const int map = static_cast<int>(i) + 1;
        std::string monsters;
        // Monsters follow the order of the settings table, each with its own closing "&". A map
        // without monsters leaves the text empty, and its record ends at the comma after the time.
        for (const auto& row : *SumSave::db_map_setting) {
            if (row->base_index == map) monsters += row->monster_name + " 0&";
        }
        EXPECT_EQ(records[i], std::to_string(map) + "," + refreshed + "," + monsters);
    }
    ASSERT_TRUE(SumSave::user_map_setting);
    EXPECT_EQ(SumSave::user_map_setting->size(), expectedMaps);
    EXPECT_EQ(SumSave::user_map_setting->front()->antomap, 1);
    EXPECT_EQ(SumSave::user_map_setting->back()->index, SumSave::db_map_lists->back()->map_index);

    // Here the bar only stands between entries, with none after the last: two achievements give "a
    // 0|b 0". Experience and levels start from the same text.
    std::string achieves;
    for (const auto& a : *SumSave::AllDbAchieves) {
        if (!achieves.empty()) achieves += '|';
        achieves += a->achieve_value + " 0";
    }
    const auto achieve = Query("SELECT * FROM `user_achieve` WHERE `userid` = ?", {uid});
    ASSERT_EQ(achieve.size(), 1u);
    EXPECT_EQ(achieve[0].at("par"), "1");
    EXPECT_EQ(achieve[0].at("achieve_exp"), achieves);
    EXPECT_EQ(achieve[0].at("achieve_lvs"), achieves);

    const auto pets = Query("SELECT * FROM `user_pets` WHERE `user_uid` = ?", {uid});
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].at("pet_uid"), GuidNumber(2));
    EXPECT_EQ(pets[0].at("pet_names"), "Quorvane Quorvane");
    EXPECT_EQ(pets[0].at("pet_lv"), "1");
    EXPECT_EQ(pets[0].at("pet_exp"), "1");
    EXPECT_EQ(pets[0].at("pet_pos"), "1");
    EXPECT_EQ(pets[0].at("pet_needs"), "0 0 0 0 0 0 0 0");
    for (const char* column : {"pet_extra", "pet_skills", "pet_reserve", "pet_addlittle"}) {
        EXPECT_EQ(pets[0].at(column), "") << column;
    }
    ASSERT_TRUE(SumSave::crt_pets);
    ASSERT_EQ(SumSave::crt_pets->size(), 1u);
    // The eight zeros stored as text must come back as eight numbers, which checks the parsing as
    // well as the insert.
    EXPECT_EQ(SumSave::crt_pets->front()->pet_needs_state, std::vector<int>(8, 0));

    EXPECT_EQ(Query("SELECT * FROM `usersignininfo` WHERE `useuid` = ? AND `par` = 1", {uid}).size(), 1u);

    // No hero yet: hero creation comes next; the totals refresh waits for the scheduler.
    ASSERT_TRUE(SumSave::CrtAllHero);
    EXPECT_TRUE(SumSave::CrtAllHero->empty());
    EXPECT_FALSE(SumSave::crtHero);
    EXPECT_EQ(screens->deferred.size(), 1u);
    EXPECT_TRUE(screens->alerts.empty());
    EXPECT_TRUE(screens->toasts.empty());
}

// The link row is found by tap id and zone together, so one tap id may own several accounts. The
// second entry has to add its own link and base row and leave the first link in place.
TEST_F(SignInRoad, TheSameTapIdInAnotherZoneIsAnotherAccount) {
    const std::string tapid = FreshTapid();
    Bootstrap();
    EnterZone(tapid, 1);
    const std::string first = SumSave::UserBase->uid;
    EnterZone(tapid, 2);
    const std::string second = SumSave::UserBase->uid;
    EXPECT_NE(first, second);
    EXPECT_EQ(Query("SELECT * FROM `user_tap` WHERE `Tapid` = ?", {tapid}).size(), 2u);
    // Switching zones in one run is no login conflict.
    EXPECT_TRUE(screens->alerts.empty());
    EXPECT_EQ(Query("SELECT * FROM `User_Base` WHERE `uid` = ? AND `par` = 2", {second}).size(), 1u);
}

TEST_F(SignInRoad, FirstHeroBringsTheStarterKitIntoTheBagRows) {
    const std::string tapid = FreshTapid();
    Bootstrap();
    EnterZone(tapid);
    const std::string uid = SumSave::AccountUid();
    screens->toasts.clear();

    // The two numbers after the name end up in the Type and SelectPos columns: a hero of type 2 in
    // position 1.
    auto hero = NewHero("试炼法师", 2, 1);
    Send(NotiList::CREATE_HERO, hero);

    const auto heroes = Query("SELECT * FROM `user_base_hero` WHERE `useuid` = ?", {uid});
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].at("HeroId"), hero->HeroID);
    EXPECT_EQ(heroes[0].at("Name"), "试炼法师");
    EXPECT_EQ(heroes[0].at("Type"), "2");
    EXPECT_EQ(heroes[0].at("SelectPos"), "1");
    ASSERT_TRUE(SumSave::crtHero);
    EXPECT_EQ(SumSave::crtHero->HeroID, hero->HeroID);
    EXPECT_EQ(SumSave::CrtAllHero->size(), 1u);

    for (const char* table : {"lao_bag_consumables", "lao_bag_equip", "lao_hero_skill", "lao_hero_equip",
                              "lao_hero_Title"}) {
        EXPECT_EQ(Count(table, "userid", uid), 1u) << table;
    }
    // Despite its name, the heroid column of this first row holds the account's uid, not the
    // hero's id.
    EXPECT_EQ(Query("SELECT * FROM `lao_hero_equip` WHERE `userid` = ?", {uid})[0].at("heroid"), uid);
    EXPECT_EQ(Query("SELECT * FROM `lao_hero_equip` WHERE `userid` = ?", {uid})[0].at("value"), "");

    // The five mage skills, in slot order, none in a battle slot.
    std::vector<std::string> expected;
    // Skills are stored under magName, while this list uses the shown names, so each one is looked
    // up in the loaded skill table first. The order of the list matters, because the whole vector
    // is compared.
    for (const char* name : {"魔法盾", "雷电术", "地狱雷光", "地狱火", "冰咆哮"}) {
        std::string magName;
        for (const auto& s : *SumSave::AllDbSkills) {
            if (s->show_name == name) magName = s->magName;
        }
        ASSERT_FALSE(magName.empty()) << name;
        expected.push_back(magName + ",0,0,0,3," + SumSave::crtHero->HeroID);  // each stored with its hero
    }
    const auto skills = Query("SELECT * FROM `lao_hero_skill` WHERE `userid` = ?", {uid});
    EXPECT_EQ(Pieces(skills[0].at("value")), expected);
    ASSERT_TRUE(SumSave::AllHeroSkills);
    ASSERT_EQ(SumSave::AllHeroSkills->size(), 5u);
    EXPECT_EQ(SumSave::AllHeroSkills->front()->show_name, "魔法盾");

    // The starter sword of quality 7 and the waist tag of quality 1.
    const auto bag = Query("SELECT * FROM `lao_bag_equip` WHERE `userid` = ?", {uid});
    const auto items = Pieces(bag[0].at("value"));
    ASSERT_EQ(items.size(), 2u);
    // An item record starts with its name, up to the first comma. The other fields are not
    // compared here.
    EXPECT_EQ(items[0].substr(0, items[0].find(',')), "新手剑");
    EXPECT_EQ(items[1].substr(0, items[1].find(',')), "Tarvesh腰牌");
    ASSERT_TRUE(SumSave::CrtAllBag);
    ASSERT_EQ(SumSave::CrtAllBag->size(), 2u);
    EXPECT_EQ((*SumSave::CrtAllBag)[0]->StdMode, "Weapon");
    EXPECT_EQ((*SumSave::CrtAllBag)[1]->quality, 1);

    // Two timed titles for three days from the server time.
    const auto titles = Query("SELECT * FROM `user_title` WHERE `uid` = ? ORDER BY `show_name`", {uid});
    ASSERT_EQ(titles.size(), 2u);
    for (const auto& t : titles) {
        EXPECT_EQ(t.at("StdMode"), "20");
        EXPECT_EQ(t.at("Quality"), "3");
        // For these titles Shape carries the server time of the grant as text.
        EXPECT_EQ(t.at("Shape"), SumSave::nowTime.ToString());
        EXPECT_EQ(t.at("par"), "1");
    }
    EXPECT_TRUE(称号中心::CheckTitle("Buff-回血"));
    EXPECT_TRUE(称号中心::CheckTitle("Buff-回蓝"));
    EXPECT_NE(std::find(screens->toasts.begin(), screens->toasts.end(), "获取装备 * <color=red>新手大礼包</color>"),
              screens->toasts.end());
    // The sounds are not cleared before the hero is created as the toasts are, so this count also
    // covers the sign-in.
    EXPECT_EQ(std::count(screens->sounds.begin(), screens->sounds.end(), 11), 2);

    // A second hero brings nothing.
    Send(NotiList::CREATE_HERO, NewHero("试炼道士", 3, 2));
    EXPECT_EQ(SumSave::CrtAllHero->size(), 2u);
    for (const char* table : {"lao_bag_consumables", "lao_bag_equip", "lao_hero_skill", "lao_hero_equip",
                              "lao_hero_Title"}) {
        EXPECT_EQ(Count(table, "userid", uid), 1u) << table;
    }
    EXPECT_EQ(Count("user_title", "uid", uid), 2u);
    // Equipment shares one row per account, so a second kit could be appended without changing the
    // row counts above. The pieces inside the row have to be counted too.
    EXPECT_EQ(Pieces(Query("SELECT * FROM `lao_bag_equip` WHERE `userid` = ?", {uid})[0].at("value")).size(), 2u);
}

// Plays two runs of the game on one account. Everything held in memory is dropped between them, so
// what the second run shows has to come from the stored rows.
TEST_F(SignInRoad, ReturningAccountReadsItsRowsBackAndDrawsANewNumber) {
    const std::string tapid = FreshTapid();
    Bootstrap();
    EnterZone(tapid);
    const std::string uid = SumSave::AccountUid();
    Send(NotiList::CREATE_HERO, NewHero("归来战士", 1, 1));
    const int firstNumber = SumSave::Cheating;

    // The next start of the game.
    screens->deferred.clear();
    // The handlers go before the state is reset and come back before Bootstrap, which needs them.
    // The title centre is a separate instance and is dropped on its own.
    Unregister();
    SumSave::ResetForTests();
    称号中心::SetInstance(nullptr);
    Register();
    // Picks a number that surely differs from the first: 777, or 778 if the first run happened to
    // draw 777. Otherwise the inequality below could fail by chance.
    engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(
        engine::ScriptedRandomSource().Ints({firstNumber == 777 ? 778 : 777})));
    Bootstrap();
    EnterZone(tapid);

    EXPECT_EQ(SumSave::UserBase->uid, uid);
    EXPECT_EQ(SumSave::UserBase->Money, 100000);
    // Still one row in each table: the second sign-in must find the defaults, not insert them
    // again.
    EXPECT_EQ(Count("user_tap", "Uid", uid), 1u);
    EXPECT_EQ(Count("User_Base", "uid", uid), 1u);
    EXPECT_EQ(Count("user_console", "uid", uid), 1u);
    EXPECT_EQ(Count("user_pets", "user_uid", uid), 1u);
    EXPECT_EQ(Count("user_map_time", "userid", uid), 1u);
    const auto login = Query("SELECT * FROM `user` WHERE `uid` = ?", {uid});
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].at("Cheating"), std::to_string(SumSave::Cheating));
    EXPECT_NE(SumSave::Cheating, firstNumber);
    EXPECT_TRUE(screens->deferred.empty());

    // No hero is created in this run, so the current hero can only come from its stored row.
    ASSERT_TRUE(SumSave::crtHero);
    EXPECT_EQ(SumSave::crtHero->Name, "归来战士");
    ASSERT_TRUE(SumSave::AllHeroTitles);
    EXPECT_EQ(SumSave::AllHeroTitles->size(), 2u);

    // The main screen reads the bag, the skills and the pets.
    Send(NotiList::HIDE_HERO_STAGE);
    ASSERT_TRUE(SumSave::CrtAllBag);
    ASSERT_EQ(SumSave::CrtAllBag->size(), 2u);
    EXPECT_EQ((*SumSave::CrtAllBag)[0]->Name, "新手剑");
    EXPECT_EQ((*SumSave::CrtAllBag)[0]->StdMode, "Weapon");
    // HeroUid of a bag item is the account's uid, like the heroid column of the worn equipment.
    EXPECT_EQ((*SumSave::CrtAllBag)[0]->HeroUid, uid);
    ASSERT_TRUE(SumSave::AllHeroSkills);
    EXPECT_EQ(SumSave::AllHeroSkills->size(), 5u);
    // A hero of type 1 also starts with five skills, but with a different first one than the mage.
    EXPECT_EQ(SumSave::AllHeroSkills->front()->show_name, "基本剑术");
    ASSERT_TRUE(SumSave::CrtAllConsumables);
    // The consumables row exists but holds no items, which must read as an empty list and not as a
    // missing one.
    EXPECT_TRUE(SumSave::CrtAllConsumables->empty());
    ASSERT_TRUE(SumSave::CrtAllHouse);
    // The warehouse is not among the tables checked after the first hero. By now it must have
    // exactly one row as well.
    EXPECT_EQ(Count("lao_house_equip", "userid", uid), 1u);
    EXPECT_TRUE(screens->alerts.empty());
}

} // namespace
