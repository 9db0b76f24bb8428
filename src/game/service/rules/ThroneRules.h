#pragma once

#include <string>

// The number-one page: the throne of a class, its refusal and the thrones' text.
namespace service::rules::thrones {

struct Seat {
    std::string name;
    int attack = 0;   // upper
    int attack2 = 0;  // lower
};

// "第一战士", "第一法师", "第一道士" for classes 1-3; "" for any other.
std::string KeyOf(int type);
// "攻击力不足", "魔攻不足", "道术不足".
std::string Shortfall(int type);
std::string Text(const Seat& warrior, const Seat& mage, const Seat& taoist);

}  // namespace service::rules::thrones
