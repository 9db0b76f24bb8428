/*
 * Runs named timers for the periodic upkeep and a queue of one-shot actions that wait for a quiet
 * moment. TestTitle puts an action in a static list and restarts the shared wait; OnFrame starts
 * one routine for each new entry, and that routine takes the entry out and runs it once the wait
 * is over. The timers go through Guarded, so a failing round does not end the next ones.
 */
#include "game/service/test.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/ResourcesItem.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

constexpr const char* kGoldCounter = "MainCanvas/MenuPanel/ResourcesBar";

// The upkeep works on the signed-in player's rows; before a sign-in there is nothing to keep.
bool SignedIn() { return SumSave::UserBase != nullptr && !SumSave::AccountUid().empty(); }

}  // namespace

void test::TestTitle(std::function<void()> action) {
    if (!action) return;
    // Without a running engine (no scene yet) the wait counts from the start of the clock.
    const engine::Engine* running = engine::Engine::TryCurrent();
    // The stamp is shared by the whole queue, so a new registration also holds back the actions
    // already waiting: with registrations at 10.0 and 10.6, neither runs before 11.6.
    newTIme = running ? running->time() : 0.0f;
    testTitleFunc->push_back(Action{++nextId, std::move(action), false});
}

std::size_t test::PendingActions() { return testTitleFunc->size(); }

void test::Clear() { testTitleFunc->clear(); }

void test::OnCreated() {
    for (const Timer& t : kTimers) {
        const std::string method = t.method;
        // Timers are called by name, so a new row in kTimers also needs a branch here, and the
        // name is registered before InvokeRepeating uses it.
        if (method == "MoneyShow") RegisterMethod(method, [this] { MoneyShow(); });
        if (method == "txdyCheck") RegisterMethod(method, [this] { txdyCheck(); });
        if (method == "phbUpdate") RegisterMethod(method, [this] { phbUpdate(); });
        if (method == "GHUpdate") RegisterMethod(method, [this] { GHUpdate(); });
        InvokeRepeating(method, t.first, t.period);
    }
    RegisterMethod("awu", [this] { awu(); });
    Invoke("awu", kAwuDelay);
}

void test::OnFrame() {
    // One routine per registered action, started once.
    for (Action& action : testTitleFunc.get()) {
        if (action.started) continue;
        // The entry stays in the list while its routine waits; the flag keeps later frames from
        // starting a second routine for it.
        action.started = true;
        StartRoutine(TestTitleIE(action.id));
    }
}

// Takes the id and not a reference, because the vector may move or lose entries while the routine
// is suspended.
engine::Routine test::TestTitleIE(std::uint64_t id) {
    while (engine::Time::time() - newTIme < kSettle) co_await engine::NextFrame{};
    const auto it = std::find_if(testTitleFunc->begin(), testTitleFunc->end(), [&](const Action& a) { return a.id == id; });
    // Clear may have emptied the list during the wait; the action is then dropped without running.
    if (it == testTitleFunc->end()) co_return;
    // Dropped before it runs: an action that registers another must not see itself again.
    std::function<void()> run = std::move(it->run);
    testTitleFunc->erase(it);
    run();
}

void test::OnAppFocus(bool focused) {
    if (!focused) return;
    称号中心::Instance().close_ApplicationFocus();
    SendNotification(NotiList::close_ApplicationFocus);
    SendNotification(NotiList::MySql_Base_Db);
}

// The list is static and would outlive the component, so waiting actions are dropped here.
void test::OnDestroyed() { Clear(); }

void test::Guarded(const char* method, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        engine::Log::Debugf("{}: {} failed: {}", DisplayText(), method, e.what());
    }
}

void test::MoneyShow() {
    Guarded("MoneyShow", [] {
        engine::Object* bar = engine::Object::FindByPath(kGoldCounter);
        // The counter is the second child of the bar, so the bar needs at least two children.
        engine::Object* counter = bar && bar->childCount() > 1 ? bar->GetChild(1) : nullptr;
        if (!counter || !SumSave::UserBase) return;
        if (auto* item = counter->GetComponent<ResourcesItem>()) {
            item->UpdateNumber(static_cast<float>(SumSave::UserBase->Money));
        } else if (engine::Object* number = counter->Find("Number")) {
            if (auto* text = number->GetComponent<ui::Text>()) text->SetText(称号中心::MoneyText());
        }
    });
}

void test::txdyCheck() {
    if (!SignedIn()) return;
    Guarded("txdyCheck", [] { 称号中心::Instance().txdyCheck(); });
}

void test::phbUpdate() {
    if (!SignedIn()) return;
    // The hero proxy's ranking read brings the player's own entry up to date; the leaderboard
    // titles then follow the place held.
    Guarded("phbUpdate", [this] {
        // All three calls share one guard: if the notification throws, both title checks wait for
        // the next round, 60 seconds later.
        SendNotification(NotiList::Read_User_Ranks);
        称号中心::Instance().phbCheck();
        称号中心::Instance().phbCheckRemove();
    });
}

void test::GHUpdate() {
    if (!SignedIn()) return;
    Guarded("GHUpdate", [] {
        称号中心::Instance().ReadGHModel();
        称号中心::Instance().ReadUserGH();
    });
}

void test::awu() { 称号中心::aatt(); }
