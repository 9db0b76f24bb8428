// The map hub against the real server: the field-map rows of a new and of a high-level player,
// and a row press that pays its gold, moves the idle battle and keeps the gold after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/maps/HangSelect.h"
#include "game/framework/Alert.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/Panel_Map.h"
#include "game/battle/rules/BattleMapList.h"
#include "game/framework/Tags.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/model/HeroVO.h"
#include "game/model/TitleVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "support/GameHarness.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

// Adds to the server-backed fixture a harness without the main scene and three helpers: NewPlayer
// fills the game state from the server, Hub opens the screen on it, and Rows reads what the screen
// lists. Hub comes after NewPlayer in each test, because the rows are built from the signed-in
// hero and the map settings.
class MapHubRoad : public cloudtest::CloudTest {
protected:
    // With no main scene loaded, a test that needs the idle battle, the stage screen or a main
    // canvas creates it itself and destroys the battle or stage screen before it signs in again.
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};

    // The account id is passed in so that a test can sign the same account in again later. An
    // ASSERT in here leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE;
    // otherwise the test would run on with empty optionals and null pointers.
    void NewPlayer(const std::string& tapid) {
        Bootstrap();
        EnterZone(tapid);
        Send(NotiList::CREATE_HERO, NewHero("地图战士", 1, 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::user_map_setting && !SumSave::user_map_setting->empty());
        ASSERT_TRUE(SumSave::crtHero && SumSave::UserBase);
    }

    // Returns null when the template or its Panel_Map component is absent, so each caller asserts
    // on the result first. The one frame after Show lets the new objects run before a test presses
    // anything.
    Panel_Map* Hub() {
        auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/Panel_Map");
        if (!prefab) return nullptr;
        engine::Object* made = engine::Instantiate(*prefab);
        auto* hub = made->GetComponent<Panel_Map>();
        if (hub != nullptr) hub->Show();
        game.Step();
        return hub;
    }

    // Counts only live children that carry a zephmapitem. A row already marked as destroyed can
    // still be a child of the list, and counting it would mix an earlier listing into the new one.
    static std::vector<zephmapitem*> Rows(Panel_Map& hub) {
        std::vector<zephmapitem*> rows;
        for (int i = 0; i < hub.crt_map->childCount(); ++i) {
            engine::Object* child = hub.crt_map->GetChild(i);
            if (auto* row = child->GetComponent<zephmapitem>(); row != nullptr && !child->destroyed()) rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(MapHubRoad, RowsFollowLevelAndReincarnation) {
    ASSERT_NO_FATAL_FAILURE(NewPlayer(FreshTapid()));
    Panel_Map* hub = Hub();
    ASSERT_NE(hub, nullptr);
    hub->open_map->Click();
    ASSERT_TRUE(hub->Function_Battle->activeSelf());
    std::vector<zephmapitem*> rows = Rows(*hub);
    ASSERT_EQ(rows.size(), 1u);  // level 1: only the first map
    const std::string text = rows[0]->needinfo->text();
    // rfind with start position 0 can match only at the very beginning, so this is a "starts with"
    // check. The refresh time that follows varies from run to run and is left out of the
    // comparison.
    EXPECT_EQ(text.rfind("新手村\n上次刷新 ", 0), 0u) << text;
    EXPECT_NE(text.find(" 剩余 "), std::string::npos) << text;
    EXPECT_NE(text.find(" 刷新 "), std::string::npos) << text;
    EXPECT_NE(text.find("\n 要求 0转 1级 0金币"), std::string::npos) << text;

    // Level 40 without reincarnation: the twelve maps up to level 40; those needing a
    // reincarnation stay out. Free mode lists every kind without limit.
    SumSave::crtHero->Lv = 40;
    // The level was changed in memory only, so the list has to be opened again to follow it. The
    // row pointers from the first listing are not used past this press; Rows collects them afresh.
    hub->open_maxmap->Click();
    game.Step();
    rows = Rows(*hub);
    ASSERT_EQ(rows.size(), 12u);
    const std::string last = rows.back()->needinfo->text();
    EXPECT_EQ(last.rfind("酆魔矿区\n", 0), 0u) << last;
    EXPECT_NE(last.find("挂机模式无限刷怪"), std::string::npos) << last;
    EXPECT_NE(last.find("\n 要求 0转 40级 5500金币"), std::string::npos) << last;
    // The map's own open_maxmap stays false although its row shows the unlimited text, so that
    // text cannot be taken as a sign that this flag is set.
    EXPECT_FALSE(rows.back()->data->open_maxmap);
    // The map list's spelling, not an older one.
    EXPECT_EQ(rows[3]->needinfo->text().rfind("沃犸神殿\n", 0), 0u);
    EXPECT_EQ(rows[10]->needinfo->text().rfind("世外桃园\n", 0), 0u);
}

TEST_F(MapHubRoad, ARowPaysMovesTheIdleBattleAndTheGoldIsKept) {
    const std::string tapid = FreshTapid();
    ASSERT_NO_FATAL_FAILURE(NewPlayer(tapid));
    // Set before the list is opened, since the rows depend on the level: level 10 gives three
    // rows, and the third is the one with a price worth testing.
    SumSave::crtHero->Lv = 10;
    Panel_Map* hub = Hub();
    ASSERT_NE(hub, nullptr);
    hub->open_map->Click();
    std::vector<zephmapitem*> rows = Rows(*hub);
    ASSERT_EQ(rows.size(), 3u);
    zephmapitem* third = rows[2];
    const auto state = third->data;
    // Entry 2 of crt_needs is the gold price. The amounts below rest on it: 999 is one short, and
    // a paid press must leave exactly gold - 1000.
    ASSERT_EQ(state->crt_needs[2], 1000);

    // Too little gold: nothing changes.
    const int gold = SumSave::UserBase->Money;
    SumSave::UserBase->Money = 999;
    // Puts the idle battle on the first map, so that a refused press can be told from an accepted
    // one: the pointer must still be this map and not the third row's.
    Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
    third->toBattle->Click();
    EXPECT_EQ(SumSave::UserBase->Money, 999);
    EXPECT_EQ(Zeph_Panel_Battle::SceneIndex, SumSave::user_map_setting->front());
    EXPECT_TRUE(hub->object()->activeSelf());
    SumSave::UserBase->Money = gold;
    // A charge the server refuses (each table it writes) moves nothing either.
    for (const char* table : {"User_Base", "loglist"}) {
        SCOPED_TRACE(table);
        // Emptied on each pass, because the check below compares the whole list with a single
        // message and a toast from the previous table would make it two.
        screens->toasts.clear();
        cloudtest::RefuseWrites(table, {"INSERT", "UPDATE", "DELETE"});
        third->toBattle->Click();
        // Writes are allowed again before the checks and the next pass, so each pass refuses one
        // table alone. The same row is pressed each time, which works only while a refused charge
        // leaves the hub open and the gold whole.
        cloudtest::AllowWrites({"INSERT", "UPDATE", "DELETE"});
        EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
        EXPECT_EQ(SumSave::UserBase->Money, gold);
        EXPECT_EQ(Zeph_Panel_Battle::SceneIndex, SumSave::user_map_setting->front());
        EXPECT_TRUE(hub->object()->activeSelf());
    }

    // Starts from the opposite value, so that the true expected below can only come from the
    // press.
    SumSave::isye = false;
    third->toBattle->Click();
    EXPECT_EQ(SumSave::UserBase->Money, gold - 1000);
    // Compares pointers: the battle must hold the very state object the row shows, not an equal
    // copy, so that both see the same kill counts.
    EXPECT_EQ(Zeph_Panel_Battle::SceneIndex, state);
    EXPECT_EQ(Zeph_Panel_Battle::indexMap, state->index);
    EXPECT_TRUE(SumSave::isye);  // listed in quota mode
    EXPECT_FALSE(hub->object()->activeSelf());
    EXPECT_FALSE(hub->Function_Battle->activeSelf());

    // The idle battle takes the new map on its next frame and fights its kinds.
    auto* view = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
    view->Show();
    game.Step(3);
    EXPECT_FALSE(Zeph_Panel_Battle::temp);
    // Without this check an empty list would let the loop below pass without comparing a single
    // kind.
    ASSERT_FALSE(view->MonsterAttribute.empty());
    for (const auto& m : view->MonsterAttribute) {
        EXPECT_NE(std::find(state->monster_names.begin(), state->monster_names.end(), m->Name),
                  state->monster_names.end())
            << m->Name;
    }
    // SceneIndex is static and outlives the view, so it is cleared here; otherwise a later test
    // would begin on this map.
    Zeph_Panel_Battle::SceneIndex.reset();
    view->object()->Destroy();
    game.Step();

    SignInAgain(tapid);
    // The gold now comes from the server. One price is gone, so the accepted press was stored once
    // and neither the 999 set in memory nor the two refused charges left a trace.
    EXPECT_EQ(SumSave::UserBase->Money, gold - 1000);
}

TEST_F(MapHubRoad, AutomaticJumpMarksAreStoredAndComeBackAfterARestart) {
    const std::string tapid = FreshTapid();
    ASSERT_NO_FATAL_FAILURE(NewPlayer(tapid));
    Panel_Map* hub = Hub();
    ASSERT_NE(hub, nullptr);
    engine::Object* screenObject = hub->object()->Find("AutoMapToggle");
    ASSERT_NE(screenObject, nullptr);
    auto* screen = screenObject->GetComponent<AutoMapToggle>();
    ASSERT_NE(screen, nullptr);
    screen->Show();
    game.Step();
    ASSERT_GE(screen->crt->childCount(), 3);
    // Child 1 of the list is taken to stand for entry 1 of user_map_setting. The name check below
    // pins that pairing before the mark is read through the index.
    auto* second = screen->crt->GetChild(1)->GetComponent<anto_select_map_item>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->info->text(), "骷髅洞");
    const int before = (*SumSave::user_map_setting)[1]->antomap;
    ASSERT_EQ(second->toggle->isOn(), before == 1);
    // Flips whatever the mark was instead of setting a fixed value, so the press is a change in
    // either case: a stored 1 must become 0, anything else 1.
    second->toggle->SetIsOn(!second->toggle->isOn());
    EXPECT_EQ((*SumSave::user_map_setting)[1]->antomap, before == 1 ? 0 : 1);
    EXPECT_EQ(second->toggle->isOn(), before != 1);

    SignInAgain(tapid);
    ASSERT_TRUE(SumSave::user_map_setting && SumSave::user_map_setting->size() > 1);
    EXPECT_EQ((*SumSave::user_map_setting)[1]->antomap, before == 1 ? 0 : 1);
}

TEST_F(MapHubRoad, SettingsAreWrittenOnceOnClosingAndLoadSilentlyAfterARestart) {
    const std::string tapid = FreshTapid();
    ASSERT_NO_FATAL_FAILURE(NewPlayer(tapid));
    auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/HangSelect");
    ASSERT_TRUE(prefab);
    auto* screen = engine::Instantiate(*prefab)->GetComponent<HangSelect>();
    ASSERT_NE(screen, nullptr);
    // Listens from before the first Show, so its count runs over both openings: none after the
    // first close, and exactly one after the second although four dropdowns changed.
    testsupport::NotificationSpy writes({NotiList::RefreshOffLineSetting});
    screen->Show();
    game.Step();
    ASSERT_TRUE(SumSave::user_OffLine);
    screen->Hide();
    EXPECT_TRUE(writes.sent().empty());  // opened and closed without a change

    screen->Show();
    screen->RefreshTime->SetValue(3);
    screen->RefreshNumber->SetValue(5);
    screen->OpenShow->SetValue(1);
    screen->QualityLv->SetValue(2);
    screen->Hide();
    EXPECT_EQ(writes.sent().size(), 1u);  // one write of the whole record

    SignInAgain(tapid);
    // The settings are asked for explicitly after the new sign-in, so the values below are read
    // from the server and not left over from the screen.
    Send(NotiList::ReadOffLineSetting);
    ASSERT_TRUE(SumSave::user_OffLine);
    EXPECT_EQ(SumSave::user_OffLine->RefreshTime, 3);
    EXPECT_EQ(SumSave::user_OffLine->RefreshNumber, 5);
    EXPECT_EQ(SumSave::user_OffLine->OpenShow, 1);
    EXPECT_EQ(SumSave::user_OffLine->QualityLv, 2);

    // The stored values come into the dropdowns without marking a change.
    testsupport::NotificationSpy after({NotiList::RefreshOffLineSetting}, "AfterRestartSpy");
    auto* again = engine::Instantiate(*prefab)->GetComponent<HangSelect>();
    again->Show();
    game.Step();
    EXPECT_EQ(again->RefreshTime->value(), 3);
    EXPECT_EQ(again->RefreshNumber->value(), 5);
    // exist is the mark that a dropdown was changed. Filling the dropdowns from the record must
    // leave it false, or merely opening and closing the screen would send a write.
    EXPECT_FALSE(again->exist);
    again->Hide();
    EXPECT_TRUE(after.sent().empty());
}

TEST_F(MapHubRoad, SideMapsReturnButtonsAndTheStageFieldRefuseWhatTheyMust) {
    ASSERT_NO_FATAL_FAILURE(NewPlayer(FreshTapid()));
    ASSERT_NO_FATAL_FAILURE(AddToastAndDialog());
    Panel_Map* hub = Hub();
    ASSERT_NE(hub, nullptr);
    // Searches the whole list for the text, wherever it stands. Each message is looked for once in
    // this test, so an earlier toast cannot answer for a later step.
    const auto toasted = [&](const std::string& text) {
        const auto toasts = game.driver().Toasts();
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    };
    const auto tap = [&](const char* path) {
        engine::Object* o = hub->object()->Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<ui::Button>()->Click();
        game.Step();
    };

    // Without the network time the four-grid map asks nothing.
    SumSave::OpenDateTime = false;
    ASSERT_NO_FATAL_FAILURE(tap("side/four"));
    EXPECT_TRUE(toasted("当前网络不可用"));
    EXPECT_FALSE(game.driver().Dialog());

    SumSave::OpenDateTime = true;
    // A known region to compare with: a refused confirmation must leave it at 1.
    SumSave::LoadScene = 1;
    const int gold = SumSave::UserBase->Money;
    ASSERT_NO_FATAL_FAILURE(tap("side/four"));
    ASSERT_TRUE(game.driver().Dialog());
    EXPECT_EQ(game.driver().Dialog()->title, "开启四格地图");
    // Accepts the open dialog. The title and the gold are checked only at this point, which is why
    // the dialog opens even for a player who has neither.
    Alert::instance->TryCallback();
    EXPECT_TRUE(toasted("请先开启风暴之力"));
    EXPECT_EQ(SumSave::LoadScene, 1);

    auto storm = std::make_shared<TitleVO>();
    // The name alone is enough to meet the requirement; the other fields keep their defaults.
    storm->show_name = "风暴之力";
    if (!SumSave::AllHeroTitles) SumSave::AllHeroTitles.emplace();
    SumSave::AllHeroTitles->push_back(storm);
    SumSave::UserBase->Money = 999;
    ASSERT_NO_FATAL_FAILURE(tap("side/four"));
    Alert::instance->TryCallback();
    EXPECT_TRUE(toasted("金币不足"));
    EXPECT_EQ(SumSave::LoadScene, 1);
    // Exactly the required amount passes, while 999 just above did not, so the limit itself is
    // included.
    SumSave::UserBase->Money = 1000;
    ASSERT_NO_FATAL_FAILURE(tap("side/four"));
    Alert::instance->TryCallback();
    EXPECT_EQ(SumSave::LoadScene, 177);
    EXPECT_EQ(SumSave::UserBase->Money, 1000);  // a requirement, not a price
    SumSave::UserBase->Money = 3000;
    ASSERT_NO_FATAL_FAILURE(tap("side/card"));
    EXPECT_EQ(game.driver().Dialog()->content, "开启龙牌地图需要 风暴之力 + 3000金币 \n是否开启？");
    Alert::instance->TryCallback();
    EXPECT_EQ(SumSave::LoadScene, 179);
    // Gives the player the starting gold back, because the stage field checks below compare
    // against it.
    SumSave::UserBase->Money = gold;

    // A return without a battle says so and still closes one layer.
    SumSave::LoadScene = 0;
    ASSERT_NO_FATAL_FAILURE(tap("side/return_battle"));
    EXPECT_TRUE(toasted("当前无战斗"));
    EXPECT_FALSE(hub->object()->activeSelf());

    // The stage field takes only the sixteen stage regions.
    hub->Show();
    // One text that is no number, the two neighbours of the range 1 to 16, and two numbers far
    // outside it. The hub was shown again first, since the return button had closed it.
    for (const char* text : {"abc", "0", "17", "77", "88"}) {
        hub->stageInput->SetText(text);
        hub->ConfirmTyped();
        EXPECT_TRUE(hub->object()->activeSelf()) << text;
        EXPECT_EQ(SumSave::UserBase->Money, gold) << text;
        EXPECT_EQ(SumSave::LoadScene, 0) << text;
    }
    // A text that is no number asks for one; a number past the regions is a closed stage.
    hub->stageInput->SetText("abc");
    hub->ConfirmTyped();
    EXPECT_TRUE(toasted("请输入关卡编号 1-16"));
    hub->stageInput->SetText("17");
    hub->ConfirmTyped();
    EXPECT_TRUE(toasted("未达到开启条件"));

    // The wild-map view closes before the hub does.
    ASSERT_NO_FATAL_FAILURE(tap("btn_list/open_boss"));
    EXPECT_TRUE(hub->Function_boss->activeSelf());
    ASSERT_NO_FATAL_FAILURE(tap("Function_boss/CloseButton"));
    EXPECT_FALSE(hub->Function_boss->activeSelf());
    EXPECT_TRUE(hub->object()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(tap("btn_list/open_map"));
    ASSERT_NO_FATAL_FAILURE(tap("Function/CloseButton"));
    EXPECT_FALSE(hub->Function_Battle->activeSelf());
    EXPECT_TRUE(hub->object()->activeSelf());
    // With both inner views closed, Hide has no layer left to close but the hub itself.
    hub->Hide();
    EXPECT_FALSE(hub->object()->activeSelf());
}

TEST_F(MapHubRoad, AStageTypedInTheHubPaysItsGoldAndStartsThatRegion) {
    const std::string tapid = FreshTapid();
    ASSERT_NO_FATAL_FAILURE(NewPlayer(tapid));
    // The main canvas with the stage screen, where the hub finds it.
    engine::Object* canvas = engine::Object::Create("MainCanvas");
    // The tag and the screen under it must be in place before the typed stage is confirmed, as the
    // hub looks the stage screen up and does not create it.
    canvas->SetTag(static_cast<int>(Tags::MainCanvas));
    auto stagePrefab = engine::Resources::Load<engine::Template>("PanelPrefab/Panel_Battle");
    ASSERT_TRUE(stagePrefab);
    engine::Object* stageObject = engine::Instantiate(*stagePrefab, canvas);
    stageObject->SetName("Panel_Battle");  // as the scene names it
    auto* stage = stageObject->GetComponent<Panel_Battle>();
    ASSERT_NE(stage, nullptr);
    Panel_Map* hub = Hub();
    ASSERT_NE(hub, nullptr);
    const int gold = SumSave::UserBase->Money;
    hub->stageInput->SetText("3");
    hub->ConfirmTyped();
    game.Step();
    EXPECT_EQ(SumSave::LoadScene, 3);
    // Unlike the side maps, where the gold is only required, a typed stage takes its 1000.
    EXPECT_EQ(SumSave::UserBase->Money, gold - 1000);
    EXPECT_FALSE(hub->object()->activeSelf());
    EXPECT_TRUE(stage->object()->activeSelf());
    EXPECT_EQ(BattleMapList::List.front(), "废矿入口");  // region 3's first floor
    stage->object()->Destroy();
    game.Step();

    SignInAgain(tapid);
    EXPECT_EQ(SumSave::UserBase->Money, gold - 1000);
}

}  // namespace
