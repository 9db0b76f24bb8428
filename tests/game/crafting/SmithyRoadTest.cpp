// The red smithy against the test database: a new warrior wears the starter sword and
// strengthens and blesses it from the main menu. Each case scripts the rolls and checks the
// toast, the item, the stored worn list, and that the gold taken is the gold the pane showed.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Balances.h"
#include "engine/Random.h"
#include "game/crafting/RedsmithPanels.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/BagItem.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Button.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

// Object paths below are resolved by name through the scene tree. The cost pane and both confirm
// buttons sit under Realization, while the list of pieces sits under Bg, so switching tabs changes
// what these same paths show.
constexpr const char* kSmithy = "MainCanvas/Redsmith/RedsmithPanels";
constexpr const char* kList = "MainCanvas/Redsmith/RedsmithPanels/Bg/List";
constexpr const char* kInfo = "MainCanvas/Redsmith/RedsmithPanels/Realization/info/Text";
constexpr const char* kConfirm = "MainCanvas/Redsmith/RedsmithPanels/Realization/btn_list/determine";
constexpr const char* kAuto = "MainCanvas/Redsmith/RedsmithPanels/Realization/btn_list/determineAuto";
// SetUp brings the player to exactly this amount. It still fits in an int, which matters because
// Add_Money is sent an int difference.
constexpr std::int64_t kGold = 50000000;

// Fixture for the smithy cases. It drives the real screens by object path, reads results both from
// the in-memory SumSave lists and from the database rows, and keeps a pointer to the worn sword so
// that a case can reshape it directly.
class SmithyRoad : public Road {
protected:
    // The sword is put on through the bag and popup screens, not by writing the lists, so the worn
    // row exists in the database before a case starts. Materials and money come afterwards, and
    // the sword keeps the attributes it was created with until a case calls Shape.
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "红炉战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/BagPanelsBtn");
        game->Step();
        Tap("MainCanvas/BagPanels/bagBG/Scroll/Viewport/Content/BagItem0");
        game->Step();
        Tap("MainCanvas/EquipPopups/list/Bg/Function/Equip");
        game->Step();
        Tap("MainCanvas/BagPanels/CloseButton");
        game->Step();
        // This has to hold before front() is called on the next line, because front() on an empty
        // vector is undefined.
        ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
        // This is the same object the worn list holds, not a copy, so a field written through
        // sword is seen by the smithy at once.
        sword = SumSave::CrtAllEquip.front();
        uid = SumSave::UserBase->uid;
        for (const char* m : {"黑铁矿石", "强化石", "熔炼神石", "封神石", "强化勋章", "祝福油"}) {
            Common::Addition::DropBag(m, 1000, 3, 1);
        }
        Send(NotiList::RefreshConsumables);
        // The notification carries a difference, not a total, so the current money is subtracted
        // first. The cast also fixes the type held in the std::any body: a receiver has to unwrap
        // exactly the type that was stored, and without the cast it would be a 64-bit integer.
        Send(NotiList::Add_Money, static_cast<int>(kGold - SumSave::UserBase->Money));
        Send(NotiList::silverCoin, 1000);
    }

    // The body is wrapped in std::any as it stands, so callers must pass the exact type the
    // notification expects, such as int for amounts and the shared pointer for a piece.
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

    // The smithy from the main menu on a tab, the sword selected.
    void OpenOnSword(const std::string& tab) {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/RedsmithPanelsBtn");
        game->Step();
        // A fatal assertion in a helper returns from the helper alone. The test that called it
        // goes on, so later failures in the same case may just follow from this one.
        ASSERT_TRUE(Shown(kSmithy));
        Tap(std::string(kSmithy) + "/Bg/GameObject/qvbtnlist/" + tab);
        game->Step();
        // Rows of the list share the name BagItem(Clone), so this path does not tell two rows
        // apart. It serves here because the sword is the piece the test expects on the tab.
        ASSERT_TRUE(game->Find(std::string(kList) + "/BagItem(Clone)")) << "the sword is not listed on " << tab;
        Tap(std::string(kList) + "/BagItem(Clone)");
        game->Step();
    }
    void Close() {
        Tap(std::string(kSmithy) + "/CloseButton");
        game->Step();
    }

    // The gold figure of the pane's cost line.
    std::int64_t ShownGold() {
        // Takes the number that follows the gold label. From "元素神石 1 金币 50000\n最高 +3%" it yields
        // 50000, because stoll stops at the first character that is not a digit.
        const std::string text = TextAt(kInfo);
        const auto at = text.find("金币 ");
        // Without the label the result is -1, which no real cost equals. The identification pane
        // is such a text, since it writes its fee as "500w" with no gold label.
        if (at == std::string::npos) return -1;
        // The offset is the byte length of the label, matching find, which also counts bytes and
        // not characters.
        return std::stoll(text.substr(at + std::string("金币 ").size()));
    }
    // Installs a fresh scripted source as the global random source. Call it after the screen is
    // open and right before the tap, so that the values are left for the operation itself;
    // Exhausted then shows that the operation took the whole script.
    void Rolls(std::initializer_list<int> values) {
        rolls = std::make_shared<engine::ScriptedRandomSource>();
        rolls->Ints(values);
        engine::Random::SetSource(rolls);
    }
    // The in-memory figure. Comparing it with StoredMoney shows that a charge reached the database
    // as well.
    std::int64_t Money() const { return SumSave::UserBase->Money; }
    // at(0) throws when the player has no row, so a missing row fails the test instead of reading
    // as zero.
    std::int64_t StoredMoney() const { return std::stoll(RowsOf("User_Base", "uid", uid).at(0).at("Money")); }
    // Counts the first stack of that name, skipping null entries. A material that was never held
    // and one that was used up both give 0, which lets callers subtract the result without a
    // check.
    int Stack(const std::string& name) const {
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s && s->name == name) return s->number;
        }
        return 0;
    }
    // The sword as the worn list row holds it.
    Bag_Base_VO StoredSword() const {
        Bag_Base_VO stored;
        // The player may have several worn rows, and one row packs several pieces into its value,
        // so both levels are walked. Matching is by name: if two stored pieces share the sword's
        // name the last one wins, and if none does, a default-constructed piece is returned.
        for (const Row& row : RowsOf("lao_hero_equip", "userid", uid)) {
            for (const std::string& piece : Pieces(row.at("value"))) {
                Bag_Base_VO b;
                b.SetPropertyValue(piece);
                if (b.Name == sword->Name) stored = b;
            }
        }
        return stored;
    }
    // Rewrites the sword into the state a case needs. The name stays the same even when the kind
    // becomes a ring or a necklace, and that is what lets StoredSword find it again. Fields not
    // listed here, such as overLap or baoji, must be set before the call to be stored with it.
    void Shape(int level, int shape, int quality, const std::string& kind = "Weapon", int luck = 0) {
        sword->strengthenLv = level;
        sword->Shape = shape;
        sword->quality = quality;
        sword->StdMode = kind;
        sword->Anicount = luck;
        Send(NotiList::RefreshEquip, sword);  // stored as the case starts
    }

    // The smithy from the main menu on a tab at `tab` (a path below the screen), the sword selected.
    void OpenAt(const std::string& tab) {
        // Does the same as OpenOnSword but takes the path from the screen root, because the tabs
        // live in two groups: Bg/btnlist and Bg/GameObject/qvbtnlist.
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/RedsmithPanelsBtn");
        game->Step();
        Tap(std::string(kSmithy) + "/" + tab);
        game->Step();
        ASSERT_TRUE(game->Find(std::string(kList) + "/BagItem(Clone)")) << "the sword is not listed on " << tab;
        Tap(std::string(kList) + "/BagItem(Clone)");
        game->Step();
    }
    // A look at the screen: kept in GUAJI_SHOTS when it names a folder, else with the test's data.
    void Shot(const std::string& name) {
        // A variable that is set but empty counts as unset, so the picture does not land in the
        // current directory by accident.
        const char* keep = std::getenv("GUAJI_SHOTS");
        game->Screenshot((keep && *keep ? std::filesystem::path(keep) : game->dataDir()) / name);
    }
    // Dereferences the lookup directly, so the smithy must already have been opened.
    RedsmithPanels& Smithy() { return *game->Get<RedsmithPanels>(kSmithy); }
    // The number may be negative. Tests use this to set a stack to an exact size, for example
    // Give(name, 1 - Stack(name)) leaves one whatever was held before.
    void Give(const std::string& material, int number) {
        Common::Addition::DropBag(material, number, 3, 1);
        Send(NotiList::RefreshConsumables);
    }
    // The pieces of a stored equipment list row (bag or worn) of this player.
    std::vector<Bag_Base_VO> Stored(const char* table) const {
        // Unlike StoredSword this keeps every piece found, so that callers can count duplicates
        // and notice pieces that should have gone.
        std::vector<Bag_Base_VO> out;
        for (const Row& row : RowsOf(table, "userid", uid)) {
            for (const std::string& piece : Pieces(row.at("value"))) {
                Bag_Base_VO b;
                b.SetPropertyValue(piece);
                out.push_back(b);
            }
        }
        return out;
    }

    // Shared with the worn list until the player is loaded again or the piece is replaced. After
    // ReturningPlayer the tests read SumSave::CrtAllEquip afresh and use this pointer at most for
    // its name.
    std::shared_ptr<Bag_Base_VO> sword;
    // The source installed by the latest Rolls call, kept so that a test can ask whether it is
    // exhausted.
    std::shared_ptr<engine::ScriptedRandomSource> rolls;
    std::string uid;
};

// One row of the strengthening table. The initializer_list refers to an array that lives as long
// as the local table it is written in, so a row must not be copied out to outlive that table.
struct StrengthenCase {
    const char* what;
    int level, shape, quality;
    // The values are drawn in order. A first roll that succeeds ends the attempt; after a miss a
    // second roll decides between failure and no effect.
    std::initializer_list<int> rolls;
    const char* toast;
    int levelAfter;
    const char* material;  // the main material, taken `need` times
    int need;
};

TEST_F(SmithyRoad, StrengtheningChargesTheShownCostAndRollsTheLevelsChance) {
    // At level 5 the roll 95 misses and 92 then means failure; at level 6 the roll 85 misses and
    // 90 means no effect. None of these outcomes lowers the level, yet the gold and the material
    // are charged in every row.
    const StrengthenCase cases[] = {
        {"level 0 always succeeds", 0, 1, 3, {99}, "强化成功,强化等级+1", 1, "黑铁矿石", 9},
        {"level 5 misses and fails", 5, 1, 3, {95, 92}, "强化失败", 5, "黑铁矿石", 9},
        {"level 6 misses without effect", 6, 1, 3, {85, 90}, "强化无效", 6, "黑铁矿石", 9},
        {"level 9 takes a medal and the capped gold", 9, 4, 3, {10}, "强化成功,强化等级+1", 10, "强化勋章", 1},
        {"tier 11 needs 封神石", 2, 11, 2, {0}, "强化成功,强化等级+1", 3, "黑铁矿石", 6},
    };
    for (const StrengthenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The sword must have its new level, tier and grade before the screen opens, since the
        // pane works out its cost from the selected piece.
        Shape(c.level, c.shape, c.quality);
        OpenOnSword("strengthen");
        // Read before the tap, because a success changes the level and with it the cost the pane
        // goes on to show.
        const std::int64_t shown = ShownGold();
        // Rejects the -1 of a pane without a gold figure, which would otherwise turn the later
        // comparison into a confusing mismatch.
        ASSERT_GT(shown, 0) << TextAt(kInfo);
        const std::int64_t before = Money();
        const int materialBefore = Stack(c.material);
        Rolls(c.rolls);
        Tap(kConfirm);
        game->Step();
        // Leftover values would mean that the operation decided its outcome with fewer draws than
        // the row assumes.
        EXPECT_TRUE(rolls->Exhausted());
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(before - Money(), shown) << "the charge is the gold the pane showed";
        EXPECT_EQ(StoredMoney(), Money());
        EXPECT_EQ(materialBefore - Stack(c.material), c.need);
        EXPECT_EQ(sword->strengthenLv, c.levelAfter);
        // The object and the database row are checked apart, since a level raised in memory alone
        // would be lost at the next sign-in.
        EXPECT_EQ(StoredSword().strengthenLv, c.levelAfter);
        Close();
        // Several rows expect the same success text, so a toast left from the previous row could
        // satisfy the check of the next one.
        game->StepSeconds(2.5f);  // the toasts go
    }
}

TEST_F(SmithyRoad, StrengtheningRefusalsSpendNothing) {
    // Level 10 is listed but its confirm does nothing; a tier-5 grade-7 piece needs 22 exploits.
    Shape(10, 1, 3);
    OpenOnSword("strengthen");
    // This one figure serves both halves of the test, because neither refusal may spend anything.
    const std::int64_t gold = Money();
    // The empty script stays installed for the second refusal as well.
    Rolls({});
    Tap(kConfirm);
    game->Step();
    EXPECT_EQ(Money(), gold);
    EXPECT_EQ(sword->strengthenLv, 10);
    Close();

    Shape(0, 5, 7);
    // One short of the 22 that the pane asks for, so the refusal is tested right at its boundary.
    testsupport::HoldExploits(21);
    OpenOnSword("strengthen");
    EXPECT_NE(TextAt(kInfo).find("boss点 22"), std::string::npos) << TextAt(kInfo);
    Tap(kConfirm);
    game->Step();
    EXPECT_TRUE(Toasted("boss点不足"));
    EXPECT_EQ(Money(), gold);
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 21);
}

TEST_F(SmithyRoad, AutomaticStrengtheningIsOneRoutineOfTenMinusTheStartLevelSteps) {
    Shape(7, 1, 3);
    OpenOnSword("strengthen");
    const std::int64_t start = Money();
    // Three values for 10 - 7 = 3 steps. The first step runs with the tap itself, and the others
    // follow half a second apart.
    Rolls({0, 0, 0});
    Tap(kAuto);
    game->Step();
    EXPECT_EQ(sword->strengthenLv, 8);
    auto* autoButton = game->Get<ui::Button>(kAuto);
    ASSERT_NE(autoButton, nullptr);
    EXPECT_FALSE(autoButton->interactable()) << "a second routine cannot be started";
    game->driver().Tap(kAuto);  // a press while it runs starts nothing
    game->StepSeconds(0.5f);
    EXPECT_EQ(sword->strengthenLv, 9);
    game->StepSeconds(0.5f);
    EXPECT_EQ(sword->strengthenLv, 10);
    // Waits well past the time of a fourth step, to show that the routine has ended and not merely
    // reached level 10 between two steps.
    game->StepSeconds(2.0f);
    EXPECT_TRUE(rolls->Exhausted());
    EXPECT_EQ(sword->strengthenLv, 10);
    EXPECT_TRUE(autoButton->interactable());
    EXPECT_EQ(StoredSword().strengthenLv, 10);
    EXPECT_EQ(StoredMoney(), Money());
    // Only the direction is checked, because the total is the sum of three costs that differ by
    // level and were not read from the pane.
    EXPECT_LT(Money(), start);
}

TEST_F(SmithyRoad, AStrengthenedSwordRaisesTheAttackAndIsStillStrengthenedAfterARestart) {
    Shape(0, 1, 3);
    // Copied as a number before the change, so it still holds the old attack after the hero's
    // figures are worked out again, and even after the restart.
    const int attack = SumSave::crtHeroMaxs->front()->Damage;
    OpenOnSword("strengthen");
    Rolls({0});
    Tap(kConfirm);
    game->Step();
    ASSERT_EQ(sword->strengthenLv, 1);
    // Already higher in the step of the confirm, so the worn piece's new level reaches the hero's
    // figures without the screen being closed.
    EXPECT_GT(SumSave::crtHeroMaxs->front()->Damage, attack);
    game->Screenshot(game->dataDir() / "smithy.png");

    // Signs the same player in again. What follows is read from the reloaded lists, so it depends
    // on what was stored.
    ReturningPlayer();
    ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
    EXPECT_EQ(SumSave::CrtAllEquip.front()->strengthenLv, 1);
    EXPECT_GT(SumSave::crtHeroMaxs->front()->Damage, attack);
}

TEST_F(SmithyRoad, TheFrameTabsReselectionByNameAndTheMaskClosingBothObjects) {
    // The identification button names its operation.
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/RedsmithPanelsBtn");
    game->Step();
    Tap(std::string(kSmithy) + "/Bg/btnlist/Suit");
    game->Step();
    EXPECT_EQ(TextAt(std::string(kSmithy) + "/Realization/Title2/Text"), "鉴定装备");
    // With no piece selected the pane shows a prompt in place of a cost.
    EXPECT_EQ(TextAt(kInfo), "放入待鉴定装备");

    // Two worn pieces of one name under clothes strengthening: the later one stays selected.
    auto first = std::make_shared<Bag_Base_VO>(*sword);
    // Changed before second is copied from it, so the two pieces are equal in every field and
    // differ only as objects.
    first->StdMode = "Clothes";
    first->Name = "布衣";
    auto second = std::make_shared<Bag_Base_VO>(*first);
    // Pushed straight into the in-memory list with no notification, so nothing here asks for these
    // two pieces to be stored.
    SumSave::CrtAllEquip.push_back(first);
    SumSave::CrtAllEquip.push_back(second);
    Tap(std::string(kSmithy) + "/Bg/btnlist/StrengthenClothe");
    game->Step();
    engine::Object* list = game->Find(kList);
    // The sword is worn too, but its kind does not belong on this tab, which leaves two rows out
    // of three worn pieces.
    ASSERT_EQ(list->childCount(), 2);
    list->GetChild(0)->GetComponent<ui::Button>()->Click();
    game->Step();
    auto* smithy = game->Get<RedsmithPanels>(kSmithy);
    ASSERT_TRUE(smithy->crtBag);
    // Compares pointers, not contents; by content the two pieces could not be told apart.
    EXPECT_EQ(smithy->crtBag->Data(), first);
    // Tapping the tab again rebuilds the list and restores the selection by name. Both rows match,
    // and the later match replaces the earlier, so the selection moves from first to second.
    Tap(std::string(kSmithy) + "/Bg/btnlist/StrengthenClothe");
    game->Step();
    ASSERT_TRUE(smithy->crtBag);
    EXPECT_EQ(smithy->crtBag->Data(), second);

    // The mask closes the screen and the object that holds it.
    smithy->MaskBtn->Click();
    game->Step();
    EXPECT_FALSE(Shown(kSmithy));
    EXPECT_FALSE(game->Find("MainCanvas/Redsmith")->activeSelf());
    // Drops the two added pieces from the shared static list so that they do not outlast this
    // test. It relies on the sword being at the front.
    SumSave::CrtAllEquip.resize(1);
}

// One row of the blessing table. Here luck is the value kept in the sword's Anicount, and gold and
// oil are the exact amounts the attempt must take.
struct BlessCase {
    const char* what;
    const char* kind;
    int luck;
    int silverPoints;
    std::initializer_list<int> rolls;
    const char* toast;
    int luckAfter;
    std::int64_t gold;
    int oil;
};

TEST_F(SmithyRoad, BlessingTableOneToastPerOutcome) {
    // In these rows the gold is 10000 times the luck plus one: luck 0 costs 10000, luck 1 costs
    // 20000 and luck 3 costs 40000. A weapon takes 1 oil and a necklace 10, whatever the outcome.
    const BlessCase cases[] = {
        {"weapon luck 0 always succeeds", "Weapon", 0, 0, {50}, "祝福成功,幸运+1", 1, 10000, 1},
        {"weapon luck 3 without effect", "Weapon", 3, 0, {70, 80}, "祝福无效", 3, 40000, 1},
        {"a cursed necklace loses a point", "Necklace", 1, 0, {50, 30}, "祝福失败,诅咒+1", 0, 20000, 10},
        {"silver points lift a necklace to 2", "Necklace", 0, 1000, {99}, "祝福成功,直接提升至幸运2", 2, 10000, 10},
    };
    for (const BlessCase& c : cases) {
        SCOPED_TRACE(c.what);
        Shape(0, 1, 3, c.kind, c.luck);
        // Set for each row, zero included, so that points gathered by the silver spent in earlier
        // rows cannot trigger the jump to luck 2 too soon.
        testsupport::HoldSilverPoints(c.silverPoints);
        OpenOnSword("zf");
        EXPECT_EQ(ShownGold(), c.gold) << TextAt(kInfo);
        const std::int64_t before = Money();
        const int oilBefore = Stack("祝福油");
        Rolls(c.rolls);
        Tap(kConfirm);
        game->Step();
        EXPECT_TRUE(rolls->Exhausted());
        const auto toasts = game->driver().Toasts();
        // Keeps only the toasts that mention the blessing, because the step may raise others.
        // Comparing the whole vector then checks both the text and that it appeared exactly once.
        const std::vector<std::string> blessing = [&] {
            std::vector<std::string> out;
            for (const auto& t : toasts) {
                if (t.find("祝福") != std::string::npos) out.push_back(t);
            }
            return out;
        }();
        EXPECT_EQ(blessing, std::vector<std::string>{c.toast});
        EXPECT_EQ(before - Money(), c.gold);
        EXPECT_EQ(oilBefore - Stack("祝福油"), c.oil);
        EXPECT_EQ(sword->Anicount, c.luckAfter);
        EXPECT_EQ(StoredSword().Anicount, c.luckAfter);
        Close();
        game->StepSeconds(2.5f);
    }
    // The jump took 1000 points; the 10 silver of that blessing counted 10 first.
    EXPECT_EQ(SumSave::UserSilverCount, 10);
}

TEST_F(SmithyRoad, AStaleSelectionIsDroppedAndTheConfirmDoesNothing) {
    Shape(0, 1, 3, "Weapon");
    OpenOnSword("strengthen");
    // The piece changes under the selection: a ring is not blessed.
    sword->StdMode = "Ring";
    // Switching tabs rebuilds the list from the changed piece. The ring does not qualify, so the
    // selection made on the strengthening tab must not survive the switch.
    Tap(std::string(kSmithy) + "/Bg/GameObject/qvbtnlist/zf");
    game->Step();
    EXPECT_EQ(game->Find(std::string(kList) + "/BagItem(Clone)"), nullptr);
    EXPECT_EQ(TextAt(kInfo), "放入武器或项链");
    const std::int64_t gold = Money();
    Rolls({});
    Tap(kConfirm);
    game->Step();
    EXPECT_EQ(Money(), gold);
    // The tap has to end at the missing selection. This toast would mean that the confirm had
    // still worked on the old piece.
    EXPECT_FALSE(Toasted("只有武器和项链可以祝福"));
    EXPECT_EQ(sword->Anicount, 0);
}

TEST_F(SmithyRoad, IdentificationChargesTheFeeRevealsByTheRollAndIsStoredUnlocked) {
    // The successful row scripts four draws and the failed one three. Their third values, 10 and
    // 70, lie on the two sides of the 70% chance: 10 is below it and 70 is not.
    struct Case {
        const char* what;
        std::initializer_list<int> rolls;
        const char* toast;
        int suitType;
    } cases[] = {
        // A weapon of tier 6 and grade 5 at VIP 0: 5000000 gold and a 70% reveal.
        {"a revealed suit", {85, 3, 10, 5}, "鉴定成功", 5},
        {"a failed reveal still ends the wait", {20, 7, 70}, "鉴定失败", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A non-zero overLap makes the piece wait for identification. Both fields are reset before
        // Shape, which stores them, because the previous row leaves overLap at 0 and suitType at
        // 5.
        sword->overLap = 99;
        sword->suitType = 0;
        Shape(0, 6, 5);
        OpenAt("Bg/btnlist/Suit");
        // The fee is written in units of ten thousand, so 500w is the 5000000 checked below.
        EXPECT_EQ(TextAt(kInfo), "鉴定费用 500w\n(70%成功)");
        const std::int64_t before = Money();
        Rolls(c.rolls);
        Tap(kConfirm);
        game->Step();
        EXPECT_TRUE(rolls->Exhausted());
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(before - Money(), 5000000);
        EXPECT_EQ(StoredMoney(), Money());
        // Zero after both outcomes: a failed reveal uses up the identification too, and the piece
        // cannot be tried again.
        EXPECT_EQ(StoredSword().overLap, 0);
        EXPECT_EQ(StoredSword().suitType, c.suitType);
        EXPECT_GT(StoredSword().suitequiptype, 0);
        EXPECT_EQ(game->Find(std::string(kList) + "/BagItem(Clone)"), nullptr) << "no longer awaits identification";
        // A non-zero suit marks the row that succeeded. Its popup lies over the smithy and has to
        // be closed before the smithy can be.
        if (c.suitType) {
            // The shared popup shows the revealed piece over the smithy.
            EXPECT_TRUE(Shown("MainCanvas/EquipPopups"));
            Shot("smithy-identify-popup.png");
            Tap("MainCanvas/EquipPopups/CloseButton");
            game->Step();
            Shot("smithy-identify.png");
        }
        Close();
        game->StepSeconds(2.5f);
    }

    // Short of the fee: nothing is charged and the piece still waits.
    sword->overLap = 100;
    Shape(0, 6, 5);
    // Sends a negative difference. After two fees 40000000 is left, so -35000001 brings the player
    // to 4999999, one short of the fee.
    Send(NotiList::Add_Money, 4999999 - static_cast<int>(Money()));
    OpenAt("Bg/btnlist/Suit");
    Rolls({});
    Tap(kConfirm);
    game->Step();
    EXPECT_TRUE(Toasted("金币不足"));
    EXPECT_EQ(Money(), 4999999);
    // The waiting value is unchanged, so a refused piece can still be identified later.
    EXPECT_EQ(StoredSword().overLap, 100);

    ReturningPlayer();
    ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
    EXPECT_EQ(SumSave::CrtAllEquip.front()->suitType, 0) << "the second case's failed reveal";
    EXPECT_EQ(SumSave::UserBase->Money, 4999999);
}

TEST_F(SmithyRoad, ClothesAndJewelleryStrengtheningRollsFailuresAndRefusals) {
    // The rows give no cost, because the test takes it from the screen's own cost field; they list
    // the tab, since clothes and jewellery are strengthened on different ones.
    struct Case {
        const char* what;
        const char* kind;
        const char* tab;
        int level;
        std::initializer_list<int> rolls;
        const char* toast;
        int levelAfter;
    } cases[] = {
        {"clothes level 0 always rise", "Clothes", "Bg/btnlist/StrengthenClothe", 0, {99}, "强化成功,强化等级+1", 1},
        {"a failed ring at 9 loses a level", "Ring", "Bg/btnlist/StrengthenJewlery", 9, {50, 30},
         "强化失败,强化等级-1", 8},
        {"a failed helmet at 14 falls to 10", "Helmet", "Bg/btnlist/StrengthenClothe", 14, {90, 40},
         "强化失败,强化等级清空", 10},
        {"a ring roll without effect", "Ring", "Bg/btnlist/StrengthenJewlery", 6, {80, 90}, "强化无效", 6},
    };
    Give("兽皮", 5000);
    Give("银矿", 5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shape(c.level, 1, 3, c.kind);
        OpenAt(c.tab);
        // A copy, taken before the confirm: a changed level gives the pane a new cost, and the
        // charge must be compared with the old one.
        const crafting::rules::SmithyCost cost = Smithy().cost;
        EXPECT_EQ(ShownGold(), cost.money) << TextAt(kInfo);
        const std::int64_t before = Money();
        // The material differs by kind, so its name comes from the cost instead of the table.
        const int material = Stack(cost.needName);
        Rolls(c.rolls);
        Tap(kConfirm);
        game->Step();
        EXPECT_TRUE(rolls->Exhausted());
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(before - Money(), cost.money);
        EXPECT_EQ(StoredMoney(), Money());
        EXPECT_EQ(material - Stack(cost.needName), cost.need);
        EXPECT_EQ(sword->strengthenLv, c.levelAfter);
        EXPECT_EQ(StoredSword().strengthenLv, c.levelAfter);
        // Only the first row ends at level 1, so this takes one picture for the whole table.
        if (c.levelAfter == 1) Shot("smithy-clothes.png");
        Close();
        game->StepSeconds(2.5f);
    }

    // Exactly the need of hides is not enough; short of gold comes first.
    Shape(0, 1, 3, "Clothes");
    OpenAt("Bg/btnlist/StrengthenClothe");
    const crafting::rules::SmithyCost cost = Smithy().cost;
    // The difference is normally negative here: it cuts the large stock down to exactly the need,
    // which is still refused because the check asks for more than the need.
    Give("兽皮", cost.need - Stack("兽皮"));
    const std::int64_t gold = Money();
    Rolls({});
    Tap(kConfirm);
    game->Step();
    EXPECT_TRUE(Toasted("兽皮不足"));
    EXPECT_EQ(Money(), gold);
    EXPECT_EQ(Stack("兽皮"), cost.need);
    // Leaves the gold one short of the cost. With one more hide added next, the hides suffice and
    // gold is the only thing lacking.
    Send(NotiList::Add_Money, static_cast<int>(cost.money - 1 - Money()));
    Give("兽皮", 1);
    Tap(kConfirm);
    game->Step();
    EXPECT_TRUE(Toasted("金币不足"));
    EXPECT_EQ(Stack("兽皮"), cost.need + 1);
    EXPECT_EQ(sword->strengthenLv, 0);
}

TEST_F(SmithyRoad, RefiningRedrawsTheElementsShowsThemAndKeepsThemAfterARestart) {
    // Set before Shape so that it is stored with the piece.
    sword->baoji = 3;
    Shape(0, 4, 7);  // grade 7: four values up to 3
    OpenAt("Bg/GameObject/qvbtnlist/ys");
    EXPECT_EQ(TextAt(kInfo), "元素神石 1 金币 50000\n最高 +3%  龙镯龙戒血祭 +5%");
    // Leaves exactly one stone, so the first refining uses it up and the second has to be refused.
    Give("元素神石", 1 - Stack("元素神石"));
    const std::int64_t before = Money();
    // Fourteen draws make up one refining of this piece. The exhausted check below fixes that
    // number, so a change in how many draws are made shows up even if the values happen to agree.
    Rolls({4, 4, 1, 1, 1, 1, 2, 3, 4, 1, 3, 1, 5, 2});
    Tap(kConfirm);
    game->Step();
    EXPECT_TRUE(rolls->Exhausted());
    EXPECT_TRUE(Toasted("洗炼完成"));
    EXPECT_EQ(before - Money(), 50000);
    EXPECT_EQ(Stack("元素神石"), 0);
    const Bag_Base_VO stored = StoredSword();
    // The five values are compared as one array, so a failure prints them together and a value
    // that landed in the wrong element is easy to spot.
    EXPECT_EQ((std::array<int, 5>{stored.baoji, stored.addAttack, stored.attackReduction, stored.magicReduction,
                                  stored.addHealth}),
              (std::array<int, 5>{3, 0, 1, 2, 2}));
    EXPECT_NE(TextAt(std::string(kSmithy) + "/Realization/base_dec").find("减少魔法伤害 +2% "), std::string::npos);
    Shot("smithy-refine.png");

    // The material is gone now: refused, nothing spent, the values stay.
    Rolls({});
    Tap(kConfirm);
    game->Step();
    EXPECT_TRUE(Toasted("元素神石不足"));
    // Still measured from before the first refining: 50000 in total means the second attempt
    // charged nothing.
    EXPECT_EQ(before - Money(), 50000);
    EXPECT_EQ(sword->magicReduction, 2);

    ReturningPlayer();
    ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
    EXPECT_EQ(SumSave::CrtAllEquip.front()->addHealth, 2);
    EXPECT_EQ(SumSave::CrtAllEquip.front()->addAttack, 0);
}

// The synthesis roll scripted, then seeded draws for the attributes of the piece it makes.
class RollThenSeeded final : public engine::RandomSource {
public:
    // The range defaults to the 100 of a percentage roll. The fashion synthesis passes 12, the
    // number of pieces it chooses from.
    explicit RollThenSeeded(int roll, int range = 100) : roll_(roll), range_(range) {}
    int NextInt(int min, int max) override {
        // The first integer draw must be the decisive one. Its bounds are checked, so an
        // unexpected earlier draw fails the test instead of quietly taking the scripted roll.
        if (!used_) {
            used_ = true;
            EXPECT_EQ(min, 0);
            EXPECT_EQ(max, range_);
            return roll_;
        }
        // Later draws come from a fixed seed, so they repeat from run to run without the test
        // having to know how many attributes are drawn.
        return rest_.NextInt(min, max);
    }
    // A float draw does not use up the scripted roll.
    float NextFloat(float min, float max) override { return rest_.NextFloat(min, max); }
    bool used() const { return used_; }

private:
    int roll_;
    int range_;
    bool used_ = false;
    // Restarted from the same seed with every instance, so cases do not influence one another.
    engine::SeededRandomSource rest_{7};
};

TEST_F(SmithyRoad, EquipmentSynthesisWithCharmsAndASecondItemInTheBag) {
    const std::string picker = std::string(kSmithy) + "/Realization/zbhcImage/Image";
    const std::string xyf = std::string(kSmithy) + "/Realization/btn_list/xyf";
    const std::string tmz = std::string(kSmithy) + "/Realization/btn_list/tmz";
    // Puts a second piece with the sword's name into the bag. It starts as a copy of the worn
    // sword but gets level 0, so that the level 8 found on the result can be traced to the worn
    // piece.
    const auto secondInBag = [&](int quality) {
        auto piece = std::make_shared<Bag_Base_VO>(*sword);
        Send(NotiList::CrateEquip, piece);
        // Completed from the catalogue on creation; made a partner of the worn piece afterwards.
        piece->quality = quality;
        piece->Shape = sword->Shape;
        piece->strengthenLv = 0;
        Send(NotiList::RefreshEquip, piece);
        return piece;
    };
    struct Case {
        const char* what;
        int roll;
        bool made;
    } cases[] = {{"a failed roll at 35 with ten charms", 35, false}, {"a success at 34", 34, true}};
    // Enough for two attempts with ten charms each.
    Give("幸运符", 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rows start from a worn grade 6 sword at level 8; the failed row runs first because
        // a success takes the sword away.
        Shape(8, 5, 6);
        const std::shared_ptr<Bag_Base_VO> second = secondInBag(6);
        Give("合成卷轴", 1);
        OpenAt("Bg/GameObject/qvbtnlist/zbhc");
        Tap(tmz);
        game->Step();
        // Only the second item is offered as a partner; the worn piece itself is not.
        ASSERT_EQ(game->Find(picker)->childCount(), 1);
        game->Find(picker)->GetChild(0)->GetComponent<ui::Button>()->Click();
        game->Step();
        // Ten charms are the limit, so the eleventh tap is there to raise the toast that says it
        // is full.
        for (int i = 0; i < 11; ++i) Tap(xyf);
        game->Step();
        EXPECT_TRUE(Toasted("幸运符已配满"));
        EXPECT_EQ(TextAt(std::string(kSmithy) + "/Realization/base_dec"), "[已放入]幸运符*10\n成功率为35%");
        if (!c.made) Shot("smithy-synthesis.png");
        // Counted after the charms were put in, and the drop of ten is measured from here: placing
        // them takes nothing, and the confirm does.
        const int charms = Stack("幸运符");
        // At a chance of 35% a roll succeeds when it is below 35, so 34 is the highest success and
        // 35 the lowest failure.
        auto draws = std::make_shared<RollThenSeeded>(c.roll);
        engine::Random::SetSource(draws);
        Tap(kConfirm);
        game->Step();
        EXPECT_TRUE(draws->used());
        EXPECT_TRUE(Toasted(c.made ? "合成成功,装备等级+1,自动存入背包" : "合成失败,再试一次"));
        EXPECT_EQ(charms - Stack("幸运符"), 10);
        // The scroll is used up by a failure as well as by a success.
        EXPECT_EQ(Stack("合成卷轴"), 0);
        // The stored pieces of the sword's name: the new player's other pieces stay where they are.
        const auto weapons = [&](const char* table) {
            std::vector<Bag_Base_VO> out;
            for (const Bag_Base_VO& b : Stored(table)) {
                if (b.Name == sword->Name) out.push_back(b);
            }
            return out;
        };
        const auto bag = weapons("lao_bag_equip");
        const auto worn = weapons("lao_hero_equip");
        if (c.made) {
            EXPECT_TRUE(worn.empty()) << "the worn piece became the new one";
            ASSERT_EQ(bag.size(), 1u) << "the second item and the worn piece are gone";
            EXPECT_EQ(bag.front().quality, 7);
            // The grade goes from 6 to 7, and the level is the worn sword's 8, not the 0 of the
            // second item.
            EXPECT_EQ(bag.front().strengthenLv, 8);
        } else {
            EXPECT_EQ(worn.size(), 1u);
            // Searches by identity, because the stored check below goes by name and does not show
            // whether this very object left the list in memory.
            EXPECT_TRUE(std::none_of(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(),
                                     [&](const auto& b) { return b == second; }));
            EXPECT_TRUE(bag.empty()) << "the second item left the stored bag too";
        }
        Close();
        game->StepSeconds(2.5f);
    }

    ReturningPlayer();
    EXPECT_TRUE(SumSave::CrtAllEquip.empty());
    // Collects every grade under the sword's name. Comparing with a single 7 shows both that the
    // new piece is there and that neither ingredient came back.
    std::vector<int> grades;
    for (const auto& b : *SumSave::CrtAllBag) {
        if (b->Name == sword->Name) grades.push_back(b->quality);
    }
    EXPECT_EQ(grades, std::vector<int>{7});
}

TEST_F(SmithyRoad, SynthesisRefusesWithoutTheScrollOrTheSecondItem) {
    Shape(0, 5, 6);
    // Adding the negative of the current stack empties it, whatever the player started with.
    Give("合成卷轴", -Stack("合成卷轴"));
    OpenAt("Bg/GameObject/qvbtnlist/zbhc");
    const std::int64_t gold = Money();
    Rolls({});
    Tap(kConfirm);
    game->Step();
    // Scroll and second item are both absent here, yet the toast names the scroll, so the scroll
    // is checked first.
    EXPECT_TRUE(Toasted("合成卷轴不足"));
    Give("合成卷轴", 1);
    Tap(kConfirm);
    game->Step();
    EXPECT_TRUE(Toasted("请先放入同名装备一件"));
    EXPECT_EQ(Stack("合成卷轴"), 1);
    EXPECT_EQ(Money(), gold);
    EXPECT_EQ(SumSave::CrtAllEquip.size(), 1u);
}

// A catalogue piece put on the warrior beside the sword, stored as worn.
std::shared_ptr<Bag_Base_VO> Wear(const std::string& name, const std::string& hero) {
    // Goes through creation, then the wearer, then equipping. HeroUid must be set before OnEquip,
    // since worn pieces are stored in a row per hero. The returned pointer is what the tests go on
    // to change.
    auto piece = Common::CrateStditems::CrateStditem(name, 1, false, 0, false);
    MVC::AppFacade::I()->SendNotification(NotiList::CrateEquip, piece);
    piece->HeroUid = hero;
    MVC::AppFacade::I()->SendNotification(NotiList::OnEquip, piece);
    return piece;
}

TEST_F(SmithyRoad, SpecialSlotsPearlsAndWaistTagsMoveUpTheirChainsAndKeepTheirWearer) {
    const std::string hero = sword->HeroUid;
    // Each row gives one step of a chain: the name the stored piece must carry afterwards and the
    // exact amounts of gold, exploits, silver and material taken.
    struct Case {
        const char* what;
        const char* name;
        const char* tab;
        int level;
        const char* becomes;
        std::int64_t gold;
        int exploits, silver;
        const char* material;
        int need;
        const char* toast;
    } cases[] = {
        {"a lv3 hat", "Tarvesh斗笠lv3", "sg", 0, "kestrunvale斗笠", 500000, 400, 0, "斗笠碎片", 80, "强化成功,四格等级+1"},
        {"a deified hat at 19", "kestrunvale斗笠[封神]", "sg", 19, "kestrunvale斗笠[封神]", 500000, 2000, 0, "玫瑰花瓣",
         100, "强化成功,四格等级+1"},
        {"a demon pearl", "龍珠[魔]", "yplz", 0, "龍珠[神]", 0, 800, 0, "龙珠残魂", 500, "强化成功,龙珠等级+1"},
        {"a ghost waist tag", "Tarvesh腰牌[鬼]", "yplz", 0, "Tarvesh腰牌[魔]", 0, 0, 200, "", 0, "强化成功,腰牌等级+1"},
    };
    for (const char* m : {"斗笠碎片", "盾牌碎片", "玫瑰花瓣", "战鼓碎片", "龙珠残魂"}) Give(m, 1000);
    Send(NotiList::silverCoin, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each row, so the exploits spent can be measured from 5000 every time.
        testsupport::HoldExploits(5000);
        const std::shared_ptr<Bag_Base_VO> piece = Wear(c.name, hero);
        // Changed after the piece is worn, so it takes a RefreshEquip to store the level before
        // the smithy opens.
        piece->strengthenLv = c.level;
        Send(NotiList::RefreshEquip, piece);
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/RedsmithPanelsBtn");
        game->Step();
        Tap(std::string(kSmithy) + "/Bg/GameObject/qvbtnlist/" + c.tab);
        game->Step();
        engine::Object* list = game->Find(kList);
        ASSERT_EQ(list->childCount(), 1) << "only the piece is listed";
        list->GetChild(0)->GetComponent<ui::Button>()->Click();
        game->Step();
        const std::int64_t gold = Money();
        const int silver = SumSave::UserBase->Silver;
        // A row without a material has an empty name, so no stack is looked up and the difference
        // stays 0.
        const int material = c.need ? Stack(c.material) : 0;
        Rolls({});
        Tap(kConfirm);
        game->Step();
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(gold - Money(), c.gold);
        EXPECT_EQ(StoredMoney(), Money());
        EXPECT_EQ(5000 - SumSave::UserBase->MilitaryExploits, c.exploits);
        EXPECT_EQ(silver - SumSave::UserBase->Silver, c.silver);
        EXPECT_EQ(material - (c.need ? Stack(c.material) : 0), c.need);
        // The stored worn piece is the next stage, in the row of the same hero.
        std::optional<Bag_Base_VO> stored;
        for (const Row& row : RowsOf("lao_hero_equip", "userid", uid)) {
            for (const std::string& text : Pieces(row.at("value"))) {
                Bag_Base_VO b;
                b.SetPropertyValue(text);
                // Searching by the new name shows that the step was stored. The deified hat keeps
                // its name, so for it the level and grade are checked separately below.
                if (b.Name != c.becomes) continue;
                EXPECT_EQ(row.at("heroid"), hero);
                stored = b;
            }
        }
        ASSERT_TRUE(stored);
        // Level 19 occurs in one row, the deified hat, which rises by a level instead of turning
        // into another piece.
        if (c.level == 19) {
            EXPECT_EQ(stored->strengthenLv, 20);
            EXPECT_EQ(stored->quality, 3);
        }
        if (c.silver) Shot("smithy-pearl-tag.png");
        if (c.level == 0 && c.exploits == 400) Shot("smithy-four-slot.png");
        Close();
        game->StepSeconds(2.5f);
        // Off again, so the next case lists its piece alone.
        for (const auto& p : std::vector<std::shared_ptr<Bag_Base_VO>>(SumSave::CrtAllEquip)) {
            // The loop walks a copy of the worn list, because TakeEquip removes from the real one
            // and would invalidate its iterators. The sword stays on.
            if (p != sword) Send(NotiList::TakeEquip, p);
        }
    }

    ReturningPlayer();
    ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
    std::vector<std::string> bagged;
    for (const auto& b : *SumSave::CrtAllBag) bagged.push_back(b->Name);
    // Pieces taken off went to the bag, so after the restart the upgraded names are looked for
    // there and not among the worn ones.
    for (const char* name : {"kestrunvale斗笠", "龍珠[神]", "Tarvesh腰牌[魔]"}) {
        EXPECT_NE(std::find(bagged.begin(), bagged.end(), name), bagged.end()) << name;
    }
}

TEST_F(SmithyRoad, SpecialSlotRefusalsSpendNothing) {
    const std::string hero = sword->HeroUid;
    // The two exploit rows hold 399 and 799, one less than the 400 and 800 the same steps take
    // when they succeed.
    struct Case {
        const char* what;
        const char* name;
        const char* tab;
        int exploits;
        const char* toast;
    } cases[] = {
        {"no hat fragments", "Tarvesh斗笠lv3", "sg", 5000, "斗笠碎片不足"},
        {"too few exploits", "Tarvesh斗笠lv3", "sg", 399, "BOSS点不足"},
        {"the top pearl", "龍珠[神]", "yplz", 5000, "已达到顶级神珠"},
        {"pearl exploits", "龍珠[魔]", "yplz", 799, "Boss点不足"},
        {"the top tag", "Tarvesh腰牌[神]", "yplz", 5000, "已达到顶级神牌"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second hat row has no fragments either, yet its toast names the exploits, so those
        // are checked before the fragments.
        testsupport::HoldExploits(c.exploits);
        const std::shared_ptr<Bag_Base_VO> piece = Wear(c.name, hero);
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/RedsmithPanelsBtn");
        game->Step();
        Tap(std::string(kSmithy) + "/Bg/GameObject/qvbtnlist/" + c.tab);
        game->Step();
        game->Find(kList)->GetChild(0)->GetComponent<ui::Button>()->Click();
        game->Step();
        // Gives the pearl rows their material, so that the second of them lacks nothing but
        // exploits.
        Give("龙珠残魂", 1000);
        const std::int64_t gold = Money();
        Rolls({});
        Tap(kConfirm);
        game->Step();
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(Money(), gold);
        EXPECT_EQ(SumSave::UserBase->MilitaryExploits, c.exploits);
        // A refused step must not have renamed the piece in memory either.
        EXPECT_EQ(piece->Name, c.name);
        Close();
        game->StepSeconds(2.5f);
        // Taken off so that the next row's piece is again the first in the list, where the test
        // clicks.
        Send(NotiList::TakeEquip, piece);
    }
}

TEST_F(SmithyRoad, FashionUpgradeEnhancementAndSynthesisAreStoredAndComeBackAfterARestart) {
    const std::string base_dec = std::string(kSmithy) + "/Realization/base_dec";
    const std::string alert = "MainCanvas/Alert";
    const std::shared_ptr<Bag_Base_VO> fashion = Wear("影之刃", sword->HeroUid);
    // Both fragment stacks start at 1000 here, and the counts below are running totals from this
    // point.
    Give("时装碎片", 1000);
    Give("神之碎片", 1000);
    testsupport::HoldExploits(5000);
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/RedsmithPanelsBtn");
    game->Step();
    Tap(std::string(kSmithy) + "/Bg/GameObject/qvbtnlist/szhc");
    game->Step();
    ASSERT_EQ(game->Find(kList)->childCount(), 1) << "only the fashion is listed";
    Tap(std::string(kList) + "/BagItem(Clone)");
    game->Step();
    EXPECT_EQ(TextAt(kInfo), "升级为高级时装 时装碎片 100  \n金币 5000000");

    // The upgrade: the third of the thirteen fashions drawn.
    std::int64_t gold = Money();
    Rolls({2});
    Tap(kConfirm);
    game->Step();
    EXPECT_TRUE(rolls->Exhausted());
    EXPECT_TRUE(Toasted("升级完成"));
    EXPECT_EQ(gold - Money(), 5000000);
    EXPECT_EQ(Stack("时装碎片"), 900);
    // The upgraded fashion is found at the end of the worn list. The pointer is kept so that the
    // enhancement can be checked on it without another lookup.
    const std::shared_ptr<Bag_Base_VO> deer = SumSave::CrtAllEquip.back();
    EXPECT_EQ(deer->Name, "★★★鹿★★★");
    EXPECT_EQ(deer->reserved, 3);
    // The pane has moved on to the enhancement without a new tap on the list, so the upgraded
    // piece is already selected.
    EXPECT_EQ(TextAt(kInfo), "高级时装强化 时装碎片 20 神之碎片 10  \n金币 1000000");

    // The enhancement: both bonuses may take the same code; a draw of 14 is the armour cooldown.
    gold = Money();
    Rolls({14, 14});
    Tap(kConfirm);
    game->Step();
    EXPECT_TRUE(rolls->Exhausted());
    EXPECT_EQ(gold - Money(), 1000000);
    // 900 left after the upgrade, minus 20.
    EXPECT_EQ(Stack("时装碎片"), 880);
    EXPECT_EQ(Stack("神之碎片"), 990);
    // On this fashion the two fields hold bonus codes, not percentages: the draw of 14 is kept as
    // 29, and the description turns that code into the cooldown text.
    EXPECT_EQ(deer->baoji, 29);
    EXPECT_EQ(deer->attackReduction, 29);
    EXPECT_NE(TextAt(base_dec).find("神圣战甲术 减少技能cd 10%"), std::string::npos) << TextAt(base_dec);
    EXPECT_TRUE(Shown(std::string(kSmithy) + "/Realization/btn_list/synthesis"));
    Shot("smithy-fashion.png");

    // Synthesis short of exploits: the dialog's confirm spends nothing.
    testsupport::HoldExploits(499);
    Tap(std::string(kSmithy) + "/Realization/btn_list/synthesis");
    game->Step();
    ASSERT_TRUE(Shown(alert));
    EXPECT_EQ(TextAt(alert + "/info_value/Scroll View/Viewport/Text"),
              "合成需求\n金币*5000000\nBoss点*500\n时装碎片*100\n神之碎片*100\n\n已存入仓库时装不会再被获取");
    Shot("smithy-fashion-synthesis.png");
    // Used for the refused and for the successful synthesis, which also shows that the refusal
    // took nothing.
    gold = Money();
    Rolls({});
    Tap(alert + "/bg/ButtonBar/okButton");
    game->Step();
    EXPECT_TRUE(Toasted("材料不足"));
    EXPECT_EQ(Money(), gold);
    EXPECT_EQ(Stack("时装碎片"), 880);

    // With the exploits: the first fashion not held is made (the deer is held, so twelve remain).
    testsupport::HoldExploits(500);
    Tap(std::string(kSmithy) + "/Realization/btn_list/synthesis");
    game->Step();
    // The choice among the twelve is scripted, and further draws for the new piece may follow in
    // any number.
    auto draws = std::make_shared<RollThenSeeded>(0, 12);
    engine::Random::SetSource(draws);
    Tap(alert + "/bg/ButtonBar/okButton");
    game->Step();
    EXPECT_TRUE(draws->used());
    EXPECT_EQ(gold - Money(), 5000000);
    // Exactly 500 were held and 500 are taken, so holding just the price is enough here.
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 0);
    // 880 minus 100, and for the other fragments 990 minus 100.
    EXPECT_EQ(Stack("时装碎片"), 780);
    EXPECT_EQ(Stack("神之碎片"), 890);
    // The same dialog opens again, now naming the piece that was made.
    ASSERT_TRUE(Shown(alert));
    EXPECT_EQ(TextAt(alert + "/info_value/Scroll View/Viewport/Text"), "获得时装★★阿修罗·之怒★★");
    const std::int64_t after = Money();

    ReturningPlayer();
    const auto& worn = SumSave::CrtAllEquip;
    // Searched by kind because the sword is worn as well, and the order of the reloaded list is
    // not relied on.
    const auto stored = std::find_if(worn.begin(), worn.end(), [](const auto& p) { return p->StdMode == "fashion"; });
    ASSERT_NE(stored, worn.end());
    EXPECT_EQ((*stored)->Name, "★★★鹿★★★");
    EXPECT_EQ((*stored)->baoji, 29);
    // The synthesised fashion went to the bag, while the deer stayed on the hero.
    EXPECT_TRUE(std::any_of(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(),
                            [](const auto& b) { return b->Name == "★★阿修罗·之怒★★"; }));
    EXPECT_EQ(SumSave::UserBase->Money, after);
}

// A smithy operation whose write the server refuses: the pane, the list and the piece show what
// is stored, as before the tap, with one "网络链接失败" and no outcome toast; nothing is paid.
TEST_F(SmithyRoad, AnOperationThatDidNotLandLeavesTheScreenAsStored) {
    // Each row names the table whose write is refused and how to reach the confirm. The rolls are
    // ones that succeed in the tests above, so a failure here comes from the refused write and not
    // from chance.
    struct Case {
        const char* what;
        const char* refused;
        std::function<void()> open;
        std::initializer_list<int> rolls;
    };
    const Case cases[] = {
        {"strengthening, the worn list refused", "lao_hero_equip", [&] { OpenOnSword("strengthen"); }, {99}},
        {"strengthening, the materials refused", "lao_bag_consumables", [&] { OpenOnSword("strengthen"); }, {99}},
        {"blessing", "lao_hero_equip", [&] { OpenOnSword("zf"); }, {50}},
        {"identification", "lao_hero_equip",
         [&] {
             sword->overLap = 99;
             Shape(0, 6, 5);
             OpenAt("Bg/btnlist/Suit");
         },
         {85, 3, 10, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        // Lets toasts raised while opening disappear, since the check below compares the complete
        // list of toasts.
        game->StepSeconds(2.5f);
        // Taken as the full text of the screen, so a changed cost, title or description is noticed
        // without naming each one.
        const std::string shown = ShownTexts(kSmithy);
        const Bag_Base_VO stored = StoredSword();
        const std::int64_t money = StoredMoney();
        const int stones = Stack("黑铁矿石");
        {
            // The refusal lasts as long as this object, so the inner block limits it to the tap.
            const RefusedWrites refused(c.refused);
            Rolls(c.rolls);
            Tap(kConfirm);
            game->Step();
        }
        EXPECT_EQ(game->driver().Toasts(), std::vector<std::string>{"网络链接失败"});
        EXPECT_EQ(ShownTexts(kSmithy), shown);
        EXPECT_EQ(StoredMoney(), money);
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(Stack("黑铁矿石"), stones);
        EXPECT_EQ(sword->strengthenLv, stored.strengthenLv);
        EXPECT_EQ(sword->suitType, stored.suitType);
        // Compares the whole serialised piece. In the row where the materials are refused, the
        // worn list's own write is not, so this shows that the two stand or fall together.
        EXPECT_EQ(StoredSword().GetPropertyValue(), stored.GetPropertyValue());
        Close();
    }
}

}  // namespace
