#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Bag_Base_VO;
class Bag_Consumables_VO;
class Gem_VO;

// One purchase of the special-goods list ("购买奇货"): the piece as the list shows it and its
// record text in the shared pool, which the purchase takes out. The proxy sets `bought` once the
// piece left the pool, the price is paid and the piece is in the bag; `sold` when another player
// took the piece first (nothing is paid then).
class SpecialGoodsPurchase {
public:
    std::shared_ptr<Bag_Base_VO> piece;
    std::string poolText;
    int price = 0;
    bool bought = false;
    bool sold = false;
};

// One recycling ("回收奇货"): the bag's pieces that leave, what they pay and the pieces that go
// back to the pool. The proxy sets `done` once all of it landed.
class SpecialGoodsRecycle {
public:
    std::vector<std::shared_ptr<Bag_Base_VO>> pieces;
    std::vector<std::shared_ptr<Bag_Base_VO>> back;
    std::vector<std::shared_ptr<Bag_Consumables_VO>> stacks;
    std::vector<std::shared_ptr<Gem_VO>> gems;
    std::int64_t exp = 0;
    std::int64_t gold = 0;
    std::int64_t silver = 0;
    bool done = false;
};
