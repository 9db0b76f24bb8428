// The VIP store's rows against the real server: the personal stock is drawn once and stored,
// the shared offers keep the first eight counters, bought counts come back after a restart and a
// damaged counter text loses no offer.
#include <memory>
#include <string>

#include "game/cloud/BagTestSupport.h"
#include "game/model/store_state_vo.h"
#include "game/model/vip_store_vo.h"
#include "game/shops/rules/VipStoreRules.h"

namespace {

using namespace bagtest;
namespace rules = shops::rules;

// These tests sign a hero in and send the read notification, which loads the user's store row into
// the shared SumSave state. They then compare that state with what direct SQL finds in
// user_store_state. Counters are changed in memory and reach the row through the refresh
// notification, while Restart drops the loaded state so that the next read has to come from the
// database. The counters form one list: slots 0 to 7 belong to the shared offers and the personal
// stock begins at slot 8.
class VipStoreRecords : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        SignedInWithHero();
    }
    // COUNT yields one row even for a user without a store record, so this returns 0 there instead
    // of failing.
    long long Rows() {
        return std::stoll(Query("SELECT COUNT(*) AS n FROM `user_store_state` WHERE `useruid` = ?", {uid}).at(0).at("n"));
    }
    // Needs the store row to exist, so call it only after the store has been read once.
    std::string StoredCounts() {
        return Query("SELECT `store_crt_state` FROM `user_store_state` WHERE `useruid` = ?", {uid}).at(0).at("store_crt_state");
    }
};

TEST_F(VipStoreRecords, TheStockIsDrawnOnceAndCountsComeBackAfterARestart) {
    Send(NotiList::Read_vip_Store);
    ASSERT_TRUE(SumSave::vip_Store_s);
    ASSERT_TRUE(SumSave::crt_Store_State);
    const auto& offers = *SumSave::vip_Store_s;
    ASSERT_FALSE(offers.empty());
    EXPECT_LE(offers.size(), 8u);
    for (std::size_t i = 0; i < offers.size(); ++i) EXPECT_EQ(offers[i]->index, static_cast<int>(i));
    // A copy, because the restart below drops the loaded state and the size is needed again at the
    // end.
    const auto stock = SumSave::crt_Store_State->values;
    ASSERT_GE(stock.size(), 4u);
    ASSERT_LE(stock.size(), 7u);
    EXPECT_EQ(stock[0]->index, 8);
    // A stock of 4 needs 12 counters and a stock of 7 needs 15, all zero at first.
    EXPECT_EQ(SumSave::crt_Store_State->crt_states, std::vector<int>(stock.size() + 8, 0));
    EXPECT_EQ(Rows(), 1);

    // Slot 1 is a shared offer and slot 8 the first personal one, so both halves of the counter
    // list have to survive.
    SumSave::crt_Store_State->crt_states[1] = 3;
    SumSave::crt_Store_State->crt_states[8] = 2;
    Send(NotiList::Refresh_Store_State);

    const std::string text = SumSave::crt_Store_State->store_value;
    Restart();
    EXPECT_FALSE(SumSave::vip_Store_s);
    Send(NotiList::Read_vip_Store);
    ASSERT_TRUE(SumSave::crt_Store_State);
    EXPECT_EQ(Rows(), 1) << "a second read makes no second row";
    EXPECT_EQ(SumSave::crt_Store_State->store_value, text) << "the stock is never drawn again";
    EXPECT_EQ(SumSave::crt_Store_State->crt_states[1], 3);
    EXPECT_EQ(SumSave::crt_Store_State->crt_states[8], 2);
    EXPECT_EQ(SumSave::crt_Store_State->crt_states.size(), stock.size() + 8);
}

TEST_F(VipStoreRecords, AShortOrDamagedCounterTextLosesNoOffer) {
    Send(NotiList::Read_vip_Store);
    ASSERT_TRUE(SumSave::crt_Store_State);
    const std::size_t size = SumSave::crt_Store_State->values.size() + 8;
    struct Case {
        const char* stored;
        int first;
    } cases[] = {{"", 0}, {"4 x", 4}, {"5", 5}};
    // The empty text reads as zeros, "4 x" keeps its leading 4, and "5" fills only the first slot.
    for (const auto& c : cases) {
        Sql("UPDATE `user_store_state` SET `store_crt_state` = '" + std::string(c.stored) + "' WHERE `useruid` = '" + uid + "'");
        Restart();
        Send(NotiList::Read_vip_Store);
        ASSERT_TRUE(SumSave::crt_Store_State) << c.stored;
        EXPECT_EQ(SumSave::crt_Store_State->crt_states.size(), size) << c.stored;
        EXPECT_EQ(SumSave::crt_Store_State->crt_states[0], c.first) << c.stored;
    }
    // The last case left 5 in slot 0, so the stored text must begin with 6 after the refresh.
    SumSave::crt_Store_State->crt_states[0] += 1;
    Send(NotiList::Refresh_Store_State);
    EXPECT_EQ(rules::ParseCounts(StoredCounts(), size).at(0), 6);
}

}  // namespace
