/*
 * Converts a skill to and from its record text and lists its values for the database. One property
 * table serves reading and writing, and each direction decides by itself whether the hero's id
 * takes part.
 */
#include "game/model/SkillVO.h"

#include "game/model/RecordText.h"
#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace {
// HeroUid has to stay last, since first(kWithoutHero) leaves it out by cutting the end of the
// table.
const RecordProperty kSkillVOProperties[] = {
    model::Property<&SkillVO::magName>("MagName"),
    model::Property<&SkillVO::exp>("Exp"),
    model::Property<&SkillVO::expLv>("ExpLv"),
    model::Property<&SkillVO::isselet>("isSelet"),
    model::Property<&SkillVO::maxUpgradeLv>("MaxUpgradeLv"),
    model::Property<&SkillVO::HeroUid>("HeroUid"),
};
constexpr std::size_t kWithoutHero = 5;

bool HasOwnHero(const SkillVO& skill) {
    return !skill.HeroUid.empty() && skill.HeroUid != Common::SumSave::AccountUid();
}
} // namespace

void SkillVO::SetPropertyValue(std::string_view text) {
    const std::span<const RecordProperty> all = Properties();
    const bool withHero = model::Split(text, ',').size() > kWithoutHero;
    // "Fire,3" sets magName and exp and leaves the other three integers as they were, because
    // missing integers are allowed here.
    model::ReadRecordText<BaseVO>(withHero ? all : all.first(kWithoutHero), *this, text, true);
}

std::string SkillVO::GetPropertyValue(const BaseVO& record) const {
    const auto& skill = model::RecordAs<const SkillVO>(record);
    // The choice follows the record passed in, not this object.
    const std::span<const RecordProperty> all = Properties();
    return model::WriteRecordText<BaseVO>(HasOwnHero(skill) ? all : all.first(kWithoutHero), record);
}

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

// The values must keep the order of the names in GetUpdateCharacter.
std::vector<std::string> SkillVO::SetUptadeString() const {
    return model::ValueList(exp, expLv, isselet, maxUpgradeLv);
}
