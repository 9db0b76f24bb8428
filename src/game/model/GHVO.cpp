/*
 * Gives a guild its default name and its two outward forms: record text through the property
 * table, and a column list with matching values. The zone is in the column form but not in the
 * record text.
 */
#include "game/model/GHVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace {
const RecordProperty kGHVOProperties[] = {
    model::Property<&GHVO::name>("Name"),
    model::Property<&GHVO::lv>("Lv"),
    model::Property<&GHVO::exp>("Exp"),
    model::Property<&GHVO::hp>("Hp"),
    model::Property<&GHVO::magicattack>("MagicAttack"),
    model::Property<&GHVO::damage>("Damage"),
    model::Property<&GHVO::taoism>("Taoism"),
    model::Property<&GHVO::def>("Def"),
    model::Property<&GHVO::magicdef>("MagicDef"),
    model::Property<&GHVO::hit>("Hit"),
    model::Property<&GHVO::skillbuff>("SkillBuff"),
};
} // namespace

std::span<const RecordProperty> GHVO::Properties() { return kGHVOProperties; }
std::span<const RecordProperty> GHVO::RecordProperties() const { return Properties(); }

std::vector<std::string> GHVO::GetUpdataCols() const {
    // Each name must stand at the position of its value in GetUpdataColsValue, starting with the
    // zone under "par".
    return {
        "par", "name", "lv", "exp", "hp", "magicattack", "damage", "taoism", "def", "magicdef", "hit",
        "skillbuff"
    };
}

std::vector<std::string> GHVO::GetUpdataColsValue() const {
    return model::ValueList(
        Common::SumSave::Tap_server, name, lv, exp, hp, magicattack, damage, taoism, def, magicdef, hit,
        skillbuff);
}

// The zone is read once, at construction: zone 3 gives a name ending in "3区". A later change of
// Tap_server leaves the name alone but does change the "par" value.
GHVO::GHVO() : name("Quorvane公会" + std::to_string(Common::SumSave::Tap_server) + "区") {}
