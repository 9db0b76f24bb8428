/*
 * Gives a leaderboard entry its two outward forms: five ordered, named properties for the record
 * text, and the seven values of an inserted row.
 */
#include "game/model/rank_vo.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace {
const RecordProperty kbase_rank_voProperties[] = {
    model::Property<&base_rank_vo::Uid>("uid"),
    model::Property<&base_rank_vo::rank_type>("type"),
    model::Property<&base_rank_vo::rank_name>("name"),
    model::Property<&base_rank_vo::Ranking_lv>("lv"),
    model::Property<&base_rank_vo::Ranking_value>("value"),
};
} // namespace

std::span<const RecordProperty> base_rank_vo::Properties() { return kbase_rank_voProperties; }
std::span<const RecordProperty> base_rank_vo::RecordProperties() const { return Properties(); }

std::vector<std::string> base_rank_vo::SetMySqlInstaceString() const {
    // The account uid and the server come from SumSave, not from the entry's own Uid and
    // ranking_server; rank_type is not among the values.
    return model::ValueList(
        "0", Common::SumSave::Tap_server, ranking_index, Common::SumSave::AccountUid(), rank_name,
        Ranking_lv, Ranking_value);
}
