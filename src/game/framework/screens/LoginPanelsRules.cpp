#include "game/framework/screens/LoginPanelsRules.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "game/framework/NotiList.h"
#include "game/model/BasePar.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

using Common::SumSave;
using MVC::NotiList;

std::string LoginPanelsRules::ZoneText(int index) { return std::to_string(index) + "区"; }

std::string LoginPanelsRules::SelectText(int index) { return "选中 " + ZoneText(index); }

std::string LoginPanelsRules::TesterId() {
    if (engine::Preferences::HasKey(TesterIdKey)) return engine::Preferences::GetString(TesterIdKey);
    const int a = engine::Random::Range(0, 100001);
    const int b = engine::Random::Range(0, 100001);
    const int c = engine::Random::Range(0, 100001);
    std::string id = std::to_string(a + b) + std::to_string(c);
    engine::Preferences::SetString(TesterIdKey, id);
    return id;
}

bool LoginPanelsRules::Verification(bool agreed, const Effects& effects) {
    if (!agreed) {
        effects.toast("请先阅读并勾选同意协议");
        return false;
    }
    // A server that did not answer (the failure was shown once) leaves the sign-in step as it was:
    // confirm may be pressed again, and succeeds once the server answers.
    effects.send(NotiList::MySql_Base_Db);
    if (!SumSave::OpenDateTime) {
        engine::Log::Warning("sign-in: the game's base tables were not read; the sign-in step stays");
        return false;
    }
    effects.send(NotiList::Read_Par);
    if (!SumSave::user_Pars || SumSave::user_Pars->empty()) {
        engine::Log::Warning("sign-in: no zone was read; the sign-in step stays");
        return false;
    }
    return true;
}

void LoginPanelsRules::EnterZone(const BasePar& zone, const Effects& effects) {
    effects.send(NotiList::Read_Par);
    if (zone.openstate != 1) {
        effects.toast("即将开放");
        return;
    }
    effects.send(NotiList::LOGIN);
    // A sign-in that holds no account (its login number did not land) stays on the sign-in
    // screen, and nothing of the player is read.
    if (!SumSave::UserBase) return;
    effects.send(NotiList::MySql_Open);
    effects.send(NotiList::GET_USER_HERO_LIST);
    if (!SumSave::OpenGame) {
        // A refused version builds nothing of the main screen behind the dialog.
        effects.dialog("版本更新", "请更新版本或更换一下网络环境");
        engine::Log::Warning("sign-in: the server's version row names no version of this client");
        return;
    }
    if (!SumSave::UserBase) {
        // The account could not be read (the failure was shown): no hero creation for an account
        // that is not there; the player may enter again.
        engine::Log::Warning("sign-in: the account was not read; the sign-in screen stays");
        return;
    }
    if (SumSave::crtHero) {
        const std::string& uid = SumSave::UserBase->uid;
        if (!engine::Preferences::HasKey(BaseUserID) || engine::Preferences::GetString(BaseUserID) != uid) {
            engine::Preferences::SetString(BaseUserID, uid);
        }
        effects.send(NotiList::HIDE_HERO_STAGE);
        if (!SumSave::user_OffLine) effects.send(NotiList::ReadOffLineSetting);
    } else {
        effects.send(NotiList::SHOW_HERO_STAGE);
        effects.send(NotiList::CreateMySqlDataForNewAccount);
    }
    effects.hide();
    effects.send(NotiList::LoadMainPanelsData);
}
