// The sign-in road end to end, tapped through the headless game against the test database: a new
// account from the account service to hero creation and the main menu, the same player straight
// back to the main menu, the agreement and zone refusals, the zone list, the version gate and the
// tester sign-in.
#include <string>
#include <vector>

#include "engine/Application.h"
#include "game/framework/screens/LoginGameInfos.h"
#include "game/framework/screens/LoginPanels.h"
#include "game/framework/screens/MenuPanel.h"
#include "game/framework/screens/MenuPanelRules.h"
#include "game/model/HeroVO.h"
#include "game/model/UserBaseVO.h"
#include "game/framework/SignInRoadTestSupport.h"

namespace {

using namespace signin;
using Common::SumSave;

// Gives these tests a suite name of their own. Road loads the content once for the suite and
// resets the process state before and after each test, so what passes from one test to the next is
// whatever is left in the database.
class SignInRoad : public Road {};

// Runs the game three times as one device. KeepDevice before each new Start carries the account
// file and the preferences over, while the rows stay in the database, so the second run has to
// find the player instead of creating one.
TEST_F(SignInRoad, ANewAccountCreatesItsHeroThenComesStraightBackToTheMainMenu) {
    Start();
    EXPECT_TRUE(Shown(std::string(kLogin) + "/TapLoginBtn"));
    EXPECT_FALSE(Shown(std::string(kLogin) + "/OkButton"));
    EXPECT_FALSE(Shown(kMenu));
    EXPECT_FALSE(Shown(kStage));

    SignInWithTheAccountService();
    EXPECT_TRUE(Shown(std::string(kLogin) + "/OkButton"));
    EXPECT_FALSE(Shown(std::string(kLogin) + "/TapLoginBtn"));
    // A copy, because Start resets the process state and the id of the second sign-in is compared
    // with this one.
    const std::string tapid = SumSave::Tapid;
    ASSERT_EQ(tapid.size(), 24u) << "the account service's object id is the TapTap id";

    AgreeAndConfirm();
    EnterZone(1);

    // A new account: the account rows exist, hero creation is open, the main menu waits.
    ASSERT_TRUE(SumSave::UserBase);
    // Copied out for the same reason: the row checks and the comparison in the second run still
    // need it after the reset.
    const std::string uid = SumSave::UserBase->uid;
    const auto link = RowsOf("user_tap", "Tapid", tapid);
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link[0].at("Uid"), uid);
    EXPECT_EQ(link[0].at("par"), "1");
    const auto base = RowsOf("User_Base", "uid", uid);
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0].at("Money"), "100000");
    EXPECT_EQ(base[0].at("Silver"), "0");
    const auto login = RowsOf("user", "uid", uid);
    ASSERT_EQ(login.size(), 1u);
    // The row must hold the number the running game holds. The second run repeats this check after
    // its own sign-in, when both sides may have changed together.
    EXPECT_EQ(login[0].at("Cheating"), std::to_string(SumSave::Cheating));
    EXPECT_EQ(RowsOf("user_console", "uid", uid).size(), 1u);
    EXPECT_TRUE(RowsOf("user_base_hero", "useuid", uid).empty());

    EXPECT_FALSE(Shown(kLogin));
    EXPECT_TRUE(Shown(kStage));
    EXPECT_FALSE(Shown(kMenu));
    EXPECT_NE(game->Get<MenuPanel>(kMenu), nullptr) << "the menu is added, to be built when it shows";
    EXPECT_FALSE(engine::Preferences::HasKey(LoginPanels::BaseUserID)) << "no hero yet: no last uid";
    EXPECT_FALSE(NameField().empty()) << "the stage offers a random name";

    CreateHero(2, "路上法师");

    const auto heroes = RowsOf("user_base_hero", "useuid", uid);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].at("Name"), "路上法师");
    EXPECT_EQ(heroes[0].at("Type"), "2");
    EXPECT_EQ(heroes[0].at("Lv"), "1");
    EXPECT_EQ(heroes[0].at("SelectPos"), "1");
    EXPECT_EQ(heroes[0].at("par"), "1");
    // The starter kit in the bag rows: the sword and the waist tag, the five mage skills.
    const auto bag = RowsOf("lao_bag_equip", "userid", uid);
    ASSERT_EQ(bag.size(), 1u);
    // Pieces drops the empty text after a closing ";", so the size is the number of records.
    const auto items = Pieces(bag[0].at("value"));
    ASSERT_EQ(items.size(), 2u);
    // Only the text before the first comma, the item's name, is compared; the remaining fields of
    // the record are left unchecked.
    EXPECT_EQ(items[0].substr(0, items[0].find(',')), "新手剑");
    EXPECT_EQ(items[1].substr(0, items[1].find(',')), "Tarvesh腰牌");
    const auto skills = RowsOf("lao_hero_skill", "userid", uid);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(Pieces(skills[0].at("value")).size(), 5u);
    // These three tables need exactly one row each for the new hero; their content is not looked
    // at.
    for (const char* table : {"lao_bag_consumables", "lao_hero_equip", "lao_hero_Title"}) {
        EXPECT_EQ(RowsOf(table, "userid", uid).size(), 1u) << table;
    }

    EXPECT_FALSE(Shown(kStage));
    EXPECT_TRUE(Shown(kMenu));
    EXPECT_EQ(TextAt(std::string(kMenu) + "/ResourcesBar/Hero/Number"), "路上法师");
    EXPECT_EQ(TextAt(std::string(kMenu) + "/ResourcesBar/Money/Number"), "100000");
    EXPECT_EQ(TextAt(std::string(kMenu) + "/ResourcesBar/SilverCoin/Number"), "0");

    // The menu's buttons open their screens.
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/BagPanelsBtn");
    EXPECT_TRUE(game->Find("MainCanvas/BagPanels")->activeSelf());

    // The same player on the next start: straight to the main menu, with the values the server
    // holds by then.
    KeepDevice();
    // Changed behind the game's back, so 12345 and 678 on the menu can only come from a fresh read
    // and not from values left over from the first run.
    testsupport::Database().RunSql("UPDATE `User_Base` SET `Money` = 12345, `Silver` = 678 WHERE `uid` = '" + uid + "';");
    Start(KeptAccount());
    SignInWithTheAccountService();
    EXPECT_EQ(SumSave::Tapid, tapid);
    AgreeAndConfirm();
    EnterZone(1);

    EXPECT_EQ(SumSave::UserBase->uid, uid);
    // Still one link row and one hero row: signing in again must not insert a second of either.
    EXPECT_EQ(RowsOf("user_tap", "Tapid", tapid).size(), 1u);
    EXPECT_EQ(RowsOf("user_base_hero", "useuid", uid).size(), 1u);
    EXPECT_EQ(RowsOf("user", "uid", uid).at(0).at("Cheating"), std::to_string(SumSave::Cheating));
    EXPECT_FALSE(Shown(kLogin));
    EXPECT_FALSE(Shown(kStage));
    EXPECT_TRUE(Shown(kMenu));
    EXPECT_EQ(TextAt(std::string(kMenu) + "/ResourcesBar/Hero/Number"), "路上法师");
    EXPECT_EQ(TextAt(std::string(kMenu) + "/ResourcesBar/Money/Number"), "12345");
    EXPECT_EQ(TextAt(std::string(kMenu) + "/ResourcesBar/SilverCoin/Number"), "678");
    // The key was absent after the first zone entry, when there was no hero; entering with a hero
    // stores the uid.
    EXPECT_EQ(engine::Preferences::GetString(LoginPanels::BaseUserID), uid);

    // The start after that shows the last uid under the sign-in screen.
    KeepDevice();
    Start(KeptAccount());
    // This run has not signed in, so the uid on the screen comes from the preferences that
    // KeepDevice saved and Start copied back.
    EXPECT_EQ(TextAt(std::string(kLogin) + "/BaseUserID"), uid);
    EXPECT_FALSE(game->Get<LoginGameInfos>(kLogin)->exist);
}

TEST_F(SignInRoad, TheAgreementComesFirstAndAClosedZoneReadsNoAccount) {
    Start();
    SignInWithTheAccountService();
    // Tapped directly, because AgreeAndConfirm would tick the toggle first and the refusal would
    // not show.
    Tap(std::string(kLogin) + "/OkButton");
    EXPECT_TRUE(Toasted("请先阅读并勾选同意协议"));
    EXPECT_FALSE(Shown(kZones));
    EXPECT_FALSE(SumSave::OpenDateTime) << "nothing is read before the agreement";

    AgreeAndConfirm();
    ASSERT_TRUE(Shown(kZones));
    EXPECT_EQ(TextAt(std::string(kZones) + "/select_info"), "选中 1区");
    EXPECT_EQ(SumSave::Tap_server, 1);

    // A closed zone can still be picked: the selection text and Tap_server follow the tap, and the
    // refusal comes only with Select_Par_Btn. EnterZone makes both taps in one go, which would
    // leave no room for the checks between them.
    Tap(std::string(kZones) + "/list/crt_info/paritem3");
    EXPECT_EQ(TextAt(std::string(kZones) + "/select_info"), "选中 3区");
    EXPECT_EQ(SumSave::Tap_server, 3);
    Tap(std::string(kZones) + "/Select_Par_Btn");
    EXPECT_TRUE(Toasted("即将开放"));
    // The refusal comes before the account is read or created, so neither the model nor user_tap
    // holds anything for this id.
    EXPECT_FALSE(SumSave::UserBase);
    EXPECT_TRUE(RowsOf("user_tap", "Tapid", SumSave::Tapid).empty());
    EXPECT_TRUE(Shown(kLogin));
}

TEST_F(SignInRoad, TheZoneRowsFollowTheServerList) {
    // Inserted as 7 then 5, with 4 and 6 absent, so the expected list shows that rows are ordered
    // by zone number and named after it, not after their position. The rows must exist before the
    // confirm, which reads the list.
    testsupport::Database().RunSql(
        "INSERT INTO `user_par_test` VALUES (7, '2024-01-01 10:00:00', 1), (5, '2023-09-01 10:00:00', 0);");
    // A destructor also runs when an ASSERT leaves the test early. LoadContent runs once for the
    // suite, so rows left here would appear in the zone lists of later tests.
    struct Cleanup {
        ~Cleanup() { testsupport::Database().RunSql("DELETE FROM `user_par_test` WHERE `par` IN (5, 7);"); }
    } cleanup;
    Start();
    SignInWithTheAccountService();
    AgreeAndConfirm();

    engine::Object* rows = game->Find(std::string(kZones) + "/list/crt_info");
    ASSERT_NE(rows, nullptr);
    std::vector<std::string> shown;
    for (engine::Object* row : rows->Children()) shown.push_back(row->name() + ":" + game->driver().TextAt(row->Path()));
    const std::vector<std::string> expected{"paritem1:1区", "paritem2:2区", "paritem3:3区", "paritem5:5区",
                                            "paritem7:7区"};
    EXPECT_EQ(shown, expected);

    EXPECT_EQ(TextAt(std::string(kZones) + "/select_info"), "选中 1区");
    // The list scrolls to the rows below its window.
    game->driver().Wheel(std::string(kZones) + "/list", {0.0f, -3.0f});
    game->Step();
    // Tap asserts that the touch reached the named object, so this also proves that the wheel
    // brought the row into the window.
    Tap(std::string(kZones) + "/list/crt_info/paritem7");
    EXPECT_EQ(TextAt(std::string(kZones) + "/select_info"), "选中 7区");
    EXPECT_EQ(SumSave::Tap_server, 7);
}

TEST_F(SignInRoad, ARefusedVersionShowsTheToastAndTheDialogAndBuildsNoMenu) {
    // Must be in place before the confirm, where the version check already sets OpenGame to false
    // and shows the toast. The zone can still be chosen after that; the dialog then stops the
    // entry.
    testsupport::Database().RunSql("INSERT INTO `versions` VALUES (3, '0.2021.01', 1);");
    struct Cleanup {
        ~Cleanup() { testsupport::Database().RunSql("DELETE FROM `versions` WHERE `id` = 3;"); }
    } cleanup;
    Start();
    SignInWithTheAccountService();
    AgreeAndConfirm();
    EXPECT_FALSE(SumSave::OpenGame);
    EXPECT_TRUE(Toasted("游戏版本不匹配，请更新游戏！"));

    EnterZone(1);
    const auto dialog = game->driver().Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "版本更新");
    EXPECT_EQ(dialog->content, "请更新版本或更换一下网络环境");
    EXPECT_TRUE(Shown(kLogin));
    EXPECT_FALSE(Shown(kStage));
    EXPECT_FALSE(Shown(kMenu));
    // In the first test the same call finds the menu while it is hidden, so null here means it was
    // never added.
    EXPECT_EQ(game->Get<MenuPanel>(kMenu), nullptr) << "nothing of the main menu behind the dialog";
}

TEST_F(SignInRoad, TheTesterSignInKeepsItsIdAndEntersWithIt) {
    engine::Settings tester = GameLogin::CurrentSettings();
    // Taken before loginMode changes, so that Restore puts back the settings as they were.
    const engine::Settings saved = tester;
    tester.loginMode = engine::LoginMode::Tester;
    // Has to come before Start, which reads the current settings when it starts the account
    // service and loads the scene.
    GameLogin::UseSettings(tester);
    struct Restore {
        engine::Settings settings;
        ~Restore() { GameLogin::UseSettings(settings); }
    } restore{saved};

    Start();
    EXPECT_FALSE(Shown(std::string(kLogin) + "/TapLoginBtn"));
    EXPECT_TRUE(Shown(std::string(kLogin) + "/OkButton"));
    EXPECT_EQ(game->Get<LoginPanels>(kLogin)->type, LoginPanels::kTester);
    // The id is there right after Start, with no account service button to tap.
    const std::string id = SumSave::Tapid;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(engine::Preferences::GetString("cesID"), id);
    EXPECT_FALSE(engine::Application::quitRequested());

    AgreeAndConfirm();
    EnterZone(1);
    EXPECT_EQ(RowsOf("user_tap", "Tapid", id).size(), 1u);
    EXPECT_TRUE(Shown(kStage));

    KeepDevice();
    // Start gets no account file this time; the kept preferences alone bring the id back.
    Start();
    EXPECT_EQ(SumSave::Tapid, id) << "the device keeps its tester id";

    // With the server's tester switch off the game closes.
    testsupport::Database().RunSql("UPDATE `base_openbool` SET `ces` = 0;");
    // Turns the switch on again even if a check fails, since later tests use the same table.
    struct SwitchBack {
        ~SwitchBack() { testsupport::Database().RunSql("UPDATE `base_openbool` SET `ces` = 1;"); }
    } switchBack;
    Start();
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
