/*
 * Builds the insert and update values of a wild-map standing. An update covers just risk_damage
 * and risk_attacked, and its names and values must stay in the same order.
 */
#include "game/model/user_risk_list_vo.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> user_risk_list_vo::SetMySqlInstaceString() const {
    return model::ValueList(
        "0", uid, Common::SumSave::Tap_server, risk_type, risk_value, risk_damage, risk_attacked);
}

std::vector<std::string> user_risk_list_vo::GetMySqlUpdateCharacter() const {
    return {"risk_damage", "risk_attacked"};
}

std::vector<std::string> user_risk_list_vo::SetMySqlUptadeString() const {
    return model::ValueList(risk_damage, risk_attacked);
}
