#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One leaderboard entry; its record text is uid, class, name, level and power.
class base_rank_vo : public BaseVO {
public:
    int ranking_server = 0;
    int ranking_index = 0;
    std::string Uid;
    int rank_type = 0;  // class of the hero
    std::string rank_name;
    int Ranking_lv = 0;
    int Ranking_value = 0;  // total power, truncated

    std::vector<std::string> SetMySqlInstaceString() const override;

    // The ordered record properties of the class.
    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;
};

// The zone's leaderboard row of `user_ranking`.
class rank_vo : public BaseVO {
public:
    int ranking_server = 0;
    std::string Ranking_value;  // each entry's record text followed by ";"
    std::vector<std::shared_ptr<base_rank_vo>> lists;
};
