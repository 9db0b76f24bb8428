#pragma once

#include <string>
#include <vector>

#include "engine/Guid.h"
#include "game/model/BaseVO.h"

// A treasure: a catalogue entry of `DB_Collection`, or one the player owns (`user_extract`).
class UserExtractVO : public BaseVO {
public:
    std::string useuid;
    std::string herouid;  // holder, the owner's uid when created
    std::string uid = engine::Guid::NewText();
    int type = 0;
    int needLv = 0;  // grade
    std::string dec;
    std::string name;  // column `extractname`
    int lv = 0;  // column `extractlv`
    int exp = 0;  // column `extractExp`

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;
};
