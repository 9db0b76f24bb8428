#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class Animal_Ring_VO;

namespace heroes::rules {

// The soul-ring screen and its slot chooser apart from their widgets: the ring's strength, age tier
// and description, the opening rule of the nine slots, and what recycling gives. The refining panel
// shows the same ring texts.
class Animal_RingPanelsRules {
public:
    using Rings = std::vector<std::shared_ptr<Animal_Ring_VO>>;
    static constexpr int kSlots = 9;

    // The ring's strength in percent (属性发挥度), Addition::StableValue of its age and level.
    static int Strength(const Animal_Ring_VO& ring);
    // The age tier 1 (up to 100, 十年魂环) to 6 (above 1000000, 神级魂环) and its name.
    static int AgeTier(int age);
    static std::string AgeTierName(int age);
    // The soul material a recycled ring of that age gives ("魂灵" for tier 1 ... "万年魂灵" for 5).
    static std::string RecycleMaterial(int age);
    static const std::array<const char*, 5>& Materials();

    // The description of the detail popup, and its parts at the ring's strength.
    static std::string ItemInfo(const Animal_Ring_VO& ring);
    static std::string OneValueText(const Animal_Ring_VO& ring);
    static std::string TwoValueText(const Animal_Ring_VO& ring);
    // The extra attributes, one line each, in orange; empty for an empty list.
    static std::string AttributesText(const std::string& attribute, int strength);

    // The soul age the next slot asks for, with `worn` rings already worn: 95 % of the sum of the
    // first `worn` maximum ages, truncated.
    static int NeedAge(int worn);
    // The hero's soul age from the soul-ring summary (SumSave::ZodiacMaxPlayer, which
    // Addition::ZodiacReferences builds from the worn rings); 0 for a hero without a record.
    static int SoulAge(const std::string& heroId);

    // The nine slots of a hero (the soul age is SoulAge's). A slot holds the rings worn there; the first empty slot whose
    // requirement (level >= 10 x rings worn before it, soul age >= NeedAge of them) is met opens
    // and closes every later slot; an empty slot that does not open is closed and later slots
    // still show their rings.
    struct Slot {
        enum class State { Worn, Open, Closed } state = State::Closed;
        Rings rings;  // the rings worn there, in list order
    };
    struct SlotRow {
        std::array<Slot, kSlots> slots;
        int worn = 0;  // rings counted before the row ended
    };
    static SlotRow Slots(const std::string& heroId, int heroLv, const Rings* worn);
    // "开启神环:Lv >= 20 魂龄 >= 401".
    static std::string NeedText(int worn);

    // Whether a ring of that level may go into the slot (slot 1..9, levels 1..9 fit from their own
    // slot up).
    static bool FitsSlot(int slot, int ringLv);

    // Recycling every unlocked bag ring: the rings, in bag order, and the count per material.
    struct Recycle {
        Rings rings;
        std::array<int, 5> counts{};
    };
    static Recycle RecycleAll(const Rings* bag);
    // The result dialog: one line "收获 <material> * <count>" per material, also for 0.
    static std::string RecycleText(const Recycle& recycle);
};

}  // namespace heroes::rules
