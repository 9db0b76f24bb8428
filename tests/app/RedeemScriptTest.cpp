// The redeem scripts run by the program against the test database: a new warrior types codes into
// the shop's buy dialog; the code for every player pays once, the single-use code pays once and is
// then spent for everyone, an unknown code is refused, a one-time package's code puts its medal
// into the bag, and after a restart the codes stay taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class RedeemScript : public programrun::ScriptFixture {
protected:
    RedeemScript() : ScriptFixture("guaji-redeem-") {}
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST_F(RedeemScript, CodesTypedInTheShopDialogPayOnceAndStayTaken) {
    const auto access = testsupport::Database().Connect();
    access->ExecuteQuery("DELETE FROM `Exchange` WHERE `inputvalue` IN ('GIFT-EVERYONE-88', 'GIFT-ONCE-66', 'GIFT-MEDAL-9')");
    access->ExecuteQuery("INSERT INTO `Exchange` VALUES (0, '礼包', 'GIFT-EVERYONE-88', '元宝', '88', 0, 0, '')");
    access->ExecuteQuery("INSERT INTO `Exchange` VALUES (0, '元宝', 'GIFT-ONCE-66', '', '66', 1, 0, '')");
    access->ExecuteQuery("INSERT INTO `Exchange` VALUES (0, '日月周礼包', 'GIFT-MEDAL-9', '', '9', 1, 0, '')");

    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("redeem.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Count(first.output, "领取礼包 <color=red>88</color>元宝 已完成"), 1u) << first.output;
    EXPECT_EQ(Count(first.output, "领取礼包 <color=red>66</color>元宝 已完成"), 1u) << first.output;
    for (const char* text : {"礼包已领取", "礼包已失效", "无效输入"}) {
        EXPECT_NE(first.output.find(text), std::string::npos) << text << "\n" << first.output;
    }
    EXPECT_NE(first.output.find("[唯一礼包60推广] \n 获得 元宝 * 1000\n 获得 装备 * 极速勋章\n获取 战功 1000"),
              std::string::npos)
        << first.output;
    for (const char* shot : {"redeem-dialog.png", "redeem-package.png", "redeem-medal.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
        if (const char* keep = std::getenv("GUAJI_SHOTS")) {
            fs::copy_file(folder / shot, fs::path(keep) / shot, fs::copy_options::overwrite_existing);
        }
    }

    const std::string uid = LocalUid(data);
    ASSERT_FALSE(uid.empty());
    auto silver = access->ExecuteQuery("SELECT `Silver` FROM `User_Base` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(silver->Read());
    const std::string paid = silver->GetValueText(0);
    silver.reset();
    auto used = access->ExecuteQuery("SELECT `alreadids` FROM `user_exchange` WHERE `useuid` = ?", {uid});
    ASSERT_TRUE(used->Read());
    EXPECT_EQ(used->GetValueText(0), "GIFT-EVERYONE-88 ");
    used.reset();

    const Outcome again = RunScript(Script("redeem-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("礼包已领取"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("礼包已失效"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("已完成"), std::string::npos) << again.output;
    silver = access->ExecuteQuery("SELECT `Silver` FROM `User_Base` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(silver->Read());
    EXPECT_EQ(silver->GetValueText(0), paid);
}

}  // namespace
