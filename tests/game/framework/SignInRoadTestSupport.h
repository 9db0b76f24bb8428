#pragma once

// The sign-in road as a player walks it, in the headless game against the test database: the
// main scene, the account service's stand-in signing a local account in, the taps on the sign-in
// screen, the hero-creation stage and the main menu. Shared by the sign-in road and the hero
// creation tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Composition.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "game/cloud/core/BaseProxy.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/GameLogin.h"
#include "game/heroes/rules/AddLv.h"
#include "game/model/SumSave.h"
#include "mvc/NotificationCenter.h"
#include "stand_in/TapTapAntiAddiction.h"
#include "stand_in/TapTapSdk.h"
#include "support/GameHarness.h"
#include "support/TestDatabase.h"
#include "support/TcpRelay.h"
#include "support/TestRows.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace signin {

using testsupport::Query;
using testsupport::Row;

inline std::vector<Row> RowsOf(const std::string& table, const std::string& column, const std::string& value) {
    return Query("SELECT * FROM `" + table + "` WHERE `" + column + "` = ?", {value});
}

// The record texts of a list column, without the empty piece after the last ";".
inline std::vector<std::string> Pieces(const std::string& value) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < value.size()) {
        const std::size_t end = value.find(';', start);
        out.push_back(value.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Every insert, update and delete of the table fails while this lives: the server refusing one
// table's writes (a trigger), as a failed write looks to the game.
class RefusedWrites {
public:
    explicit RefusedWrites(const std::string& table) {
        for (const char* when : kKinds) {
            testsupport::Database().RunSql(std::string("CREATE TRIGGER `refused_") + when + "` BEFORE " + when + " ON `" + table +
                                           "` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
        }
    }
    ~RefusedWrites() {
        for (const char* when : kKinds) testsupport::Database().RunSql(std::string("DROP TRIGGER IF EXISTS `refused_") + when + "`");
    }
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;

private:
    static constexpr const char* kKinds[] = {"INSERT", "UPDATE", "DELETE"};
};

inline constexpr const char* kLogin = "MainCanvas/LoginPanels";
inline constexpr const char* kZones = "MainCanvas/LoginPanels/show_par";
inline constexpr const char* kStage = "MainCanvas/HeroStages";
inline constexpr const char* kMenu = "MainCanvas/MenuPanel";
inline constexpr const char* kDialogOk = "MainCanvas/Alert/bg/ButtonBar/okButton";

class Road : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::Database().LoadContent(); }

    void SetUp() override { ResetShared(); }

    void TearDown() override {
        game.reset();
        ResetShared();
    }

    // A new run of the game. With `account`, the device already holds that account service
    // file (a returning player); otherwise the stand-in makes a new account at the first login.
    void Start(const std::filesystem::path& account = {}) {
        game.reset();
        ResetShared();
        testsupport::GameHarness::Options options;
        options.loadMainScene = false;
        game = std::make_unique<testsupport::GameHarness>(options);
        ForgetReplacedMediators();
        if (!account.empty()) {
            std::filesystem::copy_file(account, stand_in::TapTapSdk::AccountFile(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        if (!preferences.empty()) {
            std::filesystem::copy_file(preferences, engine::Preferences::FilePath(),
                                       std::filesystem::copy_options::overwrite_existing);
            engine::Preferences::Reload();
        }
        // The login number, the item rolls and the random names draw from one seeded source.
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(seed++));
        StartAccountService();
        game->host().LoadScene();
        game->Step();
    }

    // Keeps this run's account service file and preferences for the next run.
    void KeepDevice() {
        device = std::make_unique<Folder>();
        if (std::filesystem::exists(stand_in::TapTapSdk::AccountFile())) {
            std::filesystem::copy_file(stand_in::TapTapSdk::AccountFile(), device->path / "account.json");
        }
        engine::Preferences::Save();
        if (std::filesystem::exists(engine::Preferences::FilePath())) {
            std::filesystem::copy_file(engine::Preferences::FilePath(), device->path / "preferences.json");
            preferences = device->path / "preferences.json";
        }
    }
    std::filesystem::path KeptAccount() const { return device ? device->path / "account.json" : std::filesystem::path(); }

    // The account service's button; its anti-addiction check answers in later frames.
    void SignInWithTheAccountService() {
        Tap(std::string(kLogin) + "/TapLoginBtn");
        game->Step(10);
    }

    // The agreement ticked (when it is not) and the confirm button: bootstrap and zone list.
    void AgreeAndConfirm() {
        if (!Toggle()->isOn()) Tap(std::string(kLogin) + "/Toggle");
        Tap(std::string(kLogin) + "/OkButton");
        game->Step();  // the new zone rows take their places
    }

    void EnterZone(int zone) {
        Tap(std::string(kZones) + "/list/crt_info/paritem" + std::to_string(zone));
        Tap(std::string(kZones) + "/Select_Par_Btn");
        game->Step();
    }

    // Class cell 1 to 3, the name typed, the create button.
    void CreateHero(int type, const std::string& name) {
        Tap(std::string(kStage) + "/Classes/HeroItem" + std::to_string(type));
        game->driver().Type(std::string(kStage) + "/Bg/input/info/InputField", name);
        Tap(std::string(kStage) + "/Bg/createButton");
        game->Step();
    }

    void Tap(const std::string& path) {
        const auto result = game->driver().Tap(path);
        ASSERT_TRUE(result.reached) << "the tap on " << path << " went elsewhere";
    }

    bool Shown(const std::string& path) {
        engine::Object* o = game->Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) { return game->driver().TextAt(path); }
    // Every text shown below the object, in the order of the tree, one per line: the screen as
    // the player reads it.
    std::string ShownTexts(const std::string& path) {
        std::string all;
        const std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
            if (!o.activeInHierarchy()) return;
            if (const auto* text = o.GetComponent<ui::Text>(); text && text->enabled()) all += text->text() + "\n";
            for (engine::Object* child : o.Children()) walk(*child);
        };
        if (engine::Object* root = game->Find(path)) walk(*root);
        return all;
    }
    bool Toasted(const std::string& text) {
        const auto toasts = game->driver().Toasts();
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
    std::string NameField() {
        auto* field = game->Get<ui::InputField>(std::string(kStage) + "/Bg/input/info/InputField");
        return field ? field->text() : std::string("<no field>");
    }
    ui::Toggle* Toggle() { return game->Get<ui::Toggle>(std::string(kLogin) + "/Toggle"); }

    // A new account from the first frame to the hero-creation stage of zone 1.
    void NewAccountOnTheStage() {
        Start();
        SignInWithTheAccountService();
        AgreeAndConfirm();
        EnterZone(1);
    }

    // The same device in a new run, signed in again and into zone 1.
    void ReturningPlayer() {
        KeepDevice();
        Start(KeptAccount());
        SignInWithTheAccountService();
        AgreeAndConfirm();
        EnterZone(1);
    }

    // The menu's map battle stopped (its object inactive): its draws and rewards stay out of a
    // test that scripts the draws or counts the gold.
    void StopMenuBattle() {
        if (engine::Object* battle = game->Find(std::string(kMenu) + "/zeph_Panel_battle")) battle->SetActive(false);
        game->Step();
    }

    // The screen as a player sees it, once the toasts have gone; kept in GUAJI_SHOTS when set.
    void Shot(const std::string& name) {
        game->StepSeconds(2.5f);
        const std::filesystem::path png = game->dataDir() / name;
        ASSERT_TRUE(game->Screenshot(png));
        if (const char* dir = std::getenv("GUAJI_SHOTS")) {
            std::filesystem::copy_file(png, std::filesystem::path(dir) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // A new player from the first frame to the main menu with one hero.
    void NewPlayerWithHero(int type, const std::string& name) {
        NewAccountOnTheStage();
        CreateHero(type, name);
    }

    std::unique_ptr<testsupport::GameHarness> game;

private:
    struct Folder {
        Folder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "guaji-device-XXXXXX").string();
            if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
            path = pattern;
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };

    static void ResetShared() { app::ResetProcessState(); }

    // A start-up run twice in this process (the start-up tests do so) replaces the registered
    // mediators but leaves the replaced ones subscribed, so every notification would be handled
    // again by each of them. The harness has removed the registered ones by now: whatever still
    // listens to a game mediator's notifications is such a leftover.
    static void ForgetReplacedMediators() {
        auto& centre = DruvanMVC::NotificationCenter::I();
        for (const auto& r : app::Registrations()) {
            if (r.kind != MVC::AppFacade::Registration::Kind::Mediator || !r.mediator) continue;
            for (const std::string& name : r.mediator()->ListNotificationInterests()) {
                for (const auto& observer : centre.ObserversOf(name)) centre.RemoveObserver(name, observer.get());
            }
        }
    }

    static void StartAccountService() {
        const engine::Settings settings = GameLogin::CurrentSettings();
        stand_in::TapTapSdk::Reset();
        stand_in::TapTapAntiAddiction::Reset();
        GameLogin::I();  // started once per process
        stand_in::TapTapSdk::Init(stand_in::TapConfig::FromSettings(settings.taptap));
        GameLogin::I().AntiAddictionInit();
    }

    std::unique_ptr<Folder> device;
    std::filesystem::path preferences;
    std::uint64_t seed = 11;
};

// A road whose game reaches the server through a relay that can go down or pause, so the server
// the other test binaries use is left alone.
template <class Base = Road>
class Relayed : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        direct = testsupport::Database().Connection();
        relay = std::make_unique<testsupport::TcpRelay>(direct.host, direct.port);
        db::DbConnectionSetting through = testsupport::WithGameWaits(direct);
        through.unixSocket.clear();
        through.port = relay->Port();
        through.nodes.clear();  // the relay stands in front of the one server
        db::MysqlDbAccess::SetDefaultSetting(through);
    }
    void TearDown() override {
        Base::TearDown();
        db::MysqlDbAccess::SetDefaultSetting(direct);
        relay.reset();
    }

    db::DbConnectionSetting direct;
    std::unique_ptr<testsupport::TcpRelay> relay;
};

} // namespace signin
