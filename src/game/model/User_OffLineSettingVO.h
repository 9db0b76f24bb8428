#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// Offline and refresh settings, table `User_OffLineSetting` keyed by `uid`.
class User_OffLineSettingVO : public BaseVO {
public:
    std::string uid;
    int RefreshNumber = 2;
    int QualityLv = 0;
    int QualityGrade = 0;
    int RefreshTime = 0;  // wave interval less one second
    int OpenShow = 0;  // 0 all battle lines, above 0 no loot lines, 2 no damage lines either
    int Pos = 0;  // idle marker
    int OpenAudio = 0;  // not stored

    // Takes the account uid of SumSave::UserBase; throws std::logic_error when no account is loaded.
    User_OffLineSettingVO();

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
};
