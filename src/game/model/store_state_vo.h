#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"
#include "game/model/vip_store_vo.h"

// The player's VIP store, table `user_store_state`.
class store_state_vo : public BaseVO {
public:
    std::string store_value;  // each offer's record text followed by ";"
    std::vector<std::shared_ptr<vip_store_vo>> values;
    std::string store_crt_state;  // purchase counts joined by blanks
    std::vector<int> crt_states;

    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
};
