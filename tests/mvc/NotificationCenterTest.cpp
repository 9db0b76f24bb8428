/*
 * Pins how the notification bus routes a name to its observers: delivery order, duplicates,
 * removal, and changes made to the lists while a delivery is running. The tests subscribe
 * recording observers, send names, and compare one shared log of "<id>:<name>" entries with the
 * expected order. Delivery is synchronous, so the log is complete as soon as SendNotification
 * returns. A debug-log hook collects printed lines beside it, for the tests of the reader map and
 * of silent drops.
 */
#include "mvc/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "mvc/Log.h"
#include "Recorder.h"

using DruvanMVC::NotificationCenter;
using mvc_test::Calls;
using mvc_test::RecordingObserver;

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook captures this and is installed outside the fixture, so TearDown has to replace
        // it with an empty one before logLines is destroyed.
        DruvanMVC::SetDebugLogHook([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { DruvanMVC::SetDebugLogHook({}); }

    // Every observer made here writes to the same calls log, so the order between observers can be
    // compared; the id tells them apart.
    std::shared_ptr<RecordingObserver> Observer(const std::string& id, std::vector<std::string> interests = {}) {
        return std::make_shared<RecordingObserver>(id, calls, std::move(interests));
    }

    NotificationCenter center;
    Calls calls;
    std::vector<std::string> logLines;
};

// The second observer is added before the first, so the expected order b, a, c can only come from
// registration, not from creation or id.
TEST_F(NotificationCenterTest, DeliversInRegistrationOrderWithTheSendersBody) {
    auto first = Observer("a", {"刷新数据"});
    auto second = Observer("b", {"刷新数据", "增加经验"});
    auto third = Observer("c", {"刷新数据"});
    center.AddObserver(second);
    center.AddObserver(first);
    center.AddObserver(third);

    center.SendNotification("刷新数据", 42);
    center.SendNotification("增加经验");

    EXPECT_EQ(calls, (Calls{"b:刷新数据", "a:刷新数据", "c:刷新数据", "b:增加经验"}));
    EXPECT_EQ(std::any_cast<int>(third->lastData), 42);
    // This observer did get 42 with the first name; the later send without a body replaced it with
    // an empty std::any.
    EXPECT_FALSE(second->lastData.has_value());
}

// Each listed interest becomes a subscription of its own, so the repeated name is not merged: two
// entries for the first name, one for the other.
TEST_F(NotificationCenterTest, AnObserverListingANameTwiceReceivesItTwice) {
    auto twice = Observer("t", {"上阵", "转职", "上阵"});
    center.AddObserver(twice);
    center.SendNotification("上阵");
    center.SendNotification("转职");
    EXPECT_EQ(calls, (Calls{"t:上阵", "t:上阵", "t:转职"}));
}

// The list goes from t, o, t to o, t. Removing the last occurrence would leave t, o, and removing
// both would leave o alone.
TEST_F(NotificationCenterTest, RemovalTakesOutOnlyTheFirstOccurrence) {
    auto twice = Observer("t");
    auto other = Observer("o");
    center.AddObserver("上阵", twice);
    center.AddObserver("上阵", other);
    center.AddObserver("上阵", twice);
    center.RemoveObserver("上阵", twice.get());
    center.SendNotification("上阵");
    EXPECT_EQ(calls, (Calls{"o:上阵", "t:上阵"}));
}

TEST_F(NotificationCenterTest, RemovingTheLastObserverDropsTheNameAndALaterAddStartsAFreshList) {
    auto a = Observer("a", {"关闭"});
    auto b = Observer("b", {"关闭"});
    center.AddObserver(a);
    center.AddObserver(b);
    center.RemoveObserver(*a);
    // One observer is left, so the name has to stay; only the removal of the last one drops it.
    EXPECT_TRUE(center.HasObservers("关闭"));
    center.RemoveObserver(*b);
    EXPECT_FALSE(center.HasObservers("关闭"));

    center.SendNotification("关闭");
    EXPECT_TRUE(calls.empty());

    auto c = Observer("c");
    center.AddObserver("关闭", c);
    center.SendNotification("关闭");
    EXPECT_EQ(calls, (Calls{"c:关闭"}));
    EXPECT_EQ(center.ObserversOf("关闭").size(), 1u);
}

TEST_F(NotificationCenterTest, RemovingUnknownNamesOrObserversIsNoError) {
    auto a = Observer("a", {"关闭"});
    auto stranger = Observer("s", {"关闭", "删除"});
    center.AddObserver(a);
    center.RemoveObserver("删除", a.get());
    // The stranger lists a name that another observer is subscribed to; its removal matches by
    // observer, so that other subscription survives.
    center.RemoveObserver(*stranger);
    center.SendNotification("关闭");
    EXPECT_EQ(calls, (Calls{"a:关闭"}));
}

// Appending to the list being delivered extends the running delivery: the late observer is called
// after the adder, with the same body.
TEST_F(NotificationCenterTest, AnObserverAppendedDuringDeliveryGetsTheSameDelivery) {
    auto late = Observer("late");
    auto adder = Observer("adder", {"读取宠物数据"});
    adder->onNotify = [&](const std::string& name, const std::any&) {
        // The recorder logs before it calls onNotify, so the size is 1 on the first delivery; the
        // guard keeps a further one from adding the late observer again.
        if (calls.size() == 1) {
            center.AddObserver(name, late);
        }
    };
    center.AddObserver(adder);
    center.SendNotification("读取宠物数据", std::string("body"));
    EXPECT_EQ(calls, (Calls{"adder:读取宠物数据", "late:读取宠物数据"}));
    EXPECT_EQ(std::any_cast<std::string>(late->lastData), "body");
}

// The thrower still appears in the log because its entry is written before the callback throws;
// the observer behind it is not reached.
TEST_F(NotificationCenterTest, AThrowingObserverEndsTheDeliveryAndTheErrorReachesTheSender) {
    auto before = Observer("before", {"刷新装备"});
    auto thrower = Observer("thrower", {"刷新装备"});
    auto after = Observer("after", {"刷新装备"});
    thrower->onNotify = [](const std::string&, const std::any&) { throw std::runtime_error("写入失败"); };
    center.AddObserver(before);
    center.AddObserver(thrower);
    center.AddObserver(after);

    EXPECT_THROW(center.SendNotification("刷新装备"), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"before:刷新装备", "thrower:刷新装备"}));

    // The routing itself is untouched: the next delivery starts from the first observer again.
    thrower->onNotify = nullptr;
    calls.clear();
    center.SendNotification("刷新装备");
    EXPECT_EQ(calls, (Calls{"before:刷新装备", "thrower:刷新装备", "after:刷新装备"}));
}

TEST_F(NotificationCenterTest, UnknownNamesAreDroppedSilently) {
    auto a = Observer("a", {"登录"});
    center.AddObserver(a);
    // Names match exactly: the trailing space makes this a different name from the subscribed one.
    center.SendNotification("登录 ");
    center.SendNotification("");
    center.SendNotification("没有人听");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(logLines.empty());
}

// A nested send runs to its end inside the handler, so "inner" is logged before "outer-continues",
// and the second outer observer waits for both.
TEST_F(NotificationCenterTest, NestedNotificationsAreDeliveredCompletelyBeforeTheHandlerContinues) {
    auto outer = Observer("outer", {"外"});
    auto inner = Observer("inner", {"内"});
    auto second = Observer("second", {"外"});
    outer->onNotify = [&](const std::string&, const std::any&) {
        center.SendNotification("内");
        calls.push_back("outer-continues");
    };
    center.AddObserver(outer);
    center.AddObserver(inner);
    center.AddObserver(second);
    center.SendNotification("外");
    EXPECT_EQ(calls, (Calls{"outer:外", "inner:内", "outer-continues", "second:外"}));
}

TEST_F(NotificationCenterTest, AHandlerMayUnsubscribeItselfAndDropTheNameWhileBeingDelivered) {
    auto self = Observer("self", {"卸载场景"});
    // A shared_ptr captured in the observer's own callback would be a cycle that keeps it alive,
    // and the last check needs it to be released.
    std::weak_ptr<RecordingObserver> weak = self;
    self->onNotify = [&](const std::string& name, const std::any&) {
        // This lock keeps the observer alive while its own callback runs: the removal on the next
        // line may give up the centre's reference, the only other one.
        auto me = weak.lock();
        center.RemoveObserver(name, me.get());
        // Re-adding starts a fresh list; the delivery in progress goes on with the old one.
        center.AddObserver(name, Observer("fresh"));
    };
    center.AddObserver(self);
    self.reset();  // the centre now holds the only reference

    center.SendNotification("卸载场景");
    // Removing the last observer dropped the name, so the fresh observer sits in a new list that
    // the running delivery does not see; it is called from the second send on.
    EXPECT_EQ(calls, (Calls{"self:卸载场景"}));
    center.SendNotification("卸载场景");
    EXPECT_EQ(calls, (Calls{"self:卸载场景", "fresh:卸载场景"}));
    EXPECT_TRUE(weak.expired());
}

TEST_F(NotificationCenterTest, NullObserversAreRefused) {
    EXPECT_THROW(center.AddObserver("登录", nullptr), std::invalid_argument);
    // The typed empty pointer selects the overload that reads the interests from the observer
    // itself.
    EXPECT_THROW(center.AddObserver(std::shared_ptr<DruvanMVC::IObserver>{}), std::invalid_argument);
    EXPECT_FALSE(center.HasObservers("登录"));
}

TEST_F(NotificationCenterTest, PrintReaderMapWritesOneDebugLineOfEveryNameInOrder) {
    auto a = Observer("a", {"登录", "关闭"});
    auto b = Observer("b", {"登录"});
    center.AddObserver(a);
    center.AddObserver(b);

    center.PrintReaderMap();

    ASSERT_EQ(logLines.size(), 1u);
    // The map shows an observer's type name rather than its id, so the two observers of the first
    // name print alike.
    const std::string shown = DruvanMVC::DisplayText(*a);
    EXPECT_EQ(shown, "mvc_test::RecordingObserver");
    EXPECT_EQ(logLines[0], "--------------开始打印-------------\n"
                           "登录 : [ " + shown + " , " + shown + " ] \n"
                           "关闭 : [ " + shown + " ] \n"
                           "--------------开始结束-------------\n");
}

TEST_F(NotificationCenterTest, PrintReaderMapOfAnEmptyCentreHasOnlyTheFrame) {
    center.PrintReaderMap();
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "--------------开始打印-------------\n--------------开始结束-------------\n");
}

} // namespace
