/*
 * Wires the process together: the list of proxies and mediators goes to the facade, and hook
 * tables used by lower layers are pointed at the game classes that do the work. Compose performs
 * this setup and can be repeated. ResetProcessState runs the way back, first Unregister, then the
 * clearing of shared state, then Compose again. All of it works on process-wide objects, so
 * nothing is returned or owned here.
 */
#include "engine/ProcessState.h"
#include "app/Composition.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/Guid.h"
#include "engine/Random.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/HangBook.h"
#include "game/cloud/heroes/BagMediator.h"
#include "game/cloud/heroes/BagProxy.h"
#include "game/cloud/core/BaseProxy.h"
#include "game/cloud/heroes/HeroMediator.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/cloud/core/MainMediator.h"
#include "game/cloud/battle/MonsterMediator.h"
#include "game/cloud/battle/MonsterProxy.h"
#include "game/cloud/records/MySqlMediator.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/heroes/PetMediator.h"
#include "game/cloud/heroes/PetProxy.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/SkillMediator.h"
#include "game/cloud/service/SkillProxy.h"
#include "game/cloud/shops/StoreMediator.h"
#include "game/cloud/shops/StoreProxy.h"
#include "game/cloud/account/UserMediator.h"
#include "game/cloud/account/UserProxy.h"
#include "game/cloud/crafting/WorkshopMediator.h"
#include "game/cloud/crafting/WorkshopProxy.h"
#include "game/cloud/service/称号中心.h"
#include "game/battle/rules/BattleMapList.h"
#include "game/framework/AudioManager.h"
#include "game/framework/HeroHooks.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/ShowPanelButton.h"
#include "game/framework/screens/AdvertisingPanel.h"
#include "game/framework/screens/GreenhandGuideControl.h"
#include "game/framework/screens/MenuPanel.h"
#include "game/framework/screens/WelfareActivityTaskControl.h"
#include "game/heroes/rules/AddLv.h"
#include "game/heroes/rules/Addition.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/Panel_Risk.h"
#include "game/maps/Panel_Risks.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/model/SumSave.h"
#include "game/service/test.h"
#include "mvc/NotificationCenter.h"
#include "stand_in/Advertisement.h"
#include "stand_in/Analytics.h"
#include "stand_in/AndroidBridge.h"
#include "ui/TouchRouter.h"

namespace app {

// Each entry pairs a name with a factory, so making the list builds no proxy or mediator and
// Unregister can ask for a fresh one. A mediator's name here must equal what its MediatorName()
// returns, since Unregister finds replaced instances by comparing the two.
std::vector<MVC::AppFacade::Registration> Registrations() {
    using R = MVC::AppFacade::Registration;
    return {
        R::OfProxy("UserProxy", [] { return std::make_shared<UserProxy>(); }),
        R::OfProxy("BagProxy", [] { return std::make_shared<BagProxy>(); }),
        R::OfProxy("HeroProxy", [] { return std::make_shared<HeroProxy>(); }),
        R::OfProxy("StoreProxy", [] { return std::make_shared<StoreProxy>(); }),
        R::OfProxy("PetProxy", [] { return std::make_shared<PetProxy>(); }),
        R::OfProxy("SkillProxy", [] { return std::make_shared<SkillProxy>(); }),
        R::OfProxy("MonsterProxy", [] { return std::make_shared<MonsterProxy>(); }),
        R::OfProxy("MySqlProxy", [] { return std::make_shared<MySqlProxy>(); }),
        R::OfProxy("WorkshopProxy", [] { return std::make_shared<WorkshopProxy>(); }),
        R::OfMediator("UserMediator", [] { return std::make_shared<UserMediator>(); }),
        R::OfMediator("BagMediator", [] { return std::make_shared<BagMediator>(); }),
        R::OfMediator("HeroMediator", [] { return std::make_shared<HeroMediator>(); }),
        R::OfMediator("MainMediator", [] { return std::make_shared<MainMediator>(); }),
        R::OfMediator("StoreMediator", [] { return std::make_shared<StoreMediator>(); }),
        R::OfMediator("PetMediator", [] { return std::make_shared<PetMediator>(); }),
        R::OfMediator("SkillMediator", [] { return std::make_shared<SkillMediator>(); }),
        R::OfMediator("MonsterMediator", [] { return std::make_shared<MonsterMediator>(); }),
        R::OfMediator("MySqlMediator", [] { return std::make_shared<MySqlMediator>(); }),
        R::OfMediator("WorkshopMediator", [] { return std::make_shared<WorkshopMediator>(); }),
    };
}

namespace {

// Every hook is assigned, not appended, so a second run replaces the entries and no call is made
// twice.
void InstallHooks() {
    // The hooks look the title centre up when they run, so a replaced instance answers.
    auto& title = Common::Addition::TitleCentre();
    title.ReadOpenBool = [] { 称号中心::Instance().ReadOpenBool(); };
    title.MzAdd3 = [](const std::string& name) { return SkillProxy::MzAdd3(name); };
    title.titleShapeList = 称号中心::titleShapeList;
    ShowPanelButton::OpenPet = [] { return 称号中心::Instance().OpenPet(); };

    auto& hero = framework::HeroHooks::Get();
    hero.updateCurrency = [](int kind) { MenuPanel::UpdateShownCurrency(kind); };
    hero.updateBattle = [] { Zeph_Panel_Battle::UpdateShownBattle(); };
    hero.dropBag = [](const std::string& name, int number, int type, int antoUse) {
        Common::Addition::DropBag(name, number, type, antoUse);
    };
    // These go through ProgressHooks, whose table is filled further down. That order is harmless
    // because the lambda bodies run only when a hook is called, after this function has finished.
    hero.guideCheckPower = [] { framework::ProgressHooks::GuidePower(); };
    hero.guideCheckAnimalRings = [] { framework::ProgressHooks::GuideAnimalRings(); };
    hero.zodiacReferences = [] { Common::Addition::ZodiacReferences(); };

    // The counted actions reach the guide and welfare trackers; a report waits while its tracker
    // is not loaded.
    auto& progress = framework::ProgressHooks::Get();
    progress.guide = [](const framework::GuideReport& report) { return GreenhandGuideControl::Apply(report); };
    progress.welfare = [](int taskid) { return WelfareActivityTaskControl::Apply(taskid); };
    progress.save = [] { WelfareActivityTaskControl::SaveCounted(); };

    // Delayed callbacks of the cloud records (the new account's refresh) go to the scheduler.
    auto screens = cloud::ScreenCalls::Current();
    // Starts from the current calls and changes only defer, so entries that others have set
    // survive a repeated Compose.
    screens.defer = [](std::function<void()> callback) { test::TestTitle(std::move(callback)); };
    cloud::ScreenCalls::Set(std::move(screens));
}

} // namespace

// Removes what start-up registered. A start-up that ran twice (CheckDB starts up again) replaced
// the map entries, but the mediators it replaced stay subscribed and out of reach of
// RemoveMediator; each is unsubscribed here from the interests of its class, which a probe
// instance gives.
void Unregister() {
    auto& centre = DruvanMVC::NotificationCenter::I();
    auto& facade = MVC::AppFacade::Install();
    for (const auto& r : Registrations()) {
        if (r.kind == MVC::AppFacade::Registration::Kind::Mediator) {
            for (const std::string& interest : r.mediator()->ListNotificationInterests()) {
                for (const auto& observer : centre.ObserversOf(interest)) {
                    // Observers that are not mediators give null here and keep their subscription.
                    const auto* mediator = dynamic_cast<const DruvanMVC::IMediator*>(observer.get());
                    // The name matches the current instance as well as replaced ones. After two
                    // start-ups, two mediators called "BagMediator" may observe one interest, and
                    // both are removed in this loop.
                    if (mediator && mediator->MediatorName() == r.name) centre.RemoveObserver(interest, observer.get());
                }
            }
            // Comes after the sweep and drops the facade's own entry. Proxies get no sweep, only
            // the removal by name.
            facade.RemoveMediator(r.name);
        } else {
            facade.RemoveProxy(r.name);
        }
    }
}

// A normal run passes here twice, once from the program and once from the GameHost constructor, so
// every step has to bear repetition.
void Compose() {
    MVC::AppFacade::Install();
    MVC::AppFacade::SetRegistrations(Registrations());
    InstallHooks();
}

// The order matters at both ends. Unregister goes first, while the state that mediators and
// proxies may refer to is still in place. Compose goes last, because it refills hook tables that
// are emptied in between; anything cleared after it would stay empty. New process-wide state needs
// its reset between the two.
void ResetProcessState() {
    Unregister();
    Common::SumSave::ResetForTests();
    MySqlProxy::ForgetCatalogue();
    AddLv::ResetTables();
    // The title hooks call Instance() each time they run, so they hold no pointer to the instance
    // dropped here.
    称号中心::SetInstance(nullptr);
    BaseProxy::SetConnectionFactory(nullptr);
    // InstallHooks builds on the current screen calls, so without this an entry set by one test
    // would be carried into the next.
    cloud::ScreenCalls::Set({});
    test::Clear();
    // Assigning an empty table also clears entries that InstallHooks does not set, which Compose
    // alone would leave behind.
    framework::HeroHooks::Get() = {};
    Common::Addition::TitleCentre() = {};
    ShowPanelButton::OpenPet = nullptr;
    BattleMapList::List.clear();
    ConfigBattle::Reset();
    Zeph_Panel_Battle::ResetStatics();
    Panel_Battle::ResetStatics();
    battle::HangBook::Reset();
    Panel_Risk::ResetStatics();
    Panel_Risks::ResetStatics();
    framework::ProgressHooks::Reset();
    AdvertisingPanel::tapevent = nullptr;
    stand_in::Advertisement::Reset();
    stand_in::AndroidBridge::Reset();
    stand_in::Analytics::Reset();
    AudioManager::Clipdic().clear();
    AudioManager::BGMdic().clear();
    // A seeded source, as --seed installs, would otherwise go on supplying the draws of the next
    // test.
    engine::Random::SetSource(nullptr);
    engine::DeviceClock::Set(nullptr);
    engine::Guid::SetScript(nullptr);
    ui::TouchRouter::ForgetLastPress();
    // GameHost::Run checks this request before each frame, so one left over would end the next run
    // after zero frames.
    engine::Application::ClearQuitRequest();
    // Has to stay ahead of Compose, so that nothing it resets can undo the fresh setup.
    engine::ProcessState::ResetAll();
    Compose();
}

} // namespace app
