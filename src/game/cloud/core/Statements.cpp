/*
 * Holds the SQL texts of the cloud operations as named constants with `?` places, and lists them
 * all through AllStatements. Texts that differ only in column, table or number of places are put
 * together by the helpers at the top; values are left to be bound, in the order in which the
 * places stand in the text. Many updates repeat in their WHERE the state they expect to find, so a
 * row that has changed meanwhile is left alone and the count of affected rows shows it. The reads
 * with FOR UPDATE hold their rows only until the transaction ends, so they belong in the same
 * transaction as the write that follows.
 */
#include "game/cloud/core/Statements.h"

#include <fmt/format.h>

#include "db/CommitToken.h"
#include "game/service/rules/GuildRules.h"

#include <initializer_list>
#include <vector>

namespace cloud {

namespace {

// The columns of cloud::Balance, in its order.
constexpr const char* kBalanceColumns[4] = {"Money", "Silver", "VIPDiamonds", "MilitaryExploits"};

// "? + 0" makes a bound text a number, so the sums and comparisons are numeric.
Statement BalanceRead(int balance) {
    // `balance` is not range-checked and must be 0 to 3. The column goes in by formatting because
    // a `?` can stand for a value but not for a column name.
    const char* c = kBalanceColumns[balance];
    return {fmt::format("read {}", c), fmt::format("SELECT `{}` FROM `User_Base` WHERE `uid` = ?", c)};
}
Statement BalanceGain(int balance) {
    // Bound values: gain, limit, uid, limit again. With 95 stored, a gain of 10 and a limit of
    // 100, LEAST(105, 100) stores 100; at 100 or above the WHERE matches nothing and the balance
    // stays.
    const char* c = kBalanceColumns[balance];
    return {fmt::format("gain {}", c),
            fmt::format("UPDATE `User_Base` SET `{0}` = LEAST(`{0}` + (? + 0), ? + 0) WHERE `uid` = ? AND `{0}` < ? + 0", c)};
}
Statement BalanceSpend(int balance) {
    // The amount is added, so a spend is bound as a negative number, before and after the uid.
    // With 30 stored, -50 gives -20 and no row changes; with 50 stored it leaves exactly 0.
    const char* c = kBalanceColumns[balance];
    return {fmt::format("spend {}", c),
            fmt::format("UPDATE `User_Base` SET `{0}` = `{0}` + (? + 0) WHERE `uid` = ? AND `{0}` + (? + 0) >= 0", c)};
}

// One additive statement over INT counters of `table`, each sum held inside the column's range:
// "c = GREATEST(LEAST(c + d, INT_MAX), INT_MIN)"; bound values: one delta per column, then the keys.
Statement AddToCounters(const char* name, const char* table, std::initializer_list<const char*> columns,
                        std::initializer_list<const char*> keys) {
    // At least one column and one key are needed: without a key the text would have no WHERE and
    // would change every row of the table.
    std::string sql = fmt::format("UPDATE `{}` SET ", table);
    const char* separator = "";
    for (const char* c : columns) {
        // The sum is limited before it is stored: 2147483640 + 10 becomes 2147483647 instead of
        // leaving the column's range.
        sql += fmt::format("{0}`{1}` = GREATEST(LEAST(`{1}` + (? + 0), 2147483647), -2147483648)", separator, c);
        separator = ", ";
    }
    separator = " WHERE ";
    for (const char* k : keys) {
        sql += fmt::format("{}`{}` = ?", separator, k);
        separator = " AND ";
    }
    return {name, std::move(sql)};
}

// The experience each stored guild level needs, as the statement computes it.
std::string GuildExpNeed() {
    // The needs are written into the text when it is built. A level outside 1 to 7 needs 0, which
    // any experience reaches, so the statement using this must limit `lv` itself, as kGuildAddExp
    // does with BETWEEN 1 AND 6.
    std::string t = "CASE `lv`";
    for (int lv = 1; lv <= 7; ++lv) t += fmt::format(" WHEN {} THEN {}", lv, service::rules::guild::ExpNeed(lv));
    return t + " ELSE 0 END";
}

// The number of places is fixed, so a call binds `Lv`, `Exp` and then exactly kHeroLevelIds ids. A
// shorter list still has to fill every place; repeating an id does no harm inside IN.
std::string HeroLevelText() {
    std::string places;
    for (std::size_t i = 0; i < statements::kHeroLevelIds; ++i) places += i == 0 ? "?" : ", ?";
    return fmt::format("UPDATE `user_base_hero` SET `Lv` = ?, `Exp` = ? WHERE `HeroID` IN ({})", places);
}

} // namespace

namespace statements {

// Matches only while the stored `Cheating` equals the bound number. The increment makes the row
// really change, so a match counts as affected even where the server counts only changed rows.
const Statement kHoldLogin{"hold login",
                           "UPDATE `user` SET `login_moves` = `login_moves` + 1 WHERE `uid` = ? AND `Cheating` = ?"};
const Statement kLoginNumber{"login number", "SELECT `Cheating` FROM `user` WHERE `uid` = ?"};

// The index means the same in all three arrays: kBalanceSpend[1] and kBalanceRead[1] both concern
// `Silver`.
const Statement kBalanceRead[4] = {BalanceRead(0), BalanceRead(1), BalanceRead(2), BalanceRead(3)};
const Statement kBalanceGain[4] = {BalanceGain(0), BalanceGain(1), BalanceGain(2), BalanceGain(3)};
const Statement kBalanceSpend[4] = {BalanceSpend(0), BalanceSpend(1), BalanceSpend(2), BalanceSpend(3)};

const Statement kLedgerRecharge =
    AddToCounters("ledger recharge", "sumjournal", {"SumRecharge", "balance", "Rechargenumber", "amount"}, {"uid"});
// `balance` is added to here as well, so it falls only when its delta is bound as a negative
// number.
const Statement kLedgerSpend = AddToCounters("ledger spend", "sumjournal", {"expenditure", "balance", "number"}, {"uid"});
const Statement kSilverStatisticsSpend =
    AddToCounters("silver statistics spend", "silvercoinstatistics", {"expenditure"}, {"uid"});
const Statement kSilverStatisticsGain =
    AddToCounters("silver statistics gain", "silvercoinstatistics", {"overBlance", "balance"}, {"uid"});
const Statement kSilverPointsAdd =
    AddToCounters("silver points", "user_silvercoin", {"SilverCount", "silverCoin"}, {"uid", "par"});
const Statement kFateRollsAdd = AddToCounters("fate rolls", "mysd_count", {"count"}, {"uid", "par"});
// The condition stops the count at 0: with 1 left, the first take leaves 0 and the next matches no
// row.
const Statement kAdvertisementTake{
    "advertisement take",
    "UPDATE `advertising` SET `advertisingCount` = `advertisingCount` - 1 WHERE `useruid` = ? AND `advertisingCount` > 0"};
const Statement kAdvertisementReset{"advertisement reset",
                                    "UPDATE `advertising` SET `advertisingCount` = `maxCount` WHERE `useruid` = ?"};

// The server keeps this id per connection, so it must be read on the connection that did the
// insert, before another insert there replaces it.
const Statement kLastInsertId{"last insert id", "SELECT LAST_INSERT_ID()"};
// Of two players taking the same task, the second finds `complete` = 1 and changes nothing.
// Settling and releasing then require the taker's `stateuid`, and a release restores the state
// this statement looks for.
const Statement kTakeBoardTask{"take board task", "UPDATE `usermilitaryexploitstask` SET `stateuid` = ?, `complete` = 1 WHERE `id` = ? AND `complete` = 0"};
const Statement kSettleBoardTask{"settle board task", "DELETE FROM `usermilitaryexploitstask` WHERE `id` = ? AND `stateuid` = ?"};
const Statement kReleaseBoardTask{"release board task", "UPDATE `usermilitaryexploitstask` SET `stateuid` = '', `complete` = 0 WHERE `id` = ? AND `stateuid` = ?"};
// The day is bound first and last, so a second claim on the same day matches no row.
const Statement kTakeCardDay{"take card day", "UPDATE `user_card_claim` SET `day` = ? WHERE `uid` = ? AND `kind` = ? AND `day` <> ?"};
// Bound values: new level, uid, level expected now. Going from 2 to 3, a repeated purchase finds 3
// instead of 2 and changes nothing.
const Statement kBuyVipLevel{"buy vip level", "UPDATE `sumjournal` SET `EquityNumber` = ? WHERE `uid` = ? AND `EquityNumber` = ?"};
const Statement kCodesOfType{"codes of type", "SELECT * FROM `Exchange` WHERE `type` = ? ORDER BY `id`"};
const Statement kTakeRedeemCode{"take redeem code", "UPDATE `Exchange` SET `Download` = 0 WHERE `inputvalue` = ? AND `Download` > 0"};
// Bound values: new value, id, value read before. If the stored value has changed since that read,
// nothing is overwritten.
const Statement kWriteSpecialGoods{"write special goods", "UPDATE `lao_specialgoods_bag` SET `value` = ? WHERE `id` = ? AND `value` = ?"};
const Statement kReadSpecialGoods{"read special goods", "SELECT `value` FROM `lao_specialgoods_bag` WHERE `id` = ? FOR UPDATE"};
const Statement kReadPurse{"read purse", "SELECT `Money`, `MilitaryExploits` FROM `User_Base` WHERE `uid` = ? FOR UPDATE"};
// Amounts are positive here, unlike in kBalanceSpend, and each is bound twice. Both are taken or
// neither: with 100 `Money` and 5 `MilitaryExploits`, a price of 80 and 10 changes nothing.
const Statement kSpendPurse{"spend purse", "UPDATE `User_Base` SET `Money` = `Money` - ?, `MilitaryExploits` = `MilitaryExploits` - ? WHERE `uid` = ? AND `Money` >= ? AND `MilitaryExploits` >= ?"};
const Statement kMarketListing{"market listing", "SELECT * FROM `onlinestores1` WHERE `id` = ? FOR UPDATE"};
// `sale` decides between buyer and seller: once this sets it to 1, kMarketWithdraw no longer
// matches, and after a withdrawal there is no row left to buy.
const Statement kMarketBuy{"market buy", "UPDATE `onlinestores1` SET `purchaser` = ?, `sale` = 1 WHERE `id` = ? AND `sale` = 0"};
const Statement kMarketOwnListing{"market own listing", "SELECT * FROM `onlinestores1` WHERE `id` = ? AND `uid` = ? FOR UPDATE"};
// Finds the listing by id alone; the seller is matched by kMarketOwnListing, whose lock keeps the
// row unchanged until the transaction ends.
const Statement kMarketWithdraw{"market withdraw", "DELETE FROM `onlinestores1` WHERE `id` = ? AND `sale` = 0"};
const Statement kMarketOwnUnsold{"market own unsold", "SELECT * FROM `onlinestores1` WHERE `uid` = ? AND `sale` = 0 ORDER BY `id` FOR UPDATE"};
const Statement kMarketOwnSold{"market own sold", "SELECT * FROM `onlinestores1` WHERE `uid` = ? AND `sale` = 1 ORDER BY `id` FOR UPDATE"};
const Statement kMarketSettle{"market settle", "DELETE FROM `onlinestores1` WHERE `id` = ? AND `sale` = 1"};
// `time` is bound first as the new value and last as the one read before, so of two sign-ins
// starting from the same row only one is written.
const Statement kTakeSignInDay{"take sign-in day", "UPDATE `usersignininfo` SET `time` = ?, `ReceiveDay` = ?, `ConsecutiveDay` = ?, `UseExp` = ? WHERE `useuid` = ? AND `par` = ? AND `time` = ?"};


// `lv` is set first, from the experience before this gain (MariaDB assigns left to right), so one
// donation raises the guild one level at most; 7 is the top level.
const Statement kGuildAddExp{
    "guild add exp",
    "UPDATE `db_gh` SET `lv` = IF(`lv` BETWEEN 1 AND 6 AND LEAST(`exp` + ?, 2147483647) >= " + GuildExpNeed() +
        ", `lv` + 1, `lv`), `exp` = LEAST(`exp` + ?, 2147483647) WHERE `par` = ?"};
const Statement kGuildOfZone{"guild of zone", "SELECT `par` FROM `db_gh` WHERE `par` = ?"};
const Statement kGuildRename{"guild rename", "UPDATE `db_gh` SET `name` = ? WHERE `par` = ?"};
const Statement kGuildName{"guild name", "SELECT `name` FROM `db_gh` WHERE `par` = ?"};
const Statement kMemberAddContribution{
    "member add contribution", "UPDATE `user_gh` SET `attack` = LEAST(`attack` + ?, 2147483647), `check` = ? WHERE `uid` = ?"};
const Statement kMemberRow{"member row", "SELECT `id` FROM `user_gh` WHERE `uid` = ?"};
// The order makes the answer definite if a uid has several rows: the one with the lowest id
// counts.
const Statement kMemberContribution{"member contribution",
                                    "SELECT `attack` FROM `user_gh` WHERE `uid` = ? ORDER BY `id` LIMIT 1"};
const Statement kMemberDonated{"member donated", "UPDATE `user_gh` SET `attack2` = ? WHERE `uid` = ?"};
const Statement kThroneRead{"throne read",
                            "SELECT `name`, `uid`, `attack`, `attack2` FROM `txdy_db` WHERE `id` = ? AND `par` = ?"};
// The new attack is bound third and again last, and must be strictly higher: against a holder with
// 500, a claim of 500 changes nothing and 501 takes the throne.
const Statement kThroneClaim{"throne claim",
                             "UPDATE `txdy_db` SET `name` = ?, `uid` = ?, `attack` = ?, `attack2` = ? "
                             "WHERE `id` = ? AND `par` = ? AND `attack` < ?"};
// Setting `attack` to 0 lets any positive attack pass the test in kThroneClaim afterwards.
const Statement kThroneRelease{"throne release",
                               "UPDATE `txdy_db` SET `name` = ?, `uid` = '1', `attack` = 0, `attack2` = 0 "
                               "WHERE `check` = ? AND `par` = ? AND (`uid` = ? OR `uid` = ?)"};
const Statement kTitleDays{"title days",
                           "UPDATE `user_title` SET `Shape` = ?, `Quality` = ? WHERE `uid` = ? AND `par` = ? AND `show_name` = ?"};

const Statement kWildMapDamageById{
    "wild map damage by id",
    "UPDATE `user_base_risk_values` SET `risk_damage` = `risk_damage` + ?, `risk_attacked` = `risk_attacked` + ? "
    "WHERE `id` = ? AND `risk_uid` = ?"};
const Statement kWildMapDamageByKey{
    "wild map damage by key",
    "UPDATE `user_base_risk_values` SET `risk_damage` = `risk_damage` + ?, `risk_attacked` = `risk_attacked` + ? "
    "WHERE `risk_uid` = ? AND `risk_type` = ? AND `risk_par` = ?"};

const Statement kHeroLevel{"hero level", HeroLevelText()};

// A plain read: fights insert their damage rows beside it all the time, and a locking read of them
// would queue every fight behind the others.
const Statement kBossRead{
    "boss read",
    "SELECT b.`type`, CAST(b.`HP` - COALESCE((SELECT SUM(d.`damage`) FROM `boss_damage` d WHERE d.`life` = b.`life`), 0) "
    "AS SIGNED) AS `HP`, b.`time`, b.`lv`, b.`life` FROM `boss_copy1` b WHERE b.`id` = 1"};
// kBossRead sums only the damage of the current life, so older rows no longer affect it. At life
// 12, rows of 11 and below go and those of 12 stay.
const Statement kBossDropEndedLives{
    "boss drop ended lives", "DELETE FROM `boss_damage` WHERE `life` < (SELECT `life` FROM `boss_copy1` WHERE `id` = 1)"};
// The last value is the `time` read before, so only the first caller starts the day. Raising
// `life` leaves the old damage rows out of the sum, which is what gives the boss its full `HP`
// again.
const Statement kBossStartDay{"boss start day",
                              "UPDATE `boss_copy1` SET `type` = ?, `HP` = ?, `time` = ?, `lv` = ?, `life` = `life` + 1 "
                              "WHERE `id` = 1 AND `time` = ?"};
// Guarded by the life that ended: the first refill turns life 7 into 8, and a second one still
// bound to 7 matches nothing.
const Statement kBossRefill{"boss refill",
                            "UPDATE `boss_copy1` SET `HP` = ?, `lv` = ?, `life` = `life` + 1 WHERE `id` = 1 AND `life` = ?"};
// The shared lock lets many fights read the life together but keeps kBossStartDay and kBossRefill
// waiting until they finish. Damage booked in the same transaction therefore belongs to the life
// that is still current.
const Statement kBossLife{"boss life", "SELECT `life` FROM `boss_copy1` WHERE `id` = 1 LOCK IN SHARE MODE"};
// Each hit is a row of its own, so fights do not queue for one counter; `HP` in `boss_copy1` stays
// at its starting value and kBossRead subtracts the sum.
const Statement kBossBookDamage{"boss book damage", "INSERT INTO `boss_damage` (`life`, `uid`, `damage`) VALUES (?, ?, ?)"};
// No columns are named, so the values depend on the table's column order. Hits of 100 and then 50
// under the same key leave `damage` 150 and `number` 2.
const Statement kBossDayTotal{"boss day total",
                              "INSERT INTO `boss_list` VALUES (0, ?, ?, ?, ?, 1) ON DUPLICATE KEY UPDATE "
                              "`damage` = `damage` + VALUES(`damage`), `time` = VALUES(`time`), `number` = `number` + 1"};


const Statement kCommitMark{"commit mark", std::string(db::commit_token::kMark)};
const Statement kCommitClaim{"commit claim", std::string(db::commit_token::kClaim)};
const Statement kCommitSweep{"commit sweep", std::string(db::commit_token::kSweep)};

} // namespace statements

// A new statement has to be added to this list by hand. The list is built on the first call and
// lives until the program ends, so the returned span stays valid.
std::span<const Statement* const> AllStatements() {
    using namespace statements;
    static const std::vector<const Statement*> all = [] {
        std::vector<const Statement*> list{
            &kHoldLogin, &kLoginNumber,
            &kLedgerRecharge, &kLedgerSpend, &kSilverStatisticsSpend, &kSilverStatisticsGain, &kSilverPointsAdd,
            &kFateRollsAdd, &kAdvertisementTake, &kAdvertisementReset,
            &kLastInsertId, &kTakeBoardTask, &kSettleBoardTask, &kReleaseBoardTask, &kTakeCardDay, &kBuyVipLevel, &kCodesOfType, &kTakeRedeemCode, &kWriteSpecialGoods, &kReadSpecialGoods, &kReadPurse, &kSpendPurse, &kMarketListing, &kMarketBuy, &kMarketOwnListing, &kMarketWithdraw, &kMarketOwnUnsold, &kMarketOwnSold, &kMarketSettle, &kTakeSignInDay,
            &kGuildAddExp, &kGuildOfZone, &kGuildRename, &kGuildName, &kMemberAddContribution, &kMemberRow,
            &kMemberContribution, &kMemberDonated, &kThroneRead, &kThroneClaim, &kThroneRelease, &kTitleDays,
            &kWildMapDamageById, &kWildMapDamageByKey, &kHeroLevel,
            &kBossRead, &kBossDropEndedLives, &kBossStartDay, &kBossRefill, &kBossLife, &kBossBookDamage, &kBossDayTotal,
            &kCommitMark, &kCommitClaim, &kCommitSweep,
        };
        // The arrays decay to pointers here and lose their length, so the 4 must follow
        // kBalanceColumns if a balance is added.
        for (const auto* table : {kBalanceRead, kBalanceGain, kBalanceSpend}) {
            for (int i = 0; i < 4; ++i) list.push_back(&table[i]);
        }
        return list;
    }();
    return all;
}

} // namespace cloud
