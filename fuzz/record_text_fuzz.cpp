// Feeds arbitrary texts to the record-text readers and to the records' own text conversions.
// A reader either succeeds or throws model::FormatError; any other exception, a crash or a hang is
// a fault. Whatever a reader accepts must write back to a text that reads to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/FormatError.h"
#include "game/model/GHVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Console.h"
#include "game/model/ValueText.h"
#include "game/model/anto_setting_vo.h"
#include "game/model/hero_bag_vo.h"
#include "game/model/rank_vo.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/model/user_pet_vo.h"
#include "game/model/vip_store_vo.h"

namespace {

// The reader's float and boolean kinds, which no game record uses.
class FloatBoolRecord : public BaseVO {
public:
    std::string text;
    float rate = 0;
    bool flag = false;
    int count = 0;

    std::span<const RecordProperty> RecordProperties() const override {
        static const RecordProperty properties[] = {
            model::Property<&FloatBoolRecord::text>("Text"),
            model::Property<&FloatBoolRecord::rate>("Rate"),
            model::Property<&FloatBoolRecord::flag>("Flag"),
            model::Property<&FloatBoolRecord::count>("Count"),
        };
        return properties;
    }
};

[[noreturn]] void Fault() { std::abort(); }

template <class Record>
void ReadRecord(std::string_view text) {
    Record record;
    try {
        record.SetPropertyValue(text);
    } catch (const model::FormatError&) {
        return;
    }
    const std::string written = record.GetPropertyValue();
    Record again;
    again.SetPropertyValue(written);  // a written text must always read
    if (again.GetPropertyValue() != written) Fault();
}

// A list text as the proxies keep it: record texts each followed by ";"; empty records skipped.
void ReadList(std::string_view text) {
    std::vector<std::shared_ptr<Bag_Base_VO>> items;
    for (const std::string& part : model::Split(text, ';')) {
        if (part.empty()) continue;
        auto item = std::make_shared<Bag_Base_VO>();
        try {
            item->SetPropertyValue(part);
        } catch (const model::FormatError&) {
            return;
        }
        items.push_back(item);
    }
    std::string written;
    for (const auto& item : items) written += item->GetPropertyValue() + ";";
    std::size_t count = 0;
    for (const std::string& part : model::Split(written, ';')) {
        if (part.empty()) continue;
        Bag_Base_VO back;
        back.SetPropertyValue(part);
        if (count >= items.size() || back.GetPropertyValue() != items[count]->GetPropertyValue()) Fault();
        ++count;
    }
    if (count != items.size()) Fault();
}

void ReadIntegers(std::string_view text) {
    try {
        const int value = model::ParseInt32(text);
        if (model::ParseInt32(std::to_string(value)) != value) Fault();
    } catch (const model::FormatError&) {
    }
    try {
        const float value = model::ParseFloat(text);
        const float back = model::ParseFloat(model::ValueText(value));
        if (back != value && !(value != value && back != back)) Fault();
    } catch (const model::FormatError&) {
    }
}

void ReadConversions(std::string_view text) {
    const std::size_t newline = text.find('\n');
    const std::string first(text.substr(0, newline));
    const std::string second(newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1));
    try {
        anto_setting_vo progress;
        progress.animal_setting_anto = first;
        progress.setting();
        progress.Getting();
        anto_setting_vo back;
        back.animal_setting_anto = progress.animal_setting_anto;
        back.setting();
        if (back.animal_anto != progress.animal_anto) Fault();
    } catch (const model::FormatError&) {
    }
    try {
        user_pet_vo pet;
        pet.pet_needs = first;
        pet.pet_skills = second;
        pet.pet_reserve = second;
        pet.pet_addlittle = first;
        pet.pet_base_name = second;
        pet.Init();
        pet.SetInit();
        user_pet_vo back = pet;
        back.Init();
        if (back.pet_skill_state != pet.pet_skill_state || back.addlittles != pet.addlittles) Fault();
    } catch (const model::FormatError&) {
    }
    try {
        User_Achieve_VO achieve;
        achieve.achieve_exp = first;
        achieve.achieve_lvs = second;
        achieve.Init();
        achieve.Refresh();
        User_Achieve_VO back;
        back.achieve_exp = achieve.achieve_exp;
        back.achieve_lvs = achieve.achieve_lvs;
        // Names holding a blank or "|" do not survive the text; only check what the format carries.
        bool plain = true;
        for (const auto& entry : achieve.Set_Exp()) {
            if (entry.first.find_first_of(" |") != std::string::npos || entry.first.empty()) plain = false;
        }
        for (const auto& entry : achieve.Set_Lv()) {
            if (entry.first.find_first_of(" |") != std::string::npos || entry.first.empty()) plain = false;
        }
        if (plain && !achieve.Set_Exp().empty() && achieve.Set_Exp().size() == achieve.Set_Lv().size()) {
            back.Init();
            if (!(back.Set_Exp() == achieve.Set_Exp()) || !(back.Set_Lv() == achieve.Set_Lv())) Fault();
        }
    } catch (const model::FormatError&) {
    }
    try {
        TitleVO title;
        title.stdmode = "20";
        title.Shape = first;
        title.Quality = second;
        (void)title.IsExpired(engine::DateTime{2023, 1, 1, 0, 0, 0});
    } catch (const model::FormatError&) {
    }
    try {
        const int days = User_Console::CardRemainingDays(first, engine::DateTime{2023, 6, 1, 0, 0, 0});
        if (days < 0) Fault();
    } catch (const model::FormatError&) {
    }
}

} // namespace

// Some record texts carry the signed-in account's uid (a learned skill without a hero of its own):
// the readers run as they do in the game, after a sign-in.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers log each field they take as its default; millions of such lines would only slow
    // the run (errors still show).
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    auto account = std::make_shared<UserBaseVO>();
    account->uid = "0123456789abcdef0123456789abcdef";
    Common::SumSave::UserBase = account;
    Common::SumSave::Tap_server = 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 14) {
    case 0: ReadRecord<Bag_Base_VO>(text); break;
    case 1: ReadRecord<Bag_Consumables_VO>(text); break;
    case 2: ReadRecord<SkillVO>(text); break;
    case 3: ReadRecord<TitleVO>(text); break;
    case 4: ReadRecord<base_rank_vo>(text); break;
    case 5: ReadRecord<user_map_setting_state_vo>(text); break;
    case 6: ReadRecord<vip_store_vo>(text); break;
    case 7: ReadRecord<GHVO>(text); break;
    case 8: ReadRecord<OpenBoolVO>(text); break;
    case 9: ReadRecord<hero_bag_vo>(text); break;
    case 10: ReadRecord<FloatBoolRecord>(text); break;
    case 11: ReadList(text); break;
    case 12: ReadIntegers(text); break;
    case 13: ReadConversions(text); break;
    }
    return 0;
}
