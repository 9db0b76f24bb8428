/*
 * Builds the value list of one suit row: a leading "0", the account uid from SumSave, then the
 * suit fields.
 */
#include "game/model/BagSuitVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> BagSuitVO::FillMySqlite() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), heroid, type, value, equiptype);
}
