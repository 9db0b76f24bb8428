/*
 * Converts a title to ordered text lists for storage and decides whether a timed title has run
 * out. The insert and owned-title lists take the owner from SumSave, so they throw when no account
 * record is loaded. Update names and values are separate lists that must keep the same order.
 */
#include "game/model/TitleVO.h"

#include "game/model/FormatError.h"
#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace {
const RecordProperty kTitleVOProperties[] = {
    model::Property<&TitleVO::stdmode>("StdMode"),
    model::Property<&TitleVO::magName>("MagName"),
};
} // namespace

std::span<const RecordProperty> TitleVO::Properties() { return kTitleVOProperties; }
std::span<const RecordProperty> TitleVO::RecordProperties() const { return Properties(); }

std::vector<std::string> TitleVO::SetInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), HeroUid, uid, magName, Exp, ExpLv, isSelet, MaxUpgradeLv);
}

std::vector<std::string> TitleVO::FillMySqlite() const { return SetInstaceString(); }

std::vector<std::string> TitleVO::GetUpdateCharacter() const {
    return {"Exp", "ExpLv", "isSelet", "MaxUpgradeLv"};
}

std::vector<std::string> TitleVO::SetUptadeString() const {
    return model::ValueList(Exp, ExpLv, isSelet, MaxUpgradeLv);
}

std::vector<std::string> TitleVO::FillMyTitle() const {
    return model::ValueList(
        Common::SumSave::AccountUid(), HeroUid, "1", "1", "1", "1", "1", "1", "1", "1", show_name, NeedL1,
        NeedL2, NeedL3, NeedL4, NeedL5, NeedL6, NeedL7, NeedL8, NeedL9, NeedL10, NeedL11);
}

bool TitleVO::IsExpired(const engine::DateTime& now) const {
    if (stdmode != "20") return false;
    // Parsed on each call, so malformed text surfaces only when a timed title is checked.
    const auto start = engine::DateTime::Parse(Shape);
    if (!start) throw model::FormatError("timed title " + show_name + ": start \"" + Shape + "\" is not a date-time");
    const int days = model::ParseInt32(Quality, "timed title length");
    // Whole days, truncated towards zero like a time span's day count.
    const std::int64_t elapsed = (now.ToUnixSeconds() - start->ToUnixSeconds()) / 86400;
    // Equality counts as expired: with length 3, 71 hours gives 2 days and stays valid, while 72
    // hours gives 3 and expires.
    return elapsed >= days;
}
