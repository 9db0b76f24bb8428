#pragma once

#include <string>

// The escort (押镖): the stake, the cart's value, the road hazards and the payout.
namespace maps::rules {

inline constexpr int kTradeStake = 10000;
inline constexpr int kTradeFloor = 9800;
inline constexpr int kTradeSeconds = 45;
inline constexpr float kHazardPeriod = 0.9f;
inline constexpr float kLaneStep = 20.0f;
// A hazard that passes the cart nearer than this hits it.
inline constexpr float kHitDistance = 35.0f;

// What the cart pays when the time is up: stake x percent / 100, cut to a whole number, at least
// the floor (also for a percentage that fell below zero).
int TradePayout(int stake, int percent);

// The five hazard kinds 1..5 (山地, 流沙, 沼泽, 土匪, 强盗): their damage is their number, in
// percentage points of the cart's value. Any other kind is no hazard (damage 0, no name).
int HazardDamage(int kind);
std::string HazardName(int kind);
// The hazard's label: "土匪(伤害4)".
std::string HazardText(int kind);

// The cart's label: "飙车\n总价10000(250%)".
std::string CartText(int stake, int percent);
// The countdown: "剩余时间45s".
std::string TradeTimeText(int seconds);
std::string TradeStartToast();
std::string TradeEndText(int payout);
// Leaving while the cart is on the road cancels the escort and gives the stake back.
std::string TradeRefundToast();

// One frame of the lane: past the end it starts again at the other end, then moves one step in
// the chosen direction (-1 left, +1 right).
float LaneStep(float position, float max, int direction);

// Whether a falling hazard has passed the cart's height (canvas y grows downwards), and whether it
// then touches the cart.
bool HazardPassed(float cartY, float hazardY);
bool HazardHits(float cartX, float cartY, float hazardX, float hazardY);

}  // namespace maps::rules
