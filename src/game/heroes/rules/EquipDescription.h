#pragma once

#include <string>

class Bag_Base_VO;

namespace Common {

// The rich text that the equipment popup shows for one piece: base attributes with their rolled
// parts and the strengthening bonus, the suit-trigger values, the element values (for fashion the
// skill effects), and the lines of the four named top items. Reads the piece and the skill
// catalogue SumSave::AllDbSkills; changes nothing.
class EquipDescription {
public:
    // The whole description of `item`.
    static std::string EquipBase(const Bag_Base_VO& item);
    // The suit-trigger lines of `item` (shown under the "[单件触发]" header), with the lines of the
    // dragon pearls, the waist tags and top medals.
    static std::string GettzStr(const Bag_Base_VO& item);
    // The strengthening bonus shown beside the attribute lines.
    static int StrengthenBonus(const Bag_Base_VO& item);
    // "\n" and the red line of a fashion skill-bonus code; empty for 0.
    static std::string FashionSkillLine(int value);
};

} // namespace Common
