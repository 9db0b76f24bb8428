/*
 * Passes progress reports to the installed trackers and holds back those a tracker cannot take
 * yet. Guide and Welfare go through Report, which delivers at once or queues; FlushGuide and
 * FlushWelfare later replay the queue in order. Each tracker has its own queue, and both share one
 * static State with the handlers.
 */
#include "game/framework/ProgressHooks.h"

#include <deque>
#include <utility>

#include "engine/Log.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/UserBaseVO.h"

namespace framework {

namespace {

template <class R>
struct Waiting {
    // Compared at replay, so one player's actions never count for another.
    std::string uid;  // the account signed in when the report was made
    R report;
};

struct State {
    ProgressHooks::Handlers handlers;
    std::deque<Waiting<GuideReport>> guide;
    std::deque<Waiting<int>> welfare;
};

State& S() {
    static State state;  // reset: ProgressHooks::Reset
    return state;
}

std::string CurrentUid() { return Common::SumSave::UserBase ? Common::SumSave::UserBase->uid : std::string(); }

template <class R, class Handler>
void Report(std::deque<Waiting<R>>& queue, const Handler& handler, const R& report, const char* tracker) {
    // Delivers directly only when nothing waits, so a new report cannot overtake older ones. With
    // a queue present the handler is not even asked; the report joins the end.
    if (handler && queue.empty() && handler(report)) return;
    if (!handler) return;  // no tracker in this program: nothing counts
    const std::string uid = CurrentUid();
    if (uid.empty()) {
        engine::Log::Infof("{}: a report before sign-in counts for nobody; it is dropped", tracker);
        return;
    }
    // At 256 waiting reports the newest is refused and the older ones stay.
    if (queue.size() >= ProgressHooks::kMaxWaiting) {
        engine::Log::Warningf("{}: {} reports wait for the tracker to load; this one is dropped", tracker, queue.size());
        return;
    }
    queue.push_back({uid, report});
}

template <class R, class Handler>
void Flush(std::deque<Waiting<R>>& queue, const Handler& handler, const char* tracker) {
    if (!handler) return;
    const std::string uid = CurrentUid();
    // A report the handler itself makes during replay joins the end, since the queue still holds
    // the current one, and this loop reaches it too.
    while (!queue.empty()) {
        Waiting<R> next = queue.front();
        if (next.uid != uid) {
            queue.pop_front();
            engine::Log::Infof("{}: a report made for another account is dropped", tracker);
            continue;
        }
        // The report is removed only after the handler accepts it, so a refusal loses nothing and
        // the next flush starts with the same one.
        if (!handler(next.report)) return;  // still not loaded: keep the rest in order
        queue.pop_front();
    }
}

} // namespace

ProgressHooks::Handlers& ProgressHooks::Get() { return S().handlers; }

void ProgressHooks::Guide(const GuideReport& report) { Report(S().guide, S().handlers.guide, report, "novice guide"); }

void ProgressHooks::GuideTask(int taskid) {
    GuideReport report;
    report.kind = GuideReport::Kind::TaskId;
    report.taskid = taskid;
    Guide(report);
}

namespace {
void GuideOf(GuideReport::Kind kind, std::string name = {}) {
    GuideReport report;
    report.kind = kind;
    report.name = std::move(name);
    ProgressHooks::Guide(report);
}
} // namespace

void ProgressHooks::GuideKill(const crtMaxHeroVO& killed) {
    GuideReport report;
    report.kind = GuideReport::Kind::Kill;
    report.name = killed.show_name;
    report.monsterType = killed.monsterTypes;
    // Stage and level are copied now because a queued kill may be replayed after the player has
    // moved on; without a hidden-realm setting the level is 0.
    report.loadScene = Common::SumSave::LoadScene;
    report.hideMapPos = Common::SumSave::CrtHideMapSetting ? Common::SumSave::CrtHideMapSetting->pos : 0;
    Guide(report);
}

void ProgressHooks::GuideEquip(const Bag_Base_VO& item) { GuideOf(GuideReport::Kind::Equip, item.Name); }

void ProgressHooks::GuideConsumable(const Bag_Consumables_VO& stack) {
    GuideOf(GuideReport::Kind::Consumable, stack.name);
}

void ProgressHooks::GuideSkill() { GuideOf(GuideReport::Kind::Skill); }

void ProgressHooks::GuideExploitTask() { GuideOf(GuideReport::Kind::ExploitTask); }

void ProgressHooks::GuideAnimalRings() { GuideOf(GuideReport::Kind::AnimalRings); }

void ProgressHooks::GuidePower() { GuideOf(GuideReport::Kind::Power); }

void ProgressHooks::Welfare(int taskid) { Report(S().welfare, S().handlers.welfare, taskid, "welfare tasks"); }

void ProgressHooks::Save() {
    if (S().handlers.save) S().handlers.save();
}

void ProgressHooks::FlushGuide() { Flush(S().guide, S().handlers.guide, "novice guide"); }

void ProgressHooks::FlushWelfare() { Flush(S().welfare, S().handlers.welfare, "welfare tasks"); }

std::size_t ProgressHooks::WaitingGuide() { return S().guide.size(); }

std::size_t ProgressHooks::WaitingWelfare() { return S().welfare.size(); }

// Replaces the whole state, so handlers must be installed again afterwards.
void ProgressHooks::Reset() { S() = State{}; }

} // namespace framework
