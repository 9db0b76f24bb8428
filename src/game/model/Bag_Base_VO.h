#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/BaseVO.h"

// A piece of equipment. Only its instance values are stored (as record text in the list rows);
// the template values are rebuilt from the item template found by `Name`. Every member has its own
// initializer: a list read makes its pieces default-initialized, in blocks.
class Bag_Base_VO : public BaseVO {
public:
    std::string HeroUid;  // the holder: account uid in bag or warehouse, hero id when worn
    std::string uid;  // item uid; only the archive rows carry it
    std::string Name;  // template name
    std::string show_name;
    std::string StdMode;
    int Shape = 0;
    std::string Looks;
    int Number = 0;
    int baseAc = 0;
    int baseAc2 = 0;
    int baseMac = 0;
    int baseMac2 = 0;
    int baseDc = 0;
    int baseDc2 = 0;
    int baseMc = 0;
    int baseMc2 = 0;
    int baseSc = 0;
    int baseSc2 = 0;
    int tzAc = 0;
    int tzMac = 0;
    int tzDc = 0;
    int tzMc = 0;
    int tzSc = 0;
    int tzMp = 0;
    int tzHeal = 0;
    int tzhp = 0;
    int tzmeal = 0;
    int tzmaxhp = 0;
    int Price = 0;
    int Stock = 0;
    int quality = 1;
    int Anicount = 0;  // enhancement count of the smithy
    int source = 0;
    int reserved = 0;
    int ac = 0;
    int ac2 = 0;
    int mac = 0;
    int mac2 = 0;
    int dc = 0;
    int dc2 = 0;
    int mc = 0;
    int mc2 = 0;
    int sc = 0;
    int sc2 = 0;
    int Appraisal = 0;  // 1 while the item lies in the warehouse
    int overLap = 0;  // lock flag: above 0 is locked; the smithy also marks with 99 and 100
    int strengthenLv = 0;
    int lucky = 0;
    int paralysis = 0;
    int ProtectionLv = 0;
    int ReferenceNumber = 0;
    int suitType = 0;
    int suitValue = 0;
    int suitequiptype = 0;
    int baoji = 0;
    int addAttack = 0;
    int attackReduction = 0;
    int magicReduction = 0;
    int addHealth = 0;
    int sgBaseValue = 1;
    int lzBaseValue = 0;
    int ypBaseValue = 0;
    bool about = true;  // shown in the current filter of the bag and equipment lists

    // Returns `value`; nothing calls it.
    int appraisal(int base_value, int value, int label_value) const;

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetCharacter() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;
    // Reads a record text as the generic reader reads it through Properties() (same values, same
    // failures), in one pass.
    void SetPropertyValue(std::string_view text) override;

    // The ordered record properties of the class.
    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;
};
