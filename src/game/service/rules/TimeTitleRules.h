#pragma once

#include <cstdint>
#include <string>

// The limited-time titles page: a title's bonus sentence, the price of some days and the refusal.
namespace service::rules::timetitles {

// The bonus sentence by the title's timed code (`Source`) and value (`Reserved`).
std::string Bonus(const std::string& source, const std::string& reserved, int heroType);
// Days from the slider: its whole value, or 1 for 0.
int Days(float slider);
// The price of `days` at `perDay`; seven days of codes 2 to 6 have a price of their own.
std::int64_t Total(const std::string& source, int days, int perDay);
// "购买{days}天      {total}元宝".
std::string SureText(int days, std::int64_t total);
// The refusal of buying, "" when it goes through; "-" for a code that cannot be bought.
std::string Refusal(const std::string& source, std::int64_t total, std::int64_t silver, bool bigSpender);

}  // namespace service::rules::timetitles
