#include "game/model/Bag_Base_VO.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace {

// The integer parts that follow the name in a piece's record text, in their stored order. The
// property table below is made from this list, so the table and the reader cannot disagree.
struct IntPart {
    std::string_view name;
    int Bag_Base_VO::*field;
};
constexpr IntPart kIntParts[] = {
    {"Quality", &Bag_Base_VO::quality},
    {"anicount", &Bag_Base_VO::Anicount},
    {"Source", &Bag_Base_VO::source},
    {"Reserved", &Bag_Base_VO::reserved},
    {"Ac", &Bag_Base_VO::ac},
    {"Ac2", &Bag_Base_VO::ac2},
    {"Mac", &Bag_Base_VO::mac},
    {"Mac2", &Bag_Base_VO::mac2},
    {"Dc", &Bag_Base_VO::dc},
    {"Dc2", &Bag_Base_VO::dc2},
    {"Mc", &Bag_Base_VO::mc},
    {"Mc2", &Bag_Base_VO::mc2},
    {"Sc", &Bag_Base_VO::sc},
    {"Sc2", &Bag_Base_VO::sc2},
    {"OverLap", &Bag_Base_VO::overLap},
    {"StrengthenLv", &Bag_Base_VO::strengthenLv},
    {"Lucky", &Bag_Base_VO::lucky},
    {"SuitType", &Bag_Base_VO::suitType},
    {"SuitValue", &Bag_Base_VO::suitValue},
    {"Suitequiptype", &Bag_Base_VO::suitequiptype},
    {"BaoJi", &Bag_Base_VO::baoji},
    {"AddAttack", &Bag_Base_VO::addAttack},
    {"AttackReduction", &Bag_Base_VO::attackReduction},
    {"MagicReduction", &Bag_Base_VO::magicReduction},
    {"AddHealth", &Bag_Base_VO::addHealth},
    {"SGBaseValue", &Bag_Base_VO::sgBaseValue},
    {"LZBaseValue", &Bag_Base_VO::lzBaseValue},
    {"YPBaseValue", &Bag_Base_VO::ypBaseValue},
};

template <std::size_t... I>
constexpr std::array<RecordProperty, 1 + sizeof...(I)> MakeProperties(std::index_sequence<I...>) {
    return {model::Property<&Bag_Base_VO::Name>("name"), model::Property<kIntParts[I].field>(kIntParts[I].name)...};
}

constexpr auto kBag_Base_VOProperties = MakeProperties(std::make_index_sequence<std::size(kIntParts)>{});

} // namespace

std::span<const RecordProperty> Bag_Base_VO::Properties() { return kBag_Base_VOProperties; }
std::span<const RecordProperty> Bag_Base_VO::RecordProperties() const { return Properties(); }

void Bag_Base_VO::SetPropertyValue(std::string_view text) {
    // The generic reader of the property table, unrolled for this one layout: a sign-in reads a
    // few hundred pieces. Plain digits (what the game writes) are taken here; any other part goes
    // through model::ReadPart, so signs, blanks, limits and the error messages stay the table's.
    const char* const end = text.data() + text.size();
    const char* at = text.data() + std::min(text.find(','), text.size());
    Name.assign(text.data(), at);
    // `at` is at the comma before the next part, or at the end.
    for (const IntPart& part : kIntParts) {
        // A record text without this part keeps the value the piece already has.
        if (at == end) return;
        // Most parts are one digit followed by the next comma.
        if (end - at > 2 && at[2] == ',' && static_cast<unsigned>(static_cast<unsigned char>(at[1]) - '0') <= 9) {
            this->*part.field = at[1] - '0';
            at += 2;
            continue;
        }
        const char* const first = ++at;
        // Unsigned, so a long run of digits wraps instead of overflowing; it is not taken here.
        unsigned value = 0;
        for (unsigned digit = 0; at != end && (digit = static_cast<unsigned char>(*at) - unsigned{'0'}) <= 9; ++at) {
            value = value * 10 + digit;
        }
        // At most nine digits always fit an int; a longer part goes the long way.
        if (at != first && at - first <= 9 && (at == end || *at == ',')) {
            this->*part.field = static_cast<int>(value);
            continue;
        }
        at = std::find(first, end, ',');
        model::ReadPart(this->*part.field, std::string_view(first, static_cast<std::size_t>(at - first)), part.name);
    }
}

std::vector<std::string> Bag_Base_VO::SetInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), HeroUid, Name, quality, Anicount, ac, ac2, mac, mac2, dc, dc2,
        mc, mc2, sc, sc2, overLap, strengthenLv);
}

std::vector<std::string> Bag_Base_VO::FillMySqlite() const { return SetInstaceString(); }

std::vector<std::string> Bag_Base_VO::GetCharacter() const {
    return {
        "HeroUid", "uid", "Name", "Quality", "Anicount", "Ac", "Ac2", "Mac", "Mac2", "Dc", "Dc2", "Mc",
        "Mc2", "Sc", "Sc2", "OverLap", "StrengthenLv"
    };
}

std::vector<std::string> Bag_Base_VO::GetUpdateCharacter() const {
    return {"HeroUid", "Anicount", "OverLap", "StrengthenLv"};
}

std::vector<std::string> Bag_Base_VO::SetUptadeString() const {
    return model::ValueList(HeroUid, Anicount, overLap, strengthenLv);
}

int Bag_Base_VO::appraisal(int /*base_value*/, int value, int /*label_value*/) const { return value; }
