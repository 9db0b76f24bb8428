#pragma once

#include <string>
#include <vector>

// The floor names of each battle mode, floor 1 first; a name also names the floor's background
// "Show_Icon/Show_Map/maplist_" + name.
class BattleMapList {
public:
    // The current mode's floors; refilled in place by Map(), never replaced.
    static std::vector<std::string> List;
    // Empties List, then fills it with the floors of SumSave::LoadScene (empty for a mode
    // without floors: 0, 177..179, any other code).
    static void Map();
};

namespace battle::rules {

// The floors of one mode, empty when it has none.
const std::vector<std::string>& FloorNames(int mode);
// The name shown for floor `index` (0-based) of `mode` from `list`. A floor the list does not
// hold gets a fallback, so no index reads past the table: demon-tower floors past the seventh
// are named like the others ("困魔塔八层"), every other mode shows its first floor or, with no
// floors at all (0, 177..179), region 1 ("新手村"), whose monsters such a mode fights.
std::string FloorName(const std::vector<std::string>& list, int index, int mode);
// The floor count the floor line shows: the list's length, at least 1.
int FloorCount(const std::vector<std::string>& list);
// The floor background sprite of a floor name.
std::string FloorBackground(const std::string& name);

}  // namespace battle::rules
