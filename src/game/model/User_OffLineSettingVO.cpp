/*
 * Writes the settings row and its six-column update, whose names and values pair by position. The
 * uid comes from the loaded account at construction and goes into the row, but not into the update
 * list.
 */
#include "game/model/User_OffLineSettingVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> User_OffLineSettingVO::SetInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::Tap_server, uid, RefreshNumber, QualityLv, QualityGrade, RefreshTime,
        OpenShow, Pos);
}

std::vector<std::string> User_OffLineSettingVO::GetUpdateCharacter() const {
    return {"RefreshNumber", "QualityLv", "QualityGrade", "RefreshTime", "OpenShow", "Pos"};
}

std::vector<std::string> User_OffLineSettingVO::SetUptadeString() const {
    return model::ValueList(RefreshNumber, QualityLv, QualityGrade, RefreshTime, OpenShow, Pos);
}

User_OffLineSettingVO::User_OffLineSettingVO() : uid(Common::SumSave::AccountUid()) {}
