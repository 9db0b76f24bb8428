#pragma once

// What the screen learns of an archive upload ("网络存档"): `stored` once every row landed.
class ArchiveOutcome {
public:
    bool stored = false;
};
