#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Bag_Base_VO;
class Bag_Consumables_VO;
class HeroVO;
class Reference;
class crtMaxHeroVO;

namespace Common {

// Shared item rules of the heroes and items subsystem.
class Addition {
public:
    using Stacks = std::vector<std::shared_ptr<Bag_Consumables_VO>>;

    // Queues a change of a consumable in the pending list SumSave::UserConsumables (a negative
    // number spends); "刷新材料数据" stores it later. Stacks already pending under the name gain the
    // number; otherwise a new stack is appended with the kind of `type` (1 "Skill", 2 "Consume",
    // 3 "Mineral", 4 "ZodiacBaseMaterial1", other: none). A type-1 name becomes the skill's
    // magName (a name that is no skill of the catalogue is kept). An empty name adds nothing.
    static void DropBag(std::string_view name, int number, int type, int antoUse);
    // The same on the caller's list; returns it.
    static Stacks& DropBag(Stacks& lists, std::string_view name, int number, int type, int antoUse);
    // Adds `number` to the first stack of `bags` named `base_name`, or appends a new "Consume"
    // stack of that name and number.
    static void Obtain_Consumables(const std::string& base_name, int number, Stacks& bags);
    // Whether the whole text is an optional sign and decimal digits (the empty text passes too).
    static bool IsInt(std::string_view value);
    // The cumulative-recharge level 0 to 10 of a recharge total.
    static int SumRechargeLv(float sum);

    // ---- extra attributes of a soul ring --------------------------------------------------------
    // One rolled extra attribute of a soul ring: "kind index percentage" (kind 1 to 9 by shares
    // of 1000). The ring keeps several joined by "+" in Animal_Ring_VO::Attribute.
    static std::string RandomAdditions();
    // The display text of one entry; empty unless it is exactly three whole numbers of a kind and
    // index the table knows. `stableValue` (the ring's strength) does not change the text.
    static std::string Show(const std::string& info, int stableValue);
    // A ring's strength in percent: 150 at its level's maximum age exactly, otherwise
    // 20 + age x 100 / maximum, and 20 for a level without a maximum.
    static int StableValue(int InitialGrow, int lv);
    // Adds `value` to reference.keys[skill][type] (1 damage percent, 2 cooldown seconds, 3 extra
    // targets), creating the entries from 0.
    static void Dictionarys(Reference& reference, const std::string& skill, int type, float value);
    // Applies one extra-attribute entry at the ring's strength; an entry that is not three whole
    // numbers of a known kind and index changes nothing.
    static void Count(Reference& reference, const std::string& split, int stableValue);
    // Rebuilds the soul-ring summary from the worn rings: one record per hero of SumSave::CrtAllHero
    // (SumSave::ZodiacMaxPlayer, in hero order), the soul-arrow damage SumSave::Reference->Damage and
    // the soul-arrow interval SumSave::arrowCd. The battle income the old record still holds stays.
    static void ZodiacReferences();

    // ---- battle record of the player's hero ---------------------------------------------------
    // The hero proxy's totals refresh calls AdditionText with a new record; every call rebuilds the
    // record from the game state in SumSave, nothing is kept between calls.

    // What the battle record asks of the title centre. The cloud side fills these when it makes
    // the title centre; while one is unset its part adds nothing: no server re-read of the feature
    // switches (the switches already in SumSave::OpenBoolData count), no title-name accuracy, no
    // coded-title bonuses.
    struct TitleCentreHooks {
        // Re-reads SumSave::OpenBoolData from the server; AdditionText skips it while the last read
        // is fresh (SumSave::OpenBoolFresh).
        std::function<void()> ReadOpenBool;
        std::function<int(const std::string&)> MzAdd3;  // accuracy bonus of a title name
        std::vector<int> titleShapeList;  // Shape codes of permanent titles with battle bonuses
    };
    static TitleCentreHooks& TitleCentre();

    // The record of Obtain_Hero plus the account-wide bonuses (double experience, the special
    // titles, the activity, the new-account bonus); also copies the drop rate into
    // SumSave::BattleState and the HP regeneration into SumSave::Reference.
    static std::shared_ptr<crtMaxHeroVO> AdditionText(std::shared_ptr<crtMaxHeroVO> record);
    // The record built for the last hero of SumSave::CrtAllHero (one fresh record per hero, in list
    // order); the given record itself when there is no hero.
    static std::shared_ptr<crtMaxHeroVO> Obtain_Hero(std::shared_ptr<crtMaxHeroVO> record);
    // The attack interval after `points` speed points, from the class's base interval; at least 20.
    static int Obtain_battle_AttackSpeed(int points, int interval);
    // The diminishing-return curve of resistances and critical chance; never above 64.
    static int Obtain_battle_Immune(int points);

    // The steps of one hero's pass, in the order Obtain_Hero runs them.
    // Zeroes the bonus fields (ZodiacCD, ZodiacDamage, ZodiacNumber) of every learned skill.
    static void ResetSkillBonuses();
    // Identity and class base values; returns the class's base attack interval.
    static int HeroBase(crtMaxHeroVO& record, const HeroVO& hero);
    // Every worn item (whoever wears it) and the suit scaling; returns the suit MP percent.
    static int WornEquipment(crtMaxHeroVO& record);
    // A worn item with the kind and name tests of WornEquipment already made: the pass of every
    // hero sums the same worn list, so Obtain_Hero makes the tests once and not once per hero.
    struct WornPiece {
        const Bag_Base_VO* item = nullptr;
        bool weapon = false;
        bool clothes = false;
        bool fashion = false;
        bool necklace = false;
        bool medal = false;
        bool dragonPearl = false;
        int named = 0;  // which of the named items with a rule of their own, 0 none
    };
    // The worn items of SumSave::CrtAllEquip, in list order, into `pieces` (emptied first).
    static void TakeWorn(std::vector<WornPiece>& pieces);
    static int WornEquipment(crtMaxHeroVO& record, const std::vector<WornPiece>& worn);
    // The fashion-collection rule of one worn fashion item: sets the learned skills' bonus fields.
    static void FashionCollection(const Bag_Base_VO& fashion);
    // The skill-damage bonus of skill number `number` from the skill catalogue; 0 when the
    // catalogue has no such skill.
    static int SkillBonus(int number);
    static void AchievementBonuses(crtMaxHeroVO& record);
    static void TitleBonuses(crtMaxHeroVO& record);
    static void PetPointBonuses(crtMaxHeroVO& record);
    static void BasicSwordsmanship(crtMaxHeroVO& record);
    // ---- end of the battle record --------------------------------------------------------------
};

} // namespace Common
