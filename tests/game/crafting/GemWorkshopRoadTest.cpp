// The gem page of the synthesis workshop (red smithy → 合成处 → 宝石) against the test database:
// refining ore into raw stones, cutting a stone for military exploits, feeding a set gem; the
// refusals in the game's words, a write the server refuses, and the gems after a restart.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/TestDatabase.h"
#include "ui/Geometry.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

// Plays the gem page through its three jobs and checks the screen, the gems in SumSave and the
// user_gem rows against each other. Refining turns ore and gold into a stack of raw stones,
// cutting takes one stone from a stack to make a new gem, and feeding moves stones from a stack
// into a gem's experience. For a raw stack exp is the number of stones, while for a cut gem it is
// progress to the next level. Draws are scripted before the tap that uses them.
const std::string kWorkshop = "MainCanvas/SynthesisPanels";
const std::string kGem = kWorkshop + "/bg/Function/GemShop";
constexpr std::int64_t kGold = 50000000;

class GemWorkshopRoad : public Road {
protected:
    // Fixes the stock that the tests count from: 100 ore, 50,000,000 gold and 25 exploits. Gold
    // and exploits are sent as differences from what the new player already has.
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "宝石战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
        Common::Addition::DropBag("初矿", 100, 3, 1);
        Send(NotiList::RefreshConsumables);
        Send(NotiList::Add_Money, static_cast<int>(kGold - SumSave::UserBase->Money));
        Send(NotiList::MilitaryExploits, 25 - SumSave::UserBase->MilitaryExploits);
    }
    void TearDown() override {
        // Runs also after a test that stopped early, so its trigger cannot refuse gem updates in a
        // later test.
        testsupport::Database().RunSql("DROP TRIGGER IF EXISTS `refuse_gem`");
        Road::TearDown();
    }
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }
    void Rolls(std::initializer_list<int> values) {
        auto rolls = std::make_shared<engine::ScriptedRandomSource>();
        rolls->Ints(values);
        engine::Random::SetSource(rolls);
    }
    void Open() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/RedsmithPanelsBtn");
        game->Step();
        Tap("MainCanvas/Redsmith/RedsmithPanels/Bg/btnlist/Workshop");
        game->Step();
        Tap(kWorkshop + "/bg/btncrt/BtnInfo3");
        game->Step();
        // A fatal assertion in a helper only leaves the helper. The test itself goes on, and its
        // later steps then fail as well.
        ASSERT_TRUE(Shown(kGem));
    }
    // The toggle chooses between sure stones and random tries, and both it and the count must be
    // set before the confirm is tapped. The count is passed as text so that empty and non-numeric
    // input can be tried.
    void Refine(const std::string& count, bool sure) {
        Tap(kGem + "/refine/refine");
        game->Step();
        game->Get<ui::Toggle>(kGem + "/Console/Toggle")->SetIsOn(sure);
        game->Get<ui::InputField>(kGem + "/Console/InputField")->SetText(count);
        Tap(kGem + "/Console/determine");
        game->Step();
    }
    int Stack(const std::string& name) const {
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s && s->name == name) return s->number;
        }
        return 0;
    }
    std::int64_t StoredMoney() const { return std::stoll(RowsOf("User_Base", "uid", uid).at(0).at("Money")); }
    std::vector<Row> StoredGems() const { return RowsOf("user_gem", "useruid", uid); }
    std::string LastToast() {
        const auto toasts = game->driver().Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    // The frame is stepped even when no dialog is open, so callers can use it after a run that may
    // not have shown one.
    void CloseDialog() {
        if (Shown("MainCanvas/Alert")) Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
        game->Step();
    }

    std::string uid;
};

TEST_F(GemWorkshopRoad, RefiningPaysItsPriceAndMergesStonesOfOneKind) {
    Open();
    Tap(kGem + "/refine/refine");
    game->Step();
    EXPECT_TRUE(Shown(kGem + "/Console"));
    EXPECT_EQ(TextAt(kGem + "/Console/dec"), "提炼消耗金币*20w/个\n5%-10%成功率");

    // Two sure stones of one kind (type draws 3 and 3, no rare kind): one stack of 2.
    Rolls({3, 50, 3, 50});
    Refine("2", true);
    EXPECT_EQ(TextAt("MainCanvas/Alert/info_value/Scroll View/Viewport/Text"), "本次提炼获得 2 原石");
    CloseDialog();
    // A sure stone costs 5,000,000 gold and 20 ore: two of them take 10,000,000 gold and bring the
    // ore from 100 to 60.
    EXPECT_EQ(SumSave::UserBase->Money, kGold - 10000000);
    EXPECT_EQ(StoredMoney(), kGold - 10000000);
    EXPECT_EQ(Stack("初矿"), 60);
    auto rows = StoredGems();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("name"), "蓝宝石");
    EXPECT_EQ(rows[0].at("exp"), "2");
    EXPECT_EQ(rows[0].at("index"), "0");

    // Three random tries: two give a stone (draws of 7 or less), both of the kind held.
    Rolls({5, 50, 7, 3, 50, 3, 50});
    Refine("3", false);
    CloseDialog();
    EXPECT_EQ(StoredMoney(), kGold - 10000000 - 600000);
    rows = StoredGems();
    ASSERT_EQ(rows.size(), 1u) << "a kind already held inserts nothing";
    EXPECT_EQ(rows[0].at("exp"), "4");

    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    ASSERT_TRUE(SumSave::CrtGems && SumSave::CrtGems->size() == 1);
    EXPECT_EQ(SumSave::CrtGems->front()->exp, 4);
}

TEST_F(GemWorkshopRoad, RefusalsSpendNothing) {
    Open();
    struct Case {
        const char* count;
        bool sure;
        const char* toast;
    } cases[] = {
        {"", false, "请输入数量"},
        {"abc", false, "请输入数字"},
        {"0", false, "请输入数字"},
        {"11", true, "金币不足"},
        {"101", false, "初矿不足"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Refine(c.count, c.sure);
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(StoredMoney(), kGold);
        EXPECT_EQ(Stack("初矿"), 100);
        EXPECT_TRUE(StoredGems().empty());
    }
}

TEST_F(GemWorkshopRoad, CuttingAndFeedingStoreBothGemsTogether) {
    Open();
    Rolls({3, 50});
    Refine("1", true);
    CloseDialog();
    ASSERT_EQ(StoredGems().size(), 1u);
    // Taken while the stack is the only gem. Cutting appends the new gem behind it, which is why
    // that one is read from the back later.
    auto stack = SumSave::CrtGems->front();

    Tap(kGem + "/extraction/extraction");
    game->Step();
    Tap(kGem + "/extractionList/Viewport/Content/BagGemItem0");
    game->Step();
    Rolls({5, 50});  // slot 5, position 1
    Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    game->Step();
    EXPECT_EQ(LastToast(), "恭喜获得新的宝石");
    // One cut costs 10 exploits, 25 - 10 = 15, and the only stone in the stack. The emptied stack
    // keeps its row, so two gems are stored although the list no longer shows it.
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 15);
    EXPECT_EQ(std::stoi(RowsOf("User_Base", "uid", uid).at(0).at("MilitaryExploits")), 15);
    EXPECT_EQ(stack->exp, 0);
    ASSERT_EQ(StoredGems().size(), 2u);
    EXPECT_FALSE(game->Find(kGem + "/extractionList/Viewport/Content/BagGemItem0")) << "an empty stack leaves the list";

    // Set the new gem on the hero, then feed it: level 2 with 10 experience from 20 stones.
    auto gem = SumSave::CrtGems->back();
    gem->herouid = SumSave::CrtAllHero->front()->HeroID;
    gem->lv = 2;
    gem->exp = 10;
    stack->exp = 20;
    // The values were set directly on the objects, so both gems are announced together before the
    // page is opened to show them.
    Send(NotiList::Refresh_Gems, std::vector<std::shared_ptr<Gem_VO>>{gem, stack});
    Tap(kGem + "/uplv");
    game->Step();
    const std::string cell = kGem + "/uplvlist/Viewport/Content/Gem_Up_Item0";
    ASSERT_TRUE(Shown(cell));
    EXPECT_EQ(TextAt(cell + "/item_exp"), "10/25");
    EXPECT_EQ(TextAt(cell + "/item_value"), "攻击 10");
    EXPECT_EQ(TextAt(cell + "/item_pos"), "项链 1位");
    EXPECT_EQ(TextAt(cell + "/item_ascription"), "宝石战士");
    Shot("gems-upgrade.png");

    // The condition lets updates of other levels through, so the stack's own write is accepted and
    // only the gem reaching level 3 is refused. That is the case where stones could be lost
    // without a gain.
    testsupport::Database().RunSql(
        "CREATE TRIGGER `refuse_gem` BEFORE UPDATE ON `user_gem` FOR EACH ROW "
        "IF NEW.`lv` = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF");
    Tap(cell + "/item_up");
    game->Step();
    EXPECT_EQ(LastToast(), "网络链接失败");
    EXPECT_EQ(gem->lv, 2);
    EXPECT_EQ(stack->exp, 20) << "the stack keeps its stones when the gem was not stored";
    testsupport::Database().RunSql("DROP TRIGGER `refuse_gem`");

    // The same tap now lands. The gem needs 25 - 10 = 15 more experience, so the stack of 20 keeps
    // 5, and the gem starts level 3 at 0.
    Tap(cell + "/item_up");
    game->Step();
    EXPECT_EQ(gem->lv, 3);
    EXPECT_EQ(gem->exp, 0);
    EXPECT_EQ(stack->exp, 5);
    EXPECT_EQ(TextAt(cell + "/item_name"), gem->name + "Lv.3");
    // Rows are matched by uid because their order is not relied on, and the count shows that
    // feeding neither added nor removed a gem.
    int stored = 0;
    for (const Row& row : StoredGems()) {
        if (row.at("uid") == gem->uid) {
            EXPECT_EQ(row.at("lv"), "3");
        }
        if (row.at("uid") == stack->uid) {
            EXPECT_EQ(row.at("exp"), "5");
        }
        ++stored;
    }
    EXPECT_EQ(stored, 2);
}

TEST_F(GemWorkshopRoad, ThePageButtonsStandApartAndEachTakesItsTap) {
    Open();
    const std::string buttons[] = {kGem + "/refine/refine", kGem + "/extraction/extraction", kGem + "/uplv"};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        // Starting at i + 1 compares each pair once and no button with itself: three buttons give
        // three pairs.
        for (std::size_t j = i + 1; j < std::size(buttons); ++j) {
            const ui::Rect overlap = ui::Intersect(game->driver().RectOf(buttons[i]), game->driver().RectOf(buttons[j]));
            EXPECT_TRUE(overlap.empty()) << buttons[i] << " covers " << buttons[j];
        }
    }
    Tap(kGem + "/refine/refine");
    EXPECT_TRUE(Shown(kGem + "/Console"));
    Tap(kGem + "/extraction/extraction");
    EXPECT_TRUE(Shown(kGem + "/extractionList"));
    Tap(kGem + "/uplv");
    EXPECT_TRUE(Shown(kGem + "/uplvlist"));
}

}  // namespace
