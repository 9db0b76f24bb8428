/*
 * Runs a player's operation so that its database writes and its changes in memory succeed or fail
 * together. Run saves the player's state as undo steps, makes itself the current action and lets
 * Attempt execute the body in one transaction; proxies opened meanwhile find the action through
 * Current() and share its connection. A commit drops the undo steps and releases the held toasts.
 * A refusal or an error restores the memory, and a transaction the server gave up is run again.
 */
#include "game/cloud/core/PlayerAction.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/core/BaseProxy.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/HeroHooks.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/MilitaryExploitsVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/usermilitaryexploitstaskVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/SignInVO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/store_state_vo.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "game/model/SevenDaySignVO.h"
#include "game/model/Advertising_VO.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/UserPetVO.h"
#include "game/model/WingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_pet_vo.h"
#include "mvc/Facade.h"

using Common::SumSave;

namespace cloud {

namespace {
// One slot for the whole process, not one per thread, so a single action runs at a time.
PlayerAction*& Running() {
    static PlayerAction* running = nullptr;  // reset: set only while an action runs
    return running;
}

constexpr const char* kNetworkFailure = "网络链接失败";
constexpr const char* kSignedInElsewhere = "游戏已经在其他地方登陆";
} // namespace

PlayerAction::PlayerAction(std::string name) : name_(std::move(name)) {}

PlayerAction::~PlayerAction() = default;

PlayerAction* PlayerAction::Current() { return cloud::Running(); }

void PlayerAction::Refuse(std::string text) { throw Refusal(std::move(text)); }

Outcome PlayerAction::Send(const std::string& notification, const std::any& body) {
    PlayerAction action(notification);
    return action.Run([&] { DruvanMVC::Facade::I().SendNotification(notification, body); });
}

void PlayerAction::SavePlayer() {
    SaveRecord(SumSave::UserBase).Save(SumSave::UserBase);
    SaveRecord(SumSave::MilitaryExploits).Save(SumSave::MilitaryExploits);
    SaveList(SumSave::CrtAllConsumables).SaveList(SumSave::UserConsumables);
    SaveList(SumSave::CrtAllBag).SaveList(SumSave::CrtAllEquip).SaveList(SumSave::CrtAllHouse);
    SaveList(SumSave::AllDropBags);
    SaveList(SumSave::CrtAllHero).SaveList(SumSave::crtHeroMaxs).Save(SumSave::crtHero);
    SaveList(SumSave::CrtGems).SaveList(SumSave::CrtAllWing);
    SaveList(SumSave::BagAnimalRings).SaveList(SumSave::CrtAllAnimalRings);
    SaveList(SumSave::AllHeroSkills).SaveList(SumSave::AllHeroTitles);
    SaveList(SumSave::CrtAllPet).SaveList(SumSave::crt_pets).SaveList(SumSave::CrtAllExtracts);
    SaveRecord(SumSave::UserSignIn).SaveRecord(SumSave::advertising).SaveRecord(SumSave::user_achieve);
    SaveRecord(SumSave::SevenDaySignVO_User).SaveRecord(SumSave::WelfareActivityTask_User);
    SaveRecord(SumSave::crt_Store_State).SaveRecord(SumSave::CrtHideMapSetting);
    SaveRecord(SumSave::crtTask).Save(SumSave::crtTask).Save(SumSave::Exchanges);
    Save(称号中心::Instance().timeTitleDic);
}

void PlayerAction::Restore(std::size_t keep) {
    // Newest first, so the oldest saved value wins when two steps touch the same data. Steps past
    // keep are then dropped: with 40 saved before the attempt and 3 added since, 43 run and 40
    // stay for the next attempt.
    for (std::size_t i = undo_.size(); i-- > 0;) undo_[i]();
    undo_.resize(keep);
    // The counters drawn during the action show the restored purse again.
    for (int kind : {framework::HeroHooks::CurrencyMoney, framework::HeroHooks::CurrencyGold,
                     framework::HeroHooks::CurrencySilverCoin}) {
        framework::HeroHooks::UpdateCurrency(kind);
    }
}

void PlayerAction::PauseBeforeAttempt(int attempt) {
    thread_local std::minstd_rand draws(static_cast<unsigned>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ reinterpret_cast<std::uintptr_t>(&draws)));
    // The upper bound doubles per attempt and stops at 64 ms: attempt 2 waits 0 to 2 ms, attempt 3
    // up to 4 ms. The random draw keeps colliding clients from meeting again in step.
    const int most = 1 << std::clamp(attempt - 1, 0, 6);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, most * 1000)(draws)));
}

void PlayerAction::Attempt(const std::function<void()>& body) {
    // A connection lost before the action is replaced here, at its start, and only here.
    connection_ = BaseProxy::ClientConnection(name_);
    // Thrown as a DbError so that Run handles a failed open like a failed statement.
    if (!connection_) throw ::db::DbError(2006, "the game database did not open");
    ::db::Transaction one(*connection_);
    // Comes before the body so that nothing is written for an account signed in elsewhere. For a
    // signed-in player it also marks this transaction, and a later LoginHeld inside it returns at
    // once.
    if (!BaseProxy::HoldLogin(*connection_)) {
        ScreenCalls::Alert("警告", kSignedInElsewhere);
        // The text is empty because the alert has already told the player; Run toasts only a
        // refusal with text.
        throw Refusal("");
    }
    body();
    one.Commit();
}

Outcome PlayerAction::Run(const std::function<void()>& body) {
    // A nested action joins the running one: it saves nothing and commits nothing itself, and
    // whatever its body throws reaches the outer Run, which undoes the whole action.
    if (Current()) {
        body();
        return {};
    }
    SavePlayer();
    const std::size_t saved = undo_.size();
    for (int attempt = 1;; ++attempt) {
        framework::HeldToasts::Open();
        cloud::Running() = this;
        const auto end = [&] {
            cloud::Running() = nullptr;
            connection_.reset();
            return framework::HeldToasts::Close();
        };
        try {
            Attempt(body);
            const auto toasts = end();
            undo_.clear();
            // Shown only after the commit, so no toast reports something that was rolled back; the
            // failure paths discard what end() returns.
            for (const auto& show : toasts) show();
            return {};
        } catch (const ::db::DbError& e) {
            end();
            Restore(saved);
            // The body starts over from the beginning here, so what it changes in memory must be
            // covered by the undo steps, or the change is applied twice. Other database errors and
            // the last attempt end as Failed.
            if (e.TransactionRefused() && attempt < kAttempts) {
                engine::Log::Warningf("{}: the server gave up the transaction ({}); running it again", name_,
                                      e.Message());
                PauseBeforeAttempt(attempt + 1);
                continue;
            }
            engine::Log::Errorf("{}: failed, nothing is kept: {}", name_, e.what());
            undo_.clear();
            ScreenCalls::Toast(kNetworkFailure);
            return {Outcome::Kind::Failed, e.what()};
        } catch (const Refusal& r) {
            end();
            Restore(saved);
            undo_.clear();
            if (!r.Text().empty()) ScreenCalls::Toast(r.Text());
            return {Outcome::Kind::Refused, r.Text()};
        } catch (...) {
            // Foreign exceptions get the same clean-up before they travel on; otherwise Current()
            // would keep pointing at a finished action.
            end();
            Restore(saved);
            undo_.clear();
            throw;
        }
    }
}

} // namespace cloud
