/*
 * Guards the notification names, which are matched as exact text when a message is delivered. The
 * first tests look at the constants alone: non-empty, all different, and spelled as expected down
 * to a leading blank. The last one sends near-miss and exact names through a NotificationCenter
 * and compares what each observer received.
 */
#include "game/framework/NotiList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mvc/IObserver.h"
#include "mvc/NotificationCenter.h"

using MVC::NotiList;

namespace {

std::vector<std::string> AllNames() {
    const auto all = NotiList::All();
    return {all.begin(), all.end()};
}

TEST(NotiListTest, EveryNameIsItsOwnNonEmptyText) {
    const auto names = AllNames();
    ASSERT_FALSE(names.empty());
    const std::set<std::string> distinct(names.begin(), names.end());
    // The set drops repeats, so equal sizes mean that no two names share a text. If two did, a
    // message for one would also reach observers of the other.
    EXPECT_EQ(distinct.size(), names.size());
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
    }
}

TEST(NotiListTest, OnlyTheLocalAdvertisingTimeCarriesABlankAndItLeads) {
    std::vector<std::string> blanked;
    for (const std::string& name : AllNames()) {
        if (name.find(' ') != std::string::npos) {
            blanked.push_back(name);
        }
    }
    // Comparing the whole list shows both that a single name holds a blank and that the blank
    // stands at its front.
    EXPECT_EQ(blanked, std::vector<std::string>{" 刷新本地广告时间"});
    EXPECT_EQ(std::string(NotiList::advertising_UpdateTime), " 刷新本地广告时间");
}

TEST(NotiListTest, TextsThatLookAlikeStayApart) {
    // Pairs a careless copy would merge: same words, other order or other verb.
    EXPECT_STRNE(NotiList::Add_Money, NotiList::silverCoin);
    EXPECT_EQ(std::string(NotiList::Add_Money), "获取/使用金币");
    EXPECT_EQ(std::string(NotiList::silverCoin), "获得/使用银币");
    EXPECT_EQ(std::string(NotiList::HIDE), "删除");
    EXPECT_EQ(std::string(NotiList::Delete), "删除全部数据");
    EXPECT_EQ(std::string(NotiList::ReadUserRisks), "刷新野外地图");
    EXPECT_EQ(std::string(NotiList::Refresh_User_Risks), "刷新野外地图信息");
    EXPECT_EQ(std::string(NotiList::Read_MySql_WorldBoss), "读取世界boss");
}

// Records the names it is handed and ignores the payload, so messages with and without data can be
// checked alike.
class Counting : public DruvanMVC::IObserver {
public:
    explicit Counting(std::vector<std::string> interests) : interests_(std::move(interests)) {}
    void HandleNotification(const std::string& name, const std::any&) override { received.push_back(name); }
    std::vector<std::string> ListNotificationInterests() const override { return interests_; }
    std::vector<std::string> received;

private:
    std::vector<std::string> interests_;
};

TEST(NotiListTest, ABlankMoreOrLessIsAnotherNotification) {
    // A centre local to the test has only these two observers, so nothing else can react.
    DruvanMVC::NotificationCenter center;
    auto money = std::make_shared<Counting>(std::vector<std::string>{NotiList::Add_Money});
    auto advertising = std::make_shared<Counting>(std::vector<std::string>{NotiList::advertising_UpdateTime});
    center.AddObserver(money);
    center.AddObserver(advertising);

    // One name has a blank too many at its end, the other lacks its leading one; neither may be
    // trimmed or repaired into a match.
    center.SendNotification(std::string(NotiList::Add_Money) + " ", -5);
    center.SendNotification("刷新本地广告时间");
    EXPECT_TRUE(money->received.empty());
    EXPECT_TRUE(advertising->received.empty());

    center.SendNotification(NotiList::Add_Money, -5);
    center.SendNotification(NotiList::advertising_UpdateTime);
    EXPECT_EQ(money->received, std::vector<std::string>{"获取/使用金币"});
    EXPECT_EQ(advertising->received, std::vector<std::string>{" 刷新本地广告时间"});
}

} // namespace
