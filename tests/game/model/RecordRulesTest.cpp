// Record defaults and the records' own conversions between stored texts and lists.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Guid.h"
#include "game/model/FormatError.h"
#include "game/model/Records.h"
#include "RecordTestSupport.h"

// Uses the RecordTest setup unchanged; some records here need its signed-in user and zone merely
// to be constructed.
class RecordRules : public RecordTest {};

// These defaults matter beyond the constructor: untouched fields go into the insert rows, so
// changing one changes what new rows contain.
TEST_F(RecordRules, NewRecordsHaveTheirDefaults) {
    const UserBaseVO base;
    EXPECT_EQ(base.physical, 100);
    EXPECT_EQ(base.BagPage, 2);
    EXPECT_TRUE(base.instance);

    const Bag_Base_VO item;
    EXPECT_EQ(item.quality, 1);
    EXPECT_EQ(item.sgBaseValue, 1);
    EXPECT_TRUE(item.about);
    EXPECT_EQ(item.HeroUid, "");
    // An item starts without a uid and its creator has to supply one, whereas a stack of
    // consumables generates its own during construction.
    EXPECT_EQ(item.uid, "");

    const Bag_Consumables_VO stack;
    EXPECT_EQ(stack.antoUse, 1);
    EXPECT_EQ(stack.CD, 5.0f);
    EXPECT_TRUE(engine::Guid::IsGuidText(stack.uid));

    const SkillVO skill;
    EXPECT_EQ(skill.cd, 5);
    EXPECT_EQ(skill.Quiety, 1);
    EXPECT_EQ(skill.maxUpgradeLv, 3);
    const TitleVO title;
    EXPECT_EQ(title.cd, 5);
    EXPECT_EQ(title.Quiety, 1);
    EXPECT_EQ(title.MaxUpgradeLv, 3);

    const Reference reference;
    EXPECT_EQ(reference.Damage, 10);
    EXPECT_EQ(reference.CD, 3.0f);
    EXPECT_TRUE(reference.keys.empty());

    const HideMapSettingVO hide;
    EXPECT_EQ(hide.pos, 1);
    EXPECT_EQ(hide.type, 1);
    // Needs the signed-in user, because the constructor copies its uid.
    const User_OffLineSettingVO offline;
    EXPECT_EQ(offline.RefreshNumber, 2);

    const UserPetVO oldPet;
    EXPECT_EQ(oldPet.Lv, 1);
    EXPECT_EQ(oldPet.Name, "");
    EXPECT_EQ(oldPet.Advanced, "");
    EXPECT_TRUE(engine::Guid::IsGuidText(oldPet.uid));

    const MilitaryExploitsVO exploits;
    EXPECT_EQ(exploits.task_need, "");
    const user_map_setting_state_vo map;
    EXPECT_TRUE(map.open_maxmap);
    EXPECT_EQ(map.antomap, 1);
    EXPECT_EQ(map.crt_needs, (std::array<int, 3>{0, 0, 0}));
    const db_map_lists catalogue;
    EXPECT_EQ(catalogue.map_needs, (std::array<int, 3>{0, 0, 0}));
    const vip_store_vo offer;
    EXPECT_EQ(offer.StdMode, 3);
    const base_risks_vo risk;
    // The first day of year 1 stands for a close time that has not been set.
    EXPECT_EQ(risk.risks_close_time, (engine::DateTime{1, 1, 1, 0, 0, 0}));
    const ThreeDayLuxuryGIftVO gift;
    EXPECT_EQ(gift.Stage, 0);
    const WelfareActivityTaskVO welfare;
    EXPECT_TRUE(welfare.tempbool);
    const GreenhandGuide_TotalTaskVO guideTask;
    EXPECT_EQ(guideTask.tableName, "totalgreentask");
    const GreenhandGuide_UserVO guideUser;
    EXPECT_EQ(guideUser.tableName, "user_greentask");
    const user_setting_state_vo setting;
    EXPECT_EQ(setting.value, "0 0 0 0");
    const OpenBoolVO switches;
    // One zero for each of the fourteen switches, so a new record has a complete text and not an
    // empty one.
    EXPECT_EQ(switches.GetPropertyValue(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(RecordRules, NewIdsAreFreshLowercaseGuids) {
    std::set<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        const UserExtractVO treasure;
        const Animal_Ring_VO ring;
        const user_pet_vo pet;
        for (const std::string& id : {treasure.uid, ring.uid, pet.pet_uid}) {
            EXPECT_TRUE(engine::Guid::IsGuidText(id)) << id;
            ids.insert(id);
        }
    }
    // The set drops repeats, so 20 rounds of three records reach 60 only if no id occurs twice,
    // within a class or across the three.
    EXPECT_EQ(ids.size(), 60u);
}

TEST_F(RecordRules, BattleRecordDefaultsAndOwnSuits) {
    crtMaxHeroVO first;
    crtMaxHeroVO second;
    EXPECT_EQ(first.GoWorldBossNumber, 5);
    EXPECT_EQ(first.monsterTypes, MonsterTypes::Nothing);
    EXPECT_EQ(first.Suits.size(), 9u);
    for (int value : first.Suits) EXPECT_EQ(value, 0);
    EXPECT_EQ(first.MaxHP, 0);
    EXPECT_EQ(first.Hit_Damage_SkillDamge, 0);
    EXPECT_TRUE(first.instance);
    // Changing one record's list must leave the other alone, which would fail if the nine slots
    // were shared between instances.
    first.Suits[1] = 15;
    EXPECT_EQ(second.Suits[1], 0);
    // The numeric values of the enum are pinned at both of these points, so inserting an
    // enumerator between them would be noticed.
    EXPECT_EQ(static_cast<int>(MonsterTypes::player), -1);
    EXPECT_EQ(static_cast<int>(MonsterTypes::WorldBoss), 6);
}

TEST_F(RecordRules, GuildIsNamedAfterTheZoneAtCreation) {
    // Has to come before the guild is constructed: the constructor builds the name from the zone,
    // and the later change to 4 no longer affects it.
    Common::SumSave::Tap_server = 3;
    const GHVO guild;
    EXPECT_EQ(guild.name, "Quorvane公会3区");
    EXPECT_EQ(guild.lv, 1);
    Common::SumSave::Tap_server = 4;
    EXPECT_EQ(guild.name, "Quorvane公会3区");
}

// The progress exists as a text and as an array, and neither follows the other by itself:
// setting() reads the text into the array, and Getting() writes the array back into the text.
// After editing the array, call Getting() before the text is stored.
TEST_F(RecordRules, HiddenRealmProgressTextAndArray) {
    anto_setting_vo progress;
    EXPECT_EQ(progress.animal_setting_anto, "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(progress.animal_anto, std::vector<int>(10, 0));
    progress.Getting();
    EXPECT_EQ(progress.animal_setting_anto, "0,0,0,0,0,0,0,0,0,0");

    // Eleven values, one of them negative: the list is not held to the ten entries of a new
    // record.
    progress.animal_setting_anto = "1,2,3,4,5,6,7,8,9,10,-11";
    progress.setting();
    EXPECT_EQ(progress.animal_anto, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -11}));
    progress.animal_anto[0] = 600;
    progress.Getting();
    EXPECT_EQ(progress.animal_setting_anto, "600,2,3,4,5,6,7,8,9,10,-11");

    // An empty text, an empty part, a letter and a wrong separator each throw. This differs from
    // the pet lists below, whose Init accepts unreadable texts.
    for (const char* bad : {"", "1,,2", "1,x", "1;2"}) {
        anto_setting_vo broken;
        broken.animal_setting_anto = bad;
        EXPECT_THROW(broken.setting(), model::FormatError) << bad;
    }
}

// Init reads the space-separated texts into lists and SetInit writes the lists back. Edits to a
// list reach the stored text only through SetInit, and a list that could not be read must not wipe
// out its text.
TEST_F(RecordRules, PetTextsAndLists) {
    user_pet_vo pet;
    pet.pet_base_name = "Quorvane Quorvane";
    pet.pet_needs = "0 0 0 0 0 0 0 0";
    pet.pet_skills = "";
    pet.pet_reserve = "5";
    pet.pet_addlittle = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16";
    pet.Init();
    EXPECT_EQ(pet.pet_names, (std::vector<std::string>{"Quorvane", "Quorvane"}));
    EXPECT_EQ(pet.pet_needs_state, std::vector<int>(8, 0));
    EXPECT_TRUE(pet.pet_skill_state.empty());
    EXPECT_TRUE(pet.pet_reserve_state.empty()) << "a single value counts as no list";
    EXPECT_EQ(pet.addlittles.size(), 16u);

    // Reloading does not repeat the values.
    pet.Init();
    // Still 8 and not 16: Init replaces the lists instead of appending to them.
    EXPECT_EQ(pet.pet_needs_state.size(), 8u);
    EXPECT_EQ(pet.addlittles.size(), 16u);

    pet.SetInit();
    EXPECT_EQ(pet.pet_base_name, "Quorvane Quorvane");
    EXPECT_EQ(pet.pet_needs, "0 0 0 0 0 0 0 0");
    EXPECT_EQ(pet.pet_skills, "");
    // The lone "5" was read as no list, and this field is then written back empty. A needs text
    // with a single value is treated differently and keeps its text, as oneNeed shows below.
    EXPECT_EQ(pet.pet_reserve, "");
    EXPECT_EQ(pet.pet_addlittle, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");

    pet.pet_names[1] = "小白";
    pet.pet_needs_state[0] = 20;
    pet.pet_skill_state = {1, 0, 0, 0, 0, 0, 0};
    pet.SetInit();
    EXPECT_EQ(pet.pet_base_name, "Quorvane 小白");
    EXPECT_EQ(pet.pet_needs, "20 0 0 0 0 0 0 0");
    EXPECT_EQ(pet.pet_skills, "1 0 0 0 0 0 0");

    user_pet_vo oneNeed;
    oneNeed.pet_needs = "3";
    oneNeed.Init();
    // The text is changed after Init to show that SetInit leaves it untouched; if it were rebuilt
    // from the list, "kept" would be lost.
    oneNeed.pet_needs = "kept";
    oneNeed.SetInit();
    EXPECT_EQ(oneNeed.pet_needs, "kept") << "a needs list shorter than two keeps its text";

    // A text that does not read is an empty list and is written back as it was stored.
    for (const char* bad : {"", "1  2", "1 a", "1,2", "x,;"}) {
        SCOPED_TRACE(std::string("\"") + bad + "\"");
        user_pet_vo broken;
        broken.pet_needs = bad;
        // Puts the bad text at the front of one list and at the end of another. For "1 a" the
        // skills text becomes "1 a 1" and the pet_addlittle text "3 1 a".
        broken.pet_skills = std::string(bad) + " 1";
        broken.pet_addlittle = "3 " + std::string(bad);
        EXPECT_NO_THROW(broken.Init());
        EXPECT_TRUE(broken.pet_needs_state.empty());
        broken.SetInit();
        EXPECT_EQ(broken.pet_needs, bad);
        if (std::string(bad).empty()) continue;  // " 1" and "3 " read as lists of two
        EXPECT_TRUE(broken.pet_skill_state.empty());
        EXPECT_EQ(broken.pet_skills, std::string(bad) + " 1");
        EXPECT_EQ(broken.pet_addlittle, "3 " + std::string(bad));
    }
}

// Set_Exp and Set_Lv give access to the live maps. Refresh turns the maps into texts with entries
// joined by "|", and Init does the reverse, so Refresh must run before the texts are saved.
TEST_F(RecordRules, AchievementTextsAndMaps) {
    User_Achieve_VO achieve;
    achieve.Set_Exp().insert("A", 3);
    achieve.Set_Exp().insert("B", 0);
    achieve.Set_Lv().insert("A", 1);
    achieve.Set_Lv().insert("B", 0);
    achieve.Refresh();
    EXPECT_EQ(achieve.achieve_exp, "A 3|B 0");
    EXPECT_EQ(achieve.achieve_lvs, "A 1|B 0");

    User_Achieve_VO back;
    back.achieve_exp = achieve.achieve_exp;
    back.achieve_lvs = achieve.achieve_lvs;
    back.Init();
    EXPECT_EQ(back.Set_Exp(), achieve.Set_Exp());
    EXPECT_EQ(back.Set_Lv(), achieve.Set_Lv());

    // Counting changes the map in place; the next refresh writes it.
    back.Set_Exp().at("B") += 5;
    back.Refresh();
    EXPECT_EQ(back.achieve_exp, "A 3|B 5");

    User_Achieve_VO twice;
    twice.achieve_exp = "击杀 1|击杀 9|升级 2";
    twice.achieve_lvs = "击杀 0|击杀 4|升级 1";
    twice.Init();
    EXPECT_EQ(twice.Set_Exp().size(), 2u);
    // When a name is repeated the first entry wins: 击杀 keeps 1 and the later 9 is dropped. The
    // next Refresh then writes the shortened text.
    EXPECT_EQ(twice.Set_Exp().at("击杀"), 1);
    EXPECT_EQ(twice.Set_Lv().at("击杀"), 0);
    twice.Refresh();
    EXPECT_EQ(twice.achieve_exp, "击杀 1|升级 2");

    User_Achieve_VO empty;
    empty.Refresh();
    EXPECT_EQ(empty.achieve_exp, "");
}

// A stored text that does not read never stops the sign-in: what does not read counts as 0.
TEST_F(RecordRules, AchievementTextsThatDoNotReadCountAsZero) {
    // The first two members are the stored texts; the last two are the texts expected after
    // reading and writing them again.
    struct Case {
        const char* exp;
        const char* lvs;
        const char* counts;  // the texts written back
        const char* levels;
    };
    // The names come from the counts text. For "A 1|B 2" with levels "A 0", B has no level and
    // gets 0, giving "A 0|B 0". In the case with 鸡, a part without a number keeps its name and
    // counts 0, and 鸡 stays ahead of ";;", so the stored order is kept.
    const Case cases[] = {
        {"", "", "", ""},
        {"A 1|B", "A 1|B 0", "A 1|B 0", "A 1|B 0"},
        {"A x", "A 0", "A 0", "A 0"},
        {"A 1|B 2", "A 0", "A 1|B 2", "A 0|B 0"},
        {"A 1", "A", "A 1", "A 0"},
        {"鸡 x|;;|骷髅", "鸡 1|;;|骷髅 2", "鸡 0|;; 0|骷髅 0", "鸡 1|;; 0|骷髅 2"},
        {"A 3 9|B 2 x", "A 1 5", "A 3|B 2", "A 1|B 0"},  // a third part is not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exp) + " / " + c.lvs);
        User_Achieve_VO achieve;
        achieve.achieve_exp = c.exp;
        achieve.achieve_lvs = c.lvs;
        EXPECT_NO_THROW(achieve.Init());
        const auto [counts, levels] = achieve.Texts();
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(levels, c.levels);
    }
}

// For stdmode "20", Shape holds the start time and Quality the number of days, both as text. The
// title has expired once that many whole days have passed.
TEST_F(RecordRules, TimedTitleExpiresAfterItsWholeDays) {
    TitleVO title;
    title.stdmode = "20";
    title.Quality = "7";
    const engine::DateTime now{2023, 5, 10, 12, 0, 0};
    // Exactly seven days is already expired; the limit is inclusive. One second less leaves six
    // whole days and the title still counts.
    title.Shape = now.AddDays(-7).ToString();
    EXPECT_TRUE(title.IsExpired(now));
    title.Shape = now.AddDays(-6).ToString();
    EXPECT_FALSE(title.IsExpired(now));
    title.Shape = now.AddDays(-7).AddSeconds(1).ToString();
    EXPECT_FALSE(title.IsExpired(now)) << "six whole days and a bit";

    TitleVO lasting;
    lasting.stdmode = "1";
    // A title with stdmode "1" does not expire and its Shape is not read as a date, so this text
    // does not throw. The same kind of text on the timed title below does.
    lasting.Shape = "not a date";
    EXPECT_FALSE(lasting.IsExpired(now));

    title.Shape = "garbage";
    EXPECT_THROW(title.IsExpired(now), model::FormatError);
}

TEST_F(RecordRules, MonthCardRemainingDays) {
    // March 1 is day 31 + 28 + 1 = 60 of 2023, the 60 subtracted in the sums below. A card text is
    // a start date, a plus sign and a number of 30-day periods.
    const engine::DateTime today{2023, 3, 1, 10, 0, 0};
    EXPECT_EQ(User_Console::CardRemainingDays("", today), 0);
    EXPECT_EQ(User_Console::CardRemainingDays("1999-01-01 00:00:00+24", today), 999);
    // With a count of 30 the result is 999 and the date is not read, so even an unreadable date
    // passes. With smaller counts, as in the last case, a bad date throws.
    EXPECT_EQ(User_Console::CardRemainingDays("garbage+30", today), 999);
    // Started 2023-02-20 (day 51) with one period: 51 + 30 - 60 = 21.
    EXPECT_EQ(User_Console::CardRemainingDays("2023-02-20 08:00:00+1", today), 21);
    // Started 2022-12-20 (day 354) with three periods: 354 + 90 - 60 - 365 = 19.
    EXPECT_EQ(User_Console::CardRemainingDays("2022-12-20 08:00:00+3", today), 19);
    // Day 1 plus 30 minus 60 is -29; a card that has run out gives 0, not a negative number.
    EXPECT_EQ(User_Console::CardRemainingDays("2023-01-01 00:00:00+1", today), 0);
    // An empty text means no card, but a text without a plus sign is an error.
    EXPECT_THROW(User_Console::CardRemainingDays("2023-01-01", today), model::FormatError);
    EXPECT_THROW(User_Console::CardRemainingDays("2023-13-01+2", today), model::FormatError);
}
