/*
 * Builds the starting row of an account's guide progress and the one-column update that follows
 * it.
 */
#include "game/model/GreenhandGuide_UserVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> GreenhandGuide_UserVO::SetMySqlInstaceString() const {
    // The last two values are literals, so the row starts at zero whatever this record holds.
    return model::ValueList("0", Common::SumSave::AccountUid(), "0", "0");
}

std::vector<std::string> GreenhandGuide_UserVO::GetUpdateCharacter() const {
    return {"progress"};
}

std::vector<std::string> GreenhandGuide_UserVO::SetMySqlUptadeString() const {
    return model::ValueList(progress);
}
