#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/Bag_Base_VO.h"
#include "game/model/BaseVO.h"

// The player's special-goods row: its need text and its goods.
class specialgoods_VO : public BaseVO {
public:
    std::string need_value;
    std::vector<std::shared_ptr<Bag_Base_VO>> specialgoods_list;
};

// The same two fields as specialgoods_VO; nothing uses it.
class specialgoods_VO1 : public BaseVO {
public:
    std::string need_value;
    std::vector<std::shared_ptr<Bag_Base_VO>> specialgoods_list;
};
