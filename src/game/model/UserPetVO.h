#pragma once

#include <string>
#include <vector>

#include "engine/Guid.h"
#include "game/model/BaseVO.h"

// The older pet row of `UserPet`, loaded only by the cloud-archive download.
class UserPetVO : public BaseVO {
public:
    std::string uid = engine::Guid::NewText();
    int IsSelect = 0;  // 1 for the one pet sent to battle
    int Lv = 1;
    int type = 0;
    std::string Name;
    int Exp = 0;
    int SkillLv = 0;
    std::string Advanced;

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;
};
