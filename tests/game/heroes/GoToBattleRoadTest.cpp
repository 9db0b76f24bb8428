// The battle slots against the real server: a slot is chosen before a hero, the chosen hero takes
// the slot and its holder leaves it, and both numbers come back after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/heroes/GoToBattle.h"
#include "game/heroes/SelectEquipHeroItem.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "support/GameHarness.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

// Plays the battle-slot screen and its notifications against the server and checks each outcome in
// up to three places: the hero list in memory, the `user_base_hero` rows and the texts on the
// screen. SlotOf reads the memory and StoredSlot the row, so a change that reaches only one of
// them fails the test. Both tests sign in with a fresh tapid and enter the zone before creating
// heroes, because every later query goes by that account's uid. Slot 0 means that the hero stands
// in no battle slot.
class GoToBattleRoad : public cloudtest::CloudTest {
protected:
    // No main scene is loaded, so a test that needs the slots screen instantiates its template
    // itself.
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};

    void SetUp() override {
        cloudtest::CloudTest::SetUp();
        AddToastAndDialog();
    }

    // Gives -1 for an unknown name, which keeps a missing hero apart from one in slot 0.
    int SlotOf(const std::string& name) {
        for (const auto& hero : *SumSave::CrtAllHero) {
            if (hero->Name == name) return hero->SelectPos;
        }
        return -1;
    }

    // Anything but exactly one row comes back as text such as "<0 rows>", so a failed comparison
    // prints the row count instead of throwing.
    std::string StoredSlot(const std::string& name) {
        const auto rows = testsupport::Query("SELECT `SelectPos` FROM `user_base_hero` WHERE `useuid` = ? AND `Name` = ?",
                                             {SumSave::AccountUid(), name});
        return rows.size() == 1 ? rows[0].at("SelectPos") : "<" + std::to_string(rows.size()) + " rows>";
    }

    // Rows come in child order. Destroyed children can still be in the list, so they are skipped
    // and do not count as offered heroes.
    std::vector<SelectEquipHeroItem*> Rows(GoToBattle& screen) {
        std::vector<SelectEquipHeroItem*> rows;
        for (int i = 0; i < screen.crt->childCount(); ++i) {
            engine::Object* child = screen.crt->GetChild(i);
            if (child->destroyed()) continue;
            if (auto* row = child->GetComponent<SelectEquipHeroItem>()) rows.push_back(row);
        }
        return rows;
    }

    // Matches the text anywhere among the toasts, not only the last one.
    bool Toasted(const std::string& text) {
        const auto toasts = game.driver().Toasts();
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
};

TEST_F(GoToBattleRoad, TheChosenSlotIsStoredAndComesBackAfterARestart) {
    const std::string tapid = FreshTapid();
    Bootstrap();
    EnterZone(tapid);
    // The last argument is the battle slot: slots 1 and 2 are taken and the third hero starts at
    // 0.
    Send(NotiList::CREATE_HERO, NewHero("一号", 1, 1));
    Send(NotiList::CREATE_HERO, NewHero("二号", 2, 2));
    Send(NotiList::CREATE_HERO, NewHero("替补", 3, 0));
    Send(NotiList::Refresh);
    ASSERT_EQ(SumSave::CrtAllHero->size(), 3u);
    ASSERT_EQ(SlotOf("替补"), 0);

    auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/GoToBattle");
    ASSERT_TRUE(prefab);
    auto* screen = engine::Instantiate(*prefab)->GetComponent<GoToBattle>();
    ASSERT_NE(screen, nullptr);
    screen->Show();
    game.Step();
    EXPECT_EQ(screen->FirstInfo->text(), "一号");
    EXPECT_EQ(screen->SecondInfo->text(), "二号");
    EXPECT_TRUE(Rows(*screen).empty());  // no slot chosen yet

    // A hero tapped before a slot only asks for the slot.
    screen->GetList();
    // One row for three heroes: the two that hold slots 1 and 2 are left out.
    ASSERT_EQ(Rows(*screen).size(), 1u);
    Rows(*screen)[0]->button->Click();
    EXPECT_TRUE(Toasted("请选择替换位置"));
    EXPECT_EQ(SlotOf("替补"), 0);
    EXPECT_EQ(StoredSlot("替补"), "0");

    screen->Second->Click();
    EXPECT_TRUE(Toasted("更换 2 号战斗位"));
    game.Step();
    std::vector<SelectEquipHeroItem*> rows = Rows(*screen);
    ASSERT_EQ(rows.size(), 1u);  // heroes already in a slot are not listed
    EXPECT_EQ(rows[0]->text->text(), "替补");
    // The click gives slot 2 to the listed hero, so 替补 goes from 0 to 2, 二号 from 2 to 0, and 一号
    // keeps 1. Memory, the screen's text and the stored rows must all agree on it.
    rows[0]->button->Click();
    game.Step();
    EXPECT_TRUE(Toasted("更换阵型成功"));
    EXPECT_EQ(SlotOf("替补"), 2);
    EXPECT_EQ(SlotOf("二号"), 0);
    EXPECT_EQ(SlotOf("一号"), 1);
    EXPECT_EQ(screen->SecondInfo->text(), "替补");
    EXPECT_EQ(StoredSlot("替补"), "2");
    EXPECT_EQ(StoredSlot("二号"), "0");
    EXPECT_EQ(StoredSlot("一号"), "1");
    // The list has been rebuilt after the change: the hero that lost slot 2 is now the only one to
    // choose.
    rows = Rows(*screen);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->text->text(), "二号");

    // Signing in again with the same tapid reaches the same account, so the slots checked below
    // must survive the new sign-in.
    SignInAgain(tapid);
    EXPECT_EQ(SlotOf("替补"), 2);
    EXPECT_EQ(SlotOf("二号"), 0);
    EXPECT_EQ(SlotOf("一号"), 1);
}

TEST_F(GoToBattleRoad, ARefusedWriteLeavesEverySlotAsStored) {
    const std::string tapid = FreshTapid();
    Bootstrap();
    EnterZone(tapid);
    Send(NotiList::CREATE_HERO, NewHero("一号", 1, 1));
    Send(NotiList::CREATE_HERO, NewHero("替补", 3, 0));
    ASSERT_EQ(SumSave::CrtAllHero->size(), 2u);
    std::shared_ptr<HeroVO> bench;
    for (const auto& hero : *SumSave::CrtAllHero) {
        if (hero->Name == "替补") bench = hero;
    }
    ASSERT_TRUE(bench);
    // Only this player's hero rows refuse, so tests running beside this one write as usual.
    cloudtest::Sql("CREATE TRIGGER `test_refuse_slot` BEFORE UPDATE ON `user_base_hero` FOR EACH ROW "
                   "IF NEW.`useuid` = '" + SumSave::AccountUid() + "' THEN "
                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF");
    screens->toasts.clear();
    // A copy, because `bench` is the object in the hero list itself. Setting slot 1 on it directly
    // would change what SlotOf reads, whatever the server answered.
    auto request = std::make_shared<HeroVO>(*bench);
    request->SelectPos = 1;
    Send(NotiList::SetBattleSlot, request);  // the slots screen's write
    Send(NotiList::SelectPos, bench);        // the bag's in/out switch
    // Dropped before the checks, so the table takes updates again whatever their result.
    cloudtest::Sql("DROP TRIGGER `test_refuse_slot`");
    // The toasts were cleared before sending, so the exact list shows one failure message for each
    // of the two refused writes and nothing else.
    EXPECT_EQ(screens->toasts, (std::vector<std::string>{"网络链接失败", "网络链接失败"}));
    EXPECT_EQ(SlotOf("替补"), 0);
    EXPECT_EQ(SlotOf("一号"), 1);
    EXPECT_EQ(StoredSlot("替补"), "0");
    EXPECT_EQ(StoredSlot("一号"), "1");
}

}  // namespace
