#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One market listing of the shared table `onlinestores1`.
class OnlinStoreVO : public BaseVO {
public:
    int id = 0;
    std::string heroUid;  // not stored
    std::string uid;  // the seller's account uid
    std::string name;
    int type = 0;
    int number = 0;
    int Price = 0;
    std::string purchaser;
    std::string Seller;
    std::string time;  // the listing time; not read back
    int sale = 0;

    // The insert stamps the listing with the device's current time, not with `time`.

    std::vector<std::string> SetMySqlInstaceString() const override;
};
