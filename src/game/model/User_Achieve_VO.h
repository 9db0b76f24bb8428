#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/model/BaseVO.h"
#include "game/model/OrderedMap.h"

// The player's achievements, table `user_achieve`: counts and levels by achievement name, stored
// as entries "name count" joined by "|".
class User_Achieve_VO : public BaseVO {
public:
    std::string uid;
    int par = 0;
    std::string achieve_exp;
    std::string achieve_lvs;

    // Fills both maps from the two texts; the first entry of a name wins. An entry without a
    // number or with one that does not parse, or a count without its level, reads as 0 with a log
    // line; an entry without a name is left out. A stored text never stops the sign-in.
    void Init();
    // Rebuilds both texts from the maps, in map order.
    void Refresh();
    // Both maps again from the record's texts (as last read or written): counts a write did not
    // store are dropped.
    void Reread();
    // The two texts the maps make now (points, levels), leaving the record's texts as they are.
    std::pair<std::string, std::string> Texts() const;
    // Whether the record's texts (as last read or written) hold what the maps hold: after a write,
    // whether it landed.
    bool Stored() const { return Texts() == std::pair{achieve_exp, achieve_lvs}; }
    // The maps themselves, changed in place by the achievement counting.
    model::OrderedMap<std::string, int>& Set_Exp() { return user_achieves; }
    model::OrderedMap<std::string, int>& Set_Lv() { return user_achieves_lv; }

    std::vector<std::string> SetInstaceString() const override;

private:
    model::OrderedMap<std::string, int> user_achieves;
    model::OrderedMap<std::string, int> user_achieves_lv;
    std::vector<int> user_lvs;
};
