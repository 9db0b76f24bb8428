#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/Bag_Base_VO.h"
#include "game/model/BaseVO.h"
#include "game/model/OrderedMap.h"

// The player's equipment handbook, table `user_books`.
class data_books_vo : public BaseVO {
public:
    std::string books_lv;  // levels: "name level" pairs joined by ";"
    model::OrderedMap<std::string, int> keyValuePairs;
    std::string books_value;  // the collected items as list text
    std::vector<std::shared_ptr<Bag_Base_VO>> list_bags;

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
};
