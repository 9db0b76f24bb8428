#include "game/model/Bag_Base_VO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace {
const RecordProperty kBag_Base_VOProperties[] = {
    model::Property<&Bag_Base_VO::Name>("name"),
    model::Property<&Bag_Base_VO::quality>("Quality"),
    model::Property<&Bag_Base_VO::Anicount>("anicount"),
    model::Property<&Bag_Base_VO::source>("Source"),
    model::Property<&Bag_Base_VO::reserved>("Reserved"),
    model::Property<&Bag_Base_VO::ac>("Ac"),
    model::Property<&Bag_Base_VO::ac2>("Ac2"),
    model::Property<&Bag_Base_VO::mac>("Mac"),
    model::Property<&Bag_Base_VO::mac2>("Mac2"),
    model::Property<&Bag_Base_VO::dc>("Dc"),
    model::Property<&Bag_Base_VO::dc2>("Dc2"),
    model::Property<&Bag_Base_VO::mc>("Mc"),
    model::Property<&Bag_Base_VO::mc2>("Mc2"),
    model::Property<&Bag_Base_VO::sc>("Sc"),
    model::Property<&Bag_Base_VO::sc2>("Sc2"),
    model::Property<&Bag_Base_VO::overLap>("OverLap"),
    model::Property<&Bag_Base_VO::strengthenLv>("StrengthenLv"),
    model::Property<&Bag_Base_VO::lucky>("Lucky"),
    model::Property<&Bag_Base_VO::suitType>("SuitType"),
    model::Property<&Bag_Base_VO::suitValue>("SuitValue"),
    model::Property<&Bag_Base_VO::suitequiptype>("Suitequiptype"),
    model::Property<&Bag_Base_VO::baoji>("BaoJi"),
    model::Property<&Bag_Base_VO::addAttack>("AddAttack"),
    model::Property<&Bag_Base_VO::attackReduction>("AttackReduction"),
    model::Property<&Bag_Base_VO::magicReduction>("MagicReduction"),
    model::Property<&Bag_Base_VO::addHealth>("AddHealth"),
    model::Property<&Bag_Base_VO::sgBaseValue>("SGBaseValue"),
    model::Property<&Bag_Base_VO::lzBaseValue>("LZBaseValue"),
    model::Property<&Bag_Base_VO::ypBaseValue>("YPBaseValue"),
};
} // namespace

std::span<const RecordProperty> Bag_Base_VO::Properties() { return kBag_Base_VOProperties; }
std::span<const RecordProperty> Bag_Base_VO::RecordProperties() const { return Properties(); }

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
