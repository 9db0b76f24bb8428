#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The game's hand-written statements, each named, in one place: the shapes of db::MysqlDbAccess
// build the rest. A statement is prepared once per connection (its first run) and kept there; the
// catalogue test prepares every one against the test schema and checks that each table it names
// has a primary key and a replicating engine, so a renamed column or a statement a cluster would
// refuse fails at once.
namespace cloud {

struct Statement {
    std::string name;
    std::string text;

    operator std::string_view() const { return text; }
};

// Every statement below, for the catalogue test.
std::span<const Statement* const> AllStatements();

namespace statements {

// ---- the single login (BaseProxy)
// The check of a move: one changed `user` row while the row holds this client's login number. It
// writes the row, so a second device's sign-in waits for the move (one server) or the two writes
// conflict at commit (a cluster certifies writes, not reads); 0 rows: signed in elsewhere.
extern const Statement kHoldLogin;
extern const Statement kLoginNumber;

// ---- balances of `User_Base` (cloud::AddToBalance), indexed by cloud::Balance
extern const Statement kBalanceRead[4];
extern const Statement kBalanceGain[4];   // bound values: delta, cap, uid, cap
extern const Statement kBalanceSpend[4];  // bound values: delta (negative), uid, delta

// ---- counters added to, each held inside its INT column (bound values: the deltas, then the keys)
extern const Statement kLedgerRecharge;
extern const Statement kLedgerSpend;
extern const Statement kSilverStatisticsSpend;
extern const Statement kSilverStatisticsGain;
extern const Statement kSilverPointsAdd;   // `user_silvercoin` of one zone
extern const Statement kFateRollsAdd;      // `mysd_count` of one zone
// One advertisement reward taken while one is left (0 rows: none left); the day's reset.
extern const Statement kAdvertisementTake;
extern const Statement kAdvertisementReset;

// ---- the other proxies' reads and conditional writes (a write is conditional on the state it
// was read in; its caller checks the rows changed)
extern const Statement kLastInsertId;
extern const Statement kTakeBoardTask;
extern const Statement kSettleBoardTask;
extern const Statement kReleaseBoardTask;
extern const Statement kTakeCardDay;
extern const Statement kBuyVipLevel;
extern const Statement kCodesOfType;
extern const Statement kTakeRedeemCode;
extern const Statement kWriteSpecialGoods;
extern const Statement kReadSpecialGoods;
extern const Statement kReadPurse;
extern const Statement kSpendPurse;
extern const Statement kMarketListing;
extern const Statement kMarketBuy;
extern const Statement kMarketOwnListing;
extern const Statement kMarketWithdraw;
extern const Statement kMarketOwnUnsold;
extern const Statement kMarketOwnSold;
extern const Statement kMarketSettle;
extern const Statement kTakeSignInDay;

// ---- the guild hall of a zone (`db_gh`) and its members (`user_gh`); the throne titles (`txdy_db`)
// A donation's experience, raising the guild one level at most (bound values: gain, gain, zone).
extern const Statement kGuildAddExp;
extern const Statement kGuildOfZone;
extern const Statement kGuildRename;
extern const Statement kGuildName;
extern const Statement kMemberAddContribution;  // bound values: gain, check, uid
extern const Statement kMemberRow;
extern const Statement kMemberContribution;
extern const Statement kMemberDonated;
extern const Statement kThroneRead;
// The throne taken when the claimant's attack beats the holder's (0 rows: it does not).
extern const Statement kThroneClaim;
// The caller's own throne given up (bound values: the vacated name, title, zone, uid, hero id).
extern const Statement kThroneRelease;
// A timed title's start and length, of one zone's row.
extern const Statement kTitleDays;

// ---- the wild maps: the gain since the entry was last read or written, added to what it holds
// now (every client of the zone reads the entries, and a stale copy never takes back damage stored
// meanwhile)
extern const Statement kWildMapDamageById;
extern const Statement kWildMapDamageByKey;

// ---- heroes: level and experience of up to kHeroLevelIds heroes; a shorter list repeats its
// last id in the places left (IN holds each id once whatever its repeats)
inline constexpr std::size_t kHeroLevelIds = 4;
extern const Statement kHeroLevel;

// ---- the world boss (`boss_copy1`, one row) and the damage booked against its current life
extern const Statement kBossRead;
extern const Statement kBossDropEndedLives;
extern const Statement kBossStartDay;
extern const Statement kBossRefill;
extern const Statement kBossLife;
extern const Statement kBossBookDamage;
extern const Statement kBossDayTotal;

// ---- the db layer's own: the commit tokens of db::commit_token (listed here for the test)
extern const Statement kCommitMark;
extern const Statement kCommitClaim;
extern const Statement kCommitSweep;

} // namespace statements
} // namespace cloud
