/*
 * Builds a table from account notifications to UserProxy members and handles the two stage
 * switches itself. The proxy operations are given as member pointers, so this constructor fetches
 * no proxy. The stage methods hide one group of tagged objects before showing another, and the
 * main-screen switch goes on to request the hero's data.
 */
#include "game/cloud/account/UserMediator.h"

#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/account/UserProxy.h"
#include "game/framework/NotiList.h"
#include "game/framework/Tags.h"
#include "game/model/SumSave.h"
#include "game/model/user_pet_vo.h"

using MVC::NotiList;

UserMediator::UserMediator() : RoutingMediator(NAME) {
    Route(NotiList::LOGIN, &UserProxy::LoginObtain);
    Route(NotiList::HIDE_HERO_STAGE, [this](const std::any&) { ShowMainObjects(); });
    Route(NotiList::SHOW_HERO_STAGE, [this](const std::any&) { ShowHeroStage(); });
    Route(NotiList::HIDE, &UserProxy::Hide);
    // The class is spelled out because CloseDB is inherited: the type of `&UserProxy::CloseDB`
    // names the base that declares it, so UserProxy could not be deduced. The same holds for
    // close_ApplicationFocus below.
    Route<UserProxy>(NotiList::CLOSE, &UserProxy::CloseDB);
    Route(NotiList::ReadOffLineSetting, &UserProxy::ReadOffLineSetting);
    Route(NotiList::ReadOffMapSetting, &UserProxy::ReadOffMapSetting);
    Route(NotiList::Delete, &UserProxy::Delete);
    Route(NotiList::Read_Par, &UserProxy::Read_Par);
    Route(NotiList::RefreshMapSetting, &UserProxy::RefreshMapSetting);
    Route<UserProxy>(NotiList::close_ApplicationFocus, &UserProxy::close_ApplicationFocus);
    Route(NotiList::Refresh_achieve, &UserProxy::Refresh_achieve);
    Route(NotiList::Refresh_Pet, &UserProxy::Refresh_Pet);
}

void UserMediator::ShowMainObjects() {
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::HeroObjects), false);
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::UserObjects), false);
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::MainObjects), true);
    // The object switches above apply in either case; the reads need a current hero.
    if (!Common::SumSave::crtHero) return;
    SendNotification(NotiList::Bag_Instance);
    SendNotification(NotiList::Read_Skill);
    SendNotification(NotiList::Read_Pet);
    SendNotification(NotiList::Refresh);
}

void UserMediator::ShowHeroStage() {
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::MainObjects), false);
    cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::HeroObjects), true);
    cloud::ScreenCalls::TogglePanel("HeroStages", true);
}
