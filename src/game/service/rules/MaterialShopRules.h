#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Condition_VO;

// The material shop: its fourteen goods, their texts and the purchase refusals.
namespace service::rules::materialshop {

struct Good {
    std::string_view button;  // the good's button under "RawImage/select"
    std::string_view row;     // its cost row
    bool silver;              // priced in silver (shown as 元宝), else gold
    int counter;              // index of its daily counter, -1 for none
    bool stage;               // needs the reincarnation stage of the row's `stone`
    std::string_view header;
    std::string_view bought;  // the material bought; "" for gold bars and exploits
};
const std::array<Good, 14>& Goods();
const Good* Find(std::string_view button);

// The slider's top: 10 for scrolls and charms, else the daily limit (999 without one).
int SliderMax(const Good& good, const Condition_VO& row);
int UnitPrice(const Good& good, const Condition_VO& row);
std::string_view PriceLabel(const Good& good);
// The header and description of the good.
std::string Description(const Good& good, const Condition_VO& row, int counter);
// "购买{n}个      {total}{label}".
std::string SureText(int number, std::int64_t unitPrice, std::string_view label);

struct Balance {
    std::int64_t gold = 0;
    std::int64_t silver = 0;
    bool bigSpender = false;  // "第一神豪" or "神豪限时"
    bool stageHeld = false;   // the reincarnation title the row asks for, or a higher one
};
// The refusal of buying `number`, or "" when the purchase goes through.
std::string Refusal(const Good& good, const Condition_VO& row, int counter, int number, const Balance& balance);

}  // namespace service::rules::materialshop
