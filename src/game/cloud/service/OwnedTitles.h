#pragma once

#include <string>
#include <vector>

namespace db {
class DbReader;
}

// The player's titles as the sign-in and the daily sign-in read them from `user_title`. Both read
// the same way; only the connection differs (the sign-in's own, the title centre's).
namespace cloud::titles {

// Takes the rows the reader holds (the player's rows, selected by uid): this zone's titles become
// SumSave::AllHeroTitles, expired ones too until they are removed. Answers, in row order, the
// names of this zone's timed titles whose whole days from their start reached their length by the
// server time. A row that does not read, or a timed title whose length does not read, is kept out
// of the expiry (logged) and never ends the read.
std::vector<std::string> ReadOwned(::db::DbReader& rows);

// Removes each title through the title centre (its row of this zone, its entry in the owned list);
// "神豪限时" takes its flag SumSave::isXShen with it. Runs once the reader of ReadOwned is done.
void RemoveExpired(const std::vector<std::string>& names);

}  // namespace cloud::titles
