#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/DbReader.h"
#include "db/MysqlDbAccess.h"
#include "game/model/BaseVO.h"
#include "mvc/Proxy.h"

// Base of the game's proxies: the two connection slots of the proxy, the single-login rule on
// every open, the value and list texts of the statements, and the currency ledger. The slots of
// every proxy share the client's one server connection (db::MysqlDbAccess::Shared); each slot
// still opens, checks and closes on its own.
//
// Single login: every sign-in draws a new login number into the player's `user` row. Each later
// open of a connection reads that number back; when it is no longer this client's number the proxy
// stops all its database work for the rest of the run and shows "警告" / "游戏已经在其他地方登陆".
// The first open of a slot (also the first after close_ApplicationFocus) only creates the
// connection; before sign-in or without a `user` row nothing is compared. A signed-in client
// without a stored number (0) does not match any row. Each proxy object has its own flag: a conflict found by one proxy stops that proxy only.
class BaseProxy : public DruvanMVC::Proxy {
public:
    static constexpr const char* NAME = "BaseProxy";

    // false after a login conflict: from then on this proxy sends no statement.
    bool game_open = true;
    // The main connection and the reader of its latest statement (OpenMySqlDB).
    std::unique_ptr<::db::MysqlDbAccess> MysqlDb;
    std::shared_ptr<::db::DbReader> mysqlReader;
    // The second connection and its reader (OpenDB).
    std::unique_ptr<::db::MysqlDbAccess> db;
    std::shared_ptr<::db::DbReader> reader;
    // The local database file in the application's data folder.
    std::string dbName = "data.db";

    BaseProxy();
    explicit BaseProxy(std::string proxyName);
    ~BaseProxy() override;

    // Prepares the main (second) connection before a database operation and tells whether the
    // operation may use it; an operation sends no statement when this is false.
    bool OpenMySqlDB();
    bool OpenDB();
    // The single-login check inside the operation's transaction, as its first statement: a write
    // of the player's `user` row conditional on this client's login number
    // (statements::kHoldLogin), so a second device's sign-in (which writes that row) waits until
    // the transaction ends on one server and conflicts with it at commit on a cluster, or the
    // operation finds the new number and stops this proxy ("游戏已经在其他地方登陆") before writing
    // anything.
    // Call right after opening the db::Transaction on `connection`; false: write nothing.
    // Once it held in a transaction, later opens and checks inside the same transaction reuse
    // that read: nothing can change the row before the commit.
    bool LoginHeld(::db::MysqlDbAccess& connection);
    // The read of LoginHeld without stopping a proxy: false when the account signed in elsewhere.
    static bool HoldLogin(::db::MysqlDbAccess& connection);

    // A connection to the game database for an operation (`who` names it in the log line), the
    // toast "网络链接失败" and null when none opens.
    static std::unique_ptr<::db::MysqlDbAccess> ClientConnection(const std::string& who);

    // The connection stays open for the next operation.
    void CloseMySqlDB() {}
    void CloseDB() {}

    // A fresh main connection in place of the old one, without the login comparison.
    void openmysql();

    // The proxy's reload of the player's data (the reading notifications); nothing in the base.
    virtual void UpdateData();
    // Releases both connections and readers; the stop flag stays as it is.
    virtual void close_ApplicationFocus();

    // The text passed as a bound parameter for a value; none gives the empty text.
    static std::string GetStr(const StrValue& o);

    // The list text of records: the record text of each of the first `max` records, each followed
    // by ";". An empty list or a max of 0 or less gives the empty text.
    template <class T>
    static std::string Instance_Wirte(const std::vector<std::shared_ptr<T>>& all_list, int max) {
        std::string text;
        int written = 0;
        for (const auto& record : all_list) {
            if (written >= max) break;
            if (!record) continue;
            ++written;
            text += record->GetPropertyValue();
            text += ';';
        }
        return text;
    }

    // One row of the currency ledger `loglist` (zone, uid, device time, a blank and the text) on
    // the main connection, which the caller has opened.
    void LogList(const std::string& log);

    // The application's data folder, "/" and dbName.
    std::string FilePath() const;
    // Stores the file's last-write time (OLE automation date) under "Verification"; no caller.
    void SetFileInfo();
    void GetFileInfo() {}

    // How the proxies make their connections: by default over the shared connection of
    // MysqlDbAccess::DefaultSetting(), which start-up sets from the settings. Tests may put another maker in its place.
    using ConnectionFactory = std::function<std::unique_ptr<::db::MysqlDbAccess>()>;
    static void SetConnectionFactory(ConnectionFactory factory);

protected:
    // The player's uid; throws std::logic_error before sign-in.
    static const std::string& Uid();
    // The zone number as text.
    static std::string Zone();

private:
    bool Open(std::unique_ptr<::db::MysqlDbAccess>& connection, std::shared_ptr<::db::DbReader>& slotReader);
    std::unique_ptr<::db::MysqlDbAccess> Connect();
    bool LoginNumberMatches(std::unique_ptr<::db::MysqlDbAccess>& connection,
                            std::shared_ptr<::db::DbReader>& slotReader);
};
