/*
 * Gives each table enumerator its table name as text through a single switch; the names are string
 * literals, so the returned view stays valid for the whole run.
 */
#include "game/model/MySqlTableName.h"

#include <stdexcept>
#include <string>

std::string_view ToString(MySqlTableName table) {
    switch (table) {
    case MySqlTableName::totalgreentaskbase: return "totalgreentaskbase";
    case MySqlTableName::user_greentasknew: return "user_greentasknew";
    case MySqlTableName::silvercoinstatistics: return "silvercoinstatistics";
    case MySqlTableName::user_base: return "user_base";
    case MySqlTableName::sevendaysignactivity: return "sevendaysignactivity";
    case MySqlTableName::welfareactivitytask: return "welfareactivitytask";
    case MySqlTableName::welfareactivity_tasklist: return "welfareactivity_tasklist";
    case MySqlTableName::vipstore: return "vipstore";
    case MySqlTableName::user_store_state: return "user_store_state";
    case MySqlTableName::threedayluxurygift: return "threedayluxurygift";
    case MySqlTableName::loglist: return "loglist";
    case MySqlTableName::lao_hero_title: return "lao_hero_title";
    case MySqlTableName::user_pets: return "user_pets";
    }
    // Reached only by a number cast to the enumeration without an enumerator of its own: 13, for
    // example, matches no case and throws with "13" in the message.
    throw std::invalid_argument("MySqlTableName has no value " + std::to_string(static_cast<int>(table)));
}
