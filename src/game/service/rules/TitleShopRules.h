#pragma once

#include <cstdint>
#include <string>

// Buying a permanent title of the service hall: the first refusal, or "" when it may be paid.
namespace service::rules {

// `lacking` is the page's own word for a balance below the price ("金币不足", "元宝不足").
std::string PermanentTitleRefusal(bool owned, std::int64_t balance, std::int64_t price, const std::string& lacking);

}  // namespace service::rules
