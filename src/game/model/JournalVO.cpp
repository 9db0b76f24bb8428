/*
 * Turns the recharge journal into text values; the insert leads with the record's own `id`, while
 * the update leaves `id` out and lists its names and values in one shared order.
 */
#include "game/model/JournalVO.h"

#include "game/model/ValueText.h"

std::vector<std::string> JournalVO::SetMySqlInstaceString() const {
    return model::ValueList(
        id, uid, SumRecharge, expenditure, balance, number, Rechargenumber, amount, EquityNumber);
}

std::vector<std::string> JournalVO::SetMySqlUptadeString() const {
    return model::ValueList(
        uid, SumRecharge, expenditure, balance, number, Rechargenumber, amount, EquityNumber);
}

std::vector<std::string> JournalVO::GetMySqlUpdateCharacter() const {
    return {
        "uid", "SumRecharge", "expenditure", "balance", "number", "Rechargenumber", "amount",
        "EquityNumber"
    };
}
