#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Bag_Consumables_VO;

// The synthesis workshop's decisions: its tabs and entry codes, the pages an entry opens, the
// currency exchanges, the beast pets' activation and special-skill levels, the special rings,
// and the all-or-nothing check of several materials.
namespace crafting::rules {

// ---- the workshop's tabs and entries ----
inline constexpr int kWorkshopTabs = 4;
inline constexpr int kGemTab = 4;
// The tab names, in tab order ("货币", "宠物", "特戒", "宝石").
const std::vector<std::string>& WorkshopTabNames();
// The entry codes of a tab, ascending; none for the gem tab or a tab outside 1 to 4.
std::vector<int> EntryCodes(int tab);
// The text of an entry code; "" for a code that names no entry.
std::string EntryText(int code);
enum class WorkshopPage { None, Pet, Special, Exchange, Gem };
// The page an entry code opens.
WorkshopPage PageOf(int code);

// A requirement row: the materials in order at the even places, an empty separator between two.
struct NeedCell {
    std::string name;  // "" for a separator
    int number = 0;
};
struct Requirement {
    std::string name;
    int number = 0;
};
std::vector<NeedCell> NeedRow(const std::vector<Requirement>& needs);

// ---- all-or-nothing material payment ----
struct MaterialCheck {
    bool met = false;
    // The first stack (in the player's list order) holding less than its requirement; "" when none.
    std::string shortName;
};
// Whether the stacks meet every requirement. A requirement without a stack is unmet.
MaterialCheck CheckMaterials(const std::vector<std::shared_ptr<Bag_Consumables_VO>>& stacks,
                             const std::vector<Requirement>& needs);

// ---- currency exchange (codes 21 to 24) ----
inline constexpr int kBarsToGold = 21;
inline constexpr int kGoldToBars = 22;
inline constexpr int kMakeSuperBalls = 23;
inline constexpr int kUseSuperBalls = 24;
inline constexpr std::int64_t kGoldPerBar = 1'000'000;
inline constexpr std::int64_t kGoldForBar = 1'200'000;
inline constexpr std::int64_t kGoldPerSuperBall = 10'000;
inline constexpr int kBallsPerSuperBall = 3;
inline constexpr std::int64_t kGoldCap = 1'200'000'000;
inline constexpr const char* kGoldBar = "金条";
inline constexpr const char* kExpBall = "经验球";
inline constexpr const char* kSuperExpBall = "超级经验球";

struct ExchangeTexts {
    std::string dec;
    std::string info;
};
// The title and rate texts of an exchange code; both empty for another code.
ExchangeTexts ExchangeTextsOf(int code);
// Super experience balls a player of this VIP level may use a day.
int DailySuperBallCap(int vipLevel);
// Experience one super experience ball gives at this VIP level.
std::int64_t ExpPerSuperBall(int vipLevel);
// The typed count: a whole number above 0 that fits 32 bits; 0 for anything else.
int ExchangeCount(std::string_view text);

// What the player holds for an exchange.
struct ExchangeHolding {
    std::int64_t gold = 0;
    int goldBars = -1;     // -1: no stack
    int expBalls = -1;
    int superBalls = -1;
    int vipLevel = 0;
    int usedToday = 0;
};
// The outcome of one exchange press: a refusal toast, or the changes and the success toast.
struct ExchangeOutcome {
    bool done = false;
    std::string toast;
    std::int64_t gold = 0;   // signed change of gold
    int goldBars = 0;        // signed changes of the stacks
    int expBalls = 0;
    int superBalls = 0;
    int used = 0;            // super balls added to today's count
    std::int64_t exp = 0;    // experience granted
};
ExchangeOutcome Exchange(int code, std::string_view typed, const ExchangeHolding& holding);

// ---- beast pets and special rings ----
inline constexpr int kPetTopSkill = 9;
inline constexpr int kActivationFragments = 50;
inline constexpr int kActivationBars = 20;
inline constexpr const char* kBookPage = "书页";
// The pet name of a code 1 to 4; "" otherwise.
std::string PetName(int code);
// The fragment of a pet code 1 to 4 or a ring code 11 to 13; "" otherwise.
std::string FragmentOf(int code);
// The ring name of a code 11 to 13; "" otherwise.
std::string RingName(int code);
// The special skill's text of a pet code at a level; "" for another code.
std::string PetSkillText(int code, int level);
// Fragments one special-skill step from `level` needs (0 outside the table).
int SkillStepNeed(int level);
// What activating a pet or making a ring costs.
std::vector<Requirement> ActivationCost(int code);
// What raising a pet's special skill from `level` costs: fragments, gold bars, book pages.
std::vector<Requirement> SkillStepCost(int code, int level);
// The requirement row shown on the pet page: activation, or the next skill step, book pages before bars.
std::vector<Requirement> SkillStepRow(int code, int level);

}  // namespace crafting::rules
