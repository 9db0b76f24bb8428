#include "game/model/Bag_Base_VO.h"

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
    std::size_t comma = text.find(',');
    Name.assign(text.substr(0, comma));
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const IntPart& part : kIntParts) {
        // A record text without this part keeps the value the piece already has.
        if (comma == std::string_view::npos) return;
        const char* const first = begin + comma + 1;
        const char* at = first;
        // Unsigned, so a long run of digits wraps instead of overflowing; it is not taken here.
        unsigned value = 0;
        for (unsigned digit = 0; at != end && (digit = static_cast<unsigned char>(*at) - unsigned{'0'}) <= 9; ++at) {
            value = value * 10 + digit;
        }
        // At most nine digits always fit an int; a longer part goes the long way.
        if (at != first && at - first <= 9 && (at == end || *at == ',')) {
            this->*part.field = static_cast<int>(value);
            comma = at == end ? std::string_view::npos : static_cast<std::size_t>(at - begin);
            continue;
        }
        const std::size_t from = comma + 1;
        comma = text.find(',', from);
        model::ReadPart(this->*part.field, text.substr(from, comma == std::string_view::npos ? comma : comma - from),
                        part.name);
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
