#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Condition_VO;
class GHVO;
class mysdVO;

// The guild page: level needs and skill caps, the member's skill level and the seven bonuses, the
// donation's cost and gain, and the page's texts.
namespace service::rules::guild {

int ExpNeed(int level);
// The skill level cap of a guild level (0 outside 1-7).
int SkillCap(int level);
// The member's skill level and the seven bonuses from the contribution and the multipliers (hp,
// hit, magicdef, def, magicattack, taoism, damage); a level outside 1-7 keeps the skill level.
void SkillBuff(GHVO& guild, std::int64_t contribution, const std::vector<int>& multipliers);

struct Donation {
    std::int64_t cost = 0;
    std::int64_t gain = 0;
};
// `units` donation units in gold (kind 1) or silver (kind 2) by the row "公会捐献"; in 64 bits.
Donation DonationOf(const Condition_VO& row, int kind, std::int64_t units);
// The refusal of a donation, or "" when it goes through.
std::string DonationRefusal(std::int64_t units, int kind, const Donation& d, std::int64_t gold, std::int64_t silver);
// The units typed: nullopt for a text that is not an integer.
std::optional<std::int64_t> Units(const std::string& typed);

// "虚位以待" for a place the list does not fill; "" for places other than 1-3.
std::string PlaceName(const std::vector<std::shared_ptr<mysdVO>>& members, int place);
std::string TipText(const Condition_VO* rename, const Condition_VO* donate, const std::vector<std::shared_ptr<mysdVO>>& members);
std::string SkillText(const GHVO& guild);
std::string ExpText(const GHVO& guild);
std::string RankText(std::int64_t own, const std::vector<std::shared_ptr<mysdVO>>& members);

}  // namespace service::rules::guild
