#pragma once

#include <string>
#include <string_view>

namespace engine {

// Object tags are integers. Names map to ids through one process-wide table: the game registers
// its own enumeration (name and value); any other name gets the next free id on first use.
class Tags {
public:
    static constexpr int Untagged = -1;

    // Binds name to id (replacing an earlier binding of either).
    static void Register(std::string name, int id);
    // The id of name, registering it with a new id when unknown. "" and "Untagged" give Untagged.
    static int Id(std::string_view name);
    // The registered name of id; "Untagged" for Untagged, the number as text when unknown.
    static std::string Name(int id);
};

} // namespace engine
