// The treasure draws as a player uses them in the headless game against the test database: the
// refusals, a newcomer's ten-draw from the newcomers' range, treasures made and stored, a
// duplicate adding experience, voucher draws, and the treasures back after a restart.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Random.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/MilitaryExploitsExtractVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserExtractVO.h"
#include "support/TestRows.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using namespace signin;
using Common::SumSave;
using testsupport::Query;

constexpr const char* kHub = "MainCanvas/MilitaryExploitsPanel2";
constexpr const char* kDraws = "MainCanvas/MilitaryExploitsCollectionStore2";
const std::string kResult = std::string(kDraws) + "/ExtractOffect/list";

// A test begins with a new player already standing on the draw screen, so its first ten-draw is a
// newcomer's. The helpers drive the screen by taps and read the outcome from toasts, the result
// list and the stored rows.
class TreasureDraws : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(3, "秘宝道士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        OpenDraws();
    }
    // Needs the menu on screen, since the path goes from its hub button to the hub's own button
    // for the draws.
    void OpenDraws() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/MilitaryExploitsBtn");
        Tap(std::string(kHub) + "/Content/Function/Treasure");
        game->Step();
        // A fatal failure here leaves just this helper: from SetUp it keeps the test body from
        // running, but a test that calls OpenDraws itself carries on after it.
        ASSERT_TRUE(Shown(kDraws));
    }
    void Press(const std::string& button) {
        Tap(std::string(kDraws) + "/Function/" + button);
        game->Step();
    }
    // The newest toast is the last in the list; with no toast at all the result is an empty
    // string, because back() must not be called on an empty list.
    std::string LastToast() {
        const auto t = game->driver().Toasts();
        return t.empty() ? std::string() : t.back();
    }
    // Sets the balance to amount rather than adding to it: the notification carries a difference,
    // so at a balance of 19 a call with 180 sends 161.
    static void GiveExploits(int amount) {
        MVC::AppFacade::I()->SendNotification(MVC::NotiList::MilitaryExploits, amount - SumSave::UserBase->MilitaryExploits);
    }
    // Reads the rows from the database instead of the list in SumSave, so a test can compare what
    // was stored with what the game holds in memory.
    static std::vector<testsupport::Row> StoredTreasures() {
        return Query("SELECT * FROM `user_extract` WHERE `useuid` = ? ORDER BY `extractname`", {SumSave::AccountUid()});
    }
    // Gives -1 when the result list does not exist, which keeps a missing list apart from an
    // existing one with no cells.
    int Cells() {
        engine::Object* o = game->Find(kResult);
        return o ? o->childCount() : -1;
    }
};

TEST_F(TreasureDraws, ANewcomersTenDrawComesFromItsRangeAndMakesStoredTreasures) {
    EXPECT_EQ(TextAt(std::string(kDraws) + "/Info/list/needinfo"), "消费劵 * 0");
    // Refusals spend nothing.
    struct Refusal {
        const char* button;
        const char* toast;
    };
    // One short of the 20 that pays for a single draw in the duplicate test, so both exploit
    // buttons must refuse.
    GiveExploits(19);
    for (const Refusal& r : {Refusal{"onlyExtract", "战功不足"}, Refusal{"TenExtract", "战功不足"},
                             Refusal{"buyOnlyExtract", "元宝不足"}, Refusal{"buyTenExtract", "元宝不足"},
                             Refusal{"only", "消费劵不足"}, Refusal{"Ten", "消费劵不足"}}) {
        SCOPED_TRACE(r.button);
        Press(r.button);
        EXPECT_EQ(LastToast(), r.toast);
        EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 19);
        EXPECT_FALSE(Shown(std::string(kDraws) + "/ExtractOffect"));
    }

    // A newcomer's ten-draw: positions 24 to 29 of the pool only.
    GiveExploits(180);
    Press("TenExtract");
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 0);
    ASSERT_TRUE(Shown(std::string(kDraws) + "/ExtractOffect"));
    ASSERT_EQ(Cells(), 10);
    const auto& pool = *SumSave::CrtAllExploits;
    std::set<std::string> range;
    // Builds the label as a result cell shows it, name then amount, as in "技能碎片 * 10". Positions
    // 24 to 29 give at most six labels, so ten cells have to repeat some.
    for (std::size_t i = 24; i < 30; ++i) range.insert(pool[i]->name + " * " + std::to_string(pool[i]->number));
    std::set<std::string> treasures;
    for (int i = 0; i < 10; ++i) {
        const std::string text = TextAt(kResult + "/MilitaryExploitsExtractItem" + std::to_string(i) + "/info");
        EXPECT_TRUE(range.count(text)) << text;
    }
    // The set folds equal names together. If a repeated draw had made a second treasure of the
    // same name, the list in memory would be longer than this set and the size checks below would
    // fail.
    for (const auto& t : *SumSave::CrtAllExtracts) treasures.insert(t->name);
    const auto stored = StoredTreasures();
    EXPECT_EQ(stored.size(), treasures.size());
    EXPECT_EQ(stored.size(), SumSave::CrtAllExtracts->size());  // one treasure per name
    for (const auto& row : stored) {
        EXPECT_TRUE(treasures.count(row.at("extractname")));
        // The account's uid in herouid means that no hero wears the treasure; wearing it would put
        // the hero's id there.
        EXPECT_EQ(row.at("herouid"), SumSave::AccountUid());
        EXPECT_EQ(row.at("extractlv"), "1");
    }
    Tap(std::string(kDraws) + "/ExtractOffect/CloseButton");
    EXPECT_FALSE(Shown(std::string(kDraws) + "/ExtractOffect"));

    // Two vouchers make one draw; the count shows what is left.
    Common::Addition::DropBag("消费劵", 2, 3, 1);
    MVC::AppFacade::I()->SendNotification(MVC::NotiList::RefreshConsumables);
    // The hub is still open behind the draw screen, so closing and reopening takes just the hub's
    // button, and the count is read from a freshly opened screen.
    Tap(std::string(kDraws) + "/Content/CloseBtn1");
    Tap(std::string(kHub) + "/Content/Function/Treasure");
    EXPECT_EQ(TextAt(std::string(kDraws) + "/Info/list/needinfo"), "消费劵 * 2");
    Press("only");
    // One cell, not eleven: the cells of the earlier ten-draw must be gone from the list.
    EXPECT_EQ(Cells(), 1);
    EXPECT_EQ(TextAt(std::string(kDraws) + "/Info/list/needinfo"), "消费劵 * 0");

    // The treasures are read again after a restart.
    const auto before = StoredTreasures();
    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    StopMenuBattle();
    OpenDraws();
    ASSERT_TRUE(SumSave::CrtAllExtracts);
    EXPECT_EQ(SumSave::CrtAllExtracts->size(), before.size());
    for (const auto& t : *SumSave::CrtAllExtracts) EXPECT_GT(t->needLv, 0) << t->name;  // completed from the catalogue
}

// A draw whose writes the server refuses pays nothing and shows no result: the screen shows what
// the rows hold.
// Each result cell names its draw on one line inside the cell ("技能碎片 * 10" wrapped out of it),
// in its quality frame.
TEST_F(TreasureDraws, EachResultNamesItsDrawOnOneLineInsideItsCell) {
    GiveExploits(180);
    Press("TenExtract");
    // Also guards the loop below: Cells() is -1 when the list is missing, so the test stops before
    // Find's null result is dereferenced.
    ASSERT_EQ(Cells(), 10);
    for (engine::Object* cell : game->Find(kResult)->Children()) {
        auto* info = cell->Find("info")->GetComponent<ui::Text>();
        SCOPED_TRACE(info->text());
        EXPECT_EQ(info->layout().lines.size(), 1u);
        EXPECT_LE(info->layout().width, ui::WorldRect(cell).w);
        // The cell is drawn in its quality frame.
        auto* frame = cell->GetComponent<ui::Image>();
        ASSERT_NE(frame->sprite(), nullptr);
        // rfind with start position 0 can match at the very beginning alone, which makes this a
        // prefix test; the rest of the path is free to vary with the frame.
        EXPECT_EQ(frame->sprite()->path().rfind("Show_Icon/frame/frame_", 0), 0u) << frame->sprite()->path();
    }
}

// Writes are refused on the consumables table alone. Unchanged exploits and treasures therefore
// show that the draw's other changes do not survive when one of its writes fails.
TEST_F(TreasureDraws, ADrawThatDoesNotLandShowsNoResult) {
    GiveExploits(180);
    const auto treasures = StoredTreasures().size();
    cloudtest::RefuseWrites("lao_bag_consumables", {"INSERT", "UPDATE"});
    Press("TenExtract");
    cloudtest::AllowWrites({"INSERT", "UPDATE"});
    EXPECT_EQ(LastToast(), "网络链接失败");
    EXPECT_FALSE(Shown(std::string(kDraws) + "/ExtractOffect"));
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 180);
    EXPECT_EQ(Query("SELECT `MilitaryExploits` FROM `User_Base` WHERE `uid` = ?", {SumSave::AccountUid()}).at(0).at(
                  "MilitaryExploits"),
              "180");
    EXPECT_EQ(StoredTreasures().size(), treasures);
    EXPECT_EQ(TextAt(std::string(kDraws) + "/Info/list/needinfo"), "消费劵 * 0");
    // The same press with no new exploits given: it can succeed only if the refused draw left the
    // whole 180 in place.
    Press("TenExtract");
    EXPECT_TRUE(Shown(std::string(kDraws) + "/ExtractOffect"));
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 0);
}

TEST_F(TreasureDraws, ADuplicateAddsExperienceToEveryCopy) {
    GiveExploits(180);
    Press("TenExtract");
    ASSERT_FALSE(SumSave::CrtAllExtracts->empty());
    Tap(std::string(kDraws) + "/ExtractOffect/CloseButton");
    // With a treasure owned, single draws use the whole pool: script one duplicate of it.
    const auto& pool = *SumSave::CrtAllExploits;
    // Holds the same object as the list, so the experience read after the draw shows a change made
    // to that treasure in place.
    const auto owned = SumSave::CrtAllExtracts->front();
    std::size_t at = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // The type check keeps out a pool entry that shares the name but is not a treasure.
        if (pool[i]->type == 2 && pool[i]->name == owned->name) at = i;
    }
    const int exp = owned->exp;
    auto source = std::make_shared<engine::ScriptedRandomSource>();
    // The first number picks the pool position of the duplicate. The draw must take both numbers,
    // which Exhausted() confirms afterwards.
    source->Ints({static_cast<int>(at), 0});
    // Set after the ten-draw, which would otherwise use up the scripted numbers.
    engine::Random::SetSource(source);
    GiveExploits(20);
    Press("onlyExtract");
    EXPECT_TRUE(source->Exhausted());
    EXPECT_EQ(owned->exp, exp + pool[at]->probability / 100);
    const auto row = Query("SELECT `extractExp` FROM `user_extract` WHERE `uid` = ?", {owned->uid});
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].at("extractExp"), std::to_string(owned->exp));
}

}  // namespace
