/*
 * Turns a sign-in record into lists of text; the longest one needs a loaded account, as AccountUid
 * throws without one.
 */
#include "game/model/SignInVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> SignInVO::SetMySqlInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), Common::SumSave::Tap_server, time, ReceiveDay, ConsecutiveDay,
        UseExp);
}

std::vector<std::string> SignInVO::SetUptadeString() const {
    return model::ValueList(time, ReceiveDay, ConsecutiveDay, UseExp);
}

// Each name stands at the index of its value in SetUptadeString.
std::vector<std::string> SignInVO::GetUpdateCharacter() const {
    return {"time", "ReceiveDay", "ConsecutiveDay", "UseExp"};
}
