#pragma once

#include <memory>
#include <string>
#include <string_view>

class Animal_Ring_VO;
class Bag_Base_VO;
class UserExtractVO;
class WingVO;
class user_map_setting_state_vo;

namespace Common {

// The item factory and the small shared rules of drops, map entry and achievement counting.
//
// The factory makes new records for the signed-in player in memory only: equipment with a rolled
// quality and rolled attributes, soul rings, wings and treasures. The caller hands each record to
// the cloud records by notification ("创造装备", "批量创造装备", "创建神环", "创建翅膀",
// "创建战功秘宝"), which complete the derived values and store it. The drop rules change only the
// pending consumables SumSave::UserConsumables ("刷新材料数据" stores them) and the in-memory
// skills and achievement counts, which their callers write back.
//
// Every draw comes from engine::Random.
class CrateStditems {
public:
    // ---- equipment, soul rings, wings, treasures -----------------------------------------------

    // A quality from 1 to 7 (7 the top). A plain roll needs 99991 of 0..100000 for 7; a boss roll
    // 99601, and is at least 4.
    static int Quality(bool boss);

    // A piece of the catalogue item whose show name or name is `name` (the last match wins), of
    // quality `quality` (raised to 4 for a boss below 4; -1 gives the plain form: quality 1, luck
    // 2, no attributes). `age` 99 rolls attributes in steps of 3. A name the catalogue lacks still
    // gives a record, with its name and kind empty.
    static std::shared_ptr<Bag_Base_VO> CrateStditem(const std::string& name, int quality, bool boss, int age,
                                                     bool isRed);
    // The same with a rolled quality (Quality(boss)), matching the show name only and never
    // sparing a top weapon or clothes its demotion; a "Medal" comes out locked.
    static std::shared_ptr<Bag_Base_VO> CrateStditem(const std::string& name, bool boss, int age);

    // Rolls the attributes of a record whose catalogue fields are set: the top-quality demotion of
    // high-grade weapons and clothes (unless `isRed`), the point budget spent in steps of
    // `base_value` (at least 1), the lock of quality 7, the luck of top necklaces and the plain form
    // (`quality` -1).
    static void Base_stditem(Bag_Base_VO& bag, int quality, int base_value, bool isRed);

    // Gold paid for the piece when it is sold or recycled: 100 per quality step unstrengthened,
    // nothing below level 0, else the attack and rolled values times 250 x s x (s + 1); never more
    // than the largest int.
    static int GetMoeny(const Bag_Base_VO& Data);

    // A soul ring of zodiac `type` (1 to 12). `appoint` 2 makes the fixed ring of level `lv`
    // (0 to 10) with the top age of its level; any other value rolls age, damage and values and may
    // step levels 5 to 7 up; `appoint` 3 gives the top age of the final level. A level outside the
    // age table is taken as its nearest end (0 or 1, 10), so no draw ever leaves the table.
    static std::shared_ptr<Animal_Ring_VO> CrateZodiac(int type, int lv, int appoint);

    // A new wing ("月神羽翼" for `lv` 3, else "初级翅膀") with one rolled attribute: slot
    // Quality(false) holds 1..49 for qualities 1 and 2, else 1..4. The attribute text has a blank
    // before each of its twelve values.
    static std::shared_ptr<WingVO> CrateWing(int lv);

    // A new treasure of the player named `name`, level 1, completed from the treasure catalogue.
    static std::shared_ptr<UserExtractVO> CrateExtract(const std::string& name);
    // Copies type, grade and description of the first catalogue treasure of the same name.
    static UserExtractVO& Machining(UserExtractVO& item);

    // ---- hidden-realm sweep, map entry, loot kind, achievements --------------------------------

    // The reward of a hidden-realm sweep of `number` kills of which `boss` were bosses: with a boss
    // the battle skills up to level 10 gain `boss` experience (levels 4 to 6 in 1 of 9 sweeps,
    // 7 to 10 in 1 of 49) and the floor's soul-age material may come in `boss` pieces; then every
    // kill rolls a basic material. The floor is SumSave::CrtHideMapSetting->pos, taken into 1 to 8.
    static void Obtain_Crate(int number, int boss);
    // The material roll of one kill on the current floor.
    static void Drop();
    // Soul-age tier of an age: 0 up to 100, then one tier per power of ten, 5 at most.
    static int ZodiacAgeType(int InitialGrow);

    // Whether the map `data.index` may be entered: the rebirth count it needs (1 to 8) decides
    // when it differs from the player's, else the current hero's level decides. Copies the map's
    // needs and name into `data`. A map the map list lacks, or no current hero, refuses.
    static bool MapState(user_map_setting_state_vo& data);
    // The player's rebirth count 1 to 8 from the last rebirth title held, or -1.
    static int state(std::string_view titleName = {});

    // Loot kind of a name: 2 equipment, 3 material (also for a name no catalogue item looks like).
    // Remembered per name for the life of the process once the catalogue is loaded.
    static int classification(const std::string& name);

    // Achievement counting: when the player's achievement counts hold the name `value`, adds
    // `number` to that count and returns true; otherwise changes nothing and returns false.
    static bool Obtian_Achieve(const std::string& value, int number);
};

} // namespace Common
