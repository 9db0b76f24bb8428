// Every record class with a record text: its property list as declared, and write-then-read
// giving back every property value.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/GHVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/Records.h"
#include "game/model/SkillVO.h"
#include "game/model/TitleVO.h"
#include "game/model/hero_bag_vo.h"
#include "game/model/rank_vo.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/model/vip_store_vo.h"
#include "RecordTestSupport.h"

namespace {

// Describes what is expected of one record class, apart from the class's own property list, so
// that the tests compare two independent statements of it.
struct RecordKind {
    std::string name;
    // Gives a new record on each call, so values filled in for one round do not leak into the
    // next.
    std::function<std::unique_ptr<BaseVO>()> make;
    std::vector<std::string> propertyNames;  // in the order the record stores them
    // Letter i describes propertyNames[i], so both must have the same length; Fill and the type
    // check index this string without testing its bounds.
    std::string integerParts;                // "T" text, "I" integer, in order
};

// The order of names is the order of the parts in the record text, so moving a name means that
// stored texts would be read into other fields. A property added to a class needs a name and a
// letter here: "TIIIIT" for SkillVO marks MagName and HeroUid as text and the four between them as
// integers.
std::vector<RecordKind> Kinds() {
    return {
        {"Bag_Base_VO", [] { return std::make_unique<Bag_Base_VO>(); },
         {"name",          "Quality",   "anicount", "Source",        "Reserved",       "Ac",
          "Ac2",           "Mac",       "Mac2",     "Dc",            "Dc2",            "Mc",
          "Mc2",           "Sc",        "Sc2",      "OverLap",       "StrengthenLv",   "Lucky",
          "SuitType",      "SuitValue", "Suitequiptype", "BaoJi",   "AddAttack",      "AttackReduction",
          "MagicReduction", "AddHealth", "SGBaseValue", "LZBaseValue", "YPBaseValue"},
         "TIIIIIIIIIIIIIIIIIIIIIIIIIIII"},
        {"Bag_Consumables_VO", [] { return std::make_unique<Bag_Consumables_VO>(); },
         {"Name", "StdMode", "Number", "AntoUse"}, "TTII"},
        {"SkillVO", [] { return std::make_unique<SkillVO>(); },
         {"MagName", "Exp", "ExpLv", "isSelet", "MaxUpgradeLv", "HeroUid"}, "TIIIIT"},
        {"TitleVO", [] { return std::make_unique<TitleVO>(); }, {"StdMode", "MagName"}, "TT"},
        {"base_rank_vo", [] { return std::make_unique<base_rank_vo>(); },
         {"uid", "type", "name", "lv", "value"}, "TITII"},
        {"user_map_setting_state_vo", [] { return std::make_unique<user_map_setting_state_vo>(); },
         {"Index", "Map_time", "ValueS"}, "ITT"},
        {"vip_store_vo", [] { return std::make_unique<vip_store_vo>(); },
         {"name", "Store_price", "Store_unit", "Store_maxnumber", "Store_type"}, "TIIII"},
        {"GHVO", [] { return std::make_unique<GHVO>(); },
         {"Name", "Lv", "Exp", "Hp", "MagicAttack", "Damage", "Taoism", "Def", "MagicDef", "Hit", "SkillBuff"},
         "TIIIIIIIIII"},
        {"OpenBoolVO", [] { return std::make_unique<OpenBoolVO>(); },
         {"GH", "MRT", "CJ", "RW", "FSSG", "SZHC", "SRSX", "ERQU", "XSCH", "ZBHC", "MIAN", "SHUANG", "CW", "CES"},
         "IIIIIIIIIIIIII"},
        {"hero_bag_vo", [] { return std::make_unique<hero_bag_vo>(); },
         {"Ac", "Ac2", "Mac", "Mac2", "Dc", "Dc2", "Mc", "Mc2"}, "IIIIIIII"},
    };
}

// Texts a record text can carry: anything but "," and ";".
const std::vector<std::string> kTexts = {"屠龙", "2023-05-06 07:08:09", "a b", "x|y&z", "", "Quorvane公会3区"};
// Includes both ends of the 32-bit range. The smallest is written as a subtraction because
// 2147483648 does not fit an int before the minus sign applies.
const std::vector<int> kInts = {0, -1, 2147483647, -2147483647 - 1, 45, 9000, 1};

// Gives property i the value at (seed + i) modulo the list size, so neighbours differ and a
// swapped pair is noticed. With seed 2, a text at property 0 gets "a b" and an integer at property
// 1 gets -2147483648.
void Fill(const RecordKind& kind, BaseVO& record, std::size_t seed) {
    const auto properties = record.RecordProperties();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (kind.integerParts[i] == 'T') {
            properties[i].set(record, kTexts[(seed + i) % kTexts.size()]);
        } else {
            properties[i].set(record, kInts[(seed + i) % kInts.size()]);
        }
    }
}

} // namespace

// Adds nothing of its own; it gives these tests a separate suite name on top of the RecordTest
// setup.
class RecordRoundTrip : public RecordTest {};

TEST_F(RecordRoundTrip, PropertyListsAreDeclaredInOrderWithTheirKinds) {
    for (const RecordKind& kind : Kinds()) {
        const auto record = kind.make();
        const auto properties = record->RecordProperties();
        // Protects the indexing below. A mismatch ends the whole test, so kinds listed later are
        // not checked until it is resolved.
        ASSERT_EQ(properties.size(), kind.propertyNames.size()) << kind.name;
        for (std::size_t i = 0; i < properties.size(); ++i) {
            EXPECT_EQ(properties[i].name, kind.propertyNames[i]) << kind.name << " #" << i;
            EXPECT_EQ(properties[i].type,
                      kind.integerParts[i] == 'T' ? model::PropertyType::Text : model::PropertyType::Int32)
                << kind.name << " " << kind.propertyNames[i];
        }
    }
}

TEST_F(RecordRoundTrip, WriteThenReadGivesBackEveryProperty) {
    for (const RecordKind& kind : Kinds()) {
        // Seven seeds match the seven integers, so each integer property meets each of them; the
        // six texts are covered as well.
        for (std::size_t seed = 0; seed < 7; ++seed) {
            const auto original = kind.make();
            Fill(kind, *original, seed);
            const std::string text = original->GetPropertyValue();
            // A skill without a hero of its own is written in the five parts of the older rows.
            const auto* skill = dynamic_cast<const SkillVO*>(original.get());
            // HeroUid is property 5 of a skill, so it gets text (seed + 5) % 6. That is the empty
            // text at index 4 when seed is 5, and then five parts are expected instead of six.
            const std::size_t parts = kind.propertyNames.size() - (skill && skill->HeroUid.empty() ? 1 : 0);
            // One comma fewer than parts. This holds because none of the sample texts contains a
            // comma; adding one that does would break the count and the reading back.
            EXPECT_EQ(std::count(text.begin(), text.end(), ','), static_cast<std::ptrdiff_t>(parts - 1))
                << kind.name << ": " << text;

            const auto back = kind.make();
            // Reads into a fresh record, so a property the text fails to deliver shows its default
            // instead of the original value.
            back->SetPropertyValue(text);
            const auto properties = original->RecordProperties();
            for (const auto& property : properties) {
                // The accessors take the record as an argument, so the list obtained from the
                // original can read both records.
                EXPECT_EQ(property.get(*back), property.get(*original)) << kind.name << "." << property.name;
            }
            // Writing again must give the same text, so loading and saving a record without
            // changes leaves its stored form alone.
            EXPECT_EQ(back->GetPropertyValue(), text) << kind.name;
        }
    }
}

TEST_F(RecordRoundTrip, PropertiesReadAndWriteTheirFields) {
    base_rank_vo entry;
    entry.Uid = "U";
    entry.rank_type = 2;
    entry.rank_name = "N";
    entry.Ranking_lv = 45;
    entry.Ranking_value = 9000;
    // This field and ranking_index are not in the property list, so they are missing from the text
    // and stay 0 in the record read back.
    entry.ranking_server = 3;
    entry.ranking_index = 8;
    EXPECT_EQ(entry.GetPropertyValue(), "U,2,N,45,9000");
    base_rank_vo back;
    back.SetPropertyValue("U,2,N,45,9000");
    EXPECT_EQ(back.Uid, "U");
    EXPECT_EQ(back.rank_type, 2);
    EXPECT_EQ(back.rank_name, "N");
    EXPECT_EQ(back.Ranking_lv, 45);
    EXPECT_EQ(back.Ranking_value, 9000);
    EXPECT_EQ(back.ranking_server, 0);
    EXPECT_EQ(back.ranking_index, 0);

    SkillVO skill;
    skill.magName = "雷电术";
    // No HeroUid is set, so the text has five parts; the last is the default maxUpgradeLv of 3.
    EXPECT_EQ(skill.GetPropertyValue(), "雷电术,0,0,0,3");
    // The five-part form must also be readable, filling the fields from left to right.
    skill.SetPropertyValue("雷电术,120,2,1,4");
    EXPECT_EQ(skill.exp, 120);
    EXPECT_EQ(skill.expLv, 2);
    EXPECT_EQ(skill.isselet, 1);
    EXPECT_EQ(skill.maxUpgradeLv, 4);

    TitleVO title;
    title.stdmode = "20";
    title.magName = "神豪限时";
    EXPECT_EQ(title.GetPropertyValue(), "20,神豪限时");

    user_map_setting_state_vo map;
    map.index = 5;
    map.map_time = "2023-05-06 06:08:09";
    map.basevalue = "半兽人 3&骷髅 0";
    const std::string text = map.GetPropertyValue();
    EXPECT_EQ(text, "5,2023-05-06 06:08:09,半兽人 3&骷髅 0");
    // Spaces and the ampersand inside basevalue are ordinary characters to the record text; the
    // two commas separate its three parts.
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 2);

    OpenBoolVO switches;
    // Fourteen parts in property order: the 2 is third and reaches cj, and the ones at places
    // twelve and thirteen reach shuang and cw. The fields are integers, so 2 survives as 2.
    switches.SetPropertyValue("1,0,2,0,0,0,0,0,0,0,0,1,1,0");
    EXPECT_EQ(switches.gh, 1);
    EXPECT_EQ(switches.cj, 2);
    EXPECT_EQ(switches.shuang, 1);
    EXPECT_EQ(switches.cw, 1);
    EXPECT_EQ(switches.ces, 0);
}

TEST_F(RecordRoundTrip, RecordsWithoutPropertiesHaveTheEmptyText) {
    // Shared pointers, because an initializer list copies its elements and unique pointers cannot
    // be copied.
    const std::vector<std::shared_ptr<BaseVO>> plain = {
        std::make_shared<UserBaseVO>(), std::make_shared<HeroVO>(),       std::make_shared<crtMaxHeroVO>(),
        std::make_shared<Animal_Ring_VO>(), std::make_shared<user_pet_vo>(), std::make_shared<Reference>(),
        std::make_shared<User_Achieve_VO>(), std::make_shared<mysdVO>(),   std::make_shared<rank_vo>(),
    };
    // A record without properties gives an empty text and does not throw, so the call is allowed
    // on these records as well.
    for (const auto& record : plain) EXPECT_EQ(record->GetPropertyValue(), "");
}
