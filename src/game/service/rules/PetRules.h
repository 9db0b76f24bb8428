#pragma once

#include <optional>
#include <string>
#include <vector>

class Bag_Base_VO;
class user_pet_vo;

// The player's pet: its attribute points, its special effects and what devouring an item gives.
namespace service::rules {

// ---- attribute points ----------------------------------------------------------------------
inline constexpr int kPetPointExploits = 20;   // exploits one attribute point costs
inline constexpr int kPetPointRefund = 16;     // exploits per point a reset gives back
inline constexpr int kPetAttributeReset = 100; // silver of an attribute reset
inline constexpr int kPetRenameSilver = 100;
inline constexpr int kPetEffectReset = 500;    // exploits of an effect reset

// The bonus of attribute `index` (of SumSave::PetName) with `points` points; 0 out of range.
int PetAttributeBonus(int index, int points);
// The list holds at least one entry per attribute afterwards (zeros appended).
void PadAttributes(std::vector<int>& addlittles);
// One line per attribute: its name, a blank, its bonus. Pads the list first.
std::string PetAttributeText(user_pet_vo& pet);
// The text of an attribute button: the name, the points, the bonus and its step.
std::string PetAttributeButton(int index, int points);
// The unspent attribute points (entry 0 of the needs list; 0 without one).
int UnspentAttributePoints(const user_pet_vo& pet);

enum class PetPointRefusal { None, Exploits, NoPoint };
// Spends one point on attribute `index`: exploits lowered by 20, the point moved. Nothing changes
// on a refusal (exploits first, then the points).
PetPointRefusal AddAttributePoint(user_pet_vo& pet, int index, int& exploits);
// Every point back: 16 exploits per point are returned, the points granted for the levels above
// 1 become unspent again.
void ResetAttributePoints(user_pet_vo& pet, int& exploits);

// ---- special effects -----------------------------------------------------------------------
inline constexpr int kPetEffectCount = 7;

// The name of effect k (1 to 7); empty outside.
std::string PetEffectName(int k);
// Effect points in all at a pet level, and those not yet spent.
int PetEffectPoints(int petLv);
int UnspentEffectPoints(const user_pet_vo& pet);
// The chance text of effect k at a level ("15", "1.5").
std::string PetEffectChance(int k, int level);
// The effect text at a level and value: trigger, chance, middle, shown value, suffix; empty
// outside 1 to 7.
std::string PetEffectText(int k, int level, int value);
// The description of the effect page: name, level, whether it is active and the effect text.
std::string PetEffectDescription(const user_pet_vo& pet, int k);
// One more level on effect k when a point is left; false otherwise.
bool AddEffectPoint(user_pet_vo& pet, int k);

// ---- devouring -----------------------------------------------------------------------------
// Offered for devouring: not locked and of quality above 1.
bool Devourable(const Bag_Base_VO& item);
int DevourStrength(const Bag_Base_VO& item);
int DevourGain(int k, int strength);
// Exploits devouring the item costs: 5 per quality, free above quality 6 or strengthening 8.
int DevourCost(const Bag_Base_VO& item);
// Effect k grows by the item's gain (both lists lengthened to k, and to at least two, first); the
// result text of the
// dialog. k outside 1 to 7 changes nothing and gives an empty text.
std::string Devour(std::vector<int>& values, std::vector<int>& levels, const Bag_Base_VO& item, int k);

// ---- renaming ------------------------------------------------------------------------------
// Why a typed pet name is refused, or nothing. The names are stored joined by blanks, so a name
// holds no blank; it also passes the text checks of hero names (no "<" or ">", which open the
// text widgets' markup) and is not digits only. A name equal to `current` is refused too, so the
// rename costs nothing when it changes nothing.
std::optional<std::string> PetNameRefusal(const std::string& name, const std::string& current = {});

}  // namespace service::rules
