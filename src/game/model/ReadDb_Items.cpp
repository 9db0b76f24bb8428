// Row mappers of the item records: list rows, archived equipment and stacks, suit rows and the
// item and suit templates.
#include "game/model/ReadDb.h"

#include "db/DbReader.h"
#include "game/model/BagSuitVO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/StditemsVO.h"

// Copies item rows into records that the caller owns and returns the same reference. A Bag_Base_VO
// can be filled in three ways: the two archive mappers take just an owner and one `value` text,
// `Read` takes the separate fields of a list row, and `ReadDBtz` fills the `tz` bonus fields. None
// of them resets what the others wrote, so a record can pass through several, with the later call
// winning on `HeroUid` or `Name` where both set it. The remaining mappers each serve one record
// type of their own.
Bag_Base_VO& ReadDb::Base_Read(const db::DbReader& reader, Bag_Base_VO& record) {
    record.HeroUid = reader.GetString("userid");
    record.base_value = reader.GetString("value");
    return record;
}

// Differs from `Base_Read` in the owner column: `HeroUid` is taken from `heroid` here and from
// `userid` there. Code that uses the field has to know which mapper filled it.
Bag_Base_VO& ReadDb::Base_equip_Read(const db::DbReader& reader, Bag_Base_VO& record) {
    record.HeroUid = reader.GetString("heroid");
    record.base_value = reader.GetString("value");
    return record;
}

// Leaves `base_value` and the `tz` fields alone, so on a reused record they still hold what an
// earlier mapper put there.
Bag_Base_VO& ReadDb::Read(const db::DbReader& reader, Bag_Base_VO& record) {
    record.HeroUid = reader.GetString("HeroUid");
    record.uid = reader.GetString("uid");
    record.Name = reader.GetString("Name");
    record.quality = reader.GetInt32("Quality");
    record.Anicount = reader.GetInt32("Anicount");
    record.ac = reader.GetInt32("Ac");
    record.ac2 = reader.GetInt32("Ac2");
    record.mac = reader.GetInt32("Mac");
    record.mac2 = reader.GetInt32("Mac2");
    record.dc = reader.GetInt32("Dc");
    record.dc2 = reader.GetInt32("Dc2");
    record.mc = reader.GetInt32("Mc");
    record.mc2 = reader.GetInt32("Mc2");
    record.sc = reader.GetInt32("Sc");
    record.sc2 = reader.GetInt32("Sc2");
    record.overLap = reader.GetInt32("OverLap");
    record.strengthenLv = reader.GetInt32("StrengthenLv");
    return record;
}

// The suit bonuses of an item name.
Bag_Base_VO& ReadDb::ReadDBtz(const db::DbReader& reader, Bag_Base_VO& record) {
    // Replaces the `Name` that `Read` may have set on the same record.
    record.Name = reader.GetValueText("name");
    record.tzhp = reader.GetInt32("hp");
    record.tzMp = reader.GetInt32("mp");
    // The bonus goes to `tzAc` and not to `ac`, so the item's own value and the suit bonus can
    // stand side by side in one record: `ac` 5 and `tzAc` 2 stay two numbers.
    record.tzAc = reader.GetInt32("ac");
    record.tzMac = reader.GetInt32("mac");
    record.tzDc = reader.GetInt32("dc");
    record.tzMc = reader.GetInt32("mc");
    record.tzSc = reader.GetInt32("sc");
    // `hpheal` lands in `tzHeal` and the next column, `mpheal`, in `tzmeal`; the field names alone
    // don't show which is which.
    record.tzHeal = reader.GetInt32("hpheal");
    record.tzmeal = reader.GetInt32("mpheal");
    record.tzmaxhp = reader.GetInt32("maxhp");
    return record;
}

Bag_Consumables_VO& ReadDb::Read(const db::DbReader& reader, Bag_Consumables_VO& record) {
    record.uid = reader.GetString("uid");
    record.name = reader.GetValueText("Name");
    record.stdMode = reader.GetString("StdMode");
    record.number = reader.GetInt32("Number");
    record.antoUse = reader.GetInt32("AntoUse");
    return record;
}

BagSuitVO& ReadDb::Read(const db::DbReader& reader, BagSuitVO& record) {
    record.uid = reader.GetString("uid");
    // The field is `heroid`, but the column is `herouid`.
    record.heroid = reader.GetString("herouid");
    record.type = reader.GetInt32("type");
    record.value = reader.GetInt32("value");
    record.equiptype = reader.GetInt32("equiptype");
    return record;
}

// Crossed names: the key name is in `show_name`, the shown name in `Name`.
StditemsVO& ReadDb::Read(const db::DbReader& reader, StditemsVO& record) {
    // A row with `show_name` "A" and `Name` "B" gives `Name` "A" and `show_name` "B".
    // Straightening the pair would change the key that lookups by `Name` see.
    record.Name = reader.GetString("show_name");
    record.show_name = reader.GetString("Name");
    record.StdMode = reader.GetString("StdMode");
    // Read as a number here, while the title mappers read the columns `Shape`, `Quality`,
    // `Anicount` and `DuraMax` as text.
    record.Shape = reader.GetInt32("Shape");
    record.Quality = reader.GetInt32("Quality");
    record.Anicount = reader.GetInt32("Anicount");
    record.Source = reader.GetInt32("Source");
    record.Reserved = reader.GetInt32("Reserved");
    record.Looks = reader.GetString("Looks");
    record.DuraMax = reader.GetInt32("DuraMax");
    record.Ac = reader.GetInt32("Ac");
    record.Ac2 = reader.GetInt32("Ac2");
    record.Mac = reader.GetInt32("Mac");
    record.Mac2 = reader.GetInt32("Mac2");
    record.Dc = reader.GetInt32("Dc");
    record.Dc2 = reader.GetInt32("Dc2");
    record.Mc = reader.GetInt32("Mc");
    record.Mc2 = reader.GetInt32("Mc2");
    record.Sc = reader.GetInt32("Sc");
    record.Sc2 = reader.GetInt32("Sc2");
    return record;
}
