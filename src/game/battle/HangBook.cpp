#include "game/battle/HangBook.h"

#include <any>
#include <string>

#include "game/battle/rules/HangRules.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/model/Hang_VO.h"
#include "game/model/SumSave.h"
#include "game/model/User_OffLineSettingVO.h"

using Common::SumSave;
using MVC::NotiList;

namespace battle {

namespace {

void Send(const std::string& name, const std::any& body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

}  // namespace

std::string HangBook::Record(int region, int kills, bool startPeriod) {
    if (!rules::KeepsHang(region)) return {};
    if (!SumSave::CrtHangs) SumSave::CrtHangs.emplace();
    std::shared_ptr<Hang_VO> rate = model::FindHangRate(region);
    const rules::HangStep step = rules::StepHang(rate.get(), kills);
    if (rate) rate->number = step.number;
    if (step.write == rules::HangStep::Write::Update) {
        Send(NotiList::RefreshHang, rate);
    } else if (step.write == rules::HangStep::Write::Create) {
        rate = std::make_shared<Hang_VO>();
        rate->id = region;
        rate->number = step.number;
        SumSave::CrtHangs->push_back(rate);
        Send(NotiList::CrateHang, rate);
    }
    if (startPeriod) StartPeriod(region);
    const bool failed = SumSave::user_OffLine && SumSave::user_OffLine->Pos == 1;
    return rules::HangLine(region, step.hasRate ? std::optional<int>(step.number) : std::nullopt, failed);
}

bool HangBook::StartPeriod(int region) {
    const std::shared_ptr<Hang_VO> written = written_.lock();
    if (model::IdleRewardPending() && SumSave::CrtHang != written) return false;
    // A region without a rate pays nothing for the time away: until it has one, the period of a
    // region that pays goes on, so leaving soon after a teleport loses no idle time.
    const auto pays = [](int pos) {
        const std::shared_ptr<Hang_VO> rate = model::FindHangRate(pos);
        return rate != nullptr && rate->number > 0;
    };
    if (!pays(region) && SumSave::CrtHang && SumSave::CrtHang->pos != region && pays(SumSave::CrtHang->pos)) return false;
    // The flag of a failed record is stored only when it changes.
    const auto& flags = SumSave::user_OffLine;
    const auto mark = [&](int pos) {
        if (!flags || flags->Pos == pos) return;
        flags->Pos = pos;
        Send(NotiList::RefreshOffLineSetting);
    };
    Send(NotiList::ObtianTime);
    // Only the server time is stored and compared: the device clock may be set anywhere.
    if (!SumSave::OpenDateTime) {
        mark(1);
        return false;
    }
    if (!SumSave::CrtHang) SumSave::CrtHang = std::make_shared<Hang_VO>();
    SumSave::CrtHang->time = SumSave::nowTime.ToString();
    SumSave::CrtHang->pos = region;
    written_ = SumSave::CrtHang;
    Send(NotiList::RefreshMysqlHang);
    mark(0);
    return true;
}

std::optional<std::string> HangTimer::Step(double seconds, int region, bool startPeriod) {
    // Another region starts its own periods; the kills counted before belong to the old one.
    if (region != region_) {
        Restart();
        region_ = region;
    }
    untilNext_ -= seconds;
    if (untilNext_ > 0.0) return std::nullopt;
    untilNext_ += rules::kHangPeriodSeconds;
    if (untilNext_ <= 0.0) untilNext_ = rules::kHangPeriodSeconds;
    const int kills = kills_;
    kills_ = 0;
    return HangBook::Record(region, kills, startPeriod);
}

void HangTimer::Restart() {
    untilNext_ = 0.0;
    kills_ = 0;
}

}  // namespace battle
