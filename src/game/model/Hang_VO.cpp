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

bool model::IdleRewardPending() {
    using Common::SumSave;
    if (!SumSave::CrtHang || SumSave::CrtHang->pos == 0 || !SumSave::CrtHangs) return false;
    const int pos = SumSave::CrtHang->pos;
    return std::any_of(SumSave::CrtHangs->begin(), SumSave::CrtHangs->end(),
                       [pos](const auto& h) { return h && h->id == pos; });
}
