// The handbook page of the hero screen against the test database: the rules dialog once, one row
// per set, feeding a set from the bag (the price, the pieces leaving the bag and the handbook row
// in one operation), the refusals, a refused write, and the fed count after a restart.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/data_books_vo.h"
#include "support/TestDatabase.h"
#include "ui/Geometry.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

// Feeds handbook sets by tapping through the game and checks the result in memory, in the stored
// rows and on the page. Each test starts with a new player holding exactly kGold, so prices show
// as plain differences. Open walks from the menu over the hero screen to the page, where the rules
// dialog lies on top and is closed before any row is tapped. Piece then puts items in the bag, and
// the row's `automatic` button feeds whatever fits.
const std::string kPage = "MainCanvas/HeroPanels/Content/Widget/handbook_Space";
const std::string kRow = kPage + "/list/Viewport/Content/handbook_item0";
constexpr std::int64_t kGold = 1000000;

class HandbookRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "图鉴战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
        // Add_Money carries a difference, not a balance: a player with 300 gold would be sent
        // 999700. The cast matters because std::any keeps the exact type it is given, here int and
        // not the 64-bit difference.
        Send(NotiList::Add_Money, static_cast<int>(kGold - SumSave::UserBase->Money));
    }
    void TearDown() override {
        // Runs also after a test that stopped at a failed assertion. A trigger left behind would
        // refuse every later update of `user_books`.
        testsupport::Database().RunSql("DROP TRIGGER IF EXISTS `refuse_books`");
        Road::TearDown();
    }
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }
    // Builds a piece of the wanted quality, unlocked, and adds it to the bag through the
    // CrateEquip notification.
    std::shared_ptr<Bag_Base_VO> Piece(const std::string& name, int quality) {
        auto piece = Common::CrateStditems::CrateStditem(name, quality, false, 0, false);
        piece->quality = quality;
        piece->overLap = 0;  // unlocked
        Send(NotiList::CrateEquip, piece);
        return piece;
    }
    void Open() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroPanelsBtn");
        game->Step();
        Tap("MainCanvas/HeroPanels/Content/Function/handbook");
        game->Step();
        ASSERT_TRUE(Shown(kPage));
    }
    // Gives -1 for a name without an entry, so a check for 0 also proves that the entry is there.
    int Count(const std::string& name) const {
        const auto it = SumSave::user_books->keyValuePairs.find(name);
        return it == SumSave::user_books->keyValuePairs.end() ? -1 : it->second;
    }
    // `at(0)` throws when the player has no row, so a missing row fails the test and cannot pass
    // as empty text.
    std::string StoredLevels() const { return RowsOf("user_books", "useuid", uid).at(0).at("books_lv"); }
    std::int64_t StoredMoney() const { return std::stoll(RowsOf("User_Base", "uid", uid).at(0).at("Money")); }
    std::string LastToast() {
        const auto toasts = game->driver().Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    std::string uid;
};

TEST_F(HandbookRoad, FeedingASetPaysTakesThePiecesAndRaisesTheirCounts) {
    Open();
    EXPECT_EQ(TextAt("MainCanvas/Alert/bg/titleText"), "图鉴规则");
    Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    game->Step();
    EXPECT_EQ(TextAt(kRow + "/base_info"), "魔血套(3件套)");
    EXPECT_EQ(TextAt(kRow + "/items/handbook_info_item0/handbook_value"), "Lv.0(0/1)");

    // Nothing epic of the set in the bag.
    Piece("魔血项链", 5);
    // Quality 5 is refused, while the pieces of quality 6 and 7 added next are accepted.
    Tap(kRow + "/automatic");
    game->Step();
    EXPECT_EQ(LastToast(), "暂无可以填充的图鉴装备");

    auto necklace = Piece("魔血项链", 6);
    auto ring = Piece("魔血戒指", 7);
    // Counted with the refused quality 5 necklace still in the bag, so `bag - 2` below means that
    // exactly two pieces left with one tap.
    const std::size_t bag = SumSave::CrtAllBag->size();
    Tap(kRow + "/automatic");
    game->Step();
    EXPECT_EQ(LastToast(), "图鉴提升成功");
    // Two pieces cost 100000, which leaves 900000 both in memory and in the stored row.
    EXPECT_EQ(SumSave::UserBase->Money, kGold - 100000);
    EXPECT_EQ(StoredMoney(), kGold - 100000);
    EXPECT_EQ(SumSave::CrtAllBag->size(), bag - 2);
    EXPECT_EQ(Count("魔血项链"), 1);
    EXPECT_EQ(Count("魔血戒指"), 1);
    // The stored text holds the name, a space and the fed count.
    EXPECT_NE(StoredLevels().find("魔血项链 1"), std::string::npos) << StoredLevels();
    EXPECT_EQ(TextAt(kRow + "/items/handbook_info_item0/handbook_value"), "Lv.0(1/1)");
    Shot("handbook.png");

    Tap(kPage + "/btn_list/receive_income");
    game->Step();
    EXPECT_TRUE(Shown(kPage + "/show_sum_Attribute"));
    EXPECT_EQ(TextAt(kPage + "/show_sum_Attribute/base_info/info"), "图鉴加成汇总");

    // Starts a new run, so the count below comes from what was stored and not from the earlier
    // run's memory.
    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    EXPECT_EQ(Count("魔血项链"), 1);
}

TEST_F(HandbookRoad, ShortGoldAndARefusedWriteChangeNothing) {
    Open();
    Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    game->Step();
    Piece("魔血项链", 6);
    const std::size_t bag = SumSave::CrtAllBag->size();

    // From 1000000 this sends -950001 and leaves 49999, too little for even the one piece in the
    // bag.
    Send(NotiList::Add_Money, static_cast<int>(49999 - SumSave::UserBase->Money));
    Tap(kRow + "/automatic");
    game->Step();
    EXPECT_EQ(LastToast(), "提升失败,金币不足");
    EXPECT_EQ(Count("魔血项链"), 0);

    Send(NotiList::Add_Money, static_cast<int>(kGold - SumSave::UserBase->Money));
    // Refuses the handbook row only. The gold and the bag could still be written, so the checks
    // below show that the whole operation is undone together.
    testsupport::Database().RunSql(
        "CREATE TRIGGER `refuse_books` BEFORE UPDATE ON `user_books` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    Tap(kRow + "/automatic");
    game->Step();
    EXPECT_EQ(LastToast(), "网络链接失败");
    // The stored gold is read as well as the memory: a price kept in the database after the
    // refusal would show only here.
    EXPECT_EQ(StoredMoney(), kGold);
    EXPECT_EQ(SumSave::UserBase->Money, kGold);
    EXPECT_EQ(SumSave::CrtAllBag->size(), bag);
    EXPECT_EQ(Count("魔血项链"), 0);
}

TEST_F(HandbookRoad, EveryRowAndItsFeedButtonFitTheListsWidth) {
    Open();
    Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    game->Step();
    const ui::Rect list = game->driver().RectOf(kPage + "/list/Viewport");
    const std::string rows = kPage + "/list/Viewport/Content";
    const int count = game->Find(rows)->childCount();
    // Without this check the loop would pass on a list with no rows.
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        const std::string row = rows + "/handbook_item" + std::to_string(i);
        // The row, its feed button and its pieces must each lie between the left and right edges
        // of the viewport.
        for (const std::string& part : {row, row + "/automatic", row + "/items"}) {
            const ui::Rect at = game->driver().RectOf(part);
            EXPECT_GE(at.x, list.x) << part;
            EXPECT_LE(at.xMax(), list.xMax()) << part;
        }
    }
    // The answer proves that the button takes the tap; with nothing to feed in the bag, the
    // refusal is the expected one.
    Tap(kRow + "/automatic");
    EXPECT_EQ(LastToast(), "暂无可以填充的图鉴装备");
}

}  // namespace
