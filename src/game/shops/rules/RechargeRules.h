#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Recharges, month cards and VIP levels: what a recharge credits, the month-card text, the gift of
// each VIP level and the texts of the VIP screen.
namespace shops::rules {

// Kinds of recharge: 1 offline (redeem codes, the month card's daily yuanbao), 2 online (the
// recharge screen), 3 market income and reward yuanbao.
// Yuanbao credited for a recharge of `value`: one for one for kind 3, else 100 per unit, 110 from
// 100 units, 120 from 1000.
float Credited(int value, int type);
// The ledger's reason: "线下充值", "线上充值", "坊市充值".
std::string KindText(int type);

// A month card text "start+months" with `months` more: a new card from `now` when none runs (or
// the stored text does not read), else the stored start with the months added.
std::string ExtendedCard(const std::string& stored, bool running, const std::string& now, int months);

// The materials of the gift of a VIP level (levels 1 to 7; none above), in the order they are
// put into the bag, and the dialog's title and text.
std::vector<std::pair<std::string, int>> EquityGift(int level);
std::optional<std::pair<std::string, std::string>> EquityDialog(int level);

// The VIP screen: the price in yuanbao of reaching a level (0 from 13 on), the highest level it
// sells, the badge of a level, and the texts.
inline constexpr int kLastSoldLevel = 7;
std::int64_t LevelPrice(int level);
// The next level shown, which stops at 10.
int ShownLevel(int current);
std::string NeedText(int next);
std::string NextStageText(int current);
std::string CurrentText(int current);
std::string MonthCardText(int days);
std::string BadgePath(int level);

// The month card's daily claim.
inline constexpr int kCardDailyGold = 1000000;
inline constexpr int kCardDailyYuanbao = 100;
std::string CardClaimText();

// The recharge screen's offers (units of recharge); the month card is an offer of its own.
inline constexpr std::array<int, 6> kOffers{6, 12, 30, 98, 328, 648};
std::string OfferLabel(int value);

}  // namespace shops::rules
