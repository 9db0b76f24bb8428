/*
 * Writes a wing as a full row, or as an update of its wearer and attribute values, paired by
 * position.
 */
#include "game/model/WingVO.h"

#include "game/model/ValueText.h"

std::vector<std::string> WingVO::SetMySqlInstaceString() const {
    return model::ValueList("0", uid, heroid, name, type, pos, attributelist, attributevalue);
}

std::vector<std::string> WingVO::GetUpdateCharacter() const {
    return {"heroid", "attributevalue"};
}

std::vector<std::string> WingVO::SetUptadeString() const {
    return model::ValueList(heroid, attributevalue);
}
