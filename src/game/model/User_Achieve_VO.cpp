/*
 * Converts achievement counts and levels between two stored texts and two ordered maps. Init
 * parses the texts into the maps, callers change the maps in place, and Refresh writes them back
 * into the texts. SetInstaceString takes the texts, so a change in the maps reaches a new row only
 * after Refresh.
 */
#include "game/model/User_Achieve_VO.h"

#include <tuple>

#include "engine/Log.h"
#include "game/model/FormatError.h"
#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> User_Achieve_VO::SetInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), Common::SumSave::Tap_server, achieve_exp, achieve_lvs);
}

namespace {
// One "name number" entry. A number that does not read counts as 0 with a log line, so one bad
// entry costs its count only, never the sign-in.
std::pair<std::string, int> ReadEntry(std::string_view entry, std::string_view what) {
    // The name is the part before the first blank, the number the part after it up to the next.
    const std::size_t blank = entry.find(' ');
    std::string name(entry.substr(0, blank));
    if (blank == std::string_view::npos) {
        engine::Log::Warningf("user_achieve: {} entry \"{}\" has no number; 0 is taken", what, entry);
        return {std::move(name), 0};
    }
    // Without a second blank, find gives npos and the huge length is cut at the end of the entry:
    // "kill 12" gives "12".
    const std::string_view number = entry.substr(blank + 1, entry.find(' ', blank + 1) - blank - 1);
    try {
        return {std::move(name), model::ParseInt32(number, what)};
    } catch (const model::FormatError& e) {
        engine::Log::Warningf("user_achieve: {}; 0 is taken", e.what());
        // The name is still whole here: the pair moves it only after ParseInt32 has returned.
        return {std::move(name), 0};
    }
}

std::string WriteEntries(const model::OrderedMap<std::string, int>& map) {
    std::string text;
    std::size_t k = 1;
    for (const auto& [name, number] : map) {
        text += name + " " + std::to_string(number);
        if (k != map.size()) text += '|';
        ++k;
    }
    return text;
}
} // namespace

void User_Achieve_VO::Init() {
    const std::vector<std::string_view> counts = model::SplitViews(achieve_exp, '|');
    const std::vector<std::string_view> levels = model::SplitViews(achieve_lvs, '|');
    user_achieves.reserve(counts.size());
    user_achieves_lv.reserve(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        auto count = ReadEntry(counts[i], "achievement count");
        if (count.first.empty()) continue;
        // Levels pair with counts by position; a level entry such as " 3" borrows the count's
        // name.
        auto level = i < levels.size() ? ReadEntry(levels[i], "achievement level") : std::pair{std::string(), 0};
        // This insert may read count.first, so it must come before the line that moves it away.
        user_achieves_lv.insert(level.first.empty() ? count.first : std::move(level.first), level.second);
        user_achieves.insert(std::move(count.first), count.second);
    }
}

void User_Achieve_VO::Reread() {
    // Init adds to the maps and keeps the first entry of a name, so old values would survive
    // without clearing.
    user_achieves.clear();
    user_achieves_lv.clear();
    Init();
}

void User_Achieve_VO::Refresh() { std::tie(achieve_exp, achieve_lvs) = Texts(); }

std::pair<std::string, std::string> User_Achieve_VO::Texts() const {
    return {WriteEntries(user_achieves), WriteEntries(user_achieves_lv)};
}
