/*
 * Builds the full settings row, led by "0" and the account uid, and the lists for an update.
 * GetUpdateCharacter and SetUptadeString pair by position, so a setting must be added to both at
 * the same place.
 */
#include "game/model/BattleSettingVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> BattleSettingVO::SetInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), hp, hpValue, mp, mpValue, moment, momentValue, auxiliary);
}

std::vector<std::string> BattleSettingVO::GetUpdateCharacter() const {
    return {"hp", "hpValue", "mp", "mpValue", "moment", "momentValue", "auxiliary"};
}

std::vector<std::string> BattleSettingVO::SetUptadeString() const {
    return model::ValueList(hp, hpValue, mp, mpValue, moment, momentValue, auxiliary);
}
