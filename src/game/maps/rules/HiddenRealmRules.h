#pragma once

#include <string>
#include <utility>
#include <vector>

class Animal_Ring_VO;

// The hidden realm (困魔境): the daily entries and their price, the sweep, the floor moves and
// the texts of the entry and floor panels. The screens bind widgets and send; what they decide
// comes from here.
namespace maps::rules {

inline constexpr int kRealmTopFloor = 8;
inline constexpr int kRealmPaidEntries = 5;  // after the free allowance, per server day
inline constexpr int kRealmEntryPrice = 50;  // yuanbao
inline constexpr int kSweepStandard = 600;   // the count at which a realm fight ends
inline constexpr const char* kRealmPayReason = " 付费开启困魔境";

// The day check of the entry panel, from the whole days since the stored reset plus one
// (GameControllers::SettlementTransport(time, 2)): 0 means no server time.
enum class RealmDay { NoTime, NewDay, SameDay };
RealmDay DayCheck(int days);

// Free entries of a day: 5, 8 with an active month card, plus the VIP level up to VIP 7.
int DailyAllowance(int monthlyCard, int vipLevel);
// A paid entry or sweep: 50 yuanbao, nothing at VIP 7 exactly.
int PaidPrice(int vipLevel);
// Silver is spent before yuanbao; the two together must reach the price.
bool CanPay(float yuanbao, int silver, int price);

enum class RealmEntry { NoTime, Free, Paid, Full };
// An entry: free within the allowance once today's check passed, then paid up to five more.
RealmEntry EntryKind(bool hasServerTime, bool dayChecked, int used, int allowance);
// A sweep: counted like entries, but free within the allowance whatever the day check said.
RealmEntry SweepKind(bool hasServerTime, int used, int allowance);

// Rounds of rewards of a sweep of a floor score (rings, zodiac material, skill experience).
int SweepRounds(int score);
// The sweep dialog: the score against the standard and, when priced, the price.
std::string SweepOfferText(int score, int price);

// The age tier of a soul-ring age for the drop text (0 up to 100, then one per power of ten).
int RealmAgeTier(int age);
// `ZodiacMaxAge` of a floor, 0 outside the table.
int FloorMaxAge(int floor);
// The worn-ring age a floor asks before the next opens, as the floor panel shows it (whole part).
int FloorAgeShown(int floor);

enum class FloorMove { Ignored, Refused, Moved, AtBottom };
// Up from `floor`: the hero's level must reach 10 x floor and the best worn ring's age 0.9 x the
// floor's maximum age (as a real number); the top floor does nothing.
FloorMove MoveUp(int floor, int heroLevel, int maxWornAge);
FloorMove MoveDown(int floor);
// The highest age among the rings the heroes wear; 0 without one.
int MaxWornAge(const std::vector<const Animal_Ring_VO*>& worn);

std::string FloorNeedText(int floor);  // "开启下一层需求:Lv >= ..."
std::string FloorInfoText(int floor);  // "当前困魔境层级 f 层"
// The entry panel's texts: the floor and zodiac with the drops, and today's count.
std::string RealmDropText(int floor, int type);
std::string RealmInfoText(int floor, int type);
std::string EntryCountText(int used, int allowance);

}  // namespace maps::rules
