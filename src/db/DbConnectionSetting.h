#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Settings.h"

namespace db {

// Where and as whom one connection logs in. Built from the program's settings, or read from the
// connection-text form "server=127.0.0.1;port=3306;database=guaji;user=guaji;password=...".
struct DbConnectionSetting {
    std::string host = "127.0.0.1";
    unsigned port = 3306;
    std::string database;
    std::string user;
    engine::Secret password;
    std::string unixSocket;        // when set, connect through this socket instead of TCP
    // The servers of a cluster (host and port are then not used): a connection goes to the node
    // the process talks to and moves on to the next one when that node stops answering.
    std::vector<engine::DatabaseNode> nodes;
    // Short waits: statements run inside a frame, so a server that stops answering (or a host that
    // cannot be reached) fails the operation within a couple of seconds instead of freezing the game.
    unsigned connectTimeoutSeconds = 2;
    unsigned readTimeoutSeconds = 2;
    unsigned writeTimeoutSeconds = 2;
    // The server's wait for a row lock (session innodb_lock_wait_timeout, set at connect), held
    // below the read timeout: a lock wait then ends as 1205, which an operation runs again,
    // instead of the server's 50 s or a read timeout that reads as a lost connection.
    unsigned lockWaitSeconds = 1;

    static DbConnectionSetting FromSettings(const engine::Settings& settings);

    // Keys, case-insensitive: server|host|data source|address, port, hosts ("h:p,h:p"), database|initial catalog,
    // user|user id|uid|username, password|pwd, socket|unix socket, connect timeout|connection
    // timeout, read timeout, write timeout, charset|character set (utf8mb4 or utf8 only: the
    // connection always uses utf8mb4). A value may be quoted with ' or " to hold a ";".
    // Throws DbError (code 0) naming an unknown key or a bad number, never echoing the password.
    static DbConnectionSetting Parse(std::string_view text);

    // The connection text with the password shown as "***": safe for logs.
    std::string Describe() const;

    bool operator==(const DbConnectionSetting&) const = default;
};

} // namespace db
