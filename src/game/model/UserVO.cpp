/*
 * Lists uid, nowDate and Cheating, with two empty texts after uid.
 */
#include "game/model/UserVO.h"

#include "game/model/ValueText.h"

std::vector<std::string> UserVO::SetInstaceString() const {
    return model::ValueList(uid, "", "", nowDate, Cheating);
}
