// Reading and writing record texts: the part rules, version tolerance and the named failures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/model/BaseData.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/FormatError.h"
#include "game/model/RecordText.h"
#include "game/model/SkillVO.h"
#include "game/model/TitleVO.h"
#include "game/model/rank_vo.h"
#include "game/model/hero_bag_vo.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/model/vip_store_vo.h"

namespace {

// No game record has float or boolean properties, but the reader accepts them.
class MixedRecord : public BaseVO {
public:
    std::string label;
    // Tests that leave this alone still see it in the text: a record labelled "r" with rate 3 is
    // written as "r,7,3,False".
    int count = 7;
    float rate = 0;
    bool flag = false;

    // The order of this table is the order of the parts in the text, so moving a line changes the
    // format that the cases below spell out. The array is static because the returned span does
    // not own it.
    static std::span<const RecordProperty> Properties() {
        static const RecordProperty properties[] = {
            model::Property<&MixedRecord::label>("Label"),
            model::Property<&MixedRecord::count>("Count"),
            model::Property<&MixedRecord::rate>("Rate"),
            model::Property<&MixedRecord::flag>("Flag"),
        };
        return properties;
    }
    std::span<const RecordProperty> RecordProperties() const override { return Properties(); }
};

// A record on BaseData instead of BaseVO. Its reader does not let a trailing integer go missing:
// "b" alone fails here, while a SkillVO given a text that ends early keeps its old number.
class StrictRecord : public BaseData {
public:
    std::string name;
    int level = 4;

    std::span<const DataProperty> RecordProperties() const override {
        static const DataProperty properties[] = {
            model::FieldProperty<BaseData, &StrictRecord::name>("Name"),
            model::FieldProperty<BaseData, &StrictRecord::level>("Level"),
        };
        return properties;
    }
};

} // namespace

TEST(RecordText, ConsumableStackIsItsFourValuesJoinedByCommas) {
    Bag_Consumables_VO stack;
    stack.name = "万年雪霜";
    stack.stdMode = "Material";
    stack.number = 15;
    stack.antoUse = 1;
    EXPECT_EQ(stack.GetPropertyValue(), "万年雪霜,Material,15,1");
    EXPECT_EQ(stack.GetPropertyValue(stack), "万年雪霜,Material,15,1");
}

TEST(RecordText, NewEquipmentIsNameQualityOneAndSgBaseValueOne) {
    Bag_Base_VO item;
    item.Name = "新手剑";
    // The two ones are the defaults of quality, right after the name, and of sgBaseValue, third
    // from the end.
    EXPECT_EQ(item.GetPropertyValue(), "新手剑,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0");
}

TEST(RecordText, EquipmentWithNameAndSixteenIntegersKeepsTheOthersAtDefaults) {
    Bag_Base_VO item;
    // The integers fill the table from the front: 3 goes to quality, 9 to reserved, 19 to sc2 and
    // the sixteenth, 8, to strengthenLv. The properties from lucky on get no part, so sgBaseValue
    // stays 1 and the others stay 0.
    item.SetPropertyValue("裁决之杖,3,2,1,9,10,11,12,13,14,15,16,17,18,19,5,8");
    EXPECT_EQ(item.Name, "裁决之杖");
    EXPECT_EQ(item.quality, 3);
    EXPECT_EQ(item.Anicount, 2);
    EXPECT_EQ(item.source, 1);
    EXPECT_EQ(item.reserved, 9);
    EXPECT_EQ(item.ac, 10);
    EXPECT_EQ(item.sc2, 19);
    EXPECT_EQ(item.overLap, 5);
    EXPECT_EQ(item.strengthenLv, 8);
    EXPECT_EQ(item.lucky, 0);
    EXPECT_EQ(item.addHealth, 0);
    EXPECT_EQ(item.sgBaseValue, 1);
    EXPECT_EQ(item.lzBaseValue, 0);
    EXPECT_EQ(item.ypBaseValue, 0);
}

// A piece reads its record text in one pass of its own; it must give what the reader of its
// property table gives: the same values, the same kept values, the same failure and message.
TEST(RecordText, EquipmentReadsAsItsPropertyTableReads) {
    // A name and 28 integers, one part for each property, so the longer text below it really does
    // run past the table.
    const std::string all = "裁决之杖,7,2,1,9,10,11,12,13,14,15,16,17,18,19,5,8,3,4,5,6,7,8,9,10,11,12,13,14";
    const std::vector<std::string> texts = {
        all,
        all + ",99,extra",                            // parts past the table are ignored
        "裁决之杖,3,2,1",                              // missing integers keep their values
        "裁决之杖",                                    // the name alone
        "",                                            // one empty part: the empty name
        ",,,",                                         // empty integer parts fail
        "名,3,,4",
        "名,-3,+4, 5 ,\t6,0009000",                   // signs, blanks and leading zeros
        "名,999999999,1000000000,2147483647,-2147483648",
        "名,2147483648",                               // past the limit
        "名,12345678901234567890",
        "名,12a,3",                                    // not a number
        "名,1.5",
        "名,3,4,",                                     // a trailing comma is one empty part
        "名字,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28",
    };
    for (const std::string& text : texts) {
        Bag_Base_VO fast;
        Bag_Base_VO table;
        // Both pieces start from the same values, which are not the defaults, so that keeping a
        // value can be told from resetting it. After "裁决之杖,3,2,1" both must still hold 41 and 42.
        for (Bag_Base_VO* item : {&fast, &table}) {
            item->Name = "old";
            item->lucky = 41;
            item->ypBaseValue = 42;
        }
        // Stands for a read that did not throw. If one reader fails and the other does not, the
        // comparison below sees "none" against a message.
        std::string fastError = "none";
        std::string tableError = "none";
        try {
            fast.SetPropertyValue(text);
        } catch (const model::FormatError& e) {
            fastError = e.what();
        }
        try {
            model::ReadRecordText<BaseVO>(Bag_Base_VO::Properties(), table, text, true);
        } catch (const model::FormatError& e) {
            tableError = e.what();
        }
        EXPECT_EQ(fastError, tableError) << text;
        // Compared after failed reads too, because a failure leaves the record partly changed. For
        // "名,12a,3" both must have taken the new name and stopped at the same integer.
        EXPECT_EQ(fast.GetPropertyValue(), table.GetPropertyValue()) << text;
    }
}

TEST(RecordText, MissingIntegersKeepTheValuesTheRecordAlreadyHas) {
    SkillVO skill;
    skill.exp = 40;
    skill.maxUpgradeLv = 9;
    // Two parts reach magName and exp. There is no third part for maxUpgradeLv, so its 9 stays.
    skill.SetPropertyValue("火球,5");
    EXPECT_EQ(skill.magName, "火球");
    EXPECT_EQ(skill.exp, 5);
    EXPECT_EQ(skill.maxUpgradeLv, 9);
}

TEST(RecordText, ExtraPartsAreIgnored) {
    Bag_Consumables_VO stack;
    // The first four parts fill the four properties. The empty part further on would fail as an
    // integer, but no property is left to parse it.
    stack.SetPropertyValue("金创药,Consume,3,0,extra,,99");
    EXPECT_EQ(stack.name, "金创药");
    EXPECT_EQ(stack.stdMode, "Consume");
    EXPECT_EQ(stack.number, 3);
    EXPECT_EQ(stack.antoUse, 0);
}

TEST(RecordText, EmptyPartsAreKeptAsEmptyTexts) {
    TitleVO title;
    title.stdmode = "old";
    title.magName = "old";
    // One comma separates two empty parts. An empty part is a valid text value and replaces "old",
    // unlike a missing part, which makes a text property fail.
    title.SetPropertyValue(",");
    EXPECT_EQ(title.stdmode, "");
    EXPECT_EQ(title.magName, "");
}

// An empty part and a missing part are different things. The empty text supplies one empty part to
// the first property and leaves the properties after it without a part.
TEST(RecordText, EmptyTextIsOneEmptyPart) {
    TitleVO title;
    EXPECT_THROW(title.SetPropertyValue(""), model::FormatError) << "the second text property has no part";

    user_map_setting_state_vo map;
    EXPECT_THROW(map.SetPropertyValue(""), model::FormatError) << "a first integer property fails to parse";

    Bag_Base_VO item;
    item.Name = "x";
    // The name takes the empty part, and the integers after it have no part at all, so they keep
    // their defaults instead of failing.
    item.SetPropertyValue("");
    EXPECT_EQ(item.Name, "");
    EXPECT_EQ(item.quality, 1);
}

TEST(RecordText, NegativeIntegersRoundTrip) {
    Bag_Consumables_VO stack;
    stack.name = "魔法药";
    stack.stdMode = "Consume";
    // Written as a subtraction because 2147483648 does not fit in an int, so the limit cannot be
    // spelled as a negated int literal.
    stack.number = -2147483647 - 1;
    stack.antoUse = -1;
    const std::string text = stack.GetPropertyValue();
    EXPECT_EQ(text, "魔法药,Consume,-2147483648,-1");
    Bag_Consumables_VO back;
    back.SetPropertyValue(text);
    EXPECT_EQ(back.number, stack.number);
    EXPECT_EQ(back.antoUse, -1);
}

TEST(RecordText, IntegersAcceptSignAndSurroundingBlanks) {
    base_rank_vo entry;
    // Blanks and tabs around a number are skipped and a leading plus is allowed. Leading zeros do
    // not switch to octal: "0009000" reads as 9000.
    entry.SetPropertyValue("u, +2 ,n,\t-45 ,0009000");
    EXPECT_EQ(entry.rank_type, 2);
    EXPECT_EQ(entry.Ranking_lv, -45);
    EXPECT_EQ(entry.Ranking_value, 9000);
}

TEST(RecordText, BadIntegerPartsFailAndEarlierPropertiesKeepTheirNewValues) {
    // Covers the empty and blank part, a sign without digits, fractions, exponents, hexadecimal,
    // trailing or inner characters, and the first values outside the int range on either side.
    const std::vector<std::string> bad = {"",    " ",   "+",   "-",    "1.5", "1e3",        "0x10",
                                          "12a", "1 2", "--1", "2147483648", "-2147483649", "99999999999"};
    for (const std::string& part : bad) {
        Bag_Consumables_VO stack;
        stack.number = 77;
        // Parts are assigned from left to right with no rollback. The bad part is the third, so
        // the first two properties are already changed when the error is thrown, and number still
        // holds its 77.
        EXPECT_THROW(stack.SetPropertyValue("名,Kind," + part + ",1"), model::FormatError) << '"' << part << '"';
        EXPECT_EQ(stack.name, "名") << "assigned before the failing part";
        EXPECT_EQ(stack.stdMode, "Kind");
        EXPECT_EQ(stack.number, 77);
        EXPECT_EQ(stack.antoUse, 1) << "not reached";
    }
}

TEST(RecordText, IntegerLimitsRead) {
    Bag_Consumables_VO stack;
    // Both limits are inclusive; the values one step beyond them are among the failing parts of
    // the previous test.
    stack.SetPropertyValue("a,b,2147483647,-2147483648");
    EXPECT_EQ(stack.number, 2147483647);
    EXPECT_EQ(stack.antoUse, -2147483647 - 1);
}

TEST(RecordText, ErrorMessageNamesThePropertyAndThePart) {
    Bag_Consumables_VO stack;
    try {
        // The third part belongs to the property named "Number". The checks look for the two words
        // inside the message, so the rest of its wording is free to change.
        stack.SetPropertyValue("a,b,lots");
        FAIL() << "no error";
    } catch (const model::FormatError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Number"), std::string::npos) << message;
        EXPECT_NE(message.find("lots"), std::string::npos) << message;
    }
}

TEST(RecordText, TextPropertyWithoutPartFails) {
    Bag_Consumables_VO stack;
    stack.stdMode = "kept";
    // The single part goes to name before stdMode is found to have none. A missing text is an
    // error, whereas missing integers keep their values.
    EXPECT_THROW(stack.SetPropertyValue("only-name"), model::FormatError);
    EXPECT_EQ(stack.name, "only-name");
    EXPECT_EQ(stack.stdMode, "kept");
}

TEST(RecordText, FloatAndBooleanProperties) {
    struct Case {
        std::string text;
        float rate;
        bool flag;
    };
    // The words for booleans match in any letter case, and blanks around a float or boolean are
    // skipped. A float may lack digits on one side of the point, and 1e-60, too small for a float,
    // reads as zero instead of failing.
    const std::vector<Case> cases = {
        {"a,1,2.5,True", 2.5f, true},      {"a,1,-0.125,false", -0.125f, false}, {"a,1, 3 ,TRUE", 3.0f, true},
        {"a,1,1e3,fAlSe", 1000.0f, false}, {"a,1,.5, true ", 0.5f, true},        {"a,1,7.,False", 7.0f, false},
        {"a,1,1e-60,True", 0.0f, true},
    };
    for (const Case& c : cases) {
        MixedRecord record;
        record.SetPropertyValue(c.text);
        EXPECT_EQ(record.rate, c.rate) << c.text;
        EXPECT_EQ(record.flag, c.flag) << c.text;
    }
    // A number too large for a float becomes infinity without an error, although the word "inf"
    // itself is refused in the next test.
    MixedRecord huge;
    huge.SetPropertyValue("a,1,1e60,True");
    EXPECT_TRUE(std::isinf(huge.rate));
    MixedRecord nan;
    nan.SetPropertyValue("a,1,NaN,True");
    // NaN is unequal to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(nan.rate));
}

TEST(RecordText, FloatAndBooleanPropertiesFailWithoutPartOrOnBadText) {
    // Unlike integers, a float or boolean without a part fails: "a,1" has none for Rate and
    // "a,1,2" none for Flag. Words such as "yes" and the digit 1 are not booleans, and hexadecimal
    // floats are refused.
    const std::vector<std::string> bad = {"a,1",       "a,1,",       "a,1,x,True", "a,1,1.2.3,True", "a,1,1e,True",
                                          "a,1,2,",    "a,1,2,yes",  "a,1,2,1",    "a,1,2",          "a,1,0x1p3,True",
                                          "a,1,inf,True"};
    for (const std::string& text : bad) {
        MixedRecord record;
        EXPECT_THROW(record.SetPropertyValue(text), model::FormatError) << text;
    }
}

TEST(RecordText, FloatAndBooleanValuesRoundTrip) {
    // The set includes the largest finite float, a small value and 0.1, which has no exact binary
    // form. The exact comparison holds only if the writer puts out enough digits to restore the
    // same float.
    for (float value : {0.0f, -0.0f, 4.4f, 1234567.5f, 1e-7f, 3.4028235e38f, -16777217.0f, 0.1f}) {
        MixedRecord record;
        record.label = "r";
        record.rate = value;
        record.flag = true;
        MixedRecord back;
        back.SetPropertyValue(record.GetPropertyValue());
        EXPECT_EQ(back.rate, value) << record.GetPropertyValue();
        EXPECT_TRUE(back.flag);
    }
    MixedRecord record;
    record.label = "r";
    record.rate = 3.0f;
    // A whole float is written without a decimal point, and booleans are written with a capital
    // letter.
    EXPECT_EQ(record.GetPropertyValue(), "r,7,3,False");
}

TEST(RecordText, ReadingChangesNothingButTheProperties) {
    Bag_Base_VO item;
    item.HeroUid = "hero";
    item.show_name = "shown";
    item.Price = 400;
    item.about = false;
    item.instance = false;
    item.base_value = "list";
    // None of the fields set above belongs to the property table, so a read must leave them as
    // they are.
    item.SetPropertyValue("x,2");
    EXPECT_EQ(item.HeroUid, "hero");
    EXPECT_EQ(item.show_name, "shown");
    EXPECT_EQ(item.Price, 400);
    EXPECT_FALSE(item.about);
    EXPECT_FALSE(item.instance);
    EXPECT_EQ(item.base_value, "list");
}

TEST(RecordText, RecordWithoutPropertiesHasTheEmptyText) {
    BaseVO plain;
    EXPECT_EQ(plain.GetPropertyValue(), "");
    // Nothing is asserted on this line because not throwing is the expected result: with an empty
    // table, all three parts are extra ones.
    plain.SetPropertyValue("anything,at,all");
}

TEST(RecordText, WritingAnotherClassThroughThisClassesPropertiesIsRefused) {
    SkillVO skill;
    Bag_Consumables_VO stack;
    // The values are taken from the argument but through the property table of the object called,
    // so the argument must be of that class. The refusal is an invalid_argument, not a
    // FormatError, since no text is at fault.
    EXPECT_THROW(skill.GetPropertyValue(stack), std::invalid_argument);
}

TEST(RecordText, AssignOncePropertiesFillOnlyEmptyValuesOfAnInstance) {
    hero_bag_vo bag;
    bag.ac2 = 9;
    // A part is stored only where the value is still zero. The second part, 2, meets the 9 already
    // in ac2 and is dropped without an error, and the written text shows 9 in its place.
    bag.SetPropertyValue("1,2,3,4,5,6,7,8");
    EXPECT_EQ(bag.ac, 1);
    EXPECT_EQ(bag.ac2, 9) << "already set";
    EXPECT_EQ(bag.mc2, 8);
    EXPECT_EQ(bag.GetPropertyValue(), "1,9,3,4,5,6,7,8");

    hero_bag_vo closed;
    // With instance off the parts are dropped as well: the read succeeds, but all eight values
    // remain zero.
    closed.instance = false;
    closed.SetPropertyValue("1,2,3,4,5,6,7,8");
    EXPECT_EQ(closed.GetPropertyValue(), "0,0,0,0,0,0,0,0");

    hero_bag_vo appraised;
    appraised.appraisal(0, 12, 0);
    EXPECT_EQ(appraised.ac, 12);
    // The first call set ac to 12, and a later call with other arguments must not replace it.
    appraised.appraisal(3, 40, 0);
    EXPECT_EQ(appraised.ac, 12);
}

TEST(RecordText, StrictReaderNeedsEveryPart) {
    StrictRecord record;
    record.SetPropertyValue("a,5");
    EXPECT_EQ(record.name, "a");
    EXPECT_EQ(record.level, 5);
    EXPECT_EQ(record.GetPropertyValue(), "a,5");
    // The name is assigned before the missing level is noticed. The level then still holds the 5
    // of the earlier read, not its default of 4.
    EXPECT_THROW(record.SetPropertyValue("b"), model::FormatError);
    EXPECT_EQ(record.name, "b");
    EXPECT_EQ(record.level, 5);
}

TEST(RecordText, VipOfferKeepsStdModeThree) {
    vip_store_vo offer;
    offer.store_name = "金币*100";
    offer.store_price = 20;
    offer.store_unit = 1;
    offer.store_maxnumber = 5;
    offer.store_type = 2;
    // Not one of the five written values, so the 4 is absent from the text and the record read
    // back keeps 0. StdMode is not written either; its 3 is what a new record starts with.
    offer.index = 4;
    EXPECT_EQ(offer.GetPropertyValue(), "金币*100,20,1,5,2");
    vip_store_vo back;
    back.SetPropertyValue(offer.GetPropertyValue());
    EXPECT_EQ(back.store_name, "金币*100");
    EXPECT_EQ(back.store_type, 2);
    EXPECT_EQ(back.index, 0);
    EXPECT_EQ(back.StdMode, 3);
}
