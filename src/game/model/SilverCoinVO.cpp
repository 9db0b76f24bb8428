/*
 * Gives the row's lists of text; SetInstaceString needs a loaded account and ends in three zeros
 * whatever the fields hold.
 */
#include "game/model/SilverCoinVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> SilverCoinVO::SetInstaceString() const {
    return model::ValueList("0", Common::SumSave::Tap_server, Common::SumSave::AccountUid(), "0", "0", "0");
}

std::vector<std::string> SilverCoinVO::SetMySqlInstaceString() const {
    return {"overBlance", "expenditure", "balance"};
}

// Same order as the names in SetMySqlInstaceString.
std::vector<std::string> SilverCoinVO::GetMySqlUpdateCharacter() const {
    return model::ValueList(overBlance, expenditure, balance);
}
