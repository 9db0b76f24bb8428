/*
 * Serves two record kinds with one class: the plain update pair carries `number` and `boss`, the
 * MySql pair `time` and `pos`. The free functions read the shared SumSave state to find a region's
 * rate and to tell whether an idle reward is due.
 */
#include "game/model/Hang_VO.h"

#include <algorithm>

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> Hang_VO::SetInstaceString() const {
    return model::ValueList(id, uid, number, boss);
}

std::vector<std::string> Hang_VO::GetUpdateCharacter() const {
    return {"number", "boss"};
}

std::vector<std::string> Hang_VO::SetUptadeString() const {
    return model::ValueList(number, boss);
}

std::vector<std::string> Hang_VO::FillMySqlite() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), time, pos);
}

std::vector<std::string> Hang_VO::GetMySqlUpdateCharacter() const {
    return {"time", "pos"};
}

std::vector<std::string> Hang_VO::SetMySqlUptadeString() const {
    return model::ValueList(time, pos);
}

std::shared_ptr<Hang_VO> model::FindHangRate(int region) {
    using Common::SumSave;
    if (!SumSave::CrtHangs) return nullptr;
    const auto& rates = *SumSave::CrtHangs;
    // Null entries are skipped, and if a region occurs twice the first entry wins.
    const auto found = std::find_if(rates.begin(), rates.end(), [region](const auto& h) { return h && h->id == region; });
    return found != rates.end() ? *found : nullptr;
}

bool model::IdleRewardPending() {
    using Common::SumSave;
    // The order matters: the null test guards the reads of `pos`, and a `pos` of 0 ends the check
    // before the list is searched.
    return SumSave::CrtHang && SumSave::CrtHang->pos != 0 && FindHangRate(SumSave::CrtHang->pos) != nullptr;
}
