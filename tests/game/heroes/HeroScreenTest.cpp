// The hero screen and the bag-and-equipment screen in the headless game: attributes, level bar,
// worn slots, the formation toggle, and the shown attack after the starter sword is worn.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>

#include "BagScreensTestSupport.h"
#include "game/framework/NotiList.h"
#include "game/framework/Panels.h"
#include "game/framework/UIManager.h"
#include "game/heroes/EquipPopups.h"
#include "game/heroes/EquipUIItem.h"
#include "game/heroes/GemEquipPopups.h"
#include "game/heroes/HeroPanels1.h"
#include "game/heroes/InfoItem.h"
#include "game/heroes/InventoryPopup.h"
#include "game/heroes/Panel_Bag.h"
#include "support/TestDatabase.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

using namespace bagscreens_test;
using MVC::NotiList;

// Opens the hero screen and the bag-and-equipment screen through UIManager, taps them in the
// headless game and reads back their texts. The screens draw from the lists in SumSave, which
// SetUp fills with one player and the tests then extend. The game's own mediators are removed
// first, so a notification sent by a screen changes nothing unless the test answers it. A spy
// records what was sent, and where a test needs the effect, it plays the receiver's part itself.
constexpr const char* kRows = "MainCanvas/HeroPanels/Content/Attribute/List";

class HeroScreenTest : public testing::Test {
protected:
    void SetUp() override {
        game.Step();
        RemoveGameMediators();
        FillPlayer();
    }
    // Rows share one name, so they are read through their widgets rather than by path.
    std::string Row(int i, bool label = false) {
        // An index without a row, or a row without an InfoItem, gives empty text, so the
        // comparison fails instead of the test crashing. With `label` set, the row's name is read,
        // otherwise its value.
        engine::Object* row = game.Find(kRows)->GetChild(i);
        auto* item = row ? row->GetComponent<InfoItem>() : nullptr;
        if (!item) return "";
        return (label ? item->baseinfo : item->info)->text();
    }
    testsupport::GameHarness game;
};

TEST_F(HeroScreenTest, AttributesLevelAndTheAttackAfterWearingTheSword) {
    testsupport::NotificationSpy spy({NotiList::OnEquip});
    // Stands in for the removed receiver: it puts the sword among the worn pieces and adds its
    // baseDc2 to the upper attack. That turns the 9 shown at first into the 15 expected at the
    // end, a gain of 6.
    spy.OnNotification([](const std::string&, const std::any& body) {
        auto item = *std::any_cast<std::shared_ptr<Bag_Base_VO>>(&body);
        SumSave::CrtAllEquip.push_back(item);
        SumSave::crtHeroMaxs->front()->Damage += item->baseDc2;  // what the totals refresh adds
    });
    UIManager::I()->TogglePanel(Panels::HeroPanels, true);
    game.Step();
    EXPECT_EQ(game.driver().TextAt("MainCanvas/HeroPanels/Content/Name"), "(3区)Lv.5 李逍遥");
    ASSERT_EQ(game.Find(kRows)->childCount(), 26);
    EXPECT_EQ(Row(4, true), "攻击");
    EXPECT_EQ(Row(4), "4 - 9");
    EXPECT_EQ(Row(0), "300");
    // These rows are percentages, and a zero must still carry its sign.
    for (int r : {9, 10, 11, 17, 20}) EXPECT_EQ(Row(r), "0%") << r;
    auto* slider = game.Get<ui::Slider>("MainCanvas/HeroPanels/Content/Attribute/Lv/Slider");
    EXPECT_EQ(slider->value(), 120.0f);
    // The maximum must lie above the value, so the bar is shown partly filled.
    EXPECT_GT(slider->maxValue(), 120.0f);
    UIManager::I()->TogglePanel(Panels::HeroPanels, false);

    // Wear the sword from the bag panel, then open the hero screen again.
    UIManager::I()->TogglePanel(Panels::BagPanels, true);
    game.Step();
    // The popup is filled directly with the first bag piece instead of being opened by a tap on
    // its cell.
    auto* popup = UIManager::I()->GetPanel<EquipPopups>();
    popup->object()->SetActive(true);
    popup->SetData(SumSave::CrtAllBag->front());
    game.driver().Tap("MainCanvas/EquipPopups/list/Bg/Function/Equip");
    game.Step();
    ASSERT_EQ(spy.sent().size(), 1u);
    // Opening the screen again must draw the attack afresh from the changed totals, not show the
    // earlier text.
    UIManager::I()->TogglePanel(Panels::HeroPanels, true);
    game.Step();
    EXPECT_EQ(Row(4), "4 - 15");
}

TEST_F(HeroScreenTest, SelectPlayerChangesOnlyTheHeader) {
    // A copy, so the new name and level leave the first hero as it was. It needs an id of its own,
    // because SelectPlayer finds the hero by id.
    auto second = std::make_shared<HeroVO>(*SumSave::CrtAllHero->front());
    second->HeroID = "cccccccccccccccccccccccccccccccc";
    second->Name = "赵灵儿";
    second->Lv = 9;
    SumSave::CrtAllHero->push_back(second);
    UIManager::I()->TogglePanel(Panels::HeroPanels, true);
    game.Step();
    game.Find("MainCanvas/HeroPanels")->SendMessage("SelectPlayer", std::string(second->HeroID));
    EXPECT_EQ(game.driver().TextAt("MainCanvas/HeroPanels/Content/Name"), "(3区)Lv.9 赵灵儿");
    // Only the hero list got a second entry, not the battle records, so the attack row stays as it
    // was while the header changes.
    EXPECT_EQ(Row(4), "4 - 9");
}

TEST_F(HeroScreenTest, TheBagScreenShowsWornPiecesInTheirSlots) {
    // A piece counts as worn when its HeroUid is the hero's id.
    auto ring = [](const std::string& name) {
        auto r = Piece(name, "Ring", 2, 0);
        r->HeroUid = kHero;
        return r;
    };
    auto sword = Piece("新手剑", "Weapon", 3, 6);
    sword->HeroUid = kHero;
    // Three rings meet two ring slots. They are placed in list order, 甲戒 left and 乙戒 right, and
    // the third must not push either of them out.
    SumSave::CrtAllEquip = {sword, ring("甲戒"), ring("乙戒"), ring("丙戒")};
    UIManager::I()->TogglePanel(Panels::Panel_Bag, true);
    game.Step();
    auto* screen = UIManager::I()->GetPanel<Panel_Bag>();
    // Checked before the lookups below, because `[]` on a map adds an empty entry for a missing
    // key and the Data() call would then go through a null pointer.
    ASSERT_TRUE(screen->key_equips.count("Weapon"));
    ASSERT_TRUE(screen->key_equips.count("Special3"));
    EXPECT_EQ(screen->key_equips["Weapon"]->Data(), sword);
    EXPECT_EQ(screen->key_equips["LeftRing"]->Data()->Name, "甲戒");
    EXPECT_EQ(screen->key_equips["RightRing"]->Data()->Name, "乙戒");
    EXPECT_EQ(game.driver().TextAt("MainCanvas/Panel_Bag/base_hero/HeroEquip/Name"), "李逍遥");
    EXPECT_EQ(game.driver().TextAt("MainCanvas/Panel_Bag/base_hero/HeroLv"), "等级：5");
    EXPECT_EQ(game.driver().TextAt("MainCanvas/Panel_Bag/base_bag/UpFunction/Text"), "2/120");
    EXPECT_EQ(game.driver().TextAt("MainCanvas/Panel_Bag/base_bag/DownFunction/info"), "1/2");
    // Tapping the worn sword opens the popup, which only informs: the bag panel is closed.
    game.driver().Tap("MainCanvas/Panel_Bag/base_hero/HeroEquip/Slots/Weapon/BagItem(Clone)");
    game.Step();
    ASSERT_TRUE(game.Find("MainCanvas/EquipPopups")->activeSelf());
    EXPECT_FALSE(game.Find("MainCanvas/EquipPopups/list/Bg/Function/Equip")->activeSelf());
}

TEST_F(HeroScreenTest, FormationToggleKeepsOneToTwoHeroes) {
    testsupport::NotificationSpy spy({NotiList::SelectPos});
    UIManager::I()->TogglePanel(Panels::Panel_Bag, true);
    game.Step();
    game.driver().Tap("MainCanvas/Panel_Bag/base_hero/HeroEquip/Formation");
    ASSERT_TRUE(game.driver().Dialog().has_value());
    EXPECT_EQ(game.driver().Dialog()->title, "下阵角色");
    // Called directly in place of the dialog's confirmation. The only hero must stay in the
    // formation, so there is a toast and no notification.
    UIManager::I()->GetPanel<Panel_Bag>()->RemoveHero();
    EXPECT_EQ(game.driver().Toasts().back(), "当前只有一个角色,不可取消");
    EXPECT_TRUE(spy.sent().empty());

    // The copy keeps the first hero's SelectPos, so two heroes are now in the formation and one of
    // them may leave.
    auto second = std::make_shared<HeroVO>(*SumSave::CrtAllHero->front());
    second->HeroID = "cccccccccccccccccccccccccccccccc";
    SumSave::CrtAllHero->push_back(second);
    UIManager::I()->GetPanel<Panel_Bag>()->RemoveHero();
    ASSERT_EQ(spy.sent().size(), 1u);
    // The same notification serves both directions, so its name reads 上阵 even though the hero is
    // leaving.
    EXPECT_EQ(spy.sent()[0].name, "上阵");
    EXPECT_EQ(game.driver().Toasts().back(), "已取消上阵");
}

// With two heroes and the one battle record built for the last of them, the hero screen and the
// bag-and-equipment screen show the same hero first; the switch moves on to the other, and the
// formation button offers what its dialog asks for the hero shown.
TEST_F(HeroScreenTest, BothScreensShowTheSameHeroWithItsFormationState) {
    auto second = std::make_shared<HeroVO>(*SumSave::CrtAllHero->front());
    second->HeroID = "cccccccccccccccccccccccccccccccc";
    second->Name = "赵灵儿";
    // Slot 0 puts the second hero outside the formation, so the button has to offer the opposite
    // action for each hero.
    second->SelectPos = 0;
    SumSave::CrtAllHero->push_back(second);
    // The only battle record now belongs to the second hero. A screen that picked its hero from
    // that record would open with 赵灵儿, while both must open with 李逍遥.
    SumSave::crtHeroMaxs->front()->uid = second->HeroID;
    SumSave::crtHeroMaxs->front()->Name = second->Name;
    const std::string formation = "MainCanvas/Panel_Bag/base_hero/HeroEquip/Formation";

    UIManager::I()->TogglePanel(Panels::HeroPanels, true);
    game.Step();
    EXPECT_EQ(game.driver().TextAt("MainCanvas/HeroPanels/Content/Name"), "(3区)Lv.5 李逍遥");
    UIManager::I()->TogglePanel(Panels::HeroPanels, false);
    UIManager::I()->TogglePanel(Panels::Panel_Bag, true);
    game.Step();
    EXPECT_EQ(game.driver().TextAt("MainCanvas/Panel_Bag/base_hero/HeroEquip/Name"), "李逍遥");
    // The button names the action on offer, not the state: a hero in the formation gets 下阵, one
    // outside it 上阵.
    EXPECT_EQ(game.driver().TextAt(formation + "/Text"), "下阵");
    game.driver().Tap(formation);
    ASSERT_TRUE(game.driver().Dialog().has_value());
    EXPECT_EQ(game.driver().Dialog()->title, "下阵角色");
    // Answering no closes the dialog without changing the formation, so the switch below can be
    // tapped and the first hero's state still holds.
    ASSERT_TRUE(game.driver().Tap("MainCanvas/Alert/bg/ButtonBar/NoButton").reached);
    game.Step();

    ASSERT_TRUE(game.driver().Tap("MainCanvas/Panel_Bag/base_hero/type").reached);
    game.Step();
    EXPECT_EQ(game.driver().TextAt("MainCanvas/Panel_Bag/base_hero/HeroEquip/Name"), "赵灵儿");
    EXPECT_EQ(game.driver().TextAt(formation + "/Text"), "上阵");
    game.driver().Tap(formation);
    ASSERT_TRUE(game.driver().Dialog().has_value());
    EXPECT_EQ(game.driver().Dialog()->title, "上阵角色");
}

TEST_F(HeroScreenTest, GemAndMaterialPopups) {
    testsupport::NotificationSpy spy({NotiList::Refresh_Gems, NotiList::Sale_Gem_Only_Equip, NotiList::MilitaryExploits,
                                      NotiList::SaleOnlyConsume, NotiList::RefreshConsumables, NotiList::Add_Money});
    // `holder` is the hero's id for a gem in use and the player's uid for a loose one.
    auto gem = [](const std::string& name, int type, int lv, int index, int pos, const std::string& holder) {
        auto g = std::make_shared<Gem_VO>();
        g->name = name;
        g->type = type;
        g->lv = lv;
        g->exp = 1;
        g->index = index;
        g->pos = pos;
        g->herouid = holder;
        return g;
    };
    // Both gems have the same type, index and place, so fitting the loose one has to free the
    // place from the one held.
    auto held = gem("红宝石", 2, 1, 1, 2, kHero);
    auto loose = gem("红宝石", 2, 2, 1, 2, kUid);
    SumSave::CrtGems = SumSave::List<Gem_VO>{held, loose};
    UIManager::I()->TogglePanel(Panels::Panel_Bag, true);
    game.Step();
    game.driver().Tap("MainCanvas/Panel_Bag/base_bag/UpFunction/gem");
    game.Step();
    // The held gem comes first in the list, yet the first cell opens the Lv.2 gem, which is the
    // loose one.
    game.driver().Tap("MainCanvas/Panel_Bag/base_bag/Scroll/Viewport/Content/BagGemItem0");
    game.Step();
    ASSERT_TRUE(game.Find("MainCanvas/GemEquipPopups")->activeSelf());
    EXPECT_EQ(game.driver().TextAt("MainCanvas/GemEquipPopups/Bg/baseinfo"), "红宝石Lv.2");
    EXPECT_EQ(game.driver().TextAt("MainCanvas/GemEquipPopups/Bg/Info/base"), "魔法 100");
    EXPECT_EQ(game.driver().TextAt("MainCanvas/GemEquipPopups/Bg/Info/HideAttribute"), "装配位置武器 2位");
    game.driver().Tap("MainCanvas/GemEquipPopups/Bg/Function/Equip");
    game.Step();
    game.driver().Tap("MainCanvas/GemEquipPopups/SelectEquip/List/SelectEquipHeroItem(Clone)");
    game.Step();
    ASSERT_EQ(spy.sent().size(), 1u);
    // The pointer form of any_cast gives null for another type, so a wrong body fails the
    // assertion below instead of throwing.
    const auto* list = std::any_cast<std::vector<std::shared_ptr<Gem_VO>>>(&spy.sent()[0].data);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0], held) << "the gem that held the place goes back first";
    // The two gems trade owners: the old one returns to the player's uid and the new one takes the
    // hero's id.
    EXPECT_EQ(held->herouid, kUid);
    EXPECT_EQ(loose->herouid, kHero);
    EXPECT_FALSE(game.Find("MainCanvas/GemEquipPopups")->activeSelf());

    // Gold bars: 60 bars sell 50 of them for 42,500,000. The sale is a player action, run
    // against the test server (as every action is): the settings come from the test database,
    // also when this test runs alone.
    testsupport::Database();
    // Drops the gem notification, so the exact comparison after the sale sees only what the sale
    // sent.
    spy.Clear();
    game.driver().Tap("MainCanvas/Panel_Bag/base_bag/UpFunction/Material");
    game.Step();
    game.driver().Tap("MainCanvas/Panel_Bag/base_bag/Scroll/Viewport/Content/BagConsumableItem0");
    game.Step();
    auto* popup = game.Get<InventoryPopup>("MainCanvas/Panel_Bag/InventoryPopup");
    ASSERT_TRUE(popup->object()->activeSelf());
    ASSERT_EQ(popup->Data()->name, "金条");
    // `rfind` with position 0 can match only at the start, so this checks that the text begins
    // with the coloured name.
    EXPECT_EQ(game.driver().TextAt("MainCanvas/Panel_Bag/InventoryPopup/bgImage/Info").rfind("<color=red>金条</color>", 0), 0u);
    game.driver().Tap("MainCanvas/Panel_Bag/InventoryPopup/ButtonSale");
    game.Step();
    // 50 bars at 850000 each make 42500000. The list is exact and ordered: the material refresh
    // comes before the gold, and the other watched notifications must not appear.
    EXPECT_EQ(spy.Lines(), (std::vector<std::string>{"刷新材料数据", "获取/使用金币=42500000"}));
    EXPECT_FALSE(popup->object()->activeSelf());
}

// The pages (skills, titles) open inside the hero screen.
TEST_F(HeroScreenTest, ThePageButtonsOpenTheirPagesInsideTheHeroScreen) {
    UIManager::I()->TogglePanel(Panels::HeroPanels, true);
    game.Step();
    // Each button's object name is paired with the page it must open under the screen's Widget
    // object.
    const std::pair<const char*, const char*> cases[] = {{"Skill", "SkillPanels"}, {"title", "titlePanels"}};
    for (const auto& [button, page] : cases) {
        SCOPED_TRACE(button);
        game.driver().Tap(std::string("MainCanvas/HeroPanels/Content/Function/") + button);
        game.Step();
        engine::Object* shown = game.Find(std::string("MainCanvas/HeroPanels/Content/Widget/") + page);
        ASSERT_NE(shown, nullptr);
        // Active in the hierarchy means that every parent is active too, so a page that is
        // switched on inside a hidden screen would fail.
        EXPECT_TRUE(shown->activeInHierarchy());
        EXPECT_TRUE(game.Find("MainCanvas/HeroPanels")->activeInHierarchy());
    }
}

// The heading names what is shown: the hero view when the screen opens, each page when it opens,
// also a cached page opened again after another, and the hero view again after a refused page.
TEST_F(HeroScreenTest, TheHeadingNamesThePageShown) {
    const std::string title = "MainCanvas/HeroPanels/Content/Title/Text";
    UIManager::I()->TogglePanel(Panels::HeroPanels, true);
    game.Step();
    EXPECT_EQ(game.driver().TextAt(title), "属性");
    // Skill comes twice, so its second opening follows another page. The refused page is `wing`:
    // its heading must return to 属性 and not keep 技能 from the step before, and a page opened after
    // it gets its own heading again.
    const std::pair<const char*, const char*> steps[] = {
        {"Skill", "技能"}, {"title", "称号"}, {"Skill", "技能"}, {"wing", "属性"}, {"title", "称号"}};
    for (const auto& [button, heading] : steps) {
        SCOPED_TRACE(button);
        game.driver().Tap(std::string("MainCanvas/HeroPanels/Content/Function/") + button);
        game.Step();
        EXPECT_EQ(game.driver().TextAt(title), heading);
    }
    // The screen is closed while the titles page is showing. Opened again, it must start on the
    // hero view and not keep the heading 称号.
    UIManager::I()->TogglePanel(Panels::HeroPanels, false);
    UIManager::I()->TogglePanel(Panels::HeroPanels, true);
    game.Step();
    EXPECT_EQ(game.driver().TextAt(title), "属性");
}

}  // namespace
