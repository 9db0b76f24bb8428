// The hidden realm against the real server, walked from the main menu: the day's entries free and
// paid, the sweep and its rewards, the floor moves, the tower fight in the stage battle, and
// refining a worn soul ring in each cost mode with every refine charged once, when it is made;
// what is kept comes back after a restart.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/WelfareActivityTaskControl.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/maps/AttributeOffect.h"
#include "game/maps/HideMapSelectPanels.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/Panel_DemonTower.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/anto_setting_vo.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

// Entry, floor and refine panels live under the hub's Realization node, so they are reachable once
// the hub is open; the tower screen hangs directly under the main canvas and has its own menu
// button.
constexpr const char* kHub = "MainCanvas/HideMapSelectPanels";
constexpr const char* kEntry = "MainCanvas/HideMapSelectPanels/Realization/GetIntoMap";
constexpr const char* kFloor = "MainCanvas/HideMapSelectPanels/Realization/AttributeUpLv";
constexpr const char* kRefine = "MainCanvas/HideMapSelectPanels/Realization/AttributeOffect";
constexpr const char* kTower = "MainCanvas/Panel_DemonTower";

// Each test drives the screens with taps and then compares three places: what is shown, the
// SumSave objects in memory, and the rows on the server. The helpers here either reach a screen,
// put both memory and rows into a known state, or read a row back.
class HiddenRealmRoad : public Road {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can take a hero, a
    // visible menu and a filled uid for granted.
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "困魔战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        // Kept as a copy because the row helpers look everything up by it, also after a restart
        // has reloaded the player.
        uid = SumSave::UserBase->uid;
    }

    // std::any remembers the exact type put in, so pass the same pointer type the handler casts
    // to; a body of a merely related type would not be found by any_cast.
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

    // The ASSERTs end only this helper, not the calling test. The step after the tap lets the
    // screen react before it is checked.
    void OpenHub() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HideMapSelectPanelsBtn");
        game->Step();
        ASSERT_TRUE(Shown(kHub));
        ASSERT_TRUE(SumSave::CrtHideMapSetting);
    }
    // Takes the short name of a button under the hub's Function node: "open" for the entry panel,
    // "uplv" for the floors, "attribute" for refining.
    void OpenPanel(const char* button) {
        Tap(std::string(kHub) + "/Function/" + button);
        game->Step();
    }
    // Inner panels are closed before the hub that contains them, and each is tapped only if it is
    // up, so this works from any of the hub's states.
    void CloseHub() {
        for (const char* panel : {kEntry, kFloor, kRefine}) {
            if (Shown(panel)) Tap(std::string(panel) + "/CloseButton");
        }
        if (Shown(kHub)) Tap(std::string(kHub) + "/CloseButton");
        game->Step();
    }
    void Confirm() {
        Tap(kDialogOk);
        game->Step();
    }
    // Waits for toasts to leave the screen. Without it a message from one case could satisfy the
    // check of the next, or spoil a check that compares the whole list of toasts.
    void ToastsGo() { game->StepSeconds(2.5f); }

    // The stage battle drawn over the main canvas (it stays active below it between fights).
    bool FightInFront() {
        // An active canvas is not enough to tell a fight, so the sorting order decides: above 0
        // means it is drawn in front.
        const auto* canvas = game->Get<ui::Canvas>("MainCanvas/Panel_Battle");
        return canvas != nullptr && canvas->sortingOrder() > 0;
    }
    // Reads the server's row afresh on each call; at(0) throws if the player has no row, which
    // ends the test instead of comparing against nothing.
    Row StoredRealm() { return RowsOf("HideMapSetting", "useuid", uid).at(0); }
    Row StoredBase() { return RowsOf("User_Base", "uid", uid).at(0); }
    // Counts this player's log lines that mention gold. Tests take the count before and after an
    // action, so lines left by earlier steps don't matter.
    int GoldLedgerLines() {
        return static_cast<int>(
            Query("SELECT * FROM `loglist` WHERE `uid` = ? AND `info` LIKE '%金币 %'", {uid}).size());
    }
    // The amount in memory: a list not loaded yet and a name not found both give 0, empty entries
    // are skipped, and the first stack of that name answers.
    int Stack(const std::string& name) const {
        if (!SumSave::CrtAllConsumables) return 0;
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s && s->name == name) return s->number;
        }
        return 0;
    }
    // The same question asked of the server: the value column packs several stacks in one text, so
    // each piece is parsed back into a consumable before its name is compared. A used-up stack
    // counts as 0 whether its piece is still there or gone.
    int StoredStack(const std::string& name) {
        for (const Row& row : RowsOf("lao_bag_consumables", "userid", uid)) {
            for (const std::string& piece : Pieces(row.at("value"))) {
                Bag_Consumables_VO s;
                s.SetPropertyValue(piece);
                if (s.name == name) return s.number;
            }
        }
        return 0;
    }
    // The purse as stored and in memory.
    void SetPurse(int gold, float yuanbao, int silver) {
        auto& base = *SumSave::UserBase;
        testsupport::Database().RunSql("UPDATE `User_Base` SET `Money` = " + std::to_string(gold) +
                                       ", `VIPDiamonds` = " + std::to_string(static_cast<int>(yuanbao)) +
                                       ", `Silver` = " + std::to_string(silver) + " WHERE `uid` = '" + uid + "'");
        base.Money = gold;
        base.VIPDiamonds = yuanbao;
        base.Silver = silver;
    }
    // A ring of that level and age worn by the current hero in slot 1.
    std::shared_ptr<Animal_Ring_VO> WearRing(int type, int lv, int age) {
        auto ring = Common::CrateStditems::CrateZodiac(type, lv, 2);
        ring->InitialGrow = age;
        ring->OneValue = 15;
        ring->TwoValue = 10;
        Send(NotiList::Crate_AnimalRings_Setting, ring);
        ring->HeroID = SumSave::crtHero->HeroID;
        ring->Pos = 1;
        Send(NotiList::On_Equip_Animal, ring);
        return ring;
    }
    Row StoredRing(const std::string& ringUid) { return RowsOf("Hero_Animal_Ring", "uid", ringUid).at(0); }
    // Scripts the next whole-number draws in the given order and makes the script the game's
    // random source. It stays in place until another source is set, so the caller must script as
    // many draws as the action takes.
    void Draws(const std::vector<int>& ints) {
        rolls = std::make_shared<engine::ScriptedRandomSource>();
        for (int v : ints) rolls->Ints({v});
        engine::Random::SetSource(rolls);
    }


    std::string uid;
    // Held by the fixture as well as by the engine, so that a test can still ask after the action
    // whether the whole script was used.
    std::shared_ptr<engine::ScriptedRandomSource> rolls;
};

// The zodiac picture of the hub and of the tower is drawn in its own proportions inside its frame
// (a landscape picture stretched into the tall frame cut and squashed its sign).
TEST_F(HiddenRealmRoad, TheZodiacPictureKeepsItsProportions) {
    const struct {
        const char* button;
        const char* screen;
    } screens[] = {{"HideMapSelectPanelsBtn", kHub}, {"Panel_DemonTowerBtn", kTower}};
    for (const auto& c : screens) {
        SCOPED_TRACE(c.screen);
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/" + c.button);
        game->Step();
        ASSERT_TRUE(Shown(c.screen));
        const std::string path = std::string(c.screen) + "/bg/bg";
        auto* image = game->Get<ui::Image>(path);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->sprite(), nullptr);
        const ui::Rect frame = game->driver().RectOf(path);
        // The cast keeps this from being an integer division, which would turn a 3:2 picture into
        // 1.
        const float pictureShape = static_cast<float>(image->sprite()->width()) / image->sprite()->height();
        const float frameShape = frame.w / frame.h;
        // Only a clear mismatch needs the flag. A picture of shape 2.0 in a frame of shape 0.5
        // gives a ratio of 4, far beyond 5 percent, so it must preserve its aspect; one that
        // nearly fits may be stretched unnoticed.
        if (std::abs(pictureShape / frameShape - 1.0f) > 0.05f) {
            EXPECT_TRUE(image->preserveAspect());
        }
        // Closed again so that the menu's button for the second screen can be tapped in the next
        // round.
        Tap(std::string(c.screen) + "/CloseButton");
        game->Step();
    }
}

TEST_F(HiddenRealmRoad, EntriesAreFreeWithinTheAllowanceThenPaidThenRefused) {
    OpenHub();
    OpenPanel("open");
    ASSERT_TRUE(Shown(kEntry));
    // The first showing of the day starts the count with today's date.
    EXPECT_EQ(StoredRealm().at("moenyOpen"), "0");
    EXPECT_EQ(StoredRealm().at("time"), SumSave::nowTime.DateText());
    EXPECT_EQ(TextAt(std::string(kEntry) + "/number/Text"), "今日进入0/5");
    auto* panel = game->Get<GetIntoMap>(kEntry);
    ASSERT_NE(panel, nullptr);
    // Shown again the same day: the count stays; shown on a later day: it starts again.
    SumSave::CrtHideMapSetting->moenyOpen = 3;
    Send(NotiList::Refresh_HideMap_Setting, SumSave::CrtHideMapSetting);
    // Called directly instead of closing and reopening by taps, since the day check is made when
    // the panel is shown.
    panel->Show();
    EXPECT_EQ(SumSave::CrtHideMapSetting->moenyOpen, 3);
    EXPECT_EQ(TextAt(std::string(kEntry) + "/number/Text"), "今日进入3/5");
    // Dating the record yesterday makes today the later day: the count of 3 has to fall to 0 and
    // today's date has to reach the server.
    SumSave::CrtHideMapSetting->time = SumSave::nowTime.AddDays(-1).DateText();
    Send(NotiList::Refresh_HideMap_Setting, SumSave::CrtHideMapSetting);
    panel->Show();
    EXPECT_EQ(StoredRealm().at("moenyOpen"), "0");
    EXPECT_EQ(StoredRealm().at("time"), SumSave::nowTime.DateText());
    // A stored day that is no date starts a new day too.
    SumSave::CrtHideMapSetting->time = "垃圾";
    SumSave::CrtHideMapSetting->moenyOpen = 2;
    panel->Show();
    EXPECT_EQ(SumSave::CrtHideMapSetting->moenyOpen, 0);
    EXPECT_EQ(StoredRealm().at("time"), SumSave::nowTime.DateText());

    // One row is a starting state (VIP level, card, entries used, purse), what the tap should
    // bring up, and the state that should remain.
    struct Case {
        const char* what;
        int vip, card, used;
        float yuanbao;
        int silver;
        bool dialog;        // a paid entry asks first
        const char* toast;  // "" when the fight begins
        int usedAfter;
        float yuanbaoAfter;
        int silverAfter;
    };
    // The rows pin the edges of the allowance. VIP 3 has 8 free entries, so 7 used is still free
    // and 8 used costs 50: 20 silver go first and 30 yuanbao follow, 100 to 70. The card lifts the
    // free ones to 11, so 10 used is free. Five paid ones after the 8 make 13 the full day.
    const Case cases[] = {
        {"a free entry", 0, 0, 0, 100, 0, false, "", 1, 100, 0},
        {"the last free entry of VIP 3", 3, 0, 7, 100, 0, false, "", 8, 100, 0},
        {"the first paid one: silver first, then yuanbao", 3, 0, 8, 100, 20, true, "", 9, 70, 0},
        {"paid, not enough", 3, 0, 8, 49, 0, true, "元宝不足", 8, 49, 0},
        {"the month card adds three free ones", 3, 30, 10, 0, 0, false, "", 11, 0, 0},
        {"VIP 7 pays nothing with an empty purse", 7, 0, 12, 0, 0, true, "", 13, 0, 0},
        {"VIP 8 has five free ones and pays again", 8, 0, 5, 60, 0, true, "", 6, 10, 0},
        {"the day's last paid entry of VIP 3", 3, 0, 12, 50, 0, true, "", 13, 0, 0},
        {"the day is full", 3, 0, 13, 500, 0, false, "今日进入次数已满", 13, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SumSave::UserBase->EquityNumberLv = c.vip;
        SumSave::MonthlyCard = c.card;
        SumSave::CrtHideMapSetting->moenyOpen = c.used;
        // Sends the changed record to the server too, so the stored count checked below starts
        // from this row's number and not from the previous row's.
        Send(NotiList::Refresh_HideMap_Setting, SumSave::CrtHideMapSetting);
        SetPurse(100000, c.yuanbao, c.silver);
        // Set to a plain region first, so that finding 88 after the tap proves that this tap began
        // the fight, and finding 1 proves that it did not.
        SumSave::LoadScene = 1;
        // Shown again: the allowance follows the VIP level and the card.
        auto* entry = game->Get<GetIntoMap>(kEntry);
        ASSERT_NE(entry, nullptr);
        entry->Show();
        game->Step();
        Tap(std::string(kEntry) + "/GetInto");
        game->Step();
        // A paid entry takes nothing until this question is confirmed; a free or a refused one
        // goes straight on.
        if (c.dialog) {
            ASSERT_TRUE(game->driver().Dialog().has_value());
            Confirm();
        }
        // An empty toast text in the row stands for success: the scene is 88, the fight's count
        // starts at 0 and the battle screen is up.
        if (std::string(c.toast).empty()) {
            EXPECT_EQ(SumSave::LoadScene, 88);
            EXPECT_EQ(SumSave::ZodiacMaxNumber, 0);
            EXPECT_TRUE(Shown("MainCanvas/Panel_Battle"));
        } else {
            EXPECT_TRUE(Toasted(c.toast));
            EXPECT_EQ(SumSave::LoadScene, 1);
        }
        // Checked for landed and refused rows alike, in memory and on the server: a refused entry
        // must leave the count and the purse exactly as the row set them.
        EXPECT_EQ(SumSave::CrtHideMapSetting->moenyOpen, c.usedAfter);
        EXPECT_EQ(StoredRealm().at("moenyOpen"), std::to_string(c.usedAfter));
        EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, c.yuanbaoAfter);
        EXPECT_FLOAT_EQ(std::stof(StoredBase().at("VIPDiamonds")), c.yuanbaoAfter);
        EXPECT_EQ(SumSave::UserBase->Silver, c.silverAfter);
        // Back from the fight to the hub's entry panel.
        if (auto* battle = game->Get<Panel_Battle>("MainCanvas/Panel_Battle"); battle && SumSave::LoadScene == 88) {
            battle->Game_Over();
            battle->Hide();
            game->Step();
            if (game->driver().Dialog()) Confirm();
        }
        if (!Shown(kEntry)) OpenPanel("open");
        ToastsGo();
    }
}

TEST_F(HiddenRealmRoad, APaidEntryOrSweepWhoseWriteIsRefusedTakesNothingAndBeginsNoFight) {
    OpenHub();
    OpenPanel("open");
    auto* entry = game->Get<GetIntoMap>(kEntry);
    ASSERT_NE(entry, nullptr);
    // VIP 0 with the day's five free entries used: the next costs 50, the 20 silver first.
    const auto ready = [&] {
        SumSave::UserBase->EquityNumberLv = 0;
        SumSave::MonthlyCard = 0;
        SumSave::CrtHideMapSetting->moenyOpen = 5;
        Send(NotiList::Refresh_HideMap_Setting, SumSave::CrtHideMapSetting);
        SumSave::user_anto_setting->animal_anto[1] = 600;  // a sweep makes rings and feeds skills
        Send(NotiList::Refresh_anto_setting);
        SetPurse(100000, 100, 20);
        // The entries' welfare task counts from zero again, so every entry completes and writes it.
        if (auto* tracker = SumSave::WelfareActivityTaskControl) {
            // Turns the task's number into its place in the progress list; a negative place would
            // mean an unknown task, and the check stops before it is used as an index.
            const int task = framework::rules::WelfareTaskRules::IndexOf(2005);
            ASSERT_GE(task, 0);
            tracker->CurTaskProgress[static_cast<std::size_t>(task)] = 0;
        }
        // The scene of an earlier landed fight must not linger, as the refused taps are checked
        // for a scene still at 1.
        SumSave::LoadScene = 1;
        entry->Show();
        game->Step();
        ToastsGo();
    };
    // A text picture of what the tap could change in memory: the realm record and the player in
    // full, and the rings, pending items and stacks by how many there are. Comparing two such
    // texts shows any leftover of a half-done action.
    const auto memory = [&] {
        return SumSave::CrtHideMapSetting->GetPropertyValue() + "\n" + SumSave::UserBase->GetPropertyValue() + "\nrings " +
               std::to_string(SumSave::BagAnimalRings ? SumSave::BagAnimalRings->size() : 0) + "\npending " +
               std::to_string(SumSave::UserConsumables.size()) + "\nstacks " +
               std::to_string(SumSave::CrtAllConsumables ? SumSave::CrtAllConsumables->size() : 0);
    };
    struct Case {
        const char* what;
        const char* button;
        const char* action;            // the player action it runs
        std::function<void()> landed;  // checks of the landed tap, back to the entry panel
    };
    const Case cases[] = {
        {"the paid entry", "GetInto", "困魔境进入",
         [&] {
             EXPECT_EQ(SumSave::LoadScene, 88);
             EXPECT_TRUE(FightInFront());
             auto* battle = game->Get<Panel_Battle>("MainCanvas/Panel_Battle");
             ASSERT_NE(battle, nullptr);
             battle->Game_Over();
             battle->Hide();
             game->Step();
             if (game->driver().Dialog()) Confirm();
             // The idle fight below the menu stopped: its settlements stay out of the rows compared.
             battle->object()->SetActive(false);
             if (!Shown(kEntry)) OpenPanel("open");
         }},
        {"the paid sweep", "antoInto", "困魔境扫荡",
         [&] {
             const auto result = game->driver().Dialog();
             ASSERT_TRUE(result.has_value());
             EXPECT_EQ(result->title, "扫荡收益");
             Confirm();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both actions ask for the price first, so the tap that counts is the confirmation. It is
        // the same for the landed and the refused runs.
        const auto tap = [&] {
            Tap(std::string(kEntry) + "/" + c.button);
            game->Step();
            ASSERT_TRUE(game->driver().Dialog().has_value()) << "the price is asked first";
            Confirm();
        };
        ready();
        // The landed run itself tells which tables the action writes. The loop below refuses
        // exactly those, so a table the action starts writing later is covered without touching
        // this test.
        const std::set<std::string> tables = cloudtest::TablesWrittenBy(c.action, tap);
        // Guards the list: if the purse or the count were missing from it, the loop below would
        // pass without having tried the writes that matter.
        EXPECT_TRUE(tables.count("User_Base") && tables.count("HideMapSetting")) << testing::PrintToString(tables);
        // From 5 used to 6, and a price of 50 paid as 20 silver plus 30 yuanbao, which leaves 70
        // and 0.
        EXPECT_EQ(SumSave::CrtHideMapSetting->moenyOpen, 6);
        EXPECT_EQ(StoredRealm().at("moenyOpen"), "6");
        EXPECT_FLOAT_EQ(std::stof(StoredBase().at("VIPDiamonds")), 70);
        EXPECT_EQ(StoredBase().at("Silver"), "0");
        c.landed();
        ToastsGo();
        // Each table the tap writes refused in turn: one failure shown, nothing paid or counted,
        // no fight and no result, the panel showing the stored count.
        for (const std::string& table : tables) {
            SCOPED_TRACE("refused " + table);
            // Must come before the snapshots below, since it writes to the same tables and shows
            // the panel again.
            ready();
            const std::string rows = cloudtest::TableRows(tables);
            const std::string before = memory();
            const std::string count = TextAt(std::string(kEntry) + "/number/Text");
            {
                // The block limits how long writes are refused: the refusal is over before the
                // rows are compared and before the next round's preparation has to write.
                const RefusedWrites refused(table);
                tap();
            }
            // The whole list is compared, so a second message, or a success message beside the
            // failure, fails too.
            EXPECT_EQ(game->driver().Toasts(), std::vector<std::string>{"网络链接失败"});
            // Covers all the tables of the action, not only the refused one: writes that went
            // through before the refusal must have been undone.
            EXPECT_EQ(cloudtest::TableRows(tables), rows);
            EXPECT_EQ(memory(), before);
            EXPECT_EQ(SumSave::LoadScene, 1);
            EXPECT_FALSE(FightInFront());
            EXPECT_TRUE(Shown(kEntry));
            EXPECT_FALSE(game->driver().Dialog().has_value());
            EXPECT_EQ(TextAt(std::string(kEntry) + "/number/Text"), count);
            ToastsGo();
        }
    }
    // A restarted game reads the day's count and the purse the last refused sweep left.
    ReturningPlayer();
    // The realm record is asked for explicitly after the restart, so the values below come from
    // the server and not from the objects used above.
    Send(NotiList::Read_HideMap_Setting);
    ASSERT_TRUE(SumSave::CrtHideMapSetting);
    EXPECT_EQ(SumSave::CrtHideMapSetting->moenyOpen, 5);
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 100);
    EXPECT_EQ(SumSave::UserBase->Silver, 20);
}

TEST_F(HiddenRealmRoad, TheTowerFightRunsFiveMinutesAndKeepsTheBestCount) {
    OpenHub();
    OpenPanel("open");
    Tap(std::string(kEntry) + "/GetInto");
    game->Step();
    ASSERT_EQ(SumSave::LoadScene, 88);
    auto* battle = game->Get<Panel_Battle>("MainCanvas/Panel_Battle");
    ASSERT_NE(battle, nullptr);
    // Stands in for a good run, well above the 0 a new fight starts with. The fight goes on and
    // may add to it, hence the "at least 37" further down.
    SumSave::ZodiacMaxNumber = 37;
    // Ten seconds are well inside the limit and show the timer running; the 292 that follow bring
    // the total to 302, just past the 300 of five minutes.
    game->StepSeconds(10.0f);
    EXPECT_EQ(SumSave::LoadScene, 88);
    EXPECT_TRUE(battle->BOSSTimes);
    EXPECT_FALSE(battle->showtimeText->text().empty()) << "the countdown shows";
    game->StepSeconds(292.0f);
    EXPECT_EQ(SumSave::LoadScene, 1) << "the timed fight falls back to region 1";
    EXPECT_FALSE(battle->BOSSTimes);
    // The floor's best count is the sweep's score from now on, kept on the server.
    EXPECT_GE(SumSave::user_anto_setting->animal_anto[1], 37);
    const Row anto = RowsOf("anto_setting", "useuid", uid).at(0);
    // The list is indexed by floor. Fighting on floor 1 fills place 1, so place 0 must still read
    // 0 while the list as a whole is no longer all zeros.
    EXPECT_EQ(anto.at("animal_setting_anto").substr(0, 2), "0,");
    EXPECT_NE(anto.at("animal_setting_anto"), "0,0,0,0,0,0,0,0,0,0");
}

TEST_F(HiddenRealmRoad, SweepsGiveRewardsByTheFloorsScore) {
    OpenHub();
    OpenPanel("open");
    struct Case {
        const char* what;
        int score;
        int bagRings;  // rings already in the bag
        int ringsMade;
    };
    // The scores fit one ring for each full 50: 49 gives none and 600 gives twelve. With 115 rings
    // in the bag only 5 of the twelve find room below the limit of 120.
    const Case cases[] = {
        {"no score: only the heading", 0, 0, 0},
        {"49: no rings, the drops only", 49, 0, 0},
        {"600: twelve rings", 600, 0, 12},
        {"600 with a bag of 115: the bag fills at 120", 600, 115, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SumSave::user_anto_setting->animal_anto[1] = c.score;
        Send(NotiList::Refresh_anto_setting);
        SumSave::CrtHideMapSetting->moenyOpen = 0;
        // The bag is emptied on the server and in memory together, then filled through the game's
        // own notification, so both hold the same number of rings before the sweep.
        testsupport::Database().RunSql("DELETE FROM `Bag_Animal_Ring` WHERE `HeroID` = '" + uid + "'");
        SumSave::BagAnimalRings.emplace();
        for (int i = 0; i < c.bagRings; ++i) Send(NotiList::Crate_AnimalRings_Setting, Common::CrateStditems::CrateZodiac(1, 1, 2));
        Tap(std::string(kEntry) + "/antoInto");
        game->Step();
        const auto offer = game->driver().Dialog();
        ASSERT_TRUE(offer.has_value());
        EXPECT_NE(offer->content.find("当前难度扫荡标准为" + std::to_string(c.score) + "/600"), std::string::npos);
        Confirm();
        // Confirming the offer replaces it with the result, so the dialog has to be read again
        // here.
        const auto result = game->driver().Dialog();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->title, "扫荡收益");
        // Searching backwards from position 0 is a way to ask whether the text starts with the
        // heading.
        EXPECT_EQ(result->content.rfind("扫荡收益", 0), 0u);
        int listed = 0;
        // Counts the ring lines by searching on from one character past the last hit, so each line
        // is counted once.
        for (std::size_t at = result->content.find("获得 魂环 * "); at != std::string::npos;
             at = result->content.find("获得 魂环 * ", at + 1)) {
            ++listed;
        }
        EXPECT_EQ(listed, c.ringsMade);
        EXPECT_EQ(SumSave::BagAnimalRings->size(), static_cast<std::size_t>(c.bagRings + c.ringsMade));
        EXPECT_EQ(RowsOf("Bag_Animal_Ring", "HeroID", uid).size(), static_cast<std::size_t>(c.bagRings + c.ringsMade));
        if (c.score == 0) {
            EXPECT_EQ(result->content, "扫荡收益");
        }
        // A sweep uses an entry; the pending materials are stored.
        EXPECT_EQ(StoredRealm().at("moenyOpen"), "1");
        EXPECT_TRUE(SumSave::UserConsumables.empty());
        Confirm();
        ToastsGo();
    }
    // A paid sweep charges once and a full day refuses.
    SumSave::CrtHideMapSetting->moenyOpen = 5;
    SetPurse(0, 60, 0);
    Tap(std::string(kEntry) + "/antoInto");
    game->Step();
    ASSERT_TRUE(game->driver().Dialog().has_value());
    EXPECT_NE(game->driver().Dialog()->content.find("免费次数已用完 消耗50元宝"), std::string::npos);
    Confirm();
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 10);
    EXPECT_FLOAT_EQ(std::stof(StoredBase().at("VIPDiamonds")), 10);
    EXPECT_EQ(StoredRealm().at("moenyOpen"), "6");
    // Closes the result of the sweep, which would otherwise still be in front of the button.
    Confirm();
    SumSave::CrtHideMapSetting->moenyOpen = 10;
    Tap(std::string(kEntry) + "/antoInto");
    game->Step();
    EXPECT_TRUE(Toasted("今日次数已满"));
}

TEST_F(HiddenRealmRoad, FloorsMoveByLevelAndWornRingAge) {
    OpenHub();
    OpenPanel("uplv");
    ASSERT_TRUE(Shown(kFloor));
    EXPECT_EQ(TextAt(std::string(kFloor) + "/info/Text"), "当前困魔境层级 1 层");
    EXPECT_EQ(TextAt(std::string(kFloor) + "/needinfo/Text"), "开启下一层需求:Lv >= 10 单体魂龄 >= 380");
    struct Case {
        const char* what;
        int level, age;  // 0: no ring
        bool up;
        const char* toast;
        int floorAfter;
    };
    // The rows build on one another, as the floor carries over from row to row: 1, 1, 2, 2, 1, 1.
    // Keep their order. An age equal to the figure shown is not enough; 381 is the first that
    // passes.
    const Case cases[] = {
        {"no ring worn", 50, 0, true, "提升失败,条件不足", 1},
        {"380 shown but short", 10, 380, true, "提升失败,条件不足", 1},
        {"381 passes", 10, 381, true, "提升困魔境层级", 2},
        {"level 19 is short for floor 2", 19, 764, true, "提升失败,条件不足", 2},
        {"down again", 19, 764, false, "降低困魔境层级", 1},
        {"at the bottom", 19, 764, false, "已经处于最底层", 1},
    };
    // Created at the first row that names an age, so the first row really runs without a ring;
    // later rows only change the age of this one.
    std::shared_ptr<Animal_Ring_VO> ring;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SumSave::crtHero->Lv = c.level;
        if (c.age > 0) {
            if (!ring) ring = WearRing(1, 2, c.age);
            ring->InitialGrow = c.age;
        }
        // Closed and opened again so that the panel is shown anew with this row's level and ring
        // age.
        Tap(std::string(kHub) + "/Realization/AttributeUpLv/CloseButton");
        OpenPanel("uplv");
        Tap(std::string(kFloor) + (c.up ? "/btn/up" : "/btn/down"));
        game->Step();
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(SumSave::CrtHideMapSetting->pos, c.floorAfter);
        EXPECT_EQ(StoredRealm().at("pos"), std::to_string(c.floorAfter));
        EXPECT_EQ(TextAt(std::string(kFloor) + "/info/Text"), "当前困魔境层级 " + std::to_string(c.floorAfter) + " 层");
        ToastsGo();
    }
    // The top floor's up button does nothing.
    SumSave::CrtHideMapSetting->pos = 8;
    Tap(std::string(kFloor) + "/btn/up");
    game->Step();
    EXPECT_EQ(SumSave::CrtHideMapSetting->pos, 8);
    // Relies on the wait at the end of the loop: any toast here would have to come from this tap.
    EXPECT_TRUE(game->driver().Toasts().empty());

    // In the tower the floor stays while a tower fight is on.
    SumSave::CrtHideMapSetting->pos = 1;
    CloseHub();
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/Panel_DemonTowerBtn");
    game->Step();
    ASSERT_TRUE(Shown(kTower));
    // Level 10 and age 400 meet what floor 1 asks, so the scene is the only thing left that can
    // hold the move back. The same tap is made at scene 88 and at scene 1, and only the second
    // moves the floor.
    SumSave::crtHero->Lv = 10;
    ring->InitialGrow = 400;
    game->Get<Panel_DemonTower>(kTower)->Show();
    SumSave::LoadScene = 88;
    Tap(std::string(kTower) + "/AttributeUpLv/btn/up");
    game->Step();
    EXPECT_EQ(SumSave::CrtHideMapSetting->pos, 1);
    SumSave::LoadScene = 1;
    Tap(std::string(kTower) + "/AttributeUpLv/btn/up");
    game->Step();
    EXPECT_EQ(SumSave::CrtHideMapSetting->pos, 2);
    EXPECT_EQ(TextAt(std::string(kTower) + "/AttributeUpLv/info/Text"), "当前困魔境层级 2 层");
    Shot("tower.png");

    // The floor is kept.
    ReturningPlayer();
    Send(NotiList::Read_HideMap_Setting);
    ASSERT_TRUE(SumSave::CrtHideMapSetting);
    EXPECT_EQ(SumSave::CrtHideMapSetting->pos, 2);
}

TEST_F(HiddenRealmRoad, EveryRefineIsChargedOnceWhenItIsMade) {
    const auto ring = WearRing(1, 1, 400);  // one refine: 400 gold, 十年魂灵 7, 十年魂料 15
    // The stock is chosen so that one thing runs out first: 21 souls and 1200 gold would cover
    // three refines at 7 and 400 each, but 44 base materials cover only two at 15.
    Common::Addition::DropBag("十年魂灵", 21, 3, 1);
    Common::Addition::DropBag("十年魂料", 44, 3, 1);
    Common::Addition::DropBag("壹阶神环符", 2, 3, 1);
    Send(NotiList::RefreshConsumables);
    SetPurse(1200, 40, 0);
    OpenHub();
    OpenPanel("attribute");
    ASSERT_TRUE(Shown(kRefine));
    const std::string cell = std::string(kRefine) + "/crt/Animalitem(Clone)";
    Tap(cell);
    game->Step();
    EXPECT_EQ(TextAt(std::string(kRefine) + "/Function/needInfo/Text"),
              "需求金币<color=yellow>400</color>十年魂灵 <color=yellow>7</color> 十年魂料 <color=yellow>15</color> ");

    struct Case {
        const char* what;
        const char* button;  // refine, or refine again from the comparison
        const char* toast;   // "" for a roll
        int gold, soul, base, charms;
        float yuanbao;
    };
    // Each row shows what is left after its tap: gold 1200, 800, 400; souls 21, 14, 7; base 44,
    // 29, 14. The third needs 15 of the 14 left and must leave the gold and the souls alone.
    const Case materials[] = {
        {"first refine", "attribute", "", 800, 14, 29, 2, 40},
        {"second, from the comparison", "Function/ShowInfo/btn/continue", "", 400, 7, 14, 2, 40},
        {"the base material runs short", "attribute", "十年魂料不足", 400, 7, 14, 2, 40},
    };
    for (const Case& c : materials) {
        SCOPED_TRACE(c.what);
        // Taken right before the tap, so the difference afterwards belongs to this refine alone.
        const int ledger = GoldLedgerLines();
        Draws({0, 100, 3, 2});
        Tap(std::string(kRefine) + "/" + c.button);
        game->Step();
        if (std::string(c.toast).empty()) {
            // The whole script being used shows that a roll was really made from these draws.
            EXPECT_TRUE(rolls->Exhausted());
            EXPECT_TRUE(Shown(std::string(kRefine) + "/Function/ShowInfo"));
            EXPECT_EQ(GoldLedgerLines(), ledger + 1) << "one gold line per refine";
        } else {
            EXPECT_TRUE(Toasted(c.toast));
            EXPECT_EQ(GoldLedgerLines(), ledger);
        }
        EXPECT_EQ(SumSave::UserBase->Money, c.gold);
        EXPECT_EQ(StoredBase().at("Money"), std::to_string(c.gold)) << "charged when made, not at a later settlement";
        EXPECT_EQ(Stack("十年魂灵"), c.soul);
        EXPECT_EQ(StoredStack("十年魂灵"), c.soul);
        EXPECT_EQ(StoredStack("十年魂料"), c.base);
        // Replaces the used-up script before time runs on, so that later draws need no scripted
        // values.
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(3));
        ToastsGo();
    }
    // Closing after refines charges nothing more.
    Tap(std::string(kRefine) + "/CloseButton");
    game->Step();
    EXPECT_EQ(StoredBase().at("Money"), "400");
    EXPECT_EQ(StoredStack("十年魂灵"), 7);
    SetPurse(200, 40, 0);

    OpenPanel("attribute");
    Tap(cell);
    game->Step();
    // Each tap on this button moves to the next cost mode: from materials to ring charms here, and
    // to yuanbao with the tap further down.
    Tap(std::string(kRefine) + "/select");  // ring charms
    game->Step();
    EXPECT_EQ(TextAt(std::string(kRefine) + "/select/Text"), "模式*神环符");
    EXPECT_EQ(TextAt(std::string(kRefine) + "/Function/needInfo/Text"), "需求金币<color=yellow>400</color>壹阶神环符 <color=yellow>1</color> ");
    // 200 gold: short before anything is taken; the purse never goes below 0.
    Tap(std::string(kRefine) + "/attribute");
    game->Step();
    EXPECT_TRUE(Toasted("金币不足"));
    EXPECT_EQ(SumSave::UserBase->Money, 200);
    EXPECT_EQ(Stack("壹阶神环符"), 2);
    ToastsGo();
    // 800 gold and two charms pay for exactly two refines, so both end at 0 together. The third
    // tap is then turned down for the gold, which is checked ahead of the charms.
    SetPurse(800, 40, 0);
    for (int i = 0; i < 2; ++i) {
        Tap(std::string(kRefine) + "/attribute");
        game->Step();
    }
    EXPECT_EQ(SumSave::UserBase->Money, 0);
    EXPECT_EQ(StoredBase().at("Money"), "0");
    EXPECT_EQ(StoredStack("壹阶神环符"), 0);
    Tap(std::string(kRefine) + "/attribute");
    game->Step();
    EXPECT_TRUE(Toasted("金币不足"));
    EXPECT_EQ(SumSave::UserBase->Money, 0);
    ToastsGo();

    // Yuanbao: 30 a refine, the gold only owned.
    Tap(std::string(kRefine) + "/select");
    game->Step();
    EXPECT_EQ(TextAt(std::string(kRefine) + "/Function/needInfo/Text"), "需求 元宝 * 30");
    // The 400 gold have to be there but stay untouched, and no gold line is logged. 40 yuanbao pay
    // for one refine at 30; the 10 left are too few for a second.
    SetPurse(400, 40, 0);
    const int ledger = GoldLedgerLines();
    Tap(std::string(kRefine) + "/attribute");
    game->Step();
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 10);
    EXPECT_FLOAT_EQ(std::stof(StoredBase().at("VIPDiamonds")), 10);
    EXPECT_EQ(SumSave::UserBase->Money, 400);
    EXPECT_EQ(GoldLedgerLines(), ledger);
    Tap(std::string(kRefine) + "/attribute");
    game->Step();
    EXPECT_TRUE(Toasted("元宝不足"));
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 10);
    (void)ring;
}

TEST_F(HiddenRealmRoad, AReplacedListIsKeptAndAnUnusedRollIsNot) {
    auto ring = WearRing(3, 4, 700);  // slot 1 holds rings up to the age of level 2
    // A known list, saved to the server at once, so that "unchanged" can be checked on both sides
    // after the refused replacement.
    ring->Attribute = "1 1 1";
    Send(NotiList::Refresh_AnimalRings_Setting, ring);
    SetPurse(100000, 0, 0);
    Common::Addition::DropBag("壹阶神环符", 10, 3, 1);
    Send(NotiList::RefreshConsumables);
    OpenHub();
    OpenPanel("attribute");
    Tap(std::string(kRefine) + "/select");
    Tap(std::string(kRefine) + "/crt/Animalitem(Clone)");
    game->Step();
    // Level 4: up to three entries; 0, 0, 85 rolls two.
    Draws({0, 85, 100, 3, 2, 960, 20, 17});
    Tap(std::string(kRefine) + "/attribute");
    game->Step();
    EXPECT_NE(TextAt(std::string(kRefine) + "/Function/ShowInfo/info/completeinfo").find("替换属性"), std::string::npos);
    // A replacement whose write the server refuses keeps the ring's list, in memory and shown.
    const std::string shown = TextAt(std::string(kRefine) + "/Function/ShowInfo/info/baseinfo");
    // Only updates of the ring table are refused, and they are allowed again right after the tap
    // so that the second try can land.
    cloudtest::RefuseWrites("Hero_Animal_Ring", {"UPDATE"});
    Tap(std::string(kRefine) + "/Function/ShowInfo/btn/replace");
    game->Step();
    cloudtest::AllowWrites({"UPDATE"});
    EXPECT_TRUE(Toasted("网络链接失败"));
    EXPECT_FALSE(Toasted("神环属性替换成功"));
    EXPECT_EQ(ring->Attribute, "1 1 1");
    EXPECT_EQ(StoredRing(ring->uid).at("Attribute"), "1 1 1");
    EXPECT_EQ(TextAt(std::string(kRefine) + "/Function/ShowInfo/info/baseinfo"), shown);
    ToastsGo();
    // The roll outlives the failed write: the second tap puts on the same scripted list without
    // another refine.
    Tap(std::string(kRefine) + "/Function/ShowInfo/btn/replace");
    game->Step();
    EXPECT_TRUE(Toasted("神环属性替换成功"));
    EXPECT_EQ(ring->Attribute, "1 3 2+8 20 17");
    EXPECT_EQ(StoredRing(ring->uid).at("Attribute"), "1 3 2+8 20 17");
    EXPECT_NE(TextAt(std::string(kRefine) + "/Function/ShowInfo/info/baseinfo").find("半月斩"), std::string::npos);
    Shot("refine.png");
    // Another roll, not put on the ring.
    Draws({95, 999, 12});
    // Rolling again only fills the comparison; the ring keeps its list until the replace button is
    // tapped.
    Tap(std::string(kRefine) + "/Function/ShowInfo/btn/continue");
    game->Step();
    EXPECT_EQ(ring->Attribute, "1 3 2+8 20 17");

    // Copied before the restart, since the ring has to be found again by its id among the newly
    // loaded ones; the old pointer would only show the object from before.
    const std::string ringUid = ring->uid;
    ReturningPlayer();
    ASSERT_TRUE(SumSave::CrtAllAnimalRings);
    std::shared_ptr<Animal_Ring_VO> kept;
    for (const auto& r : *SumSave::CrtAllAnimalRings) {
        if (r && r->uid == ringUid) kept = r;
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Attribute, "1 3 2+8 20 17");
    EXPECT_EQ(std::to_string(SumSave::UserBase->Money), StoredBase().at("Money"));
    // Ten charms less the six taken by the two refines. The second was charged although its roll
    // was not used, while the failed replacement and its repeat cost nothing.
    EXPECT_EQ(Stack("壹阶神环符"), 4);
}

}  // namespace
