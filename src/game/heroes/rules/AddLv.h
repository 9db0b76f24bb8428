#pragma once

#include <array>
#include <cstdint>

// The experience curves of heroes and pets. Both tables start with their built-in values; the
// per-login read of `db_lv` may overwrite single entries.
class AddLv {
public:
    // Experience a hero of level i needs to reach level i + 1, levels 0 to 90.
    static std::array<std::int64_t, 91> NeedLvExp;
    // The same for a pet, levels 0 to 50.
    static std::array<std::int32_t, 51> Need_Pet_Lv;

    // The entry of `level`; a level at or beyond the table's end reads the last entry, a negative
    // level the first.
    static std::int64_t LV(int level);
    static std::int32_t Pet_Lv(int level);

    // Puts both tables back to their built-in values (tests).
    static void ResetTables();
};
