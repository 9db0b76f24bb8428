#pragma once

#include <memory>
#include <string>
#include <vector>

class MilitaryExploitsExtractVO;
class UserExtractVO;

// The treasure draws' decisions: whether the pool serves, which entries a draw yields (drawn from
// engine::Random), the exploits bonus of the yuanbao ten-draw and the texts of a drawn entry.
namespace shops::rules {

using Pool = std::vector<std::shared_ptr<MilitaryExploitsExtractVO>>;
using Treasures = std::vector<std::shared_ptr<UserExtractVO>>;

// The pool needs positions 24 to 29 for players without treasures and a treasure for the
// ten-draw guarantee; a pool without them would draw past its end or forever.
bool PoolServes(const Pool& pool);

// The positions drawn for `count` draws: without a treasure from positions 24 to 29; otherwise
// each pick is kept with chance 2 / probability, and a ten-draw ends with a treasure when none of
// its first nine was one.
std::vector<std::size_t> Draw(const Pool& pool, int count, bool ownsTreasure);

// The yuanbao ten-draw's exploits bonus: 10 above 100 summed treasure experience, 5 above 200,
// else `current` (it only falls while the program runs).
int RewardMax(const Treasures& treasures, int current);

// "name * number".
std::string EntryText(const MilitaryExploitsExtractVO& entry);
// The frame picture number of an entry.
int EntryFrame(const MilitaryExploitsExtractVO& entry);

}  // namespace shops::rules
