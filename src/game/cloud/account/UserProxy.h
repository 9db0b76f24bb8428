#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/cloud/core/BaseProxy.h"

class base_map_vo;
class user_map_setting_state_vo;
class user_pet_vo;

// The proxy of the player's identity: it maps the TapTap account and the zone to the account uid
// (making a new account on the first visit), reads the base record and the per-login records of
// offline settings, map states, achievements and pet strings, and draws the login number of the
// single-login rule. It also reads the server zones and removes the account link.
class UserProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "UserProxy";

    UserProxy();

    // "登录": finds or creates the account of (SumSave::Tapid, SumSave::Tap_server), reads its
    // records and writes a new login number into its `user` row.
    void LoginObtain();
    // Reads or creates the `User_Base` row of uid and zone, then the four per-login records.
    void ReadUserBaseInfo(const std::string& uid);
    // Draws this sign-in's login number into the account's `user` row; true once the row holds it.
    bool StoreLoginNumber(const std::string& uid);
    // "读取服务器列表": the zone list SumSave::user_Pars in the table's order.
    void Read_Par();
    // "删除": the error line "检查", then Delete.
    void Hide();
    // "删除全部数据": removes the account link of this zone and the local file "data.db".
    void Delete();
    void Logout() {}

    // Offline settings (`User_OffLineSetting`).
    void ReadOffLineSetting();
    void RefreshOffLineSetting();
    // Map states with their auto-battle flags (`user_map_time`).
    void ReadOffMapSetting();
    void RefreshMapSetting();
    // Fills a map state's lists from its monster text and the map-monster base rows.
    static user_map_setting_state_vo& Machining(user_map_setting_state_vo& item);
    // The map-monster base rows grouped by map, each map's rows in table order, so that the states
    // of all maps are completed with one pass over the rows.
    class MapRows {
    public:
        MapRows();  // from SumSave::db_map_setting as it is now
        std::span<const base_map_vo* const> Of(int map) const;

    private:
        std::vector<const base_map_vo*> rows_;  // by map, stable
    };
    // The same with the map's rows already found.
    static user_map_setting_state_vo& Machining(user_map_setting_state_vo& item,
                                                std::span<const base_map_vo* const> rows);
    // Writes the map-state text of all records to the table `path`; the caller has opened the
    // main connection.
    void Refresh_Wirte(const std::string& path);
    // Default record text of a map 1 to 9 (empty for others), and the repair of a record text
    // without monsters; nothing calls them.
    static void pie(int map, std::string& output);
    static void uhdfa(int map, std::string& s);

    // Achievement counters (`user_achieve`).
    void ReadAchieve();
    void Refresh_achieve(int state);
    // Pet strings (`user_pets`).
    void ReadPet();
    void Refresh_Pet(const std::shared_ptr<user_pet_vo>& data);
};
