// Every record kind that has an insert builder: its values go into its table through the
// positional insert and come back through its row mapper. A table whose column count differs from
// the builder's value count refuses the insert; a column in the wrong place gives back the wrong
// field, because every field of a case holds a value of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "db/DbReader.h"
#include "db/MysqlDbAccess.h"
#include "engine/DeviceClock.h"
#include "game/model/Advertising_VO.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/BagSuitVO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/GHVO.h"
#include "game/model/Gem_VO.h"
#include "game/model/Hang_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/JournalVO.h"
#include "game/model/MilitaryExploitsVO.h"
#include "game/model/OnlinStoreVO.h"
#include "game/model/PetLvVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SignInVO.h"
#include "game/model/SilverCoinVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/ThreeDayLuxuryGIftVO.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/UserPetVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/User_Console.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "game/model/WingVO.h"
#include "game/model/anto_setting_vo.h"
#include "game/model/data_books_vo.h"
#include "game/model/user_pet_vo.h"
#include "game/model/user_risk_list_vo.h"
#include "game/model/usermilitaryexploitstaskVO.h"
#include "support/TestDatabase.h"

namespace {

// Three identifiers of equal length but different content, for the account, the hero and the item.
// A builder or mapper that exchanges two of the uid columns still produces a well-formed row, and
// only the differing values reveal it.
constexpr const char* kUid = "0123456789abcdef0123456789abcdef";
constexpr const char* kHero = "fedcba9876543210fedcba9876543210";
constexpr const char* kItem = "aaaabbbbccccddddeeeeffff00001111";
// SetUp stores this in SumSave::Tap_server, from where the builders take the zone they write.
// Finding 7 in par therefore shows that the builder used the current zone, as the records
// themselves are not given one.
constexpr int kZone = 7;
// The time the fixed device clock reports during each test. Rows stamped by a builder can then be
// compared exactly instead of within a tolerance.
const engine::DateTime kDeviceNow{2023, 5, 6, 7, 8, 9};

using Values = std::vector<std::string>;

// Empties the table, inserts the values positionally and returns a reader standing on the one row
// whose `key` is `keyValue`. The row has as many columns as the builder gave values.
std::shared_ptr<db::DbReader> Stored(db::MysqlDbAccess& access, std::string_view table, const Values& values,
                                     std::string_view key, std::string_view keyValue) {
    // Emptying the table first lets several cases share one, as the skill and title cases share
    // hero_skill, and leaves the select with no other row to find.
    access.DeleteContents(table);
    // No column names are passed: value n goes into column n, so the builder's order has to match
    // the table definition.
    access.InsertInto(table, values);
    auto reader = access.Select(table, key, keyValue);
    // A mismatch is recorded and the function goes on, since an ASSERT can't be used where a value
    // is returned. A missing row has to throw, because the callers read from the reader straight
    // away.
    EXPECT_EQ(static_cast<std::size_t>(reader->FieldCount()), values.size()) << "columns of " << table;
    if (!reader->Read()) throw std::runtime_error("the inserted row of " + std::string(table) + " was not found");
    return reader;
}

// One line of the table below. The name becomes part of the test name, so it must be unique and
// consist of letters and digits. The table is passed to run instead of being fixed inside it, so
// that one function can check several tables of the same layout.
struct RecordRowCase {
    const char* name;
    const char* table;
    void (*run)(db::MysqlDbAccess& access, std::string_view table);
};

void UserBaseRow(db::MysqlDbAccess& access, std::string_view table) {
    UserBaseVO in;
    in.uid = kUid;
    in.Money = 1200000000;
    in.Evil = 3;
    // A negative amount checks that neither the column nor the mapper treats Silver as unsigned.
    // The 12.5 below has an exact binary form, so it loses nothing on its way through text and
    // database.
    in.Silver = -40;
    in.VIPDiamonds = 12.5f;
    in.physical = 77;
    in.MemberTime = "2023-01-02 03:04:05";
    in.BagPage = 4;
    in.MilitaryExploits = 900;
    auto reader = Stored(access, table, in.SetInstaceString(), "uid", kUid);
    // The zone is not a field set on the record, so it is checked on the row itself before the
    // mapper runs.
    EXPECT_EQ(reader->GetInt32("par"), kZone);
    UserBaseVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.uid, kUid);
    EXPECT_EQ(out.Money, 1200000000);
    EXPECT_EQ(out.Evil, 3);
    EXPECT_EQ(out.Silver, -40);
    EXPECT_FLOAT_EQ(out.VIPDiamonds, 12.5f);
    EXPECT_EQ(out.physical, 77);
    EXPECT_EQ(out.MemberTime, "2023-01-02 03:04:05");
    EXPECT_EQ(out.BagPage, 4);
    EXPECT_EQ(out.MilitaryExploits, 900);
}

void HeroRow(db::MysqlDbAccess& access, std::string_view table) {
    HeroVO in;
    in.UserID = kUid;
    in.HeroID = kHero;
    in.Name = "战士甲";
    in.Type = 1;
    in.Lv = 45;
    // Larger than 2147483647, the highest 32-bit signed value, so builder, column and mapper must
    // all carry experience in 64 bits.
    in.Exp = 3000000000LL;
    in.StatPoints = 6;
    in.SelectPos = 2;
    // The row is looked up by the hero, not by the account, as one account may own several heroes.
    auto reader = Stored(access, table, in.GetString(), "HeroID", kHero);
    EXPECT_EQ(reader->GetInt32("par"), kZone);
    HeroVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.UserID, kUid);
    EXPECT_EQ(out.HeroID, kHero);
    EXPECT_EQ(out.Name, "战士甲");
    EXPECT_EQ(out.Type, 1);
    EXPECT_EQ(out.Lv, 45);
    EXPECT_EQ(out.Exp, 3000000000LL);
    EXPECT_EQ(out.StatPoints, 6);
    EXPECT_EQ(out.SelectPos, 2);
}

void ConsoleRow(db::MysqlDbAccess& access, std::string_view table) {
    User_Console in;
    in.uid = kUid;
    // Date and day count share one text, joined by a plus sign. The mapper hands it on whole; the
    // two cards differ in both parts so that they cannot be confused.
    in.MonthlyCard = "2022-12-01 00:00:00+1";
    in.SuperMonthlyCard = "2022-12-02 00:00:00+24";
    in.RegisterDate = "2022-11-30 10:00:00";
    // One second later than RegisterDate, just enough to notice if the two time columns were
    // exchanged.
    in.Nowdate = "2022-11-30 10:00:01";
    in.Cheating = 5;
    in.Download = 1;
    in.EquityNumberLv = 3;
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "uid", kUid);
    User_Console out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.uid, kUid);
    EXPECT_EQ(out.MonthlyCard, in.MonthlyCard);
    EXPECT_EQ(out.SuperMonthlyCard, in.SuperMonthlyCard);
    EXPECT_EQ(out.RegisterDate, in.RegisterDate);
    EXPECT_EQ(out.Nowdate, in.Nowdate);
    EXPECT_EQ(out.Cheating, 5);
    EXPECT_EQ(out.Download, 1);
    EXPECT_EQ(out.EquityNumberLv, 3);
}

void SignInRow(db::MysqlDbAccess& access, std::string_view table) {
    SignInVO in;
    in.time = "2023-05-06";
    in.ReceiveDay = 2;
    in.ConsecutiveDay = 3;
    in.UseExp = 4;
    // The record is given no account. The row is still found under kUid, because the builder takes
    // the uid from SumSave::UserBase, which SetUp fills. Several of the following cases depend on
    // this in the same way.
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "useuid", kUid);
    EXPECT_EQ(reader->GetInt32("par"), kZone);
    SignInVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.time, "2023-05-06");
    EXPECT_EQ(out.ReceiveDay, 2);
    EXPECT_EQ(out.ConsecutiveDay, 3);
    EXPECT_EQ(out.UseExp, 4);
}

void AchieveRow(db::MysqlDbAccess& access, std::string_view table) {
    User_Achieve_VO in;
    in.achieve_exp = "击杀怪物 30|收集 0";
    in.achieve_lvs = "击杀怪物 2|收集 1";
    auto reader = Stored(access, table, in.SetInstaceString(), "userid", kUid);
    EXPECT_EQ(reader->GetInt32("par"), kZone);
    User_Achieve_VO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.achieve_exp, in.achieve_exp);
    EXPECT_EQ(out.achieve_lvs, in.achieve_lvs);
    // The mapper stores the raw texts; these calls turn them into lookups by name. Entries are
    // separated by bars, with a space between name and number, so 击杀怪物 30|收集 0 gives 30 for 击杀怪物.
    EXPECT_EQ(out.Set_Exp().at("击杀怪物"), 30);
    EXPECT_EQ(out.Set_Lv().at("收集"), 1);
}

void PetStringRow(db::MysqlDbAccess& access, std::string_view table) {
    user_pet_vo in;
    in.pet_base_name = "Quorvane Velmir";
    in.pet_lv = 3;
    in.pet_exp = 40;
    in.pet_skills = "1 2 3 4 5 6 7";
    in.pet_reserve = "0 1 0 1 0 1 2";
    in.pet_pos = 1;
    in.pet_needs = "5 0 0 0 0 0 0 8";
    in.pet_addlittle = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16";
    // The test sets no pet_uid, so the row is looked up by the one the record was created with.
    // The owner's account is a separate column, user_uid, filled by the builder.
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "pet_uid", in.pet_uid);
    EXPECT_EQ(reader->GetString("user_uid"), kUid);
    user_pet_vo out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.pet_uid, in.pet_uid);
    EXPECT_EQ(out.pet_base_name, "Quorvane Velmir");
    // The base name is split at the space, and the whole text is kept as well. The mapper likewise
    // turns the four number texts into lists: seven skills, seven reserve states, eight needs and
    // sixteen further values.
    EXPECT_EQ(out.pet_names, (std::vector<std::string>{"Quorvane", "Velmir"}));
    EXPECT_EQ(out.pet_lv, 3);
    EXPECT_EQ(out.pet_exp, 40);
    EXPECT_EQ(out.pet_skill_state, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(out.pet_reserve_state, (std::vector<int>{0, 1, 0, 1, 0, 1, 2}));
    EXPECT_EQ(out.pet_pos, 1);
    EXPECT_EQ(out.pet_needs_state, (std::vector<int>{5, 0, 0, 0, 0, 0, 0, 8}));
    // ASSERT, because back() on an empty list would be undefined. With the size known to be 16,
    // the last value 16 shows that the list was read to its end.
    ASSERT_EQ(out.addlittles.size(), 16u);
    EXPECT_EQ(out.addlittles.back(), 16);
}

// The archive rows carry the owner's account uid in `uid` (the reader's item uid) and find a
// player's rows through its hidden copy `useuid`.
void EquipmentArchiveRow(db::MysqlDbAccess& access, std::string_view table) {
    Bag_Base_VO in;
    in.HeroUid = kHero;
    in.Name = "新手剑";
    in.quality = 7;
    in.Anicount = 2;
    // The ten stats count from 11 to 20 in column order, so a shifted column shows as a shifted
    // number.
    in.ac = 11, in.ac2 = 12, in.mac = 13, in.mac2 = 14, in.dc = 15;
    in.dc2 = 16, in.mc = 17, in.mc2 = 18, in.sc = 19, in.sc2 = 20;
    in.overLap = 1;
    in.strengthenLv = 9;
    auto reader = Stored(access, table, in.SetInstaceString(), "useuid", kUid);
    Bag_Base_VO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.HeroUid, kHero);
    EXPECT_EQ(out.uid, kUid);
    EXPECT_EQ(out.Name, "新手剑");
    EXPECT_EQ(out.quality, 7);
    EXPECT_EQ(out.Anicount, 2);
    EXPECT_EQ((std::vector<int>{out.ac, out.ac2, out.mac, out.mac2, out.dc, out.dc2, out.mc, out.mc2, out.sc, out.sc2}),
              (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(out.overLap, 1);
    EXPECT_EQ(out.strengthenLv, 9);
    // Removes the rows of one player through the owner column and then counts what is left. The
    // count query itself returns one row, so Read succeeds even when the table is empty and the
    // number in it is 0.
    access.Delete(table, {"useuid"}, {kUid});
    auto count = access.SelectCount(table);
    ASSERT_TRUE(count->Read());
    EXPECT_EQ(count->GetInt32(0), 0);
}

void ConsumablesArchiveRow(db::MysqlDbAccess& access, std::string_view table) {
    Bag_Consumables_VO in;
    in.name = "万年雪霜";
    in.stdMode = "Material";
    in.number = 15;
    in.antoUse = 0;
    // The item's own uid is left as created and comes back in out.uid, while the account is
    // written to the separate column useuid, which is used to find the row.
    auto reader = Stored(access, table, in.FillMySqlite(), "useuid", kUid);
    Bag_Consumables_VO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.uid, in.uid);
    EXPECT_EQ(out.name, "万年雪霜");
    EXPECT_EQ(out.stdMode, "Material");
    EXPECT_EQ(out.number, 15);
    EXPECT_EQ(out.antoUse, 0);
}

void SuitRow(db::MysqlDbAccess& access, std::string_view table) {
    BagSuitVO in;
    // The field heroid is stored in the column herouid. It holds kItem here while the account is
    // kUid, so the lookup and the check of out.uid below can tell the two columns apart.
    in.heroid = kItem;
    in.type = 3;
    in.value = 4;
    in.equiptype = 5;
    auto reader = Stored(access, table, in.FillMySqlite(), "herouid", kItem);
    BagSuitVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.uid, kUid);
    EXPECT_EQ(out.heroid, kItem);
    EXPECT_EQ(out.type, 3);
    EXPECT_EQ(out.value, 4);
    EXPECT_EQ(out.equiptype, 5);
}

void SoulRingRow(db::MysqlDbAccess& access, std::string_view table) {
    Animal_Ring_VO in;
    in.HeroID = kHero;
    in.type = 12;
    in.lv = 3;
    in.Pos = 4;
    in.InitialGrow = 764;
    in.Damage = 5;
    in.OneValue = 6;
    in.TwoValue = 7;
    in.OverLap = 1;
    // The mapper passes this text on unparsed, so the spaces and the plus sign have to survive
    // unchanged.
    in.Attribute = "1 2 30+4 5 60";
    // Runs for the bag table and for the worn table, which therefore need the same columns in the
    // same order. The key is the ring's own uid as created; the account is checked in useuid.
    auto reader = Stored(access, table, in.SetInstaceString(), "uid", in.uid);
    EXPECT_EQ(reader->GetString("useuid"), kUid);
    Animal_Ring_VO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.HeroID, kHero);
    EXPECT_EQ(out.uid, in.uid);
    EXPECT_EQ((std::vector<int>{out.type, out.lv, out.Pos, out.InitialGrow, out.Damage, out.OneValue, out.TwoValue,
                                out.OverLap}),
              (std::vector<int>{12, 3, 4, 764, 5, 6, 7, 1}));
    EXPECT_EQ(out.Attribute, "1 2 30+4 5 60");
}

void GemRow(db::MysqlDbAccess& access, std::string_view table) {
    Gem_VO in;
    // Unlike most records here, the gem carries its owner itself, next to the hero and its own
    // uid. These three identifiers are neighbours of the same form, which is why the test gives
    // each a different constant.
    in.useruid = kUid;
    in.herouid = kHero;
    in.uid = kItem;
    in.name = "红宝石";
    in.type = 2;
    in.lv = 3;
    in.exp = 25;
    in.index = 11;
    in.pos = 4;
    auto reader = Stored(access, table, in.FillMySqlite(), "uid", kItem);
    Gem_VO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.useruid, kUid);
    EXPECT_EQ(out.herouid, kHero);
    EXPECT_EQ(out.uid, kItem);
    EXPECT_EQ(out.name, "红宝石");
    EXPECT_EQ((std::vector<int>{out.type, out.lv, out.exp, out.index, out.pos}), (std::vector<int>{2, 3, 25, 11, 4}));
}

void WingRow(db::MysqlDbAccess& access, std::string_view table) {
    WingVO in;
    in.uid = kUid;
    in.heroid = kHero;
    in.name = "月神羽翼";
    in.type = 3;
    in.pos = 2;
    in.attributelist = "甲 乙";
    // The leading space is intended: the text must come back exactly as written, so neither the
    // database nor the mapper may trim it.
    in.attributevalue = " 1 2 3 4 5 6 7 8 9 10 11 12";
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "uid", kUid);
    // The position is checked on the row, as proof that the builder put it into its column; the
    // mapped record is not asked for it.
    EXPECT_EQ(reader->GetInt32("pos"), 2);
    WingVO out;
    ReadDb::Read(*reader, out);
    EXPECT_GT(out.id, 0);  // numbered by the server
    EXPECT_EQ(out.uid, kUid);
    EXPECT_EQ(out.heroid, kHero);
    EXPECT_EQ(out.name, "月神羽翼");
    EXPECT_EQ(out.type, 3);
    EXPECT_EQ(out.attributelist, "甲 乙");
    EXPECT_EQ(out.attributevalue, " 1 2 3 4 5 6 7 8 9 10 11 12");
}

void PetUpgradeRow(db::MysqlDbAccess& access, std::string_view table) {
    PetLvVO in;
    in.uid = kItem;
    // The five values equal their place in the list, so an exchange of two upgrade columns would
    // be visible in the comparison below.
    in.hp = 1, in.def = 2, in.magicdef = 3, in.damage = 4, in.healHp = 5;
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "uid", kItem);
    EXPECT_EQ(reader->GetString("userid"), kUid);
    PetLvVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.uid, kItem);
    EXPECT_EQ((std::vector<int>{out.hp, out.def, out.magicdef, out.damage, out.healHp}),
              (std::vector<int>{1, 2, 3, 4, 5}));
}

void SkillArchiveRow(db::MysqlDbAccess& access, std::string_view table) {
    SkillVO in;
    in.HeroUid = kHero;
    in.uid = kItem;
    in.magName = "火球";
    in.exp = 30;
    in.expLv = 11;
    in.isselet = 1;
    in.maxUpgradeLv = 12;
    auto reader = Stored(access, table, in.FillMySqlite(), "HeroUid", kHero);
    EXPECT_EQ(reader->GetString("useuid"), kUid);
    SkillVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.HeroUid, kHero);
    EXPECT_EQ(out.uid, kItem);
    EXPECT_EQ(out.magName, "火球");
    EXPECT_EQ((std::vector<int>{out.exp, out.expLv, out.isselet, out.maxUpgradeLv}), (std::vector<int>{30, 11, 1, 12}));
    // Two mappers read the same row with different results. Read keeps the stored level 11, while
    // ReadHero sets a level above 10 back to 1. The highest possible level, 12, is not affected by
    // the reset.
    SkillVO hero;
    ReadDb::ReadHero(*reader, hero);
    EXPECT_EQ(hero.expLv, 1);
    EXPECT_EQ(hero.maxUpgradeLv, 12);
}

// The title record's nine-value builder has the layout of the skill archive rows, which its
// mappers read.
void TitleInSkillLayoutRow(db::MysqlDbAccess& access, std::string_view table) {
    TitleVO in;
    in.HeroUid = kHero;
    in.uid = kItem;
    in.magName = "第一战士";
    in.Exp = 8;
    // Exactly the limit: 10 stays 10 in ReadHero, while the skill case above uses 11 and gets 1.
    // Together the two cases fix the comparison as greater than 10, not greater or equal.
    in.ExpLv = 10;
    in.isSelet = 1;
    in.MaxUpgradeLv = 6;
    auto reader = Stored(access, table, in.SetInstaceString(), "HeroUid", kHero);
    TitleVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.HeroUid, kHero);
    EXPECT_EQ(out.uid, kItem);
    EXPECT_EQ(out.magName, "第一战士");
    EXPECT_EQ((std::vector<int>{out.Exp, out.ExpLv, out.isSelet, out.MaxUpgradeLv}), (std::vector<int>{8, 10, 1, 6}));
    TitleVO hero;
    ReadDb::ReadHero(*reader, hero);
    EXPECT_EQ(hero.ExpLv, 10);  // only a level above 10 is reset
}

// Titles of the archive have no reader; the row keeps its values in the named columns.
void TitleArchiveRow(db::MysqlDbAccess& access, std::string_view table) {
    TitleVO in;
    in.HeroUid = kHero;
    in.show_name = "一次转生";
    in.NeedL1 = 1, in.NeedL2 = 2, in.NeedL3 = 3, in.NeedL4 = 4, in.NeedL5 = 5, in.NeedL6 = 6;
    in.NeedL7 = 7, in.NeedL8 = 8, in.NeedL9 = 9, in.NeedL10 = 10, in.NeedL11 = 11;
    // The builder puts the account uid into the column id, so that column identifies the owner
    // here and not the single title.
    auto reader = Stored(access, table, in.FillMyTitle(), "id", kUid);
    EXPECT_EQ(reader->GetString("HeroUid"), kHero);
    // Neither StdMode nor DuraMax is set by the test; the archive row has 1 in both.
    EXPECT_EQ(reader->GetString("StdMode"), "1");
    EXPECT_EQ(reader->GetString("DuraMax"), "1");
    EXPECT_EQ(reader->GetString("Name"), "一次转生");
    // The requirement fields return to the bonus columns, NeedL1 to Ac, NeedL10 to Sc2 and NeedL11
    // to hp, matching the way the title catalogue is read.
    EXPECT_EQ(reader->GetInt32("Ac"), 1);
    EXPECT_EQ(reader->GetInt32("Sc2"), 10);
    EXPECT_EQ(reader->GetInt32("hp"), 11);
}

void BattleSettingRow(db::MysqlDbAccess& access, std::string_view table) {
    BattleSettingVO in;
    // Three pairs of an item and a number, followed by one item without a number. The numbers 70,
    // 60 and 40 differ so that a number cannot end up with the wrong item.
    in.hp = "金创药";
    in.hpValue = 70;
    in.mp = "魔法药";
    in.mpValue = 60;
    in.moment = "太阳水";
    in.momentValue = 40;
    in.auxiliary = "随机传送石";
    auto reader = Stored(access, table, in.SetInstaceString(), "userid", kUid);
    BattleSettingVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.hp, "金创药");
    EXPECT_EQ(out.hpValue, 70);
    EXPECT_EQ(out.mp, "魔法药");
    EXPECT_EQ(out.mpValue, 60);
    EXPECT_EQ(out.moment, "太阳水");
    EXPECT_EQ(out.momentValue, 40);
    EXPECT_EQ(out.auxiliary, "随机传送石");
}

void SweepRow(db::MysqlDbAccess& access, std::string_view table) {
    anto_setting_vo in;
    // Ten numbers separated by commas, with a 9 at the end to show that parsing reaches the last
    // one. The mapper keeps the text and fills animal_anto from it.
    in.animal_setting_anto = "1,0,2,0,0,0,0,0,0,9";
    auto reader = Stored(access, table, in.SetInstaceString(), "useuid", kUid);
    anto_setting_vo out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.animal_setting_anto, "1,0,2,0,0,0,0,0,0,9");
    EXPECT_EQ(out.animal_anto, (std::vector<int>{1, 0, 2, 0, 0, 0, 0, 0, 0, 9}));
}

void HideMapRow(db::MysqlDbAccess& access, std::string_view table) {
    HideMapSettingVO in;
    in.time = "2023-05-06";
    in.pos = 3;
    in.number = 4;
    in.type = 5;
    in.moenyOpen = 2;
    auto reader = Stored(access, table, in.SetInstaceString(), "useuid", kUid);
    HideMapSettingVO out;
    ReadDb::Read(*reader, out);
    // The date stays text in this record; it is not turned into a DateTime as in the tables of
    // zones and wild maps.
    EXPECT_EQ(out.time, "2023-05-06");
    EXPECT_EQ((std::vector<int>{out.pos, out.number, out.type, out.moenyOpen}), (std::vector<int>{3, 4, 5, 2}));
}

void OffLineRow(db::MysqlDbAccess& access, std::string_view table) {
    User_OffLineSettingVO in;
    in.RefreshNumber = 5;
    in.QualityLv = 6;
    in.QualityGrade = 3;
    in.RefreshTime = 2;
    in.OpenShow = 1;
    in.Pos = 4;
    auto reader = Stored(access, table, in.SetInstaceString(), "uid", kUid);
    EXPECT_EQ(reader->GetInt32("par"), kZone);
    User_OffLineSettingVO out;
    ReadDb::Read(*reader, out);
    // The six numbers are 1 to 6 in mixed order, so every field has a value no other field has.
    EXPECT_EQ((std::vector<int>{out.RefreshNumber, out.QualityLv, out.QualityGrade, out.RefreshTime, out.OpenShow,
                                out.Pos}),
              (std::vector<int>{5, 6, 3, 2, 1, 4}));
}

void IdleStateRow(db::MysqlDbAccess& access, std::string_view table) {
    Hang_VO in;
    in.time = "2023-05-06 07:08:09";
    in.pos = 1;
    // The same record type has a second builder, SetInstaceString, with the layout of the HangUp
    // table. This one is for a player's own idle state; using the other here would write the wrong
    // columns.
    auto reader = Stored(access, table, in.FillMySqlite(), "uid", kUid);
    Hang_VO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.time, "2023-05-06 07:08:09");
    EXPECT_EQ(out.pos, 1);
}

void HandbookRow(db::MysqlDbAccess& access, std::string_view table) {
    data_books_vo in;
    // Both handbook texts pass through unparsed. The first has no semicolon at its end and the
    // second does, and that difference must be preserved.
    in.books_lv = "新手剑 3;Tarvesh腰牌 0";
    in.books_value = "新手剑,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0;";
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "useuid", kUid);
    data_books_vo out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.books_lv, in.books_lv);
    EXPECT_EQ(out.books_value, in.books_value);
}

void WildMapStandingRow(db::MysqlDbAccess& access, std::string_view table) {
    user_risk_list_vo in;
    in.uid = kUid;
    in.risk_type = 2;
    in.risk_value = "战士甲|45|1|9000|300";
    in.risk_damage = 12345;
    in.risk_attacked = 6;
    // The account is stored as risk_uid and the zone as risk_par, although the record calls its
    // field uid.
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "risk_uid", kUid);
    EXPECT_EQ(reader->GetInt32("risk_par"), kZone);
    user_risk_list_vo out;
    ReadDb::Read(*reader, out);
    // The id is not set on the record; a positive number shows that the server assigned it at the
    // insert.
    EXPECT_GT(out.id, 0);
    EXPECT_EQ(out.uid, kUid);
    EXPECT_EQ(out.risk_type, 2);
    EXPECT_EQ(out.risk_value, "战士甲|45|1|9000|300");
    EXPECT_EQ(out.risk_damage, 12345);
    EXPECT_EQ(out.risk_attacked, 6);
}

void AdvertisingRow(db::MysqlDbAccess& access, std::string_view table) {
    Advertising_VO in;
    // Nothing is set on the record, so this writes the state a new player starts with: a count of
    // 5, an award of 20 and a maximum of 5, under the account of the session.
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "useruid", kUid);
    Advertising_VO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.useruid, kUid);
    EXPECT_EQ(out.advertisingCount, 5);
    EXPECT_EQ(out.award, 20);
    EXPECT_EQ(out.maxCount, 5);
}

// `UserPet` and the archive's `userpet` are one table on this server.
void BattlePetRow(db::MysqlDbAccess& access, std::string_view table) {
    UserPetVO in;
    in.IsSelect = 1;
    in.Lv = 4;
    in.type = 2;
    in.Name = "白虎";
    in.Exp = 50;
    in.SkillLv = 3;
    in.Advanced = "进阶一";
    // Stored cannot be used, because it selects from the table it inserted into. Here the row goes
    // in as UserPet and is looked for as userpet, so the test fails if the server keeps the two
    // spellings apart.
    access.DeleteContents(table);
    access.InsertInto(table, in.SetInstaceString());
    auto reader = access.Select("userpet", "useuid", kUid);
    ASSERT_TRUE(reader->Read());
    UserPetVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.uid, in.uid);
    EXPECT_EQ((std::vector<int>{out.IsSelect, out.Lv, out.type, out.Exp, out.SkillLv}),
              (std::vector<int>{1, 4, 2, 50, 3}));
    EXPECT_EQ(out.Name, "白虎");
    EXPECT_EQ(out.Advanced, "进阶一");
}

// The zero row, then the statistics update whose names and values come from the two crosswise
// named builders.
void SilverStatisticsRow(db::MysqlDbAccess& access, std::string_view table) {
    SilverCoinVO in;
    // Before any amount is set, the builder gives the row a player starts with. An update changes
    // existing rows only, so this insert has to come first.
    auto reader = Stored(access, table, in.SetInstaceString(), "uid", kUid);
    EXPECT_EQ(reader->GetInt32("par"), kZone);
    SilverCoinVO zero;
    ReadDb::Read(*reader, zero);
    EXPECT_EQ((std::vector<int>{zero.overBlance, zero.expenditure, zero.balance}), (std::vector<int>{0, 0, 0}));

    in.overBlance = 500;
    in.expenditure = 200;
    in.balance = 700;
    // One builder supplies the column names and the other the values, paired by position, so a
    // column added to one must be added at the same place in the other. The uid at the end limits
    // the update to this player's row.
    access.UpdateInto(table, in.SetMySqlInstaceString(), in.GetMySqlUpdateCharacter(), "uid", kUid);
    // The first reader belongs to the select made before the update, so the changed row has to be
    // selected again.
    reader = access.Select(table, "uid", kUid);
    ASSERT_TRUE(reader->Read());
    SilverCoinVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.uid, kUid);
    // The three amounts differ, so a name paired with the wrong value would be noticed: 500, 200
    // and 700 must come back in their own fields.
    EXPECT_EQ((std::vector<int>{out.overBlance, out.expenditure, out.balance}), (std::vector<int>{500, 200, 700}));
}

void YuanbaoTotalsRow(db::MysqlDbAccess& access, std::string_view table) {
    JournalVO in;
    in.uid = kUid;
    in.SumRecharge = 648;
    in.expenditure = 90;
    in.balance = 1500;
    in.number = 1;
    in.Rechargenumber = 2;
    in.amount = 328;
    in.EquityNumber = 3;
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "uid", kUid);
    JournalVO out;
    ReadDb::Read(*reader, out);
    EXPECT_GT(out.id, 0);
    EXPECT_EQ(out.uid, kUid);
    // The sums are floating-point fields and are compared with a small tolerance; Rechargenumber
    // and EquityNumber are whole numbers and must match exactly.
    EXPECT_FLOAT_EQ(out.SumRecharge, 648.0f);
    EXPECT_FLOAT_EQ(out.expenditure, 90.0f);
    EXPECT_FLOAT_EQ(out.balance, 1500.0f);
    EXPECT_FLOAT_EQ(out.number, 1.0f);
    EXPECT_EQ(out.Rechargenumber, 2);
    EXPECT_FLOAT_EQ(out.amount, 328.0f);
    EXPECT_EQ(out.EquityNumber, 3);
}

void ExploitsRow(db::MysqlDbAccess& access, std::string_view table) {
    MilitaryExploitsVO in;
    in.uid = kUid;
    in.lv = 3;
    in.task_need = "任务";
    // Limit and progress are neighbouring numbers, 10 and 2, and would still look plausible if
    // exchanged, so both are checked after the read.
    in.taskMaxNumber = 10;
    in.taskNumber = 2;
    in.taskTime = "2023-05-06";
    auto reader = Stored(access, table, in.FillMySqlite(), "uid", kUid);
    MilitaryExploitsVO out;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.uid, kUid);
    EXPECT_EQ(out.lv, 3);
    EXPECT_EQ(out.task_need, "任务");
    EXPECT_EQ(out.taskMaxNumber, 10);
    EXPECT_EQ(out.taskNumber, 2);
    EXPECT_EQ(out.taskTime, "2023-05-06");
}

// A new task comes in with its own index 0, which the server numbers; the log row ends with the
// device time of the insert.
void ExploitTaskRow(db::MysqlDbAccess& access, std::string_view table) {
    usermilitaryexploitstaskVO in;
    in.TaskLv = 2;
    in.target = "比奇";
    in.rewardexp = 30;
    in.rewardnumber = 4;
    in.rewardgoods = "战鼓碎片";
    in.stateuid = kUid;
    in.complete = 1;
    auto reader = Stored(access, table, in.FillMySqlite(), "stateuid", kUid);
    usermilitaryexploitstaskVO out;
    // Set before the read to show that the mapper leaves progressState alone. A caller reading
    // into an existing record keeps the old progress.
    out.progressState = 9;
    ReadDb::Read(*reader, out);
    EXPECT_GT(out.index, 0);
    EXPECT_EQ(out.TaskLv, 2);
    EXPECT_EQ(out.target, "比奇");
    EXPECT_EQ(out.rewardexp, 30);
    EXPECT_EQ(out.rewardnumber, 4);
    EXPECT_EQ(out.rewardgoods, "战鼓碎片");
    EXPECT_EQ(out.stateuid, kUid);
    EXPECT_EQ(out.complete, 1);
    EXPECT_EQ(out.progressState, 9);  // not a column

    // The same record feeds a second table through its other builder. The table name is written
    // out because the case list passes in only the task table.
    auto log = Stored(access, "usermilitaryexploitstaskList", in.SetMySqlInstaceString(), "stateuid", kUid);
    EXPECT_EQ(log->GetString("target"), "比奇");
    EXPECT_EQ(log->GetString("time"), kDeviceNow.ToString());
}

void TreasureRow(db::MysqlDbAccess& access, std::string_view table) {
    UserExtractVO in;
    in.herouid = kHero;
    in.name = "龙纹秘宝";
    in.lv = 2;
    in.exp = 5;
    in.type = 4;
    in.needLv = 3;
    in.dec = "说明";
    auto reader = Stored(access, table, in.FillMySqlite(), "uid", in.uid);
    EXPECT_EQ(reader->GetString("useuid"), kUid);
    UserExtractVO out;
    // With false the mapper reads the owned treasure. The columns for type, needLv and dec belong
    // to the catalogue, so the 4, 3 and 说明 set above are not stored and do not come back.
    ReadDb::Read(*reader, out, false);
    EXPECT_EQ(out.herouid, kHero);
    EXPECT_EQ(out.uid, in.uid);
    EXPECT_EQ(out.name, "龙纹秘宝");
    EXPECT_EQ(out.lv, 2);
    EXPECT_EQ(out.exp, 5);
    // An untouched record supplies the expected starting values, so the test need not repeat them.
    UserExtractVO fresh;
    EXPECT_EQ(out.type, fresh.type);
    EXPECT_EQ(out.needLv, fresh.needLv);
    EXPECT_EQ(out.dec, fresh.dec);
}

void MarketRow(db::MysqlDbAccess& access, std::string_view table) {
    OnlinStoreVO in;
    in.uid = kUid;
    in.name = "金创药";
    in.type = 2;
    in.number = 20;
    in.Price = 100;
    in.purchaser = "法师乙";
    in.Seller = "战士甲";
    in.sale = 1;
    auto reader = Stored(access, table, in.SetMySqlInstaceString(), "uid", kUid);
    // The builder stamps the row with the device clock. The time is checked on the row because the
    // mapper does not pass it on.
    EXPECT_EQ(reader->GetString("time"), kDeviceNow.ToString());
    OnlinStoreVO out;
    ReadDb::Read(*reader, out);
    EXPECT_GT(out.id, 0);
    EXPECT_EQ(out.uid, kUid);
    EXPECT_EQ(out.name, "金创药");
    EXPECT_EQ((std::vector<int>{out.type, out.number, out.Price, out.sale}), (std::vector<int>{2, 20, 100, 1}));
    // Buyer and seller are both player names, so they are given different ones to reveal an
    // exchange.
    EXPECT_EQ(out.purchaser, "法师乙");
    EXPECT_EQ(out.Seller, "战士甲");
    EXPECT_EQ(out.time, "");  // never read back
}

void WelfareTaskRow(db::MysqlDbAccess& access, std::string_view table) {
    WelfareActivityTaskVO in;
    auto reader = Stored(access, table, in.defaultValue(), "useruid", kUid);
    WelfareActivityTaskVO out;
    // A preset the mapper has to overwrite with the stored 0. Without it, the zero could be the
    // starting value of the record and prove nothing.
    out.Vitality_Day = 99;
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.useruid, kUid);
    EXPECT_EQ((std::vector<int>{out.Vitality_Day, out.Vitality_Week, out.DayStage, out.WeekStage}),
              (std::vector<int>{0, 0, 0, 0}));
    // A new row starts with twelve zeros separated by semicolons, and the mapper keeps them as one
    // text.
    EXPECT_EQ(out.TaskProgress, "0;0;0;0;0;0;0;0;0;0;0;0");
}

void ThreeDayGiftRow(db::MysqlDbAccess& access, std::string_view table) {
    ThreeDayLuxuryGIftVO in;
    auto reader = Stored(access, table, in.InitDefaultValue(), "useruid", kUid);
    ThreeDayLuxuryGIftVO out;
    // Both presets must be replaced, the number by 0 and the text by an empty one, so an empty
    // column is really assigned and not skipped.
    out.Stage = 2;
    out.LastTime = "x";
    ReadDb::Read(*reader, out);
    EXPECT_EQ(out.Stage, 0);
    EXPECT_EQ(out.LastTime, "");
}

// The guild row has no id column: its first value is the zone.
void GuildRow(db::MysqlDbAccess& access, std::string_view table) {
    GHVO in;
    in.lv = 3, in.exp = 40, in.hp = 5, in.magicattack = 6, in.damage = 7, in.taoism = 8;
    in.def = 9, in.magicdef = 10, in.hit = 11, in.skillbuff = 12;
    // The guild is looked up by its zone, so the key is the zone number written as text.
    auto reader = Stored(access, table, in.GetUpdataColsValue(), "par", std::to_string(kZone));
    GHVO out;
    // The old name has to give way to the one a new GHVO brings, which shows that the mapper
    // writes the name as well as the numbers.
    out.name = "旧名";
    ReadDb::ReadGH(*reader, out);
    EXPECT_EQ(out.name, in.name);
    EXPECT_EQ((std::vector<int>{out.lv, out.exp, out.hp, out.magicattack, out.damage, out.taoism, out.def,
                                out.magicdef, out.hit, out.skillbuff}),
              (std::vector<int>{3, 40, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// A new record kind needs a run function and a line here. A function appears more than once where
// tables share a layout, as with the bag, worn and warehouse archives, and hero_skill appears
// twice because two record types use its layout.
const RecordRowCase kCases[] = {
    {"UserBase", "User_Base", UserBaseRow},
    {"Hero", "user_base_hero", HeroRow},
    {"Console", "user_console", ConsoleRow},
    {"SignIn", "usersignininfo", SignInRow},
    {"Achievements", "user_achieve", AchieveRow},
    {"PetStrings", "user_pets", PetStringRow},
    {"BagArchive", "Bag_Base", EquipmentArchiveRow},
    {"WornArchive", "Bag_Equip", EquipmentArchiveRow},
    {"WarehouseArchive", "Bag_House", EquipmentArchiveRow},
    {"ConsumablesArchive", "Bag_Consumables", ConsumablesArchiveRow},
    {"Suits", "bag_suits", SuitRow},
    {"BagSoulRing", "Bag_Animal_Ring", SoulRingRow},
    {"WornSoulRing", "Hero_Animal_Ring", SoulRingRow},
    {"Gem", "user_gem", GemRow},
    {"Wing", "wing", WingRow},
    {"PetUpgrade", "petuplv", PetUpgradeRow},
    {"SkillArchive", "hero_skill", SkillArchiveRow},
    {"TitleInSkillLayout", "hero_skill", TitleInSkillLayoutRow},
    {"TitleArchive", "hero_Title", TitleArchiveRow},
    {"BattleSetting", "Base_BattleSetting", BattleSettingRow},
    {"Sweep", "anto_setting", SweepRow},
    {"HideMap", "HideMapSetting", HideMapRow},
    {"OffLine", "User_OffLineSetting", OffLineRow},
    {"IdleState", "user_HangUp", IdleStateRow},
    {"Handbook", "user_books", HandbookRow},
    {"WildMapStanding", "user_base_risk_values", WildMapStandingRow},
    {"Advertising", "advertising", AdvertisingRow},
    {"BattlePet", "UserPet", BattlePetRow},
    {"SilverStatistics", "silvercoinstatistics", SilverStatisticsRow},
    {"YuanbaoTotals", "sumjournal", YuanbaoTotalsRow},
    {"Exploits", "usermilitaryexploits", ExploitsRow},
    {"ExploitTask", "usermilitaryexploitstask", ExploitTaskRow},
    {"Treasure", "user_extract", TreasureRow},
    {"Market", "onlinestores1", MarketRow},
    {"WelfareTask", "welfareactivitytask", WelfareTaskRow},
    {"ThreeDayGift", "threedayluxurygift", ThreeDayGiftRow},
    {"Guild", "db_gh", GuildRow},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordRowCase. Without it a failure would print the raw bytes of the case instead of its name.
void PrintTo(const RecordRowCase& c, std::ostream* os) { *os << c.name; }

// Gives the record cases a shared connection and a session to build from: the zone, an account
// with kUid and a clock that stands still. The builders read these from global state, so a test
// must not create rows before SetUp has run.
class RecordRowTest : public testing::TestWithParam<RecordRowCase> {
protected:
    static void SetUpTestSuite() { access_ = testsupport::Database().Connect(); }
    static void TearDownTestSuite() { access_.reset(); }

    void SetUp() override {
        // The reset has to come first, as it would otherwise wipe the zone and account set in the
        // next lines.
        Common::SumSave::ResetForTests();
        Common::SumSave::Tap_server = kZone;
        Common::SumSave::UserBase = std::make_shared<UserBaseVO>();
        Common::SumSave::UserBase->uid = kUid;
        engine::DeviceClock::Set(std::make_shared<engine::FixedDeviceClock>(kDeviceNow));
    }

    void TearDown() override {
        // Takes the fixed clock out again, so that later suites in the same process do not run at
        // kDeviceNow.
        engine::DeviceClock::Set(nullptr);
        Common::SumSave::ResetForTests();
    }

    static std::unique_ptr<db::MysqlDbAccess> access_;
};

std::unique_ptr<db::MysqlDbAccess> RecordRowTest::access_;

TEST_P(RecordRowTest, BuilderRowReadsBackThroughMapper) {
    // An ASSERT that fails inside run leaves only that function and not the test body, so code
    // added after the call would still be executed.
    const RecordRowCase& c = GetParam();
    c.run(*access_, c.table);
}

// The case name is used as the suffix of the test name, which lets a single record be selected
// with a filter ending in, for example, /Gem. By default gtest would number the cases, and the
// numbers would shift with every line added.
INSTANTIATE_TEST_SUITE_P(AllRecords, RecordRowTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RecordRowCase>& info) { return info.param.name; });

// The idle samples of a map repeat its number in `id` for every player; each insert is kept.
TEST_F(RecordRowTest, IdleSamplesOfOneMapKeepEveryRow) {
    // Uses the fixture for its connection and session only. In a TEST_F there is no parameter, so
    // GetParam must not be called here.
    Hang_VO first;
    first.id = 5;
    first.number = 300;
    first.boss = 2;
    // A copy, so id and boss are equal and only the number differs. If id were a unique key of the
    // table, the second insert would be refused.
    Hang_VO second = first;
    second.number = 1000;
    access_->DeleteContents("HangUp");
    access_->InsertInto("HangUp", first.SetInstaceString());
    access_->InsertInto("HangUp", second.SetInstaceString());
    auto reader = access_->Select("HangUp", "id", "5");
    std::vector<int> numbers;
    while (reader->Read()) numbers.push_back(reader->GetInt32("number"));
    // Both samples must be there, and in the order of the inserts: 300 first, then 1000.
    EXPECT_EQ(numbers, (std::vector<int>{300, 1000}));
    EXPECT_EQ(reader->FieldCount(), 4);
}

} // namespace
