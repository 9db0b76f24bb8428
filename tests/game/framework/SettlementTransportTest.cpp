/*
 * Checks how GameControllers turns a stored date text into elapsed seconds (type 1) or a day
 * number (type 2). Both functions measure up to SumSave::nowTime, which the fixture pins to one
 * fixed moment, so no result depends on the machine's clock. SettlementTransport also needs
 * SumSave::OpenDateTime to be true, while the Now form measures without it. Both values are static
 * state, so the fixture resets them before and after each test.
 */
#include "game/framework/GameControllers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/DateTime.h"
#include "game/model/SumSave.h"

namespace {

using Common::SumSave;

const engine::DateTime kNow{2023, 3, 10, 12, 0, 0};

std::string Before(int seconds) { return kNow.AddSeconds(-seconds).ToString(); }

class SettlementTransportTest : public testing::Test {
protected:
    void SetUp() override {
        SumSave::ResetForTests();
        SumSave::nowTime = kNow;
        SumSave::OpenDateTime = true;
    }
    void TearDown() override { SumSave::ResetForTests(); }
};

TEST_F(SettlementTransportTest, ElapsedSecondsAndDayNumbers) {
    struct Case {
        std::string stored;
        int seconds;  // type 1
        int day;      // type 2
    };
    // The day number is the count of whole elapsed days plus one: 86399 s gives 0 + 1 = 1, 86400 s
    // gives 1 + 1 = 2. A stored time equal to or later than now gives 0 for both types, never a
    // negative, which keeps -1 free to mean empty text.
    const Case cases[] = {
        {"", -1, -1},
        {kNow.ToString(), 0, 0},
        {Before(1), 1, 1},
        {Before(86399), 86399, 1},
        {Before(86400), 86400, 2},
        {Before(2 * 86400 + 5), 2 * 86400 + 5, 3},
        {kNow.AddSeconds(1).ToString(), 0, 0},
        {kNow.AddDays(30).ToString(), 0, 0},
        // The "yyyy-MM-dd" texts of the daily records read as midnight of that day.
        {"2023-03-10", 12 * 3600, 1},
        {"2023-03-09", 36 * 3600, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored \"" + c.stored + "\"");
        EXPECT_EQ(GameControllers::SettlementTransport(c.stored, 1), c.seconds);
        EXPECT_EQ(GameControllers::SettlementTransport(c.stored, 2), c.day);
        EXPECT_EQ(GameControllers::SettlementNowTransport(c.stored, 1), c.seconds);
        EXPECT_EQ(GameControllers::SettlementNowTransport(c.stored, 2), c.day);
    }
}

TEST_F(SettlementTransportTest, WithoutNetworkTimeOnlyTheNowFormMeasures) {
    SumSave::OpenDateTime = false;
    // The network-time test comes before the empty-text test.
    EXPECT_EQ(GameControllers::SettlementTransport("", 1), 0);
    EXPECT_EQ(GameControllers::SettlementTransport(Before(500), 1), 0);
    EXPECT_EQ(GameControllers::SettlementTransport(Before(500), 2), 0);
    EXPECT_EQ(GameControllers::SettlementNowTransport("", 1), -1);
    EXPECT_EQ(GameControllers::SettlementNowTransport(Before(500), 1), 500);
}

TEST_F(SettlementTransportTest, NowFormBeforeAnyNetworkTimeAgainstTheEarliestDate) {
    SumSave::OpenDateTime = false;
    // The default date lies before the stored text, so the text counts as a future time and gives
    // 0. Empty text still gives -1.
    SumSave::nowTime = engine::DateTime{};  // 0001-01-01 00:00:00
    EXPECT_EQ(GameControllers::SettlementNowTransport("2022-05-01 08:00:00", 1), 0);
    EXPECT_EQ(GameControllers::SettlementNowTransport("2022-05-01 08:00:00", 2), 0);
    EXPECT_EQ(GameControllers::SettlementNowTransport("", 2), -1);
}

TEST_F(SettlementTransportTest, AStoredTextThatIsNoDateTimeThrows) {
    EXPECT_THROW(GameControllers::SettlementTransport("gestern", 1), std::invalid_argument);
    // The shape is right but there is no month 13, so the value is checked as well as the form.
    EXPECT_THROW(GameControllers::SettlementNowTransport("2023-13-01 00:00:00", 2), std::invalid_argument);
}

}  // namespace
