/*
 * Builds the insert values of a market listing, with "0" in first place instead of `id`.
 */
#include "game/model/OnlinStoreVO.h"

#include "engine/DeviceClock.h"
#include "game/model/ValueText.h"

std::vector<std::string> OnlinStoreVO::SetMySqlInstaceString() const {
    return model::ValueList(
        "0", uid, name, type, number, Price, engine::DeviceClock::LocalNow(), purchaser, Seller, sale);
}
