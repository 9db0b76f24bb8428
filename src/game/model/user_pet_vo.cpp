#include "game/model/user_pet_vo.h"

#include "engine/Log.h"
#include "game/model/FormatError.h"
#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> user_pet_vo::SetMySqlInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), pet_uid, pet_base_name, pet_lv, pet_exp, "", pet_skills,
        pet_reserve, pet_pos, pet_needs, pet_addlittle);
}

std::vector<std::string> user_pet_vo::GetMySqlUpdateCharacter() const {
    return {"pet_names", "pet_lv", "pet_exp", "pet_skills", "pet_reserve", "pet_needs", "pet_addlittle"};
}

std::vector<std::string> user_pet_vo::SetMySqlUptadeString() const {
    return model::ValueList(
        pet_base_name, pet_lv, pet_exp, pet_skills, pet_reserve, pet_needs, pet_addlittle);
}

namespace {
// A blank-separated list text of two or more values; shorter texts read as an empty list. A text
// with a part that is no number reads as an empty list too, with a log line, and `unreadable`
// says so: the text is then written back as it was stored while its list stays empty.
std::vector<int> ReadSlots(const std::string& text, std::string_view what, bool& unreadable) {
    unreadable = false;
    const std::vector<std::string> parts = model::Split(text, ' ');
    std::vector<int> values;
    if (parts.size() < 2) return values;
    try {
        for (const std::string& part : parts) values.push_back(model::ParseInt32(part, what));
    } catch (const model::FormatError& e) {
        engine::Log::Warningf("user_pets: {}; the list reads as empty and is kept as stored", e.what());
        unreadable = true;
        values.clear();
    }
    return values;
}

std::string Written(const std::vector<int>& values, bool unreadable, const std::string& stored) {
    return unreadable && values.empty() ? stored : model::JoinInts(values, ' ');
}
} // namespace

void user_pet_vo::Init() {
    // The lists are rebuilt, not appended to, so reloading a record does not repeat its values.
    try {
        pet_needs_state = model::ParseIntList(pet_needs, ' ', "pet needs");
    } catch (const model::FormatError& e) {
        engine::Log::Warningf("user_pets: {}; no needs are read and the text is kept as stored", e.what());
        pet_needs_state.clear();
    }
    addlittles = ReadSlots(pet_addlittle, "pet attribute points", unreadable_.addlittle);
    pet_reserve_state = ReadSlots(pet_reserve, "pet reserve", unreadable_.reserve);
    pet_skill_state = ReadSlots(pet_skills, "pet skills", unreadable_.skills);
    pet_names = model::Split(pet_base_name, ' ');
}

void user_pet_vo::SetInit() {
    pet_base_name = model::Join(pet_names, ' ');
    if (pet_needs_state.size() >= 2) pet_needs = model::JoinInts(pet_needs_state, ' ');
    pet_addlittle = Written(addlittles, unreadable_.addlittle, pet_addlittle);
    pet_skills = Written(pet_skill_state, unreadable_.skills, pet_skills);
    pet_reserve = Written(pet_reserve_state, unreadable_.reserve, pet_reserve);
}
