/*
 * Picks the refusal for a purchase, testing ownership before money; a balance equal to the price
 * passes.
 */
#include "game/service/rules/TitleShopRules.h"

namespace service::rules {

std::string PermanentTitleRefusal(bool owned, std::int64_t balance, std::int64_t price, const std::string& lacking) {
    if (owned) return "已拥有称号无需重复开启";
    if (balance < price) return lacking;
    return {};
}

}  // namespace service::rules
