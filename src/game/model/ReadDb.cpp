/*
 * Parses the festival offers' "name*count" text into a map that keeps the order of entries.
 */
#include "game/model/ReadDb.h"

#include "game/model/FormatError.h"
#include "game/model/ValueText.h"

model::OrderedMap<std::string, int> ReadDb::analysis(std::string_view text) {
    model::OrderedMap<std::string, int> counts;
    for (const std::string& entry : model::Split(text, ' ')) {
        const std::vector<std::string> parts = model::Split(entry, '*');
        if (parts.size() < 2) {
            throw model::FormatError("name-and-count entry \"" + entry + "\" has no \"*\" and count");
        }
        // Skipped before the count is parsed, so "a*1 a*x" gives a = 1 and raises nothing.
        if (counts.contains(parts[0])) continue;
        counts.insert(parts[0], model::ParseInt32(parts[1], "count of \"" + parts[0] + "\""));
    }
    return counts;
}
