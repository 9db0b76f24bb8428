// The game state: initial values, built-in tables and the reset.
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include "engine/DeviceClock.h"
#include "game/model/Records.h"
#include "game/model/SumSave.h"

using Common::SumSave;

// Checks the game state that SumSave keeps in static fields: starting values, built-in tables, the
// reset, and the two helpers that derive an account's key and uid. Since those fields outlive a
// test, each test starts and ends with a reset. SetUp installs the fixed clock first, because the
// reset fills nowTime from the device clock and the tests expect exactly 2024-02-29 23:59:58
// there.
class SumSaveTest : public testing::Test {
protected:
    void SetUp() override {
        engine::DeviceClock::Set(std::make_shared<engine::FixedDeviceClock>(engine::DateTime{2024, 2, 29, 23, 59, 58}));
        SumSave::ResetForTests();
    }
    void TearDown() override {
        // The fixed clock is taken out before the reset, since the reset reads the clock for
        // nowTime.
        engine::DeviceClock::Set(nullptr);
        SumSave::ResetForTests();
    }
};

TEST_F(SumSaveTest, FreshStateHasTheInitialValues) {
    EXPECT_EQ(SumSave::LoadScene, 1);
    // Exact comparison of floats is fine here, because small whole numbers such as 5 and 2 have an
    // exact float form.
    EXPECT_EQ(SumSave::WaitTime, 5.0f);
    EXPECT_EQ(SumSave::arrowCd, 2.0f);
    EXPECT_EQ(SumSave::baseMapNumber, 50);
    EXPECT_EQ(SumSave::MaxAnimals, 120);
    EXPECT_EQ(SumSave::OnlyConsumeNumber, 50);
    EXPECT_EQ(SumSave::Tap_server, 1);
    EXPECT_TRUE(SumSave::IsOpenAutoMap2);
    EXPECT_FALSE(SumSave::IsOpenAutoMap);
    EXPECT_EQ(SumSave::StoreType, Store_Type::Consume);
    EXPECT_EQ(SumSave::Cheating, 0);
    EXPECT_EQ(SumSave::WorldBossDamage, 0);
    EXPECT_EQ(SumSave::totalPower, 0.0f);

    // Before the server time is read the device clock stands in.
    EXPECT_FALSE(SumSave::OpenDateTime);
    EXPECT_FALSE(SumSave::OpenGame);
    EXPECT_EQ(SumSave::nowTime, (engine::DateTime{2024, 2, 29, 23, 59, 58}));

    EXPECT_EQ(SumSave::GHUserCheck, (std::vector<int>{500, 1, 10, 10, 10, 10, 20}));
    // The lengths count as much as the zeros: the sign-in tests expect these lists stored as nine
    // and five comma-separated numbers.
    EXPECT_EQ(SumSave::SDSettingList, std::vector<int>(9, 0));
    EXPECT_EQ(SumSave::MapSettingList, std::vector<int>(5, 0));

    // An ASSERT ends the test here if the pointer is null, so the next line cannot dereference it
    // and take down the whole test run.
    ASSERT_TRUE(SumSave::BattleState);
    EXPECT_EQ(SumSave::BattleState->exp, 0);
    ASSERT_TRUE(SumSave::Reference);
    EXPECT_EQ(SumSave::Reference->Damage, 10);

    // Records and "none" lists start empty; the lists that start as empty lists exist.
    EXPECT_FALSE(SumSave::UserBase);
    EXPECT_FALSE(SumSave::OpenBoolData);
    EXPECT_FALSE(SumSave::crtTask);
    EXPECT_FALSE(SumSave::CrtAllBag.has_value());
    EXPECT_FALSE(SumSave::AllHeroSkills.has_value());
    EXPECT_FALSE(SumSave::txdyDic.has_value());
    EXPECT_TRUE(SumSave::CrtAllEquip.empty());
    EXPECT_TRUE(SumSave::UserConsumables.empty());
    EXPECT_TRUE(SumSave::AllDropBags.empty());
    EXPECT_TRUE(SumSave::FourDic.empty());
    EXPECT_EQ(SumSave::WelfareActivityTaskControl, nullptr);
    EXPECT_EQ(SumSave::GreenhandGuideControl, nullptr);
}

TEST_F(SumSaveTest, BuiltInTables) {
    // The index is the gem's current level, so ten entries cover levels 0 to 9 and a gem at level
    // 10 has no entry to look up.
    EXPECT_EQ(SumSave::GemUpLvNeed.size(), 10u);
    EXPECT_EQ(SumSave::GemUpLvNeed[0], 5);
    EXPECT_EQ(SumSave::GemUpLvNeed[3], 125);
    EXPECT_EQ(SumSave::GemUpLvNeed[9], 23000) << "level 9 is the last that can rise";
    EXPECT_EQ(SumSave::BaseMilitaryExtract, (std::array<int, 7>{0, 5, 30, 100, 500, 1000, 5000}));
    // For the sum checked below, the first three entries give 0 + 423 + 764 = 1187. Times 95 that
    // is 112765, and integer division by 100 leaves 1127. The multiplication has to come first,
    // since 95 / 100 alone is 0 in integers.
    EXPECT_EQ(SumSave::ZodiacMaxAge,
              (std::array<int, 11>{0, 423, 764, 1760, 5000, 12000, 20000, 50000, 99999, 999999, 999999}));
    // Age needed for level 3: 95 per cent of the first three entries, truncated.
    EXPECT_EQ(std::accumulate(SumSave::ZodiacMaxAge.begin(), SumSave::ZodiacMaxAge.begin() + 3, 0) * 95 / 100, 1127);

    // PetName, needs and effects are read with the same index, so their 16 entries must keep one
    // order. Index 9 needs 20 points a step: 45 / 20 is 2 whole steps, and the 5 points left over
    // add nothing.
    ASSERT_EQ(SumSave::PetName.size(), 16u);
    EXPECT_EQ(SumSave::PetName[0], "生命");
    EXPECT_EQ(SumSave::PetName[9], "暴击率");
    EXPECT_EQ(SumSave::PetName[15], "魔法回复");
    EXPECT_EQ(SumSave::needs, (std::array<int, 16>{1, 1, 1, 1, 1, 1, 1, 1, 1, 20, 2, 5, 15, 15, 2, 2}));
    EXPECT_EQ(SumSave::effects, (std::array<int, 16>{100, 50, 1, 1, 1, 1, 3, 2, 2, 1, 2, 1, 1, 1, 2, 2}));
    // 45 points of critical rate make two steps of one.
    EXPECT_EQ(45 / SumSave::needs[9] * SumSave::effects[9], 2);

    ASSERT_EQ(SumSave::ZodiacSkillList.size(), 29u);
    EXPECT_EQ(SumSave::ZodiacSkillList[0], "火球");
    EXPECT_EQ(SumSave::ZodiacSkillList[13], "骷髅召唤秘笈");
    EXPECT_EQ(SumSave::ZodiacSkillList[28], "月灵召唤秘笈");
}

TEST_F(SumSaveTest, ResetRestoresEveryChangedField) {
    SumSave::LoadScene = 77;
    SumSave::WaitTime = 2;
    SumSave::Tap_server = 9;
    SumSave::IsOpenAutoMap2 = false;
    // One list is changed in place and the next one grows by an entry, so the reset has to restore
    // both contents and length.
    SumSave::GHUserCheck[0] = 1;
    SumSave::MapSettingList.push_back(3);
    SumSave::UserBase = std::make_shared<UserBaseVO>();
    SumSave::CrtAllBag.emplace().push_back(std::make_shared<Bag_Base_VO>());
    SumSave::UserConsumables.push_back(std::make_shared<Bag_Consumables_VO>());
    SumSave::Reference->Damage = 99;
    // Holding this copy keeps the old object alive, so the new one cannot get the same address and
    // the pointer comparison after the reset means what it says.
    const auto oldReference = SumSave::Reference;
    SumSave::StoreType = Store_Type::Material;
    SumSave::nowTime = engine::DateTime{2030, 1, 1, 0, 0, 0};
    SumSave::OpenDateTime = true;

    SumSave::ResetForTests();

    EXPECT_EQ(SumSave::LoadScene, 1);
    EXPECT_EQ(SumSave::WaitTime, 5.0f);
    EXPECT_EQ(SumSave::Tap_server, 1);
    EXPECT_TRUE(SumSave::IsOpenAutoMap2);
    EXPECT_EQ(SumSave::GHUserCheck, (std::vector<int>{500, 1, 10, 10, 10, 10, 20}));
    EXPECT_EQ(SumSave::MapSettingList.size(), 5u);
    EXPECT_FALSE(SumSave::UserBase);
    EXPECT_FALSE(SumSave::CrtAllBag.has_value());
    EXPECT_TRUE(SumSave::UserConsumables.empty());
    EXPECT_EQ(SumSave::Reference->Damage, 10);
    EXPECT_NE(SumSave::Reference, oldReference) << "a new bundle";
    EXPECT_EQ(SumSave::StoreType, Store_Type::Consume);
    EXPECT_FALSE(SumSave::OpenDateTime);
    EXPECT_EQ(SumSave::nowTime, (engine::DateTime{2024, 2, 29, 23, 59, 58}));
}

TEST_F(SumSaveTest, SpecialGoodsInfoHasOneFieldUnderBothNames) {
    // A real object is stored because two separate fields would also compare equal if both were
    // null.
    SumSave::SpecialGoods_InfoVO_ = std::make_shared<SpecialGoods_InfoVO>();
    EXPECT_EQ(SumSave::SpecialGoods_InfoVO, SumSave::SpecialGoods_InfoVO_);
    SumSave::ResetForTests();
    EXPECT_FALSE(SumSave::SpecialGoods_InfoVO);
}

TEST_F(SumSaveTest, AccountKeyIsFixedPositionsOfTheTapId) {
    SumSave::Tapid = "64a1b2c3d4e5f60718293a4b";
    const std::string key = SumSave::GetAccountKey();
    EXPECT_EQ(key.size(), 5u);
    EXPECT_EQ(key, SumSave::GetAccountKey());
    SumSave::Tapid = "64a1b2c3d4e5f60718293a4c";
    EXPECT_EQ(key, SumSave::GetAccountKey()) << "only the fixed positions count";
    // Eight characters are enough for a key. Only the first one differs from the start of the long
    // id, so the key depends on that position.
    SumSave::Tapid = "74a1b2c3";
    EXPECT_NE(key, SumSave::GetAccountKey());
    // Five characters are too few for the fixed positions, and the call throws instead of
    // returning a shorter key.
    SumSave::Tapid = "short";
    EXPECT_THROW(SumSave::GetAccountKey(), std::invalid_argument);
}

TEST_F(SumSaveTest, AccountUidNeedsAnAccount) {
    // The reset in SetUp left UserBase null, and that state must raise an error, not yield an
    // empty uid.
    EXPECT_THROW(SumSave::AccountUid(), std::logic_error);
    SumSave::UserBase = std::make_shared<UserBaseVO>();
    SumSave::UserBase->uid = "abc";
    EXPECT_EQ(SumSave::AccountUid(), "abc");
}
