// The red smithy against the test database: a new warrior wears the starter sword and
// strengthens and blesses it from the main menu. Each case scripts the rolls and checks the
// toast, the item, the stored worn list, and that the gold taken is the gold the pane showed.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/crafting/RedsmithPanels.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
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

constexpr const char* kSmithy = "MainCanvas/Redsmith/RedsmithPanels";
constexpr const char* kList = "MainCanvas/Redsmith/RedsmithPanels/Bg/List";
constexpr const char* kInfo = "MainCanvas/Redsmith/RedsmithPanels/Realization/info/Text";
constexpr const char* kConfirm = "MainCanvas/Redsmith/RedsmithPanels/Realization/btn_list/determine";
constexpr const char* kAuto = "MainCanvas/Redsmith/RedsmithPanels/Realization/btn_list/determineAuto";
constexpr std::int64_t kGold = 50000000;

class SmithyRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "红炉战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        Tap(std::string(kMenu) + "/Buttons/BagPanelsBtn");
        game->Step();
        Tap("MainCanvas/BagPanels/bagBG/Scroll/Viewport/Content/BagItem0");
        game->Step();
        Tap("MainCanvas/EquipPopups/list/Bg/Function/Equip");
        game->Step();
        Tap("MainCanvas/BagPanels/CloseButton");
        game->Step();
        ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
        sword = SumSave::CrtAllEquip.front();
        uid = SumSave::UserBase->uid;
        for (const char* m : {"黑铁矿石", "强化石", "熔炼神石", "封神石", "强化勋章", "祝福油"}) {
            Common::Addition::DropBag(m, 1000, 3, 1);
        }
        Send(NotiList::RefreshConsumables);
        Send(NotiList::Add_Money, static_cast<int>(kGold - SumSave::UserBase->Money));
        Send(NotiList::silverCoin, 1000);
    }

    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

    // The smithy from the main menu on a tab, the sword selected.
    void OpenOnSword(const std::string& tab) {
        Tap(std::string(kMenu) + "/Buttons/RedsmithPanelsBtn");
        game->Step();
        ASSERT_TRUE(Shown(kSmithy));
        Tap(std::string(kSmithy) + "/Bg/GameObject/qvbtnlist/" + tab);
        game->Step();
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
        const std::string text = TextAt(kInfo);
        const auto at = text.find("金币 ");
        if (at == std::string::npos) return -1;
        return std::stoll(text.substr(at + std::string("金币 ").size()));
    }
    void Rolls(std::initializer_list<int> values) {
        rolls = std::make_shared<engine::ScriptedRandomSource>();
        rolls->Ints(values);
        engine::Random::SetSource(rolls);
    }
    std::int64_t Money() const { return SumSave::UserBase->Money; }
    std::int64_t StoredMoney() const { return std::stoll(RowsOf("User_Base", "uid", uid).at(0).at("Money")); }
    int Stack(const std::string& name) const {
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s && s->name == name) return s->number;
        }
        return 0;
    }
    // The sword as the worn list row holds it.
    Bag_Base_VO StoredSword() const {
        Bag_Base_VO stored;
        for (const Row& row : RowsOf("lao_hero_equip", "userid", uid)) {
            for (const std::string& piece : Pieces(row.at("value"))) {
                Bag_Base_VO b;
                b.SetPropertyValue(piece);
                if (b.Name == sword->Name) stored = b;
            }
        }
        return stored;
    }
    void Shape(int level, int shape, int quality, const std::string& kind = "Weapon", int luck = 0) {
        sword->strengthenLv = level;
        sword->Shape = shape;
        sword->quality = quality;
        sword->StdMode = kind;
        sword->Anicount = luck;
        Send(NotiList::RefreshEquip, sword);  // stored as the case starts
    }

    std::shared_ptr<Bag_Base_VO> sword;
    std::shared_ptr<engine::ScriptedRandomSource> rolls;
    std::string uid;
};

struct StrengthenCase {
    const char* what;
    int level, shape, quality;
    std::initializer_list<int> rolls;
    const char* toast;
    int levelAfter;
    const char* material;  // the main material, taken `need` times
    int need;
};

TEST_F(SmithyRoad, StrengtheningChargesTheShownCostAndRollsTheLevelsChance) {
    const StrengthenCase cases[] = {
        {"level 0 always succeeds", 0, 1, 3, {99}, "强化成功,强化等级+1", 1, "黑铁矿石", 9},
        {"level 5 misses and fails", 5, 1, 3, {95, 92}, "强化失败", 5, "黑铁矿石", 9},
        {"level 6 misses without effect", 6, 1, 3, {85, 90}, "强化无效", 6, "黑铁矿石", 9},
        {"level 9 takes a medal and the capped gold", 9, 4, 3, {10}, "强化成功,强化等级+1", 10, "强化勋章", 1},
        {"tier 11 needs 封神石", 2, 11, 2, {0}, "强化成功,强化等级+1", 3, "黑铁矿石", 6},
    };
    for (const StrengthenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Shape(c.level, c.shape, c.quality);
        OpenOnSword("strengthen");
        const std::int64_t shown = ShownGold();
        ASSERT_GT(shown, 0) << TextAt(kInfo);
        const std::int64_t before = Money();
        const int materialBefore = Stack(c.material);
        Rolls(c.rolls);
        Tap(kConfirm);
        game->Step();
        EXPECT_TRUE(rolls->Exhausted());
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(before - Money(), shown) << "the charge is the gold the pane showed";
        EXPECT_EQ(StoredMoney(), Money());
        EXPECT_EQ(materialBefore - Stack(c.material), c.need);
        EXPECT_EQ(sword->strengthenLv, c.levelAfter);
        EXPECT_EQ(StoredSword().strengthenLv, c.levelAfter);
        Close();
        game->StepSeconds(2.5f);  // the toasts go
    }
}

TEST_F(SmithyRoad, StrengtheningRefusalsSpendNothing) {
    // Level 10 is listed but its confirm does nothing; a tier-5 grade-7 piece needs 22 exploits.
    Shape(10, 1, 3);
    OpenOnSword("strengthen");
    const std::int64_t gold = Money();
    Rolls({});
    Tap(kConfirm);
    game->Step();
    EXPECT_EQ(Money(), gold);
    EXPECT_EQ(sword->strengthenLv, 10);
    Close();

    Shape(0, 5, 7);
    SumSave::UserBase->MilitaryExploits = 21;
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
    game->StepSeconds(2.0f);
    EXPECT_TRUE(rolls->Exhausted());
    EXPECT_EQ(sword->strengthenLv, 10);
    EXPECT_TRUE(autoButton->interactable());
    EXPECT_EQ(StoredSword().strengthenLv, 10);
    EXPECT_EQ(StoredMoney(), Money());
    EXPECT_LT(Money(), start);
}

TEST_F(SmithyRoad, AStrengthenedSwordRaisesTheAttackAndIsStillStrengthenedAfterARestart) {
    Shape(0, 1, 3);
    const int attack = SumSave::crtHeroMaxs->front()->Damage;
    OpenOnSword("strengthen");
    Rolls({0});
    Tap(kConfirm);
    game->Step();
    ASSERT_EQ(sword->strengthenLv, 1);
    EXPECT_GT(SumSave::crtHeroMaxs->front()->Damage, attack);
    game->Screenshot(game->dataDir() / "smithy.png");

    ReturningPlayer();
    ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
    EXPECT_EQ(SumSave::CrtAllEquip.front()->strengthenLv, 1);
    EXPECT_GT(SumSave::crtHeroMaxs->front()->Damage, attack);
}

TEST_F(SmithyRoad, TheFrameTabsReselectionByNameAndTheMaskClosingBothObjects) {
    // The identification button names its operation.
    Tap(std::string(kMenu) + "/Buttons/RedsmithPanelsBtn");
    game->Step();
    Tap(std::string(kSmithy) + "/Bg/btnlist/Suit");
    game->Step();
    EXPECT_EQ(TextAt(std::string(kSmithy) + "/Realization/Title2/Text"), "鉴定装备");
    EXPECT_EQ(TextAt(kInfo), "放入待鉴定装备");

    // Two worn pieces of one name under clothes strengthening: the later one stays selected.
    auto first = std::make_shared<Bag_Base_VO>(*sword);
    first->StdMode = "Clothes";
    first->Name = "布衣";
    auto second = std::make_shared<Bag_Base_VO>(*first);
    SumSave::CrtAllEquip.push_back(first);
    SumSave::CrtAllEquip.push_back(second);
    Tap(std::string(kSmithy) + "/Bg/btnlist/StrengthenClothe");
    game->Step();
    engine::Object* list = game->Find(kList);
    ASSERT_EQ(list->childCount(), 2);
    list->GetChild(0)->GetComponent<ui::Button>()->Click();
    game->Step();
    auto* smithy = game->Get<RedsmithPanels>(kSmithy);
    ASSERT_TRUE(smithy->crtBag);
    EXPECT_EQ(smithy->crtBag->Data(), first);
    Tap(std::string(kSmithy) + "/Bg/btnlist/StrengthenClothe");
    game->Step();
    ASSERT_TRUE(smithy->crtBag);
    EXPECT_EQ(smithy->crtBag->Data(), second);

    // The mask closes the screen and the object that holds it.
    smithy->MaskBtn->Click();
    game->Step();
    EXPECT_FALSE(Shown(kSmithy));
    EXPECT_FALSE(game->Find("MainCanvas/Redsmith")->activeSelf());
    SumSave::CrtAllEquip.resize(1);
}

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
    const BlessCase cases[] = {
        {"weapon luck 0 always succeeds", "Weapon", 0, 0, {50}, "祝福成功,幸运+1", 1, 10000, 1},
        {"weapon luck 3 without effect", "Weapon", 3, 0, {70, 80}, "祝福无效", 3, 40000, 1},
        {"a cursed necklace loses a point", "Necklace", 1, 0, {50, 30}, "祝福失败,诅咒+1", 0, 20000, 10},
        {"silver points lift a necklace to 2", "Necklace", 0, 1000, {99}, "祝福成功,直接提升至幸运2", 2, 10000, 10},
    };
    for (const BlessCase& c : cases) {
        SCOPED_TRACE(c.what);
        Shape(0, 1, 3, c.kind, c.luck);
        SumSave::UserSilverCount = c.silverPoints;
        OpenOnSword("zf");
        EXPECT_EQ(ShownGold(), c.gold) << TextAt(kInfo);
        const std::int64_t before = Money();
        const int oilBefore = Stack("祝福油");
        Rolls(c.rolls);
        Tap(kConfirm);
        game->Step();
        EXPECT_TRUE(rolls->Exhausted());
        const auto toasts = game->driver().Toasts();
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
    Tap(std::string(kSmithy) + "/Bg/GameObject/qvbtnlist/zf");
    game->Step();
    EXPECT_EQ(game->Find(std::string(kList) + "/BagItem(Clone)"), nullptr);
    EXPECT_EQ(TextAt(kInfo), "放入武器或项链");
    const std::int64_t gold = Money();
    Rolls({});
    Tap(kConfirm);
    game->Step();
    EXPECT_EQ(Money(), gold);
    EXPECT_FALSE(Toasted("只有武器和项链可以祝福"));
    EXPECT_EQ(sword->Anicount, 0);
}

}  // namespace
