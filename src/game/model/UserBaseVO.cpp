/*
 * Lists the account's balances as text for inserts and updates; each value's position must match
 * its column. The insert uses the record's own uid, so it does not need SumSave::UserBase to be
 * loaded.
 */
#include "game/model/UserBaseVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> UserBaseVO::SetInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::Tap_server, uid, Money, Evil, Silver, VIPDiamonds, physical, MemberTime,
        BagPage, MilitaryExploits);
}

std::vector<std::string> UserBaseVO::SetMySqlInstaceString() const { return SetInstaceString(); }

std::vector<std::string> UserBaseVO::SetMySqlUptadeString() const {
    return model::ValueList(
        Money, Evil, Silver, VIPDiamonds, physical, MemberTime, BagPage, MilitaryExploits);
}

// Starts with uid, so it is one entry longer than SetMySqlUptadeString's list;
// GetMySqlUpdateCharacter is the one matching those values.
std::vector<std::string> UserBaseVO::GetUpdateCharacter() const {
    return {
        "uid", "Money", "Evil", "Silver", "VIPDiamonds", "physical", "MemberTime", "BagPage",
        "MilitaryExploits"
    };
}

std::vector<std::string> UserBaseVO::GetMySqlUpdateCharacter() const {
    return {
        "Money", "Evil", "Silver", "VIPDiamonds", "physical", "MemberTime", "BagPage", "MilitaryExploits"
    };
}
