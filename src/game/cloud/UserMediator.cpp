/*
 * Passes account notifications on to the user proxy and switches groups of tagged objects on the
 * screen. The constructor looks the proxy up once, and the actions that need it do nothing when it
 * is null. The two stage notifications go to the mediator's own methods instead, so they work
 * without a proxy.
 */
#include "game/cloud/UserMediator.h"

#include "game/cloud/NotificationBody.h"
#include "game/cloud/ScreenCalls.h"
#include "game/cloud/UserProxy.h"
#include "game/framework/NotiList.h"
#include "game/framework/Tags.h"
#include "game/model/SumSave.h"
#include "game/model/user_pet_vo.h"

using cloud::NotificationBody;
using MVC::NotiList;

UserMediator::UserMediator() : RoutingMediator(NAME), userProxy(Fetch<UserProxy>("UserProxy")) {
    // Captures `this`, not the pointer, so the member is read when a notification arrives. The
    // copy it returns keeps the proxy alive until the action ends.
    auto proxy = [this] { return userProxy; };
    Route(NotiList::LOGIN, [proxy](const std::any&) { if (auto p = proxy()) p->LoginObtain(); });
    Route(NotiList::HIDE_HERO_STAGE, [this](const std::any&) { ShowMainObjects(); });
    Route(NotiList::SHOW_HERO_STAGE, [this](const std::any&) { ShowHeroStage(); });
    Route(NotiList::HIDE, [proxy](const std::any&) { if (auto p = proxy()) p->Hide(); });
    Route(NotiList::CLOSE, [proxy](const std::any&) { if (auto p = proxy()) p->CloseDB(); });
    Route(NotiList::ReadOffLineSetting, [proxy](const std::any&) { if (auto p = proxy()) p->ReadOffLineSetting(); });
    Route(NotiList::ReadOffMapSetting, [proxy](const std::any&) { if (auto p = proxy()) p->ReadOffMapSetting(); });
    Route(NotiList::Delete, [proxy](const std::any&) { if (auto p = proxy()) p->Delete(); });
    Route(NotiList::Read_Par, [proxy](const std::any&) { if (auto p = proxy()) p->Read_Par(); });
    Route(NotiList::RefreshMapSetting, [proxy](const std::any&) { if (auto p = proxy()) p->RefreshMapSetting(); });
    Route(NotiList::close_ApplicationFocus,
          [proxy](const std::any&) { if (auto p = proxy()) p->close_ApplicationFocus(); });
    Route(NotiList::Refresh_achieve, [proxy](const std::any& body) {
        // The body is converted before the proxy is tested, whereas Refresh_Pet below converts it
        // only when there is a proxy.
        const int state = NotificationBody::Int(body);
        if (auto p = proxy()) p->Refresh_achieve(state);
    });
    Route(NotiList::Refresh_Pet, [proxy](const std::any& body) {
        if (auto p = proxy()) p->Refresh_Pet(NotificationBody::Record<user_pet_vo>(body));
    });
}

void UserMediator::ShowMainObjects() {
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::HeroObjects), false);
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::UserObjects), false);
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::MainObjects), true);
    // Without a current hero only the screen switch happens, and no reads are requested.
    if (!Common::SumSave::crtHero) return;
    SendNotification(NotiList::Bag_Instance);
    SendNotification(NotiList::Read_Skill);
    SendNotification(NotiList::Read_Pet);
    // Sent last, after the bag, skill and pet reads have been requested.
    SendNotification(NotiList::Refresh);
}

void UserMediator::ShowHeroStage() {
    // UserObjects are left as they are here; only ShowMainObjects hides them.
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::MainObjects), false);
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::HeroObjects), true);
    cloud::ScreenCalls::TogglePanel("HeroStages", true);
}
