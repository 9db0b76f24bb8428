/*
 * Completes handbook items, converts their level texts, sums their bonuses and applies feeding.
 * MachiningBook fills an item's base values, which AddBonus combines with the rolled values and
 * the level that Info_Lv derives from the fed count. Counts sit in keyValuePairs and copies in
 * list_bags, joined by name. FeedCandidates picks the pieces and Feed then changes counts and
 * copies, so sums taken before it are out of date.
 */
#include "game/heroes/rules/HandbookRules.h"

#include <algorithm>
#include <cstdint>

#include "game/model/BagSuitVO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/FormatError.h"
#include "game/model/StditemsVO.h"
#include "game/model/ValueText.h"

namespace heroes::rules {

namespace {

// 5 and the numbers 5 .. 4 + n.
int RingSum(int n) { return 5 + 5 * n + n * (n - 1) / 2; }

}  // namespace

void TakeCatalogueValues(Bag_Base_VO& item, const StditemsVO& entry) {
    item.Shape = entry.Shape;
    item.StdMode = entry.StdMode;
    item.Price = entry.Price;
    item.Looks = entry.Looks;
    item.reserved = entry.Reserved;
    // Integer division drops the fraction: 5 becomes 7 and 1 stays 1. The values are assigned, not
    // added, so a second call gives the same result.
    item.baseAc = entry.Ac * 150 / 100;
    item.baseAc2 = entry.Ac2 * 150 / 100;
    item.baseMac = entry.Mac * 150 / 100;
    item.baseMac2 = entry.Mac2 * 150 / 100;
    item.baseDc = entry.Dc * 150 / 100;
    item.baseDc2 = entry.Dc2 * 150 / 100;
    item.baseMc = entry.Mc * 150 / 100;
    item.baseMc2 = entry.Mc2 * 150 / 100;
    item.baseSc = entry.Sc * 150 / 100;
    item.baseSc2 = entry.Sc2 * 150 / 100;
}

Bag_Base_VO& MachiningBook(Bag_Base_VO& item, const std::vector<std::shared_ptr<StditemsVO>>& catalogue,
                           const std::vector<std::shared_ptr<BagSuitVO>>& suits) {
    // The last matching entry wins.
    const StditemsVO* last = nullptr;
    for (const auto& entry : catalogue) {
        if (entry && entry->Name == item.Name) last = entry.get();
    }
    return MachiningBook(item, last, suits);
}

Bag_Base_VO& MachiningBook(Bag_Base_VO& item, const StditemsVO* entry,
                           const std::vector<std::shared_ptr<BagSuitVO>>& suits) {
    // Has to come first: the steps below test the Looks and StdMode set here and scale the base
    // values. Without an entry the item keeps its own, and completing it again would scale them
    // again.
    if (entry != nullptr) TakeCatalogueValues(item, *entry);
    const int n = item.strengthenLv;
    const bool rising = n <= 9;
    // Up to strengthening 9 the ring values grow, at 3 to 5 + 5 + 6 + 7 = 23; above 9 they stay at
    // 5. paralysis and ProtectionLv are added to, so completing one item twice counts them twice,
    // while ReferenceNumber is set.
    if (item.Looks == "麻痹戒指") {
        item.sc2 = item.dc2 = item.mc2 = 5;
        if (rising) {
            item.paralysis += 2 * n + 5;
            if (n >= 1) item.sc2 = item.dc2 = item.mc2 = RingSum(n);
        }
    } else if (item.Looks == "护身戒指") {
        item.ac2 = item.mac2 = 5;
        if (rising) {
            item.ProtectionLv += n + 1;
            if (n >= 1) item.ac2 = item.mac2 = RingSum(n);
        }
    } else if (item.Looks == "传送戒指") {
        item.ac2 = item.mac2 = 5;
        if (rising) {
            item.ReferenceNumber = 2 * n + 10;
            if (n >= 1) item.ac2 = item.mac2 = RingSum(n);
        }
    }
    if (item.quality >= 2) {
        // Quality 6 gives 220 % for a weapon and 160 % for other pieces. A small value gains at
        // least the quality: a non-weapon's 1 gives 160 / 100 = 1, below 6, and so becomes 1 + 6 =
        // 7, while 10 becomes 16. Zeros stay zero, so quality adds no new attribute.
        const int f = item.quality * (item.StdMode == "Weapon" ? 20 : 10) + 100;
        for (int* v : {&item.baseAc, &item.baseAc2, &item.baseMac, &item.baseMac2, &item.baseDc, &item.baseDc2,
                       &item.baseMc, &item.baseMc2, &item.baseSc, &item.baseSc2}) {
            if (*v == 0) continue;
            const int raised = *v * f / 100;
            *v = raised < item.quality ? *v + item.quality : raised;
        }
    }
    if (item.StdMode != "Special") {
        // There is no break: with several records for the holder, the last in the list sets the
        // suit.
        for (const auto& suit : suits) {
            if (!suit || suit->heroid != item.uid) continue;
            item.suitType = suit->type;
            item.suitValue = suit->value;
            item.suitequiptype = suit->equiptype;
        }
    }
    return item;
}

void ReadBookLevels(const std::string& text, model::OrderedMap<std::string, int>& levels) {
    if (text.empty()) return;
    levels.reserve(levels.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1);
    model::ForEachPart(text, ';', [&levels](const std::string_view part) {
        // The name ends at the first blank, and everything after it must be the number. Entries
        // inserted before a bad part stay in `levels` when this throws.
        const std::size_t blank = part.find(' ');
        if (blank == std::string_view::npos) {
            throw model::FormatError("handbook level \"" + std::string(part) + "\" has no blank");
        }
        const int level = model::ParseInt32(part.substr(blank + 1), "handbook level");
        levels.insert(std::string(part.substr(0, blank)), level);
    });
}

std::string BookLevelsText(const model::OrderedMap<std::string, int>& levels) {
    std::string text;
    for (const auto& [name, level] : levels) {
        // ReadBookLevels can take this form back as long as no name holds a blank or ";".
        if (!text.empty()) text += ';';
        text += name + " " + std::to_string(level);
    }
    return text;
}

std::string NewBookLevels(const std::vector<std::vector<std::string>>& pages) {
    std::string text;
    for (const auto& page : pages) {
        for (const std::string& name : page) {
            if (!text.empty()) text += ';';
            text += name + " 0";
        }
    }
    return text;
}

}  // namespace heroes::rules

#include "game/model/crtMaxHeroVO.h"
#include "game/model/data_books_vo.h"

namespace heroes::rules {

int Info_Lv(int count) {
    if (count < 2) return 0;
    // Counts 3 and 4 give 2, and 5 gives 3. The shift is 64 bits wide because a count above 2^30
    // takes n to 31, too far for a 32-bit int.
    int n = 1;
    while ((std::int64_t{1} << n) < count) ++n;
    return n;
}

// The level isn't capped here as it is in AddBonus. A count of 5 reads "Lv.3(5/8)", and 0 reads
// "Lv.0(0/1)".
std::string BookLevelText(int count) {
    const int level = Info_Lv(count);
    return "Lv." + std::to_string(level) + "(" + std::to_string(count) + "/" +
           std::to_string(std::int64_t{1} << level) + ")";
}

namespace {

void AddBonus(crtMaxHeroVO& sum, const Bag_Base_VO& copy, int count) {
    // The bonus stops growing at level 9, which a count of 257 reaches.
    const int level = std::min(9, Info_Lv(count));
    if (level == 0) return;
    // A percentage from 20 at level 1 to 60 at level 9. At level 3, rolled 10 and base 25 give 10
    // / 3 = 3 plus 12 * 30 / 100 = 3, so 6. Each division truncates on its own, so reordering them
    // changes results.
    const int s = 5 * level + 15;
    const auto part = [s](int rolled, int base) { return rolled / 3 + (base / 2 * s) / 100; };
    sum.DefMin += part(copy.ac, copy.baseAc);
    sum.Def += part(copy.ac2, copy.baseAc2);
    sum.MagicDefMin += part(copy.mac, copy.baseMac);
    sum.MagicDef += part(copy.mac2, copy.baseMac2);
    sum.DamageMin += part(copy.dc, copy.baseDc);
    sum.Damage += part(copy.dc2, copy.baseDc2);
    sum.MagicAttackMin += part(copy.mc, copy.baseMc);
    sum.MagicAttack += part(copy.mc2, copy.baseMc2);
    sum.TaoismMin += part(copy.sc, copy.baseSc);
    sum.Taoism += part(copy.sc2, copy.baseSc2);
}

int CountOf(const data_books_vo& books, const std::string& name) {
    const auto it = books.keyValuePairs.find(name);
    return it == books.keyValuePairs.end() ? 0 : it->second;
}

}  // namespace

std::shared_ptr<crtMaxHeroVO> AncnSumBooks(const data_books_vo& books) {
    auto sum = std::make_shared<crtMaxHeroVO>();
    // Two copies of one name both add their bonus, each at the level of the shared count; a name
    // without a count adds nothing.
    for (const auto& copy : books.list_bags) {
        if (copy) AddBonus(*sum, *copy, CountOf(books, copy->Name));
    }
    return sum;
}

std::shared_ptr<crtMaxHeroVO> AncnBooks(const data_books_vo& books, const std::vector<std::string>& names) {
    auto sum = std::make_shared<crtMaxHeroVO>();
    for (const std::string& name : names) {
        for (const auto& copy : books.list_bags) {
            if (copy && copy->Name == name) AddBonus(*sum, *copy, CountOf(books, name));
        }
    }
    return sum;
}

std::vector<std::shared_ptr<Bag_Base_VO>> FeedCandidates(const std::vector<std::shared_ptr<Bag_Base_VO>>& bag,
                                                         const std::vector<std::string>& names) {
    // The result shares its pieces with the bag, which is left as it is.
    std::vector<std::shared_ptr<Bag_Base_VO>> candidates;
    for (const auto& piece : bag) {
        if (!piece || piece->overLap == 1 || piece->quality < 6) continue;
        // Once, even when the set names it twice: a piece is paid for and given up once.
        if (std::find(names.begin(), names.end(), piece->Name) != names.end()) candidates.push_back(piece);
    }
    return candidates;
}

void Feed(data_books_vo& books, const std::vector<std::shared_ptr<Bag_Base_VO>>& candidates) {
    for (const auto& piece : candidates) {
        auto it = books.keyValuePairs.find(piece->Name);
        if (it != books.keyValuePairs.end()) it->second += 1;
        // Each of the ten rolled values takes the larger of the two, so a weaker piece still
        // raises the count but lowers nothing: ac 4 and ac2 9 fed with 6 and 7 become 6 and 9.
        // Removing the piece and charging kFeedGold are not done here.
        for (const auto& copy : books.list_bags) {
            if (!copy || copy->Name != piece->Name) continue;
            for (int Bag_Base_VO::*field : {&Bag_Base_VO::ac, &Bag_Base_VO::ac2, &Bag_Base_VO::mac, &Bag_Base_VO::mac2,
                                            &Bag_Base_VO::dc, &Bag_Base_VO::dc2, &Bag_Base_VO::mc, &Bag_Base_VO::mc2,
                                            &Bag_Base_VO::sc, &Bag_Base_VO::sc2}) {
                (*copy).*field = std::max((*copy).*field, (*piece).*field);
            }
        }
    }
}

}  // namespace heroes::rules
