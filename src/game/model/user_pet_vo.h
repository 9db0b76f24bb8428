#pragma once

#include <string>
#include <vector>

#include "engine/Guid.h"
#include "game/model/BaseVO.h"

// One pet of the player, a row of `user_pets` (found by `user_uid`, updated by `pet_uid`). The
// list columns hold decimal values separated by single blanks.
class user_pet_vo : public BaseVO {
public:
    std::string pet_uid = engine::Guid::NewText();
    std::string pet_base_name;  // the names joined by blanks (column `pet_names`)
    std::vector<std::string> pet_names;
    int pet_exp = 0;
    int pet_lv = 0;
    std::string pet_skills;
    std::vector<int> pet_skill_state;
    std::string pet_reserve;
    std::vector<int> pet_reserve_state;  // a slot of level 0 is not active
    int pet_pos = 0;
    std::string pet_needs;
    std::vector<int> pet_needs_state;  // entry 0: unspent attribute points
    std::string pet_addlittle;
    std::vector<int> addlittles;  // points per attribute kind, in the order of SumSave::PetName

    // Fills the lists from the column texts (after a read). The skill, reserve and attribute texts
    // count only with two or more values. A text with a part that is no decimal integer (an empty
    // needs text is one) reads as an empty list with a log line and is written back as stored.
    void Init();
    // Writes the lists back into the column texts (before an update).
    void SetInit();

    std::vector<std::string> SetMySqlInstaceString() const override;
private:
    struct {
        bool addlittle = false, reserve = false, skills = false;
    } unreadable_;

public:
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
};
