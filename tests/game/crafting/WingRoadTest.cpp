// The wing screen against the test database: opened from the hero screen's 翅膀 tab, a wing worn
// on the formation hero and a loose wing devoured with scripted draws; every change is in the
// `wing` rows at once and comes back after a restart.
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/WingVO.h"
#include "ui/RectTransform.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

constexpr const char* kWings = "MainCanvas/HeroPanels/Content/Widget/WingPanels";

std::string At(const std::string& child) { return std::string(kWings) + "/" + child; }
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

class WingRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "羽翼战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::AccountUid();
    }

    void AddWing(const std::string& name, const std::string& values) {
        auto wing = std::make_shared<WingVO>();
        wing->uid = uid;
        wing->heroid = uid;
        wing->name = name;
        wing->type = 1;
        wing->attributevalue = values;
        MVC::AppFacade::I()->SendNotification(NotiList::CrateWing, wing);
    }

    void OpenWings() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroPanelsBtn");
        game->Step();
        Tap("MainCanvas/HeroPanels/Content/Function/wing");
        game->Step();
    }

    std::vector<std::map<std::string, std::string>> Rows() {
        return Query("SELECT `id`, `heroid`, `attributevalue` FROM `wing` WHERE `uid` = ? ORDER BY `id`", {uid});
    }

    std::string uid;
};

TEST_F(WingRoad, WithoutAWingTheTabRefuses) {
    OpenWings();
    EXPECT_TRUE(Toasted("翅膀可通过战功商店或活动获取,获取后开启翅膀功能"));
    EXPECT_FALSE(Shown(kWings));
    EXPECT_TRUE(Shown("MainCanvas/HeroPanels"));
}

TEST_F(WingRoad, AWingIsWornAndDevoursAnotherAndBothStayAfterARestart) {
    AddWing("初级翅膀", "0 1995 498 0 0 0 0 0 0 0 0 0");
    AddWing("月神羽翼", "0 50 30 0 0 0 0 0 0 0 0 0");
    AddWing("初级翅膀", "0 0 0 0 0 0 0 0 1 0 0 0");
    OpenWings();
    ASSERT_TRUE(Shown(kWings));
    EXPECT_EQ(TextAt(At("Bg/Name")), "初级翅膀");
    EXPECT_PRED2(StartsWith, TextAt(At("Bg/ScrollView/Viewport/Content")), "初级翅膀\nHP + 50\n吞噬属性\n生命 + 1995/500\n");
    EXPECT_FALSE(Shown(At("Bg/Equiped")));
    Shot("wings.png");

    // Worn on the formation hero: the row, the tip and the list's marker.
    Tap(At("Bg/GoBattle"));
    game->Step();
    ASSERT_TRUE(Shown(At("SelectEquip")));
    Tap(At("SelectEquip/List/select_Wing_Hero_item0"));
    game->Step();
    EXPECT_TRUE(Toasted("穿戴成功"));
    EXPECT_FALSE(Shown(At("SelectEquip")));
    EXPECT_TRUE(Shown(At("Bg/Equiped")));
    const std::string heroId = SumSave::CrtAllHero->front()->HeroID;
    EXPECT_EQ(Rows()[0].at("heroid"), heroId);
    EXPECT_TRUE(Shown(At("Bg/List/Viewport/Content/WingItem0/frame")));
    Shot("wings-worn.png");

    // The devour page offers the two loose wings; the shown wing is worn, so not itself.
    Tap(At("Bg/strengthen"));
    game->Step();
    ASSERT_TRUE(Shown(At("Function")));
    EXPECT_EQ(TextAt(At("Function/strengtheninfo")), "请选择吞噬翅膀");
    EXPECT_FALSE(Shown(At("Function/List/Viewport/Content/WingItem2")));
    Tap(At("Function/List/Viewport/Content/WingItem0"));
    game->Step();
    EXPECT_PRED2(StartsWith, TextAt(At("Function/strengtheninfo")), "生命 + 1995/2000");
    Shot("wings-devour.png");
    auto draws = std::make_shared<engine::ScriptedRandomSource>();
    draws->Ints({49, 20});
    engine::Random::SetSource(draws);
    Tap(At("Function/strengthen"));
    game->Step();
    EXPECT_TRUE(draws->Exhausted());
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("attributevalue"), "0 2000 500 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(rows[1].at("attributevalue"), "0 0 0 0 0 0 0 0 1 0 0 0");
    EXPECT_EQ(SumSave::CrtAllWing->size(), 2u);
    // A second press with no candidate chosen does nothing.
    Tap(At("Function/strengthen"));
    game->Step();
    EXPECT_EQ(Rows().size(), 2u);

    // The page's own close button, then the screen's.
    Tap(At("Function/close"));
    game->Step();
    EXPECT_FALSE(Shown(At("Function")));
    EXPECT_TRUE(Shown(kWings));
    Tap(At("CloseButton"));
    game->Step();
    EXPECT_FALSE(Shown(kWings));

    ReturningPlayer();
    ASSERT_TRUE(SumSave::CrtAllWing);
    ASSERT_EQ(SumSave::CrtAllWing->size(), 2u);
    EXPECT_EQ((*SumSave::CrtAllWing)[0]->heroid, heroId);
    EXPECT_EQ((*SumSave::CrtAllWing)[0]->attributevalue, "0 2000 500 0 0 0 0 0 0 0 0 0");
}

TEST_F(WingRoad, AWingChangeThatDoesNotLandLeavesTheHeroWithTheWingItWore) {
    AddWing("初级翅膀", "0 5 0 0 0 0 0 0 0 0 0 0");
    AddWing("月神羽翼", "0 50 30 0 0 0 0 0 0 0 0 0");
    OpenWings();
    ASSERT_TRUE(Shown(kWings));
    const std::string heroId = SumSave::CrtAllHero->front()->HeroID;
    const std::string first = std::to_string(SumSave::CrtAllWing->at(0)->id);
    const std::string second = std::to_string(SumSave::CrtAllWing->at(1)->id);
    const auto wearOn = [&](int cell) {
        Tap(At("Bg/List/Viewport/Content/WingItem" + std::to_string(cell)));
        game->Step();
        Tap(At("Bg/GoBattle"));
        game->Step();
        Tap(At("SelectEquip/List/select_Wing_Hero_item0"));
        game->Step();
    };
    const auto wearers = [&] {
        std::string text;
        for (const auto& row : Rows()) text += row.at("id") + "@" + row.at("heroid") + " ";
        return text;
    };
    const auto held = [] {
        std::string text;
        for (const auto& w : *SumSave::CrtAllWing) text += std::to_string(w->id) + "@" + w->heroid + " ";
        return text;
    };
    wearOn(0);
    EXPECT_TRUE(Toasted("穿戴成功"));
    game->StepSeconds(2.5f);
    const std::string worn = first + "@" + heroId + " " + second + "@" + uid + " ";
    ASSERT_EQ(wearers(), worn);

    // The second wing on the same hero takes the first off: two writes. Every table it writes
    // refused, and the second write alone refused once the first landed.
    const std::set<std::string> tables = cloudtest::TablesWrittenBy("穿戴翅膀", [&] { wearOn(1); });
    wearOn(0);
    game->StepSeconds(2.5f);
    ASSERT_EQ(wearers(), worn);
    struct Fault {
        std::string what;
        std::string trigger;  // the body of a BEFORE UPDATE trigger on `wing`, or a table refused whole
        std::string table;
    };
    std::vector<Fault> faults = {{"the wing worn refused after the first came off",
                                  "IF NEW.`id` = " + second + " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF",
                                  ""}};
    for (const std::string& table : tables) faults.push_back({"refused " + table, "", table});
    EXPECT_TRUE(tables.count("wing") && tables.count("commit_token")) << testing::PrintToString(tables);
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        const std::string memory = held();
        {
            std::unique_ptr<RefusedWrites> refused;
            if (f.trigger.empty()) refused = std::make_unique<RefusedWrites>(f.table);
            if (!f.trigger.empty()) {
                testsupport::Database().RunSql("CREATE TRIGGER `refused_second` BEFORE UPDATE ON `wing` FOR EACH ROW " +
                                               f.trigger);
            }
            wearOn(1);
            if (!f.trigger.empty()) testsupport::Database().RunSql("DROP TRIGGER `refused_second`");
        }
        EXPECT_EQ(game->driver().Toasts(), std::vector<std::string>{"网络链接失败"});
        EXPECT_EQ(wearers(), worn);
        EXPECT_EQ(held(), memory);
        // The screen shows the list as stored: the first wing marked, the second shown loose.
        EXPECT_TRUE(Shown(At("Bg/List/Viewport/Content/WingItem0/frame")));
        EXPECT_FALSE(Shown(At("Bg/List/Viewport/Content/WingItem1/frame")));
        EXPECT_FALSE(Shown(At("Bg/Equiped")));
        EXPECT_FALSE(Shown(At("SelectEquip")));
        game->StepSeconds(2.5f);
    }
    wearOn(1);
    EXPECT_EQ(game->driver().Toasts(), std::vector<std::string>{"穿戴成功"});
    const std::string changed = first + "@" + uid + " " + second + "@" + heroId + " ";
    EXPECT_EQ(wearers(), changed);
    EXPECT_EQ(held(), changed);
    EXPECT_TRUE(Shown(At("Bg/Equiped")));

    // A devour whose write is refused eats nothing: both wings stay, with their values.
    game->StepSeconds(2.5f);
    Tap(At("Bg/strengthen"));
    game->Step();
    Tap(At("Function/List/Viewport/Content/WingItem0"));
    game->Step();
    const auto values = [&] {
        std::string text;
        for (const auto& row : Rows()) text += row.at("id") + ":" + row.at("attributevalue") + " ";
        return text;
    };
    const std::string stored = values();
    {
        const RefusedWrites refused("wing");
        Tap(At("Function/strengthen"));
        game->Step();
    }
    EXPECT_EQ(game->driver().Toasts(), std::vector<std::string>{"网络链接失败"});
    EXPECT_EQ(values(), stored);
    EXPECT_EQ(SumSave::CrtAllWing->size(), 2u);
    EXPECT_TRUE(Shown(At("Function/List/Viewport/Content/WingItem0"))) << "the loose wing is still offered";

    ReturningPlayer();
    ASSERT_TRUE(SumSave::CrtAllWing);
    EXPECT_EQ(held(), changed);
}

TEST_F(WingRoad, ALooseWingCannotEatItselfAndWearingNeedsAWing) {
    AddWing("初级翅膀", "0 5 0 0 0 0 0 0 0 0 0 0");
    OpenWings();
    ASSERT_TRUE(Shown(kWings));
    // With one hero the select-hero button changes nothing.
    Tap(At("Bg/selectHero"));
    game->Step();
    EXPECT_EQ(TextAt(At("Bg/Name")), "初级翅膀");
    EXPECT_FALSE(Shown(At("SelectEquip")));
    Tap(At("Bg/strengthen"));
    game->Step();
    // The shown wing is loose, so it is its own only candidate.
    Tap(At("Function/List/Viewport/Content/WingItem0"));
    game->Step();
    Tap(At("Function/strengthen"));
    game->Step();
    EXPECT_TRUE(Toasted("不能吞噬自身"));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("attributevalue"), "0 5 0 0 0 0 0 0 0 0 0 0");
    // The page's mask (beside the page) only hides it.
    const ui::Rect mask = game->Get<ui::RectTransform>(At("WhiteMask"))->worldRect();
    const auto tap = game->driver().TapAt({mask.x + 6, mask.y + 6});
    ASSERT_TRUE(tap.clicked);
    EXPECT_EQ(tap.clicked->name(), "WhiteMask");
    game->Step();
    EXPECT_FALSE(Shown(At("Function")));
    EXPECT_TRUE(Shown(kWings));

    // The hero screen closed while the devour page is open takes the wing screen with it.
    Tap(At("Bg/strengthen"));
    game->Step();
    Tap("MainCanvas/HeroPanels/Content/Function/close");
    game->Step();
    EXPECT_FALSE(Shown("MainCanvas/HeroPanels"));
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroPanelsBtn");
    game->Step();
    EXPECT_TRUE(Shown("MainCanvas/HeroPanels"));
    EXPECT_FALSE(Shown(kWings));
}

}  // namespace
