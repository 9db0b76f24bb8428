#pragma once

#include <string_view>

// Tables that the proxies address through this enumeration: the text form of an enumerator is the
// table name itself.
enum class MySqlTableName {
    totalgreentaskbase = 0,
    user_greentasknew = 1,
    silvercoinstatistics = 2,
    user_base = 3,
    sevendaysignactivity = 4,
    welfareactivitytask = 5,
    welfareactivity_tasklist = 6,
    vipstore = 7,
    user_store_state = 8,
    threedayluxurygift = 9,
    loglist = 10,
    lao_hero_title = 11,
    user_pets = 12,
};

// The enumerator's name, which is the table name; std::invalid_argument for a value outside the
// enumeration.
std::string_view ToString(MySqlTableName table);
