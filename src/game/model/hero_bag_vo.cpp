/*
 * Exposes eight attribute integers as named record properties. Reads return the field, while
 * writes go through setters that change it only while it is 0 and the record's flag is set.
 */
#include "game/model/hero_bag_vo.h"

namespace {
// The properties go through the assign-once setters, so a record text fills only empty values.
template <int (hero_bag_vo::*Get)() const, void (hero_bag_vo::*Set)(int)>
constexpr RecordProperty OnceProperty(std::string_view name) {
    // The member pointer types of the template pick the getter or the setter out of each
    // overloaded pair, which is why the table below can pass the same name twice.
    return RecordProperty{
        name,
        model::PropertyType::Int32,
        [](const BaseVO& record) -> model::PropertyValue {
            return (model::RecordAs<const hero_bag_vo>(record).*Get)();
        },
        [](BaseVO& record, model::PropertyValue value) {
            (model::RecordAs<hero_bag_vo>(record).*Set)(std::get<int>(value));
        },
        nullptr,
        nullptr,
    };
}

const RecordProperty kHeroBagProperties[] = {
    OnceProperty<&hero_bag_vo::Ac, &hero_bag_vo::Ac>("Ac"),
    OnceProperty<&hero_bag_vo::Ac2, &hero_bag_vo::Ac2>("Ac2"),
    OnceProperty<&hero_bag_vo::Mac, &hero_bag_vo::Mac>("Mac"),
    OnceProperty<&hero_bag_vo::Mac2, &hero_bag_vo::Mac2>("Mac2"),
    OnceProperty<&hero_bag_vo::Dc, &hero_bag_vo::Dc>("Dc"),
    OnceProperty<&hero_bag_vo::Dc2, &hero_bag_vo::Dc2>("Dc2"),
    OnceProperty<&hero_bag_vo::Mc, &hero_bag_vo::Mc>("Mc"),
    OnceProperty<&hero_bag_vo::Mc2, &hero_bag_vo::Mc2>("Mc2"),
};
} // namespace

std::span<const RecordProperty> hero_bag_vo::Properties() { return kHeroBagProperties; }
std::span<const RecordProperty> hero_bag_vo::RecordProperties() const { return Properties(); }

void hero_bag_vo::appraisal(int base_value, int value, int /*label_value*/) {
    // Tests the argument and not the field: with the flag set, base_value 0 and value 9, an ac of
    // 5 becomes 9, where the setter would keep 5.
    if (base_value == 0 && instance) ac = value;
}
