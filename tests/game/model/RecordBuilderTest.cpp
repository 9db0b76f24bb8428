// The value and column lists the records build for their statements.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/Records.h"
#include "RecordTestSupport.h"

using Texts = std::vector<std::string>;

// Adds nothing to RecordTest. The expected lists lean on state that comes with that fixture: zone
// 7, the signed-in user kUid, and a clock standing at 2023-05-06 07:08:09, so a change there
// shifts expectations in many of these tests. Order matters as much as content, because a value
// reaches its column by position.
class RecordBuilder : public RecordTest {};

TEST_F(RecordBuilder, AccountInsertHasElevenValuesWithTheZoneSecond) {
    UserBaseVO base;
    base.uid = "u1";
    base.Money = 100000;
    base.Evil = 1;
    base.VIPDiamonds = 12.5f;
    base.MemberTime = "";
    // The zone 7 sits second, right after the leading 0. The 100 and the 2 are not set above; they
    // are the defaults of physical and BagPage, so changing a default also changes this row.
    const Texts expected = {"0", "7", "u1", "100000", "1", "0", "12.5", "100", "", "2", "0"};
    EXPECT_EQ(base.SetInstaceString(), expected);
    EXPECT_EQ(base.SetMySqlInstaceString(), expected);
    EXPECT_EQ(base.GetMySqlUpdateCharacter(),
              (Texts{"Money", "Evil", "Silver", "VIPDiamonds", "physical", "MemberTime", "BagPage", "MilitaryExploits"}));
    // The update values are the insert list without its first three elements: 11 - 3 = 8, from
    // Money to MilitaryExploits. Zone and uid are left out, so an update built from this pair does
    // not rewrite them.
    EXPECT_EQ(base.SetMySqlUptadeString(), (Texts{"100000", "1", "0", "12.5", "100", "", "2", "0"}));
    // This builder names nine columns starting with uid, one more than the eight above, so it does
    // not pair with SetMySqlUptadeString. The pair to use is GetMySqlUpdateCharacter with
    // SetMySqlUptadeString.
    EXPECT_EQ(base.GetUpdateCharacter().front(), "uid");
    EXPECT_EQ(base.GetUpdateCharacter().size(), 9u);
}

TEST_F(RecordBuilder, SmallAccountRows) {
    SilverCoinVO silver;
    silver.overBlance = 30;
    silver.expenditure = 4;
    silver.balance = 30;
    // The insert row ends in three zeros although the record holds 30, 4 and 30. The amounts set
    // above reach a statement through the update pair below, not through this list.
    EXPECT_EQ(silver.SetInstaceString(), (Texts{"0", "7", kUid, "0", "0", "0"}));
    // Crosswise pair: names from the insert builder, values from the update-names builder.
    EXPECT_EQ(silver.SetMySqlInstaceString(), (Texts{"overBlance", "expenditure", "balance"}));
    EXPECT_EQ(silver.GetMySqlUpdateCharacter(), (Texts{"30", "4", "30"}));

    Advertising_VO ads;
    // An untouched record already gives a full row: 5, 20 and 5 are its starting values, and the
    // owner is the signed-in user.
    EXPECT_EQ(ads.SetMySqlInstaceString(), (Texts{"0", kUid, "5", "20", "5"}));

    SignInVO sign;
    sign.time = "2023-05-06";
    sign.ReceiveDay = 3;
    // The owner and the zone come from the session, not from the record, and here the zone follows
    // the uid, unlike the account row where it comes before it.
    EXPECT_EQ(sign.SetMySqlInstaceString(), (Texts{"0", kUid, "7", "2023-05-06", "3", "0", "0"}));

    JournalVO journal;
    journal.uid = "u";
    journal.SumRecharge = 600;
    journal.amount = 6;
    // 600 and 6 are distinct so that their places show: SumRecharge is third and amount is eighth
    // of nine. The uid is the record's own "u", not kUid.
    EXPECT_EQ(journal.SetMySqlInstaceString(), (Texts{"0", "u", "600", "0", "0", "0", "0", "6", "0"}));

    User_Console console;
    console.uid = "u";
    console.RegisterDate = "2023-05-06 07:08:09";
    console.Nowdate = console.RegisterDate;
    EXPECT_EQ(console.SetMySqlInstaceString(),
              (Texts{"0", "u", "", "", "2023-05-06 07:08:09", "2023-05-06 07:08:09", "0", "0", "0"}));

    UserVO user;
    user.uid = "u";
    user.nowDate = "d";
    user.Cheating = 5;
    // This row has no leading 0 and no zone: it opens with the uid itself, so code that skips a
    // first id element would drop the uid here.
    EXPECT_EQ(user.SetInstaceString(), (Texts{"u", "", "", "d", "5"}));
}

TEST_F(RecordBuilder, ItemRows) {
    Bag_Base_VO item;
    item.HeroUid = "hero";
    item.Name = "屠龙";
    item.quality = 5;
    item.Anicount = 2;
    item.ac = 1;
    item.sc2 = 10;
    item.overLap = 1;
    item.strengthenLv = 7;
    // Eighteen values. ac lands at index 6 and sc2 at index 15, with eight untouched stats between
    // them, so a stat added, dropped or moved in that run shifts the 10 and fails the comparison.
    const Texts insert = {"0", kUid, "hero", "屠龙", "5", "2", "1", "0", "0", "0",
                          "0", "0", "0", "0", "0", "10", "1", "7"};
    EXPECT_EQ(item.SetInstaceString(), insert);
    EXPECT_EQ(item.FillMySqlite(), insert);
    // There are seventeen names against eighteen insert values, so the two lists cannot be matched
    // index by index.
    EXPECT_EQ(item.GetCharacter().size(), 17u);
    EXPECT_EQ(item.GetUpdateCharacter(), (Texts{"HeroUid", "Anicount", "OverLap", "StrengthenLv"}));
    // The update pair covers four fields that change after the item exists: wearer, Anicount,
    // overLap and strengthenLv. Name, quality and the stats stay as first inserted.
    EXPECT_EQ(item.SetUptadeString(), (Texts{"hero", "2", "1", "7"}));

    Bag_Consumables_VO stack;
    stack.name = "金创药";
    stack.stdMode = "Consume";
    stack.number = 3;
    // stack.uid is generated when the record is constructed, so the expectation reads it back from
    // the record instead of naming a constant. FillMySqlite also carries the owner kUid in second
    // place, which SetInstaceString leaves out: seven values against six.
    EXPECT_EQ(stack.FillMySqlite(), (Texts{"0", kUid, stack.uid, "金创药", "Consume", "3", "1"}));
    EXPECT_EQ(stack.SetInstaceString(), (Texts{"0", stack.uid, "金创药", "Consume", "3", "1"}));

    BagSuitVO suit;
    // heroid carries the uid of an item here, and it goes into the third value unchanged.
    suit.heroid = "item-uid";
    suit.type = 2;
    suit.value = 30;
    suit.equiptype = 4;
    EXPECT_EQ(suit.FillMySqlite(), (Texts{"0", kUid, "item-uid", "2", "30", "4"}));
}

TEST_F(RecordBuilder, SoulRingInsertHasThirteenValuesWithTheWearerThird) {
    Animal_Ring_VO ring;
    ring.HeroID = "hero";
    ring.type = 3;
    ring.Attribute = "1 2 30+4 5 6";
    const Texts values = ring.SetInstaceString();
    // An assertion rather than an expectation: the indexes below run up to 12, and reading them
    // from a shorter list would be out of bounds.
    ASSERT_EQ(values.size(), 13u);
    EXPECT_EQ(values[1], kUid);
    EXPECT_EQ(values[2], "hero");
    // The ring's own generated uid comes fourth, after owner and wearer. Swapping these three
    // would still give thirteen strings, so each position is checked by itself.
    EXPECT_EQ(values[3], ring.uid);
    // The attribute text keeps its spaces and plus sign and fills one value; the builder does not
    // split it.
    EXPECT_EQ(values[12], "1 2 30+4 5 6");
    EXPECT_EQ(ring.FillMySqlite(), values);
}

TEST_F(RecordBuilder, HeroListsKeepSixtyFourBitExperience) {
    HeroVO hero;
    hero.UserID = "u";
    hero.HeroID = "h";
    hero.Name = "剑圣";
    hero.Type = 1;
    hero.Lv = 60;
    // Larger than 2147483647, so a 32-bit step anywhere on the way to the text would change the
    // number.
    hero.Exp = 5000000000LL;
    hero.StatPoints = 1;
    hero.SelectPos = 1;
    // GetString gives ten values with the zone second. The archive list below has the same values
    // without the zone, so it has nine and everything after the first element sits one place
    // earlier.
    EXPECT_EQ(hero.GetString(), (Texts{"0", "7", "u", "h", "剑圣", "1", "60", "5000000000", "1", "1"}));
    const Texts archive = {"0", "u", "h", "剑圣", "1", "60", "5000000000", "1", "1"};
    EXPECT_EQ(hero.SetInstaceString(), archive);
    EXPECT_EQ(hero.FillMySqlite(), archive);
    // Despite its name this builder gives the whole archive row. The values for the two updated
    // columns come from SetUptadeString, which pairs with GetUpdateCharacter.
    EXPECT_EQ(hero.SetMySqlUptadeString(), archive);
    EXPECT_EQ(hero.GetUpdateCharacter(), (Texts{"Lv", "Exp"}));
    EXPECT_EQ(hero.SetUptadeString(), (Texts{"60", "5000000000"}));
    // Eight names for the nine archive values: the leading 0 has no name, so name i belongs to
    // archive value i + 1. For example, name 5, Exp, goes with value 6, "5000000000".
    EXPECT_EQ(hero.GetCharacter(),
              (Texts{"UserID", "HeroID", "Name", "Type", "Lv", "Exp", "StatPoints", "SelectPos"}));
}

TEST_F(RecordBuilder, TitleArchiveRowHasTwentyTwoValues) {
    TitleVO title;
    title.HeroUid = "hero";
    title.show_name = "第一神豪";
    title.NeedL1 = 1;
    title.NeedL11 = 11;
    const Texts row = title.FillMyTitle();
    // Checked first because the indexes below reach 21; a shorter row must end the test here.
    ASSERT_EQ(row.size(), 22u);
    EXPECT_EQ(row[0], kUid);
    EXPECT_EQ(row[1], "hero");
    // Indexes 2 to 9 hold "1" on a title whose remaining fields were left alone. show_name follows
    // at index 10.
    for (std::size_t i = 2; i < 10; ++i) EXPECT_EQ(row[i], "1");
    EXPECT_EQ(row[10], "第一神豪");
    // NeedLn sits at index 10 + n: NeedL1 at 11 and NeedL11 at 21. Checking both ends with
    // different values catches a shift in the run between them.
    EXPECT_EQ(row[11], "1");
    EXPECT_EQ(row[21], "11");

    SkillVO skill;
    skill.HeroUid = "hero";
    skill.uid = "s";
    skill.magName = "火球";
    // The final 3 is the default maxUpgradeLv, not a value set by this test.
    EXPECT_EQ(skill.SetInstaceString(), (Texts{"0", kUid, "hero", "s", "火球", "0", "0", "0", "3"}));
}

TEST_F(RecordBuilder, SettingRows) {
    Hang_VO hang;
    hang.id = 5;
    hang.uid = "u";
    hang.number = 300;
    hang.boss = 2;
    // This list writes the record's own id and uid. FillMySqlite below ignores both: for the same
    // record it gives 0 and kUid, then time and pos in place of number and boss.
    EXPECT_EQ(hang.SetInstaceString(), (Texts{"5", "u", "300", "2"}));
    hang.time = "2023-05-06 07:08:09";
    hang.pos = 1;
    EXPECT_EQ(hang.FillMySqlite(), (Texts{"0", kUid, "2023-05-06 07:08:09", "1"}));

    User_OffLineSettingVO offline;
    // The owner is taken from the session while the record is being constructed, which is why
    // construction itself throws once the session is gone.
    EXPECT_EQ(offline.uid, kUid);
    EXPECT_EQ(offline.SetInstaceString(), (Texts{"0", "7", kUid, "2", "0", "0", "0", "0", "0"}));

    HideMapSettingVO hide;
    EXPECT_EQ(hide.SetInstaceString(), (Texts{"0", kUid, "", "1", "0", "1", "0"}));

    // Must stay at the end of the test, since the rows above read the session user. hide was
    // constructed earlier, so its exception comes from building the row, not from its constructor.
    Common::SumSave::UserBase.reset();
    EXPECT_THROW(User_OffLineSettingVO{}, std::logic_error);
    EXPECT_THROW(hide.SetInstaceString(), std::logic_error) << "no row without its owner";
}

TEST_F(RecordBuilder, MarketListingIsStampedWithTheInsertTime) {
    OnlinStoreVO listing;
    listing.uid = "seller";
    listing.name = "屠龙";
    listing.number = 1;
    listing.Price = 500;
    // The builder puts the clock's time at index 6 and does not use this field, so a caller cannot
    // choose the listing time by setting it.
    listing.time = "ignored";
    EXPECT_EQ(listing.SetMySqlInstaceString(),
              (Texts{"0", "seller", "屠龙", "0", "1", "500", "2023-05-06 07:08:09", "", "", "0"}));
    // 07:08:09 plus 61 seconds is 07:09:10. The second call gives the new time, so the stamp is
    // read for each list and not kept from the first.
    clock_->AdvanceSeconds(61);
    EXPECT_EQ(listing.SetMySqlInstaceString()[6], "2023-05-06 07:09:10");
}

TEST_F(RecordBuilder, ExploitTaskLists) {
    usermilitaryexploitstaskVO task;
    task.index = 42;
    task.TaskLv = 2;
    task.target = "比奇城";
    task.rewardexp = 30;
    task.rewardnumber = 1;
    task.rewardgoods = "战功令";
    task.stateuid = "u";
    task.complete = 1;
    // This list opens with the task's index and closes with its complete flag. The archived form
    // replaces these with 0 and the clock's time, which makes it nine values instead of eight.
    EXPECT_EQ(task.FillMySqlite(), (Texts{"42", "2", "比奇城", "30", "1", "战功令", "u", "1"}));
    const Texts archived = {"0", "2", "比奇城", "30", "1", "战功令", "u", "2023-05-06 07:08:09"};
    EXPECT_EQ(task.SetMySqlInstaceString(), archived);
    EXPECT_EQ(task.quitTaskValue(), archived);

    UserExtractVO treasure;
    treasure.herouid = kUid;
    treasure.name = "玉玺";
    treasure.lv = 1;
    // herouid was set to kUid, so the owner and the wearer look alike in places two and three. The
    // treasure's generated uid follows them.
    EXPECT_EQ(treasure.FillMySqlite(), (Texts{"0", kUid, kUid, treasure.uid, "玉玺", "1", "0", ""}));
    EXPECT_EQ(treasure.GetMySqlUpdateCharacter(), (Texts{"herouid", "extractlv", "extractExp"}));
    // For this record SetMySqlInstaceString gives the update values, matching the three names
    // above; the full row comes from FillMySqlite.
    EXPECT_EQ(treasure.SetMySqlInstaceString(), (Texts{kUid, "1", "0"}));

    MilitaryExploitsVO exploits;
    exploits.uid = "u";
    EXPECT_EQ(exploits.FillMySqlite(), (Texts{"0", "u", "0", "", "0", "0", ""}));
}

TEST_F(RecordBuilder, GuildUpdateWritesTwelveColumnsPairwise) {
    GHVO guild;
    guild.exp = 5;
    guild.skillbuff = 9;
    const Texts cols = guild.GetUpdataCols();
    const Texts values = guild.GetUpdataColsValue();
    // Both lengths are asserted before indexing, since index 11 is read from each list.
    ASSERT_EQ(cols.size(), 12u);
    ASSERT_EQ(values.size(), 12u);
    EXPECT_EQ(cols[0], "par");
    // The zone is the first updated column, and the name that follows was built from the same zone
    // when the guild was created.
    EXPECT_EQ(values[0], "7");
    EXPECT_EQ(cols[1], "name");
    EXPECT_EQ(values[1], "Quorvane公会7区");
    EXPECT_EQ(cols[3], "exp");
    EXPECT_EQ(values[3], "5");
    EXPECT_EQ(cols[11], "skillbuff");
    EXPECT_EQ(values[11], "9");
}

TEST_F(RecordBuilder, ActivityRows) {
    WelfareActivityTaskVO welfare;
    welfare.lasttime = "2025-03-01";
    // The long text is one value made of twelve zeros joined by semicolons. The builder passes the
    // date set above through as the last value.
    EXPECT_EQ(welfare.defaultValue(), (Texts{"0", kUid, "0", "0", "0", "0", "0;0;0;0;0;0;0;0;0;0;0;0", "2025-03-01"}));
    ThreeDayLuxuryGIftVO gift;
    EXPECT_EQ(gift.InitDefaultValue(), (Texts{"0", kUid, "0", ""}));
    EXPECT_EQ(gift.UpdateKey(), (Texts{"Stage", "LastTime"}));
    User_Achieve_VO achieve;
    achieve.achieve_exp = "A 0";
    achieve.achieve_lvs = "A 0";
    // The row takes the two stored texts as they stand; nothing here has filled the maps behind
    // them. After changing those maps, Refresh has to run before the row is built.
    EXPECT_EQ(achieve.SetInstaceString(), (Texts{"0", kUid, "7", "A 0", "A 0"}));
    user_risk_list_vo risk;
    risk.uid = "u";
    risk.risk_type = 2;
    EXPECT_EQ(risk.SetMySqlInstaceString(), (Texts{"0", "u", "7", "2", "", "0", "0"}));
    base_rank_vo entry;
    entry.ranking_index = 3;
    entry.rank_name = "N";
    // The uid column shows kUid although the test sets no uid on the entry; the rank index comes
    // before it.
    EXPECT_EQ(entry.SetMySqlInstaceString(), (Texts{"0", "7", "3", kUid, "N", "0", "0"}));
}

// Every update pair: the names and the values have the same length, so element i of the values
// goes to column i. Builders a record does not override give nothing.
TEST_F(RecordBuilder, UpdatePairsHaveEqualLengths) {
    // Holds the two builders as callables, so each list is built when the loop runs. The record
    // name serves to identify a failing pair.
    struct Pair {
        std::string record;
        std::function<Texts()> names;
        std::function<Texts()> values;
    };
    // Copies the record into shared ownership. The lambdas below capture these pointers by value,
    // so the copyable std::function objects share one record and keep it alive.
    const auto make = [](auto record) { return std::make_shared<decltype(record)>(record); };
    auto base = make(UserBaseVO{});
    auto console = make(User_Console{});
    auto silver = make(SilverCoinVO{});
    auto sign = make(SignInVO{});
    auto journal = make(JournalVO{});
    auto item = make(Bag_Base_VO{});
    auto stack = make(Bag_Consumables_VO{});
    auto ring = make(Animal_Ring_VO{});
    auto gem = make(Gem_VO{});
    auto wing = make(WingVO{});
    auto anto = make(anto_setting_vo{});
    auto skill = make(SkillVO{});
    auto title = make(TitleVO{});
    auto pet = make(user_pet_vo{});
    auto oldPet = make(UserPetVO{});
    auto petLv = make(PetLvVO{});
    auto battle = make(BattleSettingVO{});
    auto hang = make(Hang_VO{});
    auto hide = make(HideMapSettingVO{});
    // Constructed in place instead of through make. Its constructor needs the signed-in user,
    // which the fixture supplies.
    auto offline = std::make_shared<User_OffLineSettingVO>();
    auto exploits = make(MilitaryExploitsVO{});
    auto guide = make(GreenhandGuide_UserVO{});
    auto hero = make(HeroVO{});
    auto task = make(usermilitaryexploitstaskVO{});
    auto treasure = make(UserExtractVO{});
    auto risk = make(user_risk_list_vo{});
    auto store = make(store_state_vo{});
    auto books = make(data_books_vo{});
    auto gift = make(ThreeDayLuxuryGIftVO{});
    auto welfare = make(WelfareActivityTaskVO{});
    auto guild = make(GHVO{});
    // Which builders belong together differs by record, so a new record needs its real pair here.
    // SilverCoinVO is crosswise, UserExtractVO takes its values from SetMySqlInstaceString, and
    // UserPetVO and Hang_VO are listed twice because they have two value builders.
    const std::vector<Pair> pairs = {
        {"UserBaseVO", [=] { return base->GetMySqlUpdateCharacter(); }, [=] { return base->SetMySqlUptadeString(); }},
        {"User_Console", [=] { return console->GetUpdateCharacter(); }, [=] { return console->SetUptadeString(); }},
        {"SilverCoinVO", [=] { return silver->SetMySqlInstaceString(); }, [=] { return silver->GetMySqlUpdateCharacter(); }},
        {"SignInVO", [=] { return sign->GetUpdateCharacter(); }, [=] { return sign->SetUptadeString(); }},
        {"JournalVO", [=] { return journal->GetMySqlUpdateCharacter(); }, [=] { return journal->SetMySqlUptadeString(); }},
        {"Bag_Base_VO", [=] { return item->GetUpdateCharacter(); }, [=] { return item->SetUptadeString(); }},
        {"Bag_Consumables_VO", [=] { return stack->GetUpdateCharacter(); }, [=] { return stack->SetUptadeString(); }},
        {"Animal_Ring_VO", [=] { return ring->GetUpdateCharacter(); }, [=] { return ring->SetUptadeString(); }},
        {"Gem_VO", [=] { return gem->GetUpdateCharacter(); }, [=] { return gem->SetUptadeString(); }},
        {"WingVO", [=] { return wing->GetUpdateCharacter(); }, [=] { return wing->SetUptadeString(); }},
        {"anto_setting_vo", [=] { return anto->GetMySqlUpdateCharacter(); }, [=] { return anto->SetMySqlUptadeString(); }},
        {"SkillVO", [=] { return skill->GetUpdateCharacter(); }, [=] { return skill->SetUptadeString(); }},
        {"TitleVO", [=] { return title->GetUpdateCharacter(); }, [=] { return title->SetUptadeString(); }},
        {"user_pet_vo", [=] { return pet->GetMySqlUpdateCharacter(); }, [=] { return pet->SetMySqlUptadeString(); }},
        {"UserPetVO", [=] { return oldPet->GetUpdateCharacter(); }, [=] { return oldPet->SetUptadeString(); }},
        {"UserPetVO (2)", [=] { return oldPet->GetUpdateCharacter(); }, [=] { return oldPet->SetMySqlUptadeString(); }},
        {"PetLvVO", [=] { return petLv->GetUpdateCharacter(); }, [=] { return petLv->SetUptadeString(); }},
        {"BattleSettingVO", [=] { return battle->GetUpdateCharacter(); }, [=] { return battle->SetUptadeString(); }},
        {"Hang_VO", [=] { return hang->GetUpdateCharacter(); }, [=] { return hang->SetUptadeString(); }},
        {"Hang_VO (2)", [=] { return hang->GetMySqlUpdateCharacter(); }, [=] { return hang->SetMySqlUptadeString(); }},
        {"HideMapSettingVO", [=] { return hide->GetUpdateCharacter(); }, [=] { return hide->SetUptadeString(); }},
        {"User_OffLineSettingVO", [=] { return offline->GetUpdateCharacter(); }, [=] { return offline->SetUptadeString(); }},
        {"MilitaryExploitsVO", [=] { return exploits->GetUpdateCharacter(); }, [=] { return exploits->SetUptadeString(); }},
        {"GreenhandGuide_UserVO", [=] { return guide->GetUpdateCharacter(); }, [=] { return guide->SetMySqlUptadeString(); }},
        {"HeroVO", [=] { return hero->GetUpdateCharacter(); }, [=] { return hero->SetUptadeString(); }},
        {"usermilitaryexploitstaskVO", [=] { return task->GetMySqlUpdateCharacter(); }, [=] { return task->SetMySqlUptadeString(); }},
        {"UserExtractVO", [=] { return treasure->GetMySqlUpdateCharacter(); }, [=] { return treasure->SetMySqlInstaceString(); }},
        {"user_risk_list_vo", [=] { return risk->GetMySqlUpdateCharacter(); }, [=] { return risk->SetMySqlUptadeString(); }},
        {"store_state_vo", [=] { return store->GetUpdateCharacter(); }, [=] { return store->SetUptadeString(); }},
        {"data_books_vo", [=] { return books->GetMySqlUpdateCharacter(); }, [=] { return books->SetMySqlUptadeString(); }},
        {"ThreeDayLuxuryGIftVO", [=] { return gift->UpdateKey(); }, [=] { return gift->UpdateValue(); }},
        {"WelfareActivityTaskVO", [=] { return welfare->UpdateKey(); }, [=] { return welfare->UpdateValue(); }},
        {"GHVO", [=] { return guild->GetUpdataCols(); }, [=] { return guild->GetUpdataColsValue(); }},
    };
    for (const Pair& pair : pairs) {
        const Texts names = pair.names();
        // Without this check a pair of builders the record does not override would pass, as two
        // empty lists have equal length.
        EXPECT_FALSE(names.empty()) << pair.record;
        // Compares lengths only. The order inside a pair is not seen here, so a reordered column
        // needs one of the tests with literal lists.
        EXPECT_EQ(names.size(), pair.values().size()) << pair.record;
    }
}

TEST_F(RecordBuilder, BuildersARecordDoesNotOverrideGiveNothing) {
    const crtMaxHeroVO battle;
    // The calls go through the base type, so they reach whatever crtMaxHeroVO overrides and
    // otherwise the BaseVO defaults, which return empty lists instead of throwing.
    const BaseVO* record = &battle;
    for (const auto& builder : std::vector<std::function<Texts()>>{
             [&] { return record->GetString(); },          [&] { return record->SetString(); },
             [&] { return record->SetInstaceString(); },   [&] { return record->SetMySqlInstaceString(); },
             [&] { return record->SetUptadeString(); },    [&] { return record->SetMySqlUptadeString(); },
             [&] { return record->GetCharacter(); },       [&] { return record->GetUpdateCharacter(); },
             [&] { return record->GetMySqlUpdateCharacter(); }, [&] { return record->FillMySqlite(); },
             [&] { return record->FillMyTitle(); }}) {
        EXPECT_TRUE(builder().empty());
    }
    const Gem_VO gem;
    EXPECT_TRUE(gem.SetInstaceString().empty());
    // A record may override one row builder and not another: a gem's ten values come from
    // FillMySqlite, while SetInstaceString stays empty.
    EXPECT_EQ(gem.FillMySqlite().size(), 10u);
}

TEST_F(RecordBuilder, GetStrGivesTheTextFormOfOneValue) {
    const BaseVO record;
    // The no-value alternative becomes an empty text, not "0" or "null".
    EXPECT_EQ(record.GetStr(std::monostate{}), "");
    EXPECT_EQ(record.GetStr("文本"), "文本");
    EXPECT_EQ(record.GetStr(-42), "-42");
    EXPECT_EQ(record.GetStr(std::int64_t{-9000000000LL}), "-9000000000");
    EXPECT_EQ(record.GetStr(3.0f), "3");
    // The shortest text that means this float. Widened to double first, 4.4f would show digits
    // such as 4.400000095.
    EXPECT_EQ(record.GetStr(4.4f), "4.4");
    // Large floats are written out in full, without an exponent.
    EXPECT_EQ(record.GetStr(1200000000.0f), "1200000000");
    // Month, day, hour, minute and second are padded to two digits, the same form as the stored
    // dates in the other tests.
    EXPECT_EQ(record.GetStr(engine::DateTime{2022, 7, 1, 8, 5, 0}), "2022-07-01 08:05:00");
}
