// The older smithy, the jewellery shop and the tailor against the test database: pieces in the
// bag, reached from the NPC shop's function button and the menu's 铁匠 button. Each confirm pays
// the cost its pane shows in one operation with what it grants; a refused write on any table it
// writes leaves rows and memory as they were; a restart reads the strengthened piece back.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/TestDatabase.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

// Drives the shop screens by taps and compares three views of one confirm: the text of the pane,
// the records in SumSave and the rows in the database. SetUp gives a new player known gold, stocks
// of 100 materials and three pieces; a test then opens a screen, picks a piece, scripts the random
// draws and confirms. The draws have to be scripted before the confirm that uses them. The piece
// pointers are shared with the bag, which lets Stored find the matching saved piece by its
// position.
const std::string kStore = "MainCanvas/Store";
const std::string kSmithy = "MainCanvas/BlacksmithPanels";
const std::string kJewelry = "MainCanvas/JewelryPanels";
const std::string kCouture = "MainCanvas/CouturePanels";
// The balance that the expected sums are counted from. It has to fit an int, because Add_Money is
// sent an int difference; 50,000,000 is far below the limit of about 2.1 billion.
constexpr std::int64_t kGold = 50000000;

class BagSmithyRoad : public Road {
protected:
    // A fatal assertion in here keeps the test body from running, so the tests may use ring,
    // clothes and sword without checking them for null.
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "铁匠战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
        ring = Make("古铜戒指");
        clothes = Make("布衣");
        ASSERT_TRUE(ring && clothes);
        // The sword is not made like the other two: the new player's bag must already hold a
        // weapon. With several weapons the last one in the bag is kept.
        for (const auto& piece : *SumSave::CrtAllBag) {
            if (piece->StdMode == "Weapon") sword = piece;
        }
        ASSERT_TRUE(sword);
        for (const char* m : {"黑铁矿石", "银矿", "兽皮", "强化勋章", "祝福水"}) Common::Addition::DropBag(m, 100, 3, 1);
        Send(NotiList::RefreshConsumables);
        // Add_Money takes a change and not a balance, so what is sent is the distance from the
        // current money to kGold.
        Send(NotiList::Add_Money, static_cast<int>(kGold - SumSave::UserBase->Money));
    }
    void TearDown() override {
        // A test that stops at a fatal assertion can leave its trigger on the table, where it
        // would refuse updates of later tests. IF EXISTS lets the same three drops run when there
        // is nothing to remove.
        for (const char* t : {"refuse_gold", "refuse_bag", "refuse_stacks"}) testsupport::Database().RunSql(std::string("DROP TRIGGER IF EXISTS `") + t + "`");
        Road::TearDown();
    }

    // Returns null, and sends nothing, when the item cannot be created. Otherwise the caller gets
    // the very object that was sent with CrateEquip, so a test can change the bag piece through
    // it.
    std::shared_ptr<Bag_Base_VO> Make(const std::string& name) {
        auto piece = Common::CrateStditems::CrateStditem(name, 1, false, 0, false);
        if (piece) Send(NotiList::CrateEquip, piece);
        return piece;
    }
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }
    // Installs a fresh source, so draws left over from an earlier script cannot leak into the next
    // confirm. The values are used in the order given.
    void Rolls(std::initializer_list<int> values) {
        auto rolls = std::make_shared<engine::ScriptedRandomSource>();
        rolls->Ints(values);
        engine::Random::SetSource(rolls);
    }
    // The shop's kind tab, then its function button.
    void OpenFromStore(const char* tab) {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/StoreBtn");
        game->Step();
        Tap(kStore + "/bg/Tabs/" + tab);
        game->Step();
        Tap(kStore + "/bg/Function/SelectRealization");
        game->Step();
    }
    // The number of the first stack with this name in memory, 0 when there is none. StoredStack
    // adds up every stored stack of the name instead, so the two agree only while the material
    // lies in a single stack.
    int Stack(const std::string& name) const {
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s && s->name == name) return s->number;
        }
        return 0;
    }
    int StoredStack(const std::string& name) const {
        int n = 0;
        for (const Row& row : RowsOf("lao_bag_consumables", "userid", uid)) {
            for (const std::string& piece : Pieces(row.at("value"))) {
                Bag_Consumables_VO s;
                s.SetPropertyValue(piece);
                if (s.name == name) n += s.number;
            }
        }
        return n;
    }
    std::int64_t StoredMoney() const { return std::stoll(RowsOf("User_Base", "uid", uid).at(0).at("Money")); }
    // The bag piece as the stored bag list holds it (the list keeps the order of memory).
    Bag_Base_VO Stored(const std::shared_ptr<Bag_Base_VO>& held) const {
        const auto& bag = *SumSave::CrtAllBag;
        // The piece is matched by pointer, so two pieces of the same name are not mixed up. One
        // that is no longer in the bag gives the bag's size, one past the last index.
        const auto at = static_cast<std::size_t>(std::find(bag.begin(), bag.end(), held) - bag.begin());
        Bag_Base_VO found;
        std::size_t index = 0;
        for (const Row& row : RowsOf("lao_bag_equip", "userid", uid)) {
            for (const std::string& piece : Pieces(row.at("value"))) {
                // The index runs on from row to row: with at = 2 it is the third piece parsed that
                // is read, whichever row holds it. If the stored list is shorter, the result stays
                // as constructed.
                if (index++ == at) found.SetPropertyValue(piece);
            }
        }
        return found;
    }
    // The gold figure of the pane's cost line.
    std::int64_t ShownGold(const std::string& screen) {
        const std::string text = TextAt(screen + "/Realization/info/Text");
        const auto at = text.find("金币 ");
        // The offset skips the label in bytes, and stoll stops at the first character after the
        // digits, so "金币 1200 ..." gives 1200. A pane without a gold figure gives -1, which the
        // checks for a price above 0 catch.
        return at == std::string::npos ? -1 : std::stoll(text.substr(at + std::string("金币 ").size()));
    }
    std::string LastToast() {
        const auto toasts = game->driver().Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    void Confirm(const std::string& screen) {
        Tap(screen + "/Realization/determine");
        game->Step();
    }

    std::string uid;
    std::shared_ptr<Bag_Base_VO> ring, clothes, sword;
};

TEST_F(BagSmithyRoad, JewelleryStrengthensARingForThePriceItShows) {
    OpenFromStore("jewelry");
    ASSERT_TRUE(Shown(kJewelry));
    EXPECT_FALSE(Shown(kJewelry + "/Realization")) << "no list before the button";
    Tap(kJewelry + "/Bg/strengthen");
    game->Step();
    EXPECT_EQ(TextAt(kJewelry + "/Realization/info/Text"), "放入强化装备");
    const std::string cell = kJewelry + "/Bg/List/Viewport/Content/BagItem0";
    ASSERT_TRUE(Shown(cell));
    // The bag also holds a sword and clothes, so a second cell would mean that the list does not
    // filter by kind.
    EXPECT_FALSE(game->Find(kJewelry + "/Bg/List/Viewport/Content/BagItem1")) << "only the ring is jewellery";
    Tap(cell);
    game->Step();
    // The price has to be read before the confirm, since the pane moves on to the cost of the next
    // level afterwards.
    const std::int64_t price = ShownGold(kJewelry);
    ASSERT_GT(price, 0);
    EXPECT_NE(TextAt(kJewelry + "/Realization/info/Text").find("强化+1消耗 银矿 1"), std::string::npos);

    Rolls({0});  // level 0 always succeeds
    Confirm(kJewelry);
    EXPECT_EQ(LastToast(), "强化成功,强化等级+1");
    EXPECT_EQ(ring->strengthenLv, 1);
    EXPECT_EQ(SumSave::UserBase->Money, kGold - price);
    EXPECT_EQ(StoredMoney(), kGold - price);
    EXPECT_EQ(Stack("银矿"), 99);
    EXPECT_EQ(StoredStack("银矿"), 99);
    EXPECT_EQ(Stored(ring).strengthenLv, 1);
    EXPECT_NE(TextAt(kJewelry + "/Realization/info/Text").find("强化+2"), std::string::npos) << "the piece stays selected";
    Shot("jewelry.png");

    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    // The pieces are looked up by name in the bag as it is after the return, and counted, so a
    // strengthened copy stored beside the old ring would fail too.
    int rings = 0;
    for (const auto& piece : *SumSave::CrtAllBag) {
        if (piece->Name == "古铜戒指") {
            EXPECT_EQ(piece->strengthenLv, 1);
            ++rings;
        }
    }
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(SumSave::UserBase->Money, kGold - price);
}

TEST_F(BagSmithyRoad, RefusalsSpendNothing) {
    OpenFromStore("jewelry");
    Tap(kJewelry + "/Bg/strengthen");
    game->Step();
    Tap(kJewelry + "/Bg/List/Viewport/Content/BagItem0");
    game->Step();

    struct Case {
        const char* what;
        std::int64_t gold;
        int ore;
        const char* toast;
    } cases[] = {
        {"too little gold", 10, 100, "金币不足"},
        {"exactly the ore needed: the stack must hold more", kGold, 1, "银矿不足"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both amounts are set as differences that may be negative: the first case sends 10 -
        // 50,000,000 = -49,999,990 gold, and the second drops 1 - 100 = -99 ore.
        Send(NotiList::Add_Money, static_cast<int>(c.gold - SumSave::UserBase->Money));
        Common::Addition::DropBag("银矿", c.ore - Stack("银矿"), 3, 1);
        Send(NotiList::RefreshConsumables);
        Confirm(kJewelry);
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(StoredMoney(), c.gold);
        EXPECT_EQ(StoredStack("银矿"), c.ore);
        EXPECT_EQ(ring->strengthenLv, 0);
    }
    // A piece at the top shows it and its confirm does nothing.
    ring->strengthenLv = 15;
    // The level was changed directly on the piece, so the list and the cell are tapped again to
    // make the pane show the new state.
    Tap(kJewelry + "/Bg/strengthen");
    game->Step();
    Tap(kJewelry + "/Bg/List/Viewport/Content/BagItem0");
    game->Step();
    EXPECT_EQ(TextAt(kJewelry + "/Realization/info/Text"), "强化等级已满");
    // The number of toasts is compared here, because LastToast would still return the refusal of
    // the previous case and could not show that nothing new came.
    const auto toasts = game->driver().Toasts().size();
    Confirm(kJewelry);
    EXPECT_EQ(game->driver().Toasts().size(), toasts);
}

TEST_F(BagSmithyRoad, AWriteTheServerRefusesLeavesEverythingAsItWas) {
    clothes->ac2 = 10;  // a price above nothing
    OpenFromStore("tailor");
    ASSERT_TRUE(Shown(kCouture));
    Tap(kCouture + "/Bg/strengthen");
    game->Step();
    Tap(kCouture + "/Bg/List/Viewport/Content/BagItem0");
    game->Step();
    // With a price of 0 the gold would equal kGold whether or not the payment was undone, so the
    // gold checks below need a real price.
    const std::int64_t price = ShownGold(kCouture);
    ASSERT_GT(price, 0);

    // One trigger for each table the confirm writes. SIGNAL makes the update fail while the other
    // two tables still accept theirs, so whichever write is refused, the others have to be undone
    // with it.
    const char* refusals[] = {
        "CREATE TRIGGER `refuse_gold` BEFORE UPDATE ON `User_Base` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'",
        "CREATE TRIGGER `refuse_stacks` BEFORE UPDATE ON `lao_bag_consumables` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'",
        "CREATE TRIGGER `refuse_bag` BEFORE UPDATE ON `lao_bag_equip` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'",
    };
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        testsupport::Database().RunSql(refusal);
        // A draw of 0 would succeed, so a level that stays at 0 comes from the refused write and
        // not from bad luck. It is scripted anew for each attempt because the attempt before may
        // have used it up.
        Rolls({0});
        Confirm(kCouture);
        EXPECT_EQ(LastToast(), "网络链接失败");
        EXPECT_EQ(SumSave::UserBase->Money, kGold);
        EXPECT_EQ(StoredMoney(), kGold);
        EXPECT_EQ(Stack("兽皮"), 100);
        EXPECT_EQ(StoredStack("兽皮"), 100);
        EXPECT_EQ(clothes->strengthenLv, 0);
        EXPECT_EQ(Stored(clothes).strengthenLv, 0);
        // The trigger goes before the next round adds its own; otherwise two tables would refuse
        // at once and the round would not test its table alone.
        for (const char* t : {"refuse_gold", "refuse_bag", "refuse_stacks"}) testsupport::Database().RunSql(std::string("DROP TRIGGER IF EXISTS `") + t + "`");
    }
    // Nothing is picked again before this confirm, so the selection must have outlived the three
    // refusals. The price is then missing exactly once from the stored money.
    Rolls({0});
    Confirm(kCouture);
    EXPECT_EQ(LastToast(), "强化成功,强化等级+1");
    EXPECT_EQ(StoredMoney(), kGold - price);
    EXPECT_EQ(Stored(clothes).strengthenLv, 1);
    Shot("couture.png");
}

TEST_F(BagSmithyRoad, TheOlderSmithyStrengthensBlessesAndIdentifiesBagPieces) {
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/BlacksmithPanelsBtn");
    game->Step();
    ASSERT_TRUE(Shown(kSmithy));
    const std::string list = kSmithy + "/Bg/List/Viewport/Content/BagItem0";

    // Weapon strengthening at level 12 costs medals; a failure there falls back to 10.
    sword->strengthenLv = 12;
    Tap(kSmithy + "/Bg/btnlist/strengthen");
    game->Step();
    Tap(list);
    game->Step();
    EXPECT_NE(TextAt(kSmithy + "/Realization/info/Text").find("强化+13消耗 强化勋章 4"), std::string::npos)
        << TextAt(kSmithy + "/Realization/info/Text");
    const std::int64_t price = ShownGold(kSmithy);
    Rolls({50, 30});  // 50 misses the 20 %, then 50 > 30: a failure
    Confirm(kSmithy);
    EXPECT_EQ(LastToast(), "强化失败,强化等级清空");
    // The failed try still costs its full price: the level drops from 12 to 10, the gold is paid,
    // and 100 - 4 = 96 medals remain.
    EXPECT_EQ(sword->strengthenLv, 10);
    EXPECT_EQ(Stored(sword).strengthenLv, 10);
    EXPECT_EQ(StoredMoney(), kGold - price);
    EXPECT_EQ(StoredStack("强化勋章"), 96);

    // A blessing at luck 3 that fails curses it down to 2.
    sword->Anicount = 3;
    Tap(kSmithy + "/Bg/btnlist/lucky");
    game->Step();
    Tap(list);
    game->Step();
    EXPECT_NE(TextAt(kSmithy + "/Realization/info/Text").find("祝福+4成功率60%"), std::string::npos);
    // The first draw, 90, misses the 60 % shown, and the second, 70, lies below it, the same
    // pattern as 50 and 30 above. The luck goes from 3 to 2 and one of the 100 waters is used.
    Rolls({90, 70});
    Confirm(kSmithy);
    EXPECT_EQ(LastToast(), "祝福失败,诅咒+1");
    EXPECT_EQ(Stored(sword).Anicount, 2);
    EXPECT_EQ(StoredStack("祝福水"), 99);

    // Luck 7 shows the top and does nothing.
    sword->Anicount = 7;
    Tap(kSmithy + "/Bg/btnlist/lucky");
    game->Step();
    Tap(list);
    game->Step();
    EXPECT_NE(TextAt(kSmithy + "/Realization/info/Text").find("祝福已满,当前幸运+7"), std::string::npos);
    // The earlier steps have already spent gold, so the balance is read afresh here and not
    // derived from kGold.
    const std::int64_t before = StoredMoney();
    Confirm(kSmithy);
    EXPECT_EQ(StoredMoney(), before);
    Shot("blacksmith.png");
}

}  // namespace
