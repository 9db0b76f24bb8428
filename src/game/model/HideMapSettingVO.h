#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// Hidden-realm settings and state, table `HideMapSetting` keyed by `useuid`.
class HideMapSettingVO : public BaseVO {
public:
    int ID = 1;  // not stored
    std::string time;  // date of the last daily reset, "yyyy-MM-dd"
    int pos = 1;  // hidden-realm level
    int number = 0;
    int type = 1;  // soul-ring type of the current realm fight
    int moenyOpen = 0;  // entries today

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
};
