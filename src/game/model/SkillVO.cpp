#include "game/model/SkillVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace {
const RecordProperty kSkillVOProperties[] = {
    model::Property<&SkillVO::magName>("MagName"),
    model::Property<&SkillVO::exp>("Exp"),
    model::Property<&SkillVO::expLv>("ExpLv"),
    model::Property<&SkillVO::isselet>("isSelet"),
    model::Property<&SkillVO::maxUpgradeLv>("MaxUpgradeLv"),
};
} // namespace

std::span<const RecordProperty> SkillVO::Properties() { return kSkillVOProperties; }
std::span<const RecordProperty> SkillVO::RecordProperties() const { return Properties(); }

std::vector<std::string> SkillVO::SetInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), HeroUid, uid, magName, exp, expLv, isselet, maxUpgradeLv);
}

std::vector<std::string> SkillVO::FillMySqlite() const { return SetInstaceString(); }

std::vector<std::string> SkillVO::GetUpdateCharacter() const {
    return {"Exp", "ExpLv", "isSelet", "MaxUpgradeLv"};
}

std::vector<std::string> SkillVO::SetUptadeString() const {
    return model::ValueList(exp, expLv, isselet, maxUpgradeLv);
}
