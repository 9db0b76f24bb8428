#include "game/cloud/service/OwnedTitles.h"

#include <cstdint>
#include <memory>

#include "db/DbReader.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/service/称号中心.h"
#include "game/model/FormatError.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/ValueText.h"

using Common::SumSave;

namespace cloud::titles {

namespace {

// Whether a timed title's days have run out by the server time: whole days from its start. A
// title without a readable start is not timed here.
bool Expired(const TitleVO& title) {
    if (title.stdmode != "20") return false;
    const auto start = engine::DateTime::Parse(title.Shape);
    if (!start) return false;
    const int days = model::ParseInt32(title.Quality, "timed title length");
    const std::int64_t elapsed = (SumSave::nowTime.ToUnixSeconds() - start->ToUnixSeconds()) / 86400;
    return elapsed >= days;
}

}  // namespace

std::vector<std::string> ReadOwned(::db::DbReader& rows) {
    std::vector<std::string> expired;
    SumSave::AllHeroTitles.emplace();
    while (rows.Read()) {
        auto title = std::make_shared<TitleVO>();
        if (!cloud::TakeRow("user_title", [&] { ReadDb::ReadUserTitle(rows, *title); })) continue;
        // Only this zone's rows: the removal works on this zone's row of the name, and the same
        // title may still run in another zone.
        if (title->par != SumSave::Tap_server) continue;
        try {
            if (Expired(*title)) expired.push_back(title->show_name);
        } catch (const model::FormatError& e) {
            // Kept as it is: a length that does not read cannot expire the title.
            engine::Log::Warningf("user_title: timed title \"{}\" has no readable length: {}", title->show_name,
                                  e.what());
        }
        SumSave::AllHeroTitles->push_back(title);
    }
    return expired;
}

void RemoveExpired(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        称号中心::Instance().RemoveTitle(name);
        if (name == "神豪限时") SumSave::isXShen = false;
    }
}

}  // namespace cloud::titles
