// The cloud archive from the menu's 存档 button against the test database: the upload replaces
// the account's archive rows (once, never twice), a change, then the download of the archive
// (after the player confirms) brings the uploaded state back; a download without permission and
// an upload the server refuses say so and change nothing.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/TestDatabase.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

const std::string kFile = "MainCanvas/FilePanels";

class ArchiveRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "存档战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
        // These seven ores are the marker that the download test follows: uploaded as 7, spent to
        // 0 and back at 7 after the download.
        Common::Addition::DropBag("黑铁矿石", 7, 3, 1);
        Send(NotiList::RefreshConsumables);
    }
    void TearDown() override {
        // The trigger lives in the database and not in the test, so it would go on refusing
        // inserts in later tests. IF EXISTS covers the tests that never create it.
        testsupport::Database().RunSql("DROP TRIGGER IF EXISTS `refuse_archive`");
        Road::TearDown();
    }
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }
    // A failed ASSERT in this helper leaves just the helper; the calling test goes on.
    void Open() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/FilePanelsBtn");
        game->Step();
        ASSERT_TRUE(Shown(kFile));
    }
    // Counts the account's rows in the database, not those in memory. The column that holds the
    // account id differs by table: mostly useuid, but id in hero_Title.
    std::size_t Count(const char* table, const char* key = "useuid") { return RowsOf(table, key, uid).size(); }
    // Reads the holdings in memory. A missing stack and an empty one both give 0, so the checks
    // hold whether or not a spent stack is removed.
    int Stack(const std::string& name) const {
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s && s->name == name) return s->number;
        }
        return 0;
    }
    std::string LastToast() {
        const auto toasts = game->driver().Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    // The update changes nothing when the account has no row yet; in that case the row is inserted
    // with the wanted value.
    void AllowDownload(int allowed) {
        testsupport::Database().RunSql("UPDATE `user_console` SET `Download` = " + std::to_string(allowed) +
                                       " WHERE `uid` = '" + uid + "'");
        if (RowsOf("user_console", "uid", uid).empty()) {
            testsupport::Database().RunSql("INSERT INTO `user_console` (`uid`, `Download`) VALUES ('" + uid + "', " +
                                           std::to_string(allowed) + ")");
        }
    }
    // Taps through the confirmation as well. The test below spells out the same steps where it
    // needs another answer or a refusal.
    void Download() {
        Tap(kFile + "/bg/download");
        game->Step();
        ASSERT_TRUE(Shown("MainCanvas/Alert"));
        Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
        game->Step();
    }

    std::string uid;
};

TEST_F(ArchiveRoad, UploadChangeAndDownloadBringTheUploadedStateBack) {
    Open();
    EXPECT_EQ(TextAt(kFile + "/fileInfo"), uid);
    Tap(kFile + "/bg/bg");
    game->Step();
    EXPECT_EQ(LastToast(), "存档完成");
    // The size is taken from memory, so comparing it with the table shows that the whole bag was
    // uploaded. It is also the number expected after the second upload and after the download.
    const std::size_t bag = SumSave::CrtAllBag->size();
    EXPECT_EQ(Count("Bag_Base"), bag);
    EXPECT_EQ(Count("Bag_Consumables"), SumSave::CrtAllConsumables->size());
    EXPECT_EQ(Count("user_base_hero"), 1u);
    Tap(kFile + "/bg/bg");
    game->Step();
    EXPECT_EQ(Count("Bag_Base"), bag) << "a second upload replaces, it does not add";
    // The title list may be null for a new player, which counts as no rows.
    EXPECT_EQ(Count("hero_Title", "id"), SumSave::AllHeroTitles ? SumSave::AllHeroTitles->size() : 0u);
    Shot("archive.png");

    // A change after the upload: the ore is spent.
    Common::Addition::DropBag("黑铁矿石", -7, 3, 1);
    Send(NotiList::RefreshConsumables);
    ASSERT_EQ(Stack("黑铁矿石"), 0);

    // The permission is checked after the player confirms: the alert is still answered with OK,
    // and the refusal arrives as a toast while the ore stays at 0.
    AllowDownload(0);
    Tap(kFile + "/bg/download");
    game->Step();
    Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    game->Step();
    EXPECT_EQ(LastToast(), "未开通下载权限");
    EXPECT_EQ(Stack("黑铁矿石"), 0);

    AllowDownload(1);
    Tap(kFile + "/bg/download");
    game->Step();
    Tap("MainCanvas/Alert/bg/ButtonBar/NoButton");
    game->Step();
    EXPECT_EQ(Stack("黑铁矿石"), 0) << "nothing is replaced before the player confirms";

    Download();
    EXPECT_EQ(LastToast(), "存档已下载");
    EXPECT_EQ(Stack("黑铁矿石"), 7);
    EXPECT_EQ(SumSave::CrtAllBag->size(), bag);
    EXPECT_EQ(SumSave::UserBase->uid, uid);
}

TEST_F(ArchiveRoad, AnUploadTheServerRefusesSaysSoAndKeepsTheArchive) {
    Open();
    Tap(kFile + "/bg/bg");
    game->Step();
    ASSERT_EQ(LastToast(), "存档完成");
    const std::size_t stacks = Count("Bag_Consumables");

    // Changes the holdings after the good upload, so that the refused one has something different
    // to write.
    Common::Addition::DropBag("祝福水", 3, 3, 1);
    Send(NotiList::RefreshConsumables);
    // The trigger fails an insert in the middle of the upload, after other tables may have been
    // written. That is what puts the undoing of the earlier steps to the test.
    testsupport::Database().RunSql(
        "CREATE TRIGGER `refuse_archive` BEFORE INSERT ON `hero_skill` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    // A row trigger fires only when a row is inserted. Without hero skills the upload would
    // succeed, so the trigger moves to the hero table, where this account has one row. The old one
    // is dropped first because both share a name.
    if (!SumSave::AllHeroSkills || SumSave::AllHeroSkills->empty()) {
        testsupport::Database().RunSql("DROP TRIGGER `refuse_archive`");
        testsupport::Database().RunSql(
            "CREATE TRIGGER `refuse_archive` BEFORE INSERT ON `user_base_hero` FOR EACH ROW "
            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    }
    Tap(kFile + "/bg/bg");
    game->Step();
    EXPECT_TRUE(Toasted("存档失败"));
    // The first upload's success toast may still be in the list, so what counts is that it is not
    // the latest one.
    EXPECT_FALSE(Toasted("存档完成") && LastToast() == "存档完成");
    EXPECT_EQ(Count("Bag_Consumables"), stacks) << "the steps before the refused one are undone too";
    EXPECT_EQ(Count("user_base_hero"), 1u) << "the live hero row stays";
}

}  // namespace
