/*
 * Creates items, soul rings, wings and extracts for the current account, and prices items for
 * sale. Both CrateStditem overloads make a blank piece, copy its catalogue fields and then roll
 * attributes in Base_stditem, which depends on the Shape and StdMode just copied. The account id,
 * the catalogues and the ring age table are read from SumSave, so they must be loaded before
 * anything is created. New records are handed to the caller and not stored here.
 */
#include "game/heroes/rules/CrateStditems.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/heroes/rules/WingList.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserExtractVO.h"
#include "game/model/WingVO.h"

namespace Common {

namespace {

// A uniform draw from a to b, both ends included.
int Draw(int a, int b) { return engine::Random::Range(a, b + 1); }

// The name of a piece is part of its record text, and record texts sit in the bag's list texts
// between "," and ";": a name holding either would split the list row when it is read back.
std::string ListSafeName(const std::string& name) {
    std::string clean;
    clean.reserve(name.size());
    for (const char c : name) {
        if (c != ',' && c != ';') clean.push_back(c);
    }
    // Characters are only ever dropped, so a shorter result is proof that the name held a
    // separator.
    if (clean.size() != name.size()) {
        engine::Log::Warningf("item name '{}' holds a list separator; created without it", name);
    }
    return clean;
}

std::shared_ptr<Bag_Base_VO> NewPiece(const std::string& name) {
    auto bag = std::make_shared<Bag_Base_VO>();
    bag->HeroUid = SumSave::AccountUid();
    // The display name keeps the text as passed in; only Name, set by CopyCatalogue, goes through
    // ListSafeName.
    bag->show_name = name;
    bag->overLap = 0;
    return bag;
}

// Copies the catalogue fields of every matching entry; the last match wins.
template <class Match>
void CopyCatalogue(Bag_Base_VO& bag, Match match) {
    // Without a catalogue or a match the piece keeps its default Shape and StdMode, and creation
    // still goes on.
    if (!SumSave::AllDbStditems) return;
    for (const auto& item : *SumSave::AllDbStditems) {
        if (!item || !match(*item)) continue;
        bag.Name = ListSafeName(item->Name);
        bag.Shape = item->Shape;
        bag.reserved = item->Reserved;
        bag.StdMode = item->StdMode;
    }
}

// One attribute step of the budget loop: worth 1, 2, 3 or 4 steps in 50, 35, 12 and 3 of 100.
int StepValue(int step) {
    // Each test draws anew, so the chances multiply: 30 of 100 in the second test apply to the
    // half left by the first, which leaves 15 for the last line. With a step of 3 the results are
    // 3, 6, 9 or 12.
    if (Draw(0, 99) >= 50) return step;
    if (Draw(0, 99) >= 30) return 2 * step;
    return Draw(0, 99) >= 20 ? 3 * step : 4 * step;
}

void AddToAttribute(Bag_Base_VO& bag, int k, int value) {
    switch (k) {
        case 1: bag.ac += value; break;
        case 2: bag.ac2 += value; break;
        case 3: bag.mac += value; break;
        case 4: bag.mac2 += value; break;
        case 5: bag.dc += value; break;
        case 6: bag.dc2 += value; break;
        case 7: bag.sc += value; break;
        case 8: bag.sc2 += value; break;
        case 9: bag.mc += value; break;
        // The caller draws k from 1 to 10, so this branch stands for 10.
        default: bag.mc2 += value; break;
    }
}

// The level is not checked here; callers pass it through ZodiacLevelInTable first.
int ZodiacAge(int lv) { return SumSave::ZodiacMaxAge[static_cast<std::size_t>(lv)]; }

constexpr int kTopZodiacLevel = static_cast<int>(SumSave::ZodiacMaxAge.size()) - 1;

int ZodiacLevelInTable(int lv, int lowest) {
    // The lowest level is a parameter because a rolled ring also reads the age of the level below
    // its own and so needs at least 1.
    const int kept = std::clamp(lv, lowest, kTopZodiacLevel);
    if (kept != lv) engine::Log::Warningf("soul-ring level {} lies outside the age table; made at level {}", lv, kept);
    return kept;
}

// The level of a rolled ring: the middle levels may come out higher.
int SteppedZodiacLevel(int lv) {
    // Level 5 rises to 6 in 30 of 100 cases. Levels 6 and 7 always rise, to 7 or 8 and to 8 or 9.
    // The result is not clamped again, so the age table must reach level 9 for these.
    switch (lv) {
        case 5: return Draw(0, 99) <= 29 ? 6 : 5;
        case 6: return Draw(0, 99) <= 19 ? 8 : 7;
        case 7: return Draw(0, 99) <= 9 ? 9 : 8;
        default: return lv;
    }
}

} // namespace

// Counts the thresholds below a draw from 0 to 100000, which gives 1 to 7. For a boss, 80000 lies
// above the first five and gives 5, and 7 needs a draw above 99600.
int CrateStditems::Quality(bool boss) {
    const int r = Draw(0, 100000);
    std::array<int, 8> thresholds{0, 23000, 43000, 61000, 75000, 90000, 99600, 100001};
    int quality = 0;
    for (int& t : thresholds) {
        // Without a boss each threshold moves up by 390, so quality 7 needs a draw above 99990: 10
        // draws instead of 400.
        if (!boss) t += 390;
        if (t < r) ++quality;
    }
    quality = std::max(quality, 1);
    if (boss && quality < 4) quality = 4;
    return quality;
}

std::shared_ptr<Bag_Base_VO> CrateStditems::CrateStditem(const std::string& name, int quality, bool boss, int age,
                                                         bool isRed) {
    auto bag = NewPiece(name);
    // A boss lifts any lower quality to 4, including the -1 that Base_stditem treats specially.
    bag->quality = boss && quality < 4 ? 4 : quality;
    // This overload also accepts the catalogue's internal Name; the one that rolls its quality
    // matches show_name only.
    CopyCatalogue(*bag, [&](const StditemsVO& item) { return item.show_name == name || item.Name == name; });
    // Age 99 triples the attribute step. The budget stays the same, so the points arrive in fewer,
    // larger portions.
    Base_stditem(*bag, bag->quality, age == 99 ? 3 : 1, isRed);
    return bag;
}

std::shared_ptr<Bag_Base_VO> CrateStditems::CrateStditem(const std::string& name, bool boss, int age) {
    auto bag = NewPiece(name);
    bag->quality = Quality(boss);
    CopyCatalogue(*bag, [&](const StditemsVO& item) { return item.show_name == name; });
    Base_stditem(*bag, bag->quality, age == 99 ? 3 : 1, false);
    // Must follow Base_stditem, which resets overLap to 0.
    if (bag->StdMode == "Medal") bag->overLap = 1;
    return bag;
}

// Spends a budget of points on random attributes. Two qualities are in play: bag.quality may drop
// and sets the budget, while the parameter keeps the requested value for the -1 case at the end.
void CrateStditems::Base_stditem(Bag_Base_VO& bag, int quality, int base_value, bool isRed) {
    // A step of at least 1 makes every draw spend something, so the budget loop ends.
    const int step = std::max(base_value, 1);
    bag.overLap = 0;
    const bool weaponOrClothes = bag.StdMode == "Clothes" || bag.StdMode == "Weapon";
    // Top weapons and clothes of the higher grades mostly come out one quality lower.
    if (bag.Shape >= 5 && bag.quality >= 7 && weaponOrClothes && !isRed) {
        if (Draw(0, 99) <= 97) bag.quality -= 1;
    }
    // Read after the possible drop: a weapon lowered from 7 to 6 gets the smaller budget and is
    // not marked by overLap.
    const int q = bag.quality;
    if (q >= 2) {
        const std::int64_t points = static_cast<std::int64_t>(q + 1) * (bag.Shape + 1);
        // Quality 7 with Shape 5 gives 8 * 6 = 48 points; Shape 6 gives 3 * 56 + 6 + 40 = 214.
        // Weapons and clothes get double, 96 and 428.
        std::int64_t budget = bag.Shape < 6 ? points : 3 * points + bag.Shape + 40;
        if (weaponOrClothes) budget *= 2;
        std::int64_t spent = 0;
        while (spent < budget) {
            const int k = Draw(1, 10);
            const int value = StepValue(step);
            AddToAttribute(bag, k, value);
            // The last draw is added in full, so the total can pass the budget, by up to 3 points
            // with a step of 1.
            spent += value;
        }
        if (q >= 7) bag.overLap = 1;
    }
    if (bag.StdMode == "Necklace" && q >= 7) {
        bag.Anicount = 1;
        if (bag.Shape <= 4) {
            bag.Anicount = 2;
        } else if (Draw(0, 89) == 0 && Draw(0, 999) == 0) {
            bag.Anicount = 2;
        }
    }
    // A requested quality of -1 skips the attribute roll, since q is below 2, and ends as quality
    // 1 with Anicount 2.
    if (quality == -1) {
        bag.quality = 1;
        bag.Anicount = 2;
    }
}

int CrateStditems::GetMoeny(const Bag_Base_VO& Data) {
    const std::int64_t s = Data.strengthenLv;
    // Unstrengthened pieces are priced by quality alone, 700 for quality 7, whatever their
    // attributes.
    if (s == 0) return 100 * Data.quality;
    if (s < 0) return 0;
    // The first cast makes the whole sum 64 bits wide.
    const std::int64_t sum = static_cast<std::int64_t>(Data.baseDc) + Data.baseDc2 + Data.baseMc + Data.baseMc2 +
                             Data.baseSc + Data.baseSc2 + Data.ac + Data.ac2 + Data.mac + Data.mac2 + Data.dc +
                             Data.dc2 + Data.mc + Data.mc2 + Data.sc + Data.sc2;
    // Far-strengthened pieces would pass the range of the gold counter; they pay its largest value.
    const std::int64_t money = sum * 250 * s * (s + 1);
    return static_cast<int>(std::clamp<std::int64_t>(money, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// With appoint 2 the ring keeps its level and gets the upper end of each range used in the rolled
// branch. Otherwise the level may step up and the values are drawn; appoint 3 then still fixes the
// age at the maximum. Types outside 1 to 12 get no OneValue or TwoValue.
std::shared_ptr<Animal_Ring_VO> CrateStditems::CrateZodiac(int type, int lv, int appoint) {
    auto ring = std::make_shared<Animal_Ring_VO>();
    ring->HeroID = SumSave::AccountUid();
    ring->type = type;
    if (appoint == 2) {
        lv = ZodiacLevelInTable(lv, 0);
        ring->lv = lv;
        ring->InitialGrow = ZodiacAge(lv);
        ring->Damage = 5 * lv + 5;
        switch (type) {
            case 1: ring->OneValue = ring->TwoValue = 5 * lv + 5; break;
            case 2:
            case 11: ring->OneValue = 100; ring->TwoValue = 20; break;
            case 5: ring->OneValue = 10; ring->TwoValue = 10; break;
            case 8:
            case 12: ring->OneValue = 20; ring->TwoValue = 20; break;
            case 3: case 4: case 6: case 7: case 9: case 10: ring->OneValue = 15; ring->TwoValue = 10; break;
            default: break;
        }
    } else {
        // The level is clamped before it is stepped, and the ages and values below use the stepped
        // level.
        lv = SteppedZodiacLevel(ZodiacLevelInTable(lv, 1));
        ring->lv = lv;
        // A drawn age lies between the maximum of the level below and that of its own, both
        // included.
        ring->InitialGrow = appoint == 3 ? ZodiacAge(lv) : Draw(ZodiacAge(lv - 1), ZodiacAge(lv));
        ring->Damage = Draw(5 * lv, 5 * lv + 5);
        switch (type) {
            case 1:
                ring->OneValue = Draw(5 * lv, 5 * lv + 5);
                ring->TwoValue = Draw(5 * lv, 5 * lv + 5);
                break;
            case 2:
            case 11:
                ring->OneValue = Draw(50, 100);
                ring->TwoValue = Draw(10, 20);
                break;
            case 5:
                ring->OneValue = Draw(5, 10);
                ring->TwoValue = Draw(5, 10);
                break;
            case 8:
            case 12:
                ring->OneValue = Draw(10, 20);
                ring->TwoValue = Draw(10, 20);
                break;
            case 3: case 4: case 6: case 7: case 9: case 10:
                ring->OneValue = Draw(1, 15);
                ring->TwoValue = Draw(5, 10);
                break;
            default: break;
        }
    }
    ring->Attribute = "";
    return ring;
}

std::shared_ptr<WingVO> CrateStditems::CrateWing(int lv) {
    auto wing = std::make_shared<WingVO>();
    wing->uid = SumSave::AccountUid();
    wing->heroid = wing->uid;
    wing->name = std::string(EnumName(lv == 3 ? WingList::月神羽翼 : WingList::初级翅膀));
    const int q = Quality(false);
    // The lower qualities 1 and 2 can draw up to 49, the higher ones only up to 4.
    const int v = q < 3 ? Draw(1, 49) : Draw(1, 4);
    std::array<int, 12> slots{};
    // The quality picks the slot, so exactly one of the twelve is filled, and never slot 0.
    // Quality 3 with value 2 gives " 0 0 0 2" followed by eight more zeros.
    slots[static_cast<std::size_t>(q)] = v;
    // The wing screens split at blanks and read from the second field on: the leading blank
    // belongs to the text.
    std::string text;
    for (const int slot : slots) {
        text += ' ';
        text += std::to_string(slot);
    }
    wing->attributevalue = std::move(text);
    return wing;
}

std::shared_ptr<UserExtractVO> CrateStditems::CrateExtract(const std::string& name) {
    auto item = std::make_shared<UserExtractVO>();
    item->useuid = SumSave::AccountUid();
    item->herouid = item->useuid;
    item->name = name;
    item->lv = 1;
    item->exp = 0;
    // Needs the name set above, which is the key for the catalogue lookup.
    Machining(*item);
    return item;
}

// Fills type, needLv and dec from the first entry of the same name and returns the same object.
// The level and experience stay as they are, and an unknown name leaves the item unchanged.
UserExtractVO& CrateStditems::Machining(UserExtractVO& item) {
    if (!SumSave::CrtDbExtracts) return item;
    for (const auto& entry : *SumSave::CrtDbExtracts) {
        if (!entry || entry->name != item.name) continue;
        item.type = entry->type;
        item.needLv = entry->needLv;
        item.dec = entry->dec;
        break;
    }
    return item;
}

} // namespace Common
