#pragma once

#include <string>
#include <vector>
#include <memory>

class UserExtractVO;

// The treasures worn by heroes: slots, the texts of cells, rows and the detail popup, and what a
// level-up click does (raise a level, or feed fragments as experience).
namespace shops::rules {

// The bag stack fed into treasures as experience.
inline constexpr const char* kTreasureFragments = "秘宝碎片";

// A hero's treasure slots: 6 at VIP level 7 exactly; otherwise (3 from VIP level 3, else 2) plus
// one per five military ranks, at most 6.
int TreasureSlots(int vipLevel, int rank);

// The class sign of a hero row: 1 "战", 2 "法", 3 "道", else empty.
std::string ProfessionSign(int heroType);
// "name(worn/slots)".
std::string HeroRowText(const std::string& heroName, int worn, int slots);

// "nameLv.lv".
std::string CellText(const UserExtractVO& treasure);
// The cell's frame picture: "Show_Icon/frame/frame_" + (grade + 2).
std::string CellFrame(const UserExtractVO& treasure);
// Whether the cell shows the level-up mark: below level 5 with the experience of the next level.
bool ShowsUpLv(const UserExtractVO& treasure);

// The experience leaving level `lv` costs (5, 30, 100, 500 for levels 1 to 4); 0 outside.
int LevelCost(int lv);
// Fragments per experience point by grade (1 to 4: 10, 20, 50, 100); 0 for other grades.
int FragmentsPerExp(int grade);

// The popup's text: name, grade, level and experience, then the bonus lines of the grade and
// level, the extra of a level above 1 in yellow.
std::string InfoText(const UserExtractVO& treasure);

// What a level-up click does.
struct UpLvPlan {
    enum class Outcome { Max, LevelUp, Feed, NoFragments } outcome = Outcome::Max;
    int lv = 0, exp = 0;  // the treasure after the click
    int spent = 0;        // fragments fed
};
// At level 5 "已满级"; with the next level's experience one level up; else every whole portion of
// the fragments held is fed as experience (none: "秘宝碎片不足").
UpLvPlan PlanUpLv(const UserExtractVO& treasure, int fragmentsHeld);
// The toast of a plan.
std::string UpLvText(const UpLvPlan& plan);

// How many treasures of `treasures` the holder `holder` wears.
int WornBy(const std::vector<std::shared_ptr<UserExtractVO>>& treasures, const std::string& holder);

}  // namespace shops::rules
