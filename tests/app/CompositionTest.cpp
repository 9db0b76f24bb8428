// The composition root: what it installs, and that one reset brings the process back to it.
#include "app/Composition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/ConfigBattle.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/battle/rules/BattleMapList.h"
#include "game/framework/HeroHooks.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/ShowPanelButton.h"
#include "game/heroes/rules/Addition.h"
#include "game/maps/Panel_Risk.h"
#include "game/maps/Panel_Risks.h"
#include "game/model/base_risks_vo.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/model/SumSave.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/service/test.h"
#include "mvc/Facade.h"
#include "mvc/NotificationCenter.h"

namespace {

using MVC::AppFacade;

// Keeps the list's order, so comparing two results checks the order of registration as well as the
// names.
std::vector<std::string> Names(const std::vector<AppFacade::Registration>& list) {
    std::vector<std::string> names;
    for (const auto& r : list) names.push_back(r.name);
    return names;
}

// Every hook a lower layer calls upward through, installed or not.
void ExpectHooksInstalled() {
    // These expectations do not stop the test, so one run reports every hook that is empty.
    const auto& hero = framework::HeroHooks::Get();
    EXPECT_TRUE(hero.updateCurrency);
    EXPECT_TRUE(hero.updateBattle);
    EXPECT_TRUE(hero.dropBag);
    EXPECT_TRUE(hero.guideCheckPower);
    EXPECT_TRUE(hero.guideCheckAnimalRings);
    EXPECT_TRUE(hero.zodiacReferences);
    const auto& progress = framework::ProgressHooks::Get();
    EXPECT_TRUE(progress.guide);
    EXPECT_TRUE(progress.welfare);
    EXPECT_TRUE(progress.save);
    const auto& title = Common::Addition::TitleCentre();
    EXPECT_TRUE(title.ReadOpenBool);
    EXPECT_TRUE(title.MzAdd3);
    // Compared with the list 称号中心 itself holds, so a merely non-empty value is not enough.
    EXPECT_EQ(title.titleShapeList, 称号中心::titleShapeList);
    EXPECT_TRUE(ShowPanelButton::OpenPet);
    EXPECT_TRUE(cloud::ScreenCalls::Current().defer);
}

class Composition : public testing::Test {
protected:
    // The state is process-wide, so resetting on both sides keeps a test from inheriting anything
    // from an earlier one or leaving anything to the next.
    void SetUp() override { app::ResetProcessState(); }
    void TearDown() override { app::ResetProcessState(); }
};

TEST_F(Composition, TheFacadeIsTheGamesAndHoldsTheStartUpList) {
    app::Compose();
    AppFacade& facade = AppFacade::Install();
    // The cast to the base class lets the two addresses be compared: both accessors must return
    // the same object, not two facades.
    EXPECT_EQ(static_cast<DruvanMVC::Facade*>(&facade), &DruvanMVC::Facade::I());
    EXPECT_EQ(Names(AppFacade::Registrations()), Names(app::Registrations()));
    for (const auto& r : app::Registrations()) {
        // The kind decides which factory must be set; a proxy entry carrying only a mediator
        // factory fails here.
        EXPECT_TRUE(r.kind == AppFacade::Registration::Kind::Proxy ? static_cast<bool>(r.proxy)
                                                                    : static_cast<bool>(r.mediator))
            << r.name << " has no factory";
    }
    ExpectHooksInstalled();
}

// Dirties each kind of process state, calls the reset once, then checks that registrations and
// plain values are cleared while the hooks are back in place.
TEST_F(Composition, OneResetUndoesStartUpTwiceAndPutsEveryHookBack) {
    // Start-up twice (CheckDB starts up again), a game state, hooks cleared or replaced by a test.
    AppFacade::I()->Startup();
    AppFacade::I()->Startup();
    Common::SumSave::Tapid = "someone";
    // Empties the whole hook set, so the hook check at the end passes only if the reset fills it
    // again.
    framework::HeroHooks::Get() = {};
    framework::ProgressHooks::Get() = {};
    Common::Addition::TitleCentre() = {};
    ShowPanelButton::OpenPet = [] { return false; };
    BattleMapList::List = {"新手村"};
    cloud::ScreenCalls::Set({});
    test::TestTitle([] {});
    ConfigBattle::basenumber = 7;
    ConfigBattle::CalculationBattle["鸡"] = {"1/60 金币 50"};
    // Non-null pointers and true flags are set so that the null and false expected after the reset
    // can only come from the reset.
    Zeph_Panel_Battle::SceneIndex = std::make_shared<user_map_setting_state_vo>();
    Zeph_Panel_Battle::temp = true;
    Panel_Risk::SceneIndex = std::make_shared<user_map_setting_state_vo>();
    Panel_Risk::temp = true;
    Panel_Risks::SceneIndex = std::make_shared<base_risks_vo>();

    // Compose is not called again after this, so whatever ExpectHooksInstalled finds below was put
    // back by the reset alone.
    app::ResetProcessState();
    EXPECT_TRUE(BattleMapList::List.empty());

    auto& centre = DruvanMVC::NotificationCenter::I();
    for (const auto& r : app::Registrations()) {
        // A proxy is only looked up by name; the observer search below applies to mediators, whose
        // interests come from their factory.
        if (r.kind == AppFacade::Registration::Kind::Proxy) {
            EXPECT_FALSE(AppFacade::I()->RetrieveProxy(r.name)) << r.name;
            continue;
        }
        EXPECT_FALSE(AppFacade::I()->RetrieveMediator(r.name)) << r.name;
        // Retrieval should find no mediator by now, so a fresh one is built just to ask which
        // notifications it would listen to.
        for (const std::string& interest : r.mediator()->ListNotificationInterests()) {
            for (const auto& observer : centre.ObserversOf(interest)) {
                // Observers that are not mediators give null and are passed over. The rest are
                // matched by name, because the fresh instance is a different object from the one
                // start-up would have registered.
                const auto* mediator = dynamic_cast<const DruvanMVC::IMediator*>(observer.get());
                EXPECT_FALSE(mediator && mediator->MediatorName() == r.name)
                    << r.name << " still listens to " << interest;
            }
        }
    }
    EXPECT_TRUE(Common::SumSave::Tapid.empty());
    EXPECT_EQ(test::PendingActions(), 0u);
    EXPECT_EQ(ConfigBattle::basenumber, 0);
    EXPECT_TRUE(ConfigBattle::CalculationBattle.empty());
    EXPECT_FALSE(Zeph_Panel_Battle::SceneIndex);
    EXPECT_FALSE(Zeph_Panel_Battle::temp);
    EXPECT_FALSE(Panel_Risk::SceneIndex);
    EXPECT_FALSE(Panel_Risk::temp);
    EXPECT_FALSE(Panel_Risks::SceneIndex);
    ExpectHooksInstalled();
    // Clearing the facade's proxies and mediators must leave the registration list itself whole
    // and in order, ready for another start-up.
    EXPECT_EQ(Names(AppFacade::Registrations()), Names(app::Registrations()));
}

} // namespace
