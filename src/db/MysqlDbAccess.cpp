/*
 * Builds parameterised SQL from table names, column names and values, runs it over a MariaDB/MySQL
 * connection and returns the rows as a DbReader. The statement-building methods check each name,
 * write the text into sql_ and pass it with its values to Run, which prepares or reuses the
 * statement, binds, executes and lets ReadResult copy the result out. Connection, statement cache,
 * transaction depth and loss state sit in a Link that several objects may share, so one object's
 * lost connection or open transaction affects the others. Server and client errors go through
 * Fail, which marks a lost Link as unusable until Reconnect gives the object another one.
 */
#include "db/MysqlDbAccess.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>
#include <mysql.h>

#include "db/StatementObserver.h"

namespace db {

namespace {

// Keeps the number of prepared statements per connection bounded; the game uses a few dozen.
constexpr std::size_t kMaxStatements = 512;
// First size of a column's receive buffer; longer values grow it.
constexpr std::size_t kInitialColumnBuffer = 256;
constexpr std::size_t kMaxIdentifierBytes = 192;  // 64 characters of up to 3 bytes

// Guards g_defaultSetting, which is copied in and out under the lock, so no caller holds a
// reference to it.
std::mutex g_defaultMutex;
DbConnectionSetting g_defaultSetting;

// mysql_library_init must not run in two threads at once, so call_once has the first caller run it
// while others wait. If it throws, the flag stays unset and the next connection attempt tries
// again.
void EnsureClientLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (mysql_library_init(0, nullptr, nullptr) != 0) {
            throw DbError(DbError::kCallerError, "the MariaDB client library could not be initialised");
        }
    });
}

// One empty list shared by every result without columns, so ReadResult allocates none for an
// INSERT or UPDATE.
const std::shared_ptr<const std::vector<std::string>>& NoColumns() {
    static const auto none = std::make_shared<const std::vector<std::string>>();
    return none;
}

// Quotes, backticks, semicolons, dashes, slashes and # are missing from this set, because
// CreateTable appends the type to its text as it stands. The ranges are plain ASCII and do not
// depend on the locale.
bool TypeCharacterAllowed(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ' ||
           c == '(' || c == ')' || c == ',';
}

// A column type of CreateTable: a type name with optional size and attributes, nothing that could
// end the statement or open a text or comment.
void CheckColumnType(std::string_view type) {
    // The emptiness test comes first because front() on an empty view is undefined.
    bool ok = !type.empty() && type.size() <= 64 &&
              ((type.front() >= 'a' && type.front() <= 'z') || (type.front() >= 'A' && type.front() <= 'Z'));
    // Open brackets so far. "decimal(10,2)" goes to 1 and back to 0 and passes; "int)" drops to -1
    // and fails at once; "varchar(20" ends at 1 and is refused after the loop.
    int depth = 0;
    for (const char c : type) {
        if (!ok) break;
        ok = TypeCharacterAllowed(c);
        if (c == '(') ++depth;
        if (c == ')') ok = ok && --depth >= 0;
    }
    if (!ok || depth != 0) {
        throw DbError(DbError::kCallerError,
                      fmt::format("\"{}\" is not a column type (letters, digits, blanks and a size in brackets)",
                                  type.substr(0, 64)));
    }
}

// Stops a call before any SQL is built, since an empty list would leave SET or WHERE with nothing
// behind it. `what` names the method and parameter in the error text.
void RequireNotEmpty(const MysqlDbAccess::Values& array, const char* what) {
    if (array.empty()) {
        throw DbError(DbError::kCallerError, fmt::format("{} needs at least one element", what));
    }
}

// A longer array is accepted, and the callers use just its first `count` elements. With three
// columns and two values the call throws before a statement reaches the server.
void RequireAtLeast(const MysqlDbAccess::Values& array, std::size_t count, const char* what, const char* lengthOf) {
    if (array.size() < count) {
        throw DbError(DbError::kCallerError,
                      fmt::format("{} has {} elements but {} has {}; nothing was sent", what, array.size(), lengthOf,
                                  count));
    }
}

} // namespace

// A prepared statement with the memory bound to it. The MYSQL_BIND entries hold raw pointers into
// the vectors beside them, so those vectors must not be resized without setting the pointers
// again; copying is disabled for the same reason and because the handle has one owner.
struct MysqlDbAccess::Statement {
    MYSQL_STMT* stmt = nullptr;
    unsigned paramCount = 0;
    std::vector<MYSQL_BIND> params;
    // Each entry of `params` points at its length here, so this vector is sized once in Prepare
    // and keeps its address.
    std::vector<unsigned long> paramLengths;

    std::vector<MYSQL_BIND> results;
    // One receive buffer per column, kept between executions, so a column that once held a long
    // value does not have to grow again.
    std::vector<std::vector<char>> buffers;
    // The fetch writes the full length of the value here even when the buffer was too short;
    // ReadResult compares the two to notice a cut value.
    std::vector<unsigned long> lengths;
    std::vector<my_bool> nulls;
    std::vector<my_bool> errors;
    // Shared with the readers made from this statement. A change of columns puts a new list here
    // and leaves the old one untouched for readers that still use it.
    std::shared_ptr<const std::vector<std::string>> columns;
    std::shared_ptr<DbReader::NameLookups> lookups;  // of `columns`, for every reader of this statement
    std::size_t lastTextSize = 0;  // the values of the latest result, to size the next one at once

    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() {
        if (stmt != nullptr) mysql_stmt_close(stmt);
    }

    // Column names of the latest execution; the server sends them again when a table changed.
    void UpdateColumns(unsigned count) {
        // The field list belongs to the statement handle, so the names are copied out. ReadResult
        // calls this after the result has been stored.
        const MYSQL_FIELD* fields = stmt->fields;
        // False on the first execution, when `columns` is still null. If the names are unchanged,
        // both the list and its lookups stay, so later readers go on sharing them.
        bool same = columns && columns->size() == count;
        for (unsigned i = 0; same && i < count; ++i) {
            same = std::string_view((*columns)[i]) == std::string_view(fields[i].name, fields[i].name_length);
        }
        if (same) return;
        auto names = std::make_shared<std::vector<std::string>>();
        names->reserve(count);
        for (unsigned i = 0; i < count; ++i) names->emplace_back(fields[i].name);
        columns = std::move(names);
        // Replaced together with `columns`: lookups filled for the old list could point at the
        // wrong column in the new one.
        lookups = std::make_shared<DbReader::NameLookups>();
    }

    void BindResults(unsigned count) {
        // With an unchanged column count the earlier bindings stay, including buffers that
        // ReadResult has grown. Changed column types need no new binding because each column is
        // received as text.
        if (results.size() != count) {
            results.assign(count, MYSQL_BIND{});
            buffers.resize(count);
            lengths.assign(count, 0);
            nulls.assign(count, 0);
            errors.assign(count, 0);
            for (unsigned i = 0; i < count; ++i) {
                if (buffers[i].size() < kInitialColumnBuffer) buffers[i].resize(kInitialColumnBuffer);
                MYSQL_BIND& b = results[i];
                std::memset(&b, 0, sizeof b);
                // The client library converts numbers and dates to text, so one kind of buffer
                // serves every column type.
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = buffers[i].data();
                b.buffer_length = buffers[i].size();
                b.length = &lengths[i];
                b.is_null = &nulls[i];
                b.error = &errors[i];
            }
        }
    }
};

// One server connection and what belongs to it; shared by the objects made over it.
struct MysqlDbAccess::Link {
    st_mysql* conn = nullptr;
    // Held by pointer so that a Statement keeps its address when the map rehashes; Run works with
    // a reference to it while other entries may come and go.
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements;  // by SQL text
    // Zero while the connection is usable. Fail sets it for all objects over this Link, and
    // nothing here clears it: recovery means moving to another Link.
    unsigned lostCode = 0;  // set once the connection is gone
    DbConnectionSetting setting;              // what it was opened with, for Reconnect
    std::vector<engine::DatabaseNode> nodes;  // the cluster it was opened on (empty: one server)
    std::size_t node = 0;                      // the node of `nodes` it reached
    int transactionDepth = 0;  // transactions open on it, the outermost and the savepoints inside
    std::uint64_t transactionNumber = 0;  // of the outermost one while transactionDepth > 0
    std::string lostMessage;

    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() {
        statements.clear();  // the statement handles go before their connection
        if (conn != nullptr) mysql_close(conn);
    }
};

namespace {
// The node of a cluster the process talks to, per list of nodes: the first listed until it stops
// answering, then the next one, for every later connection too.
std::mutex g_nodeMutex;
// Searched from front to back and guarded by g_nodeMutex. Entries are added but not removed, one
// for each distinct list of nodes.
std::vector<std::pair<std::vector<engine::DatabaseNode>, std::size_t>> g_nodeChoices;

// The caller must hold g_nodeMutex for as long as it uses the reference, because adding another
// list may move the entries. An unknown list starts at its first node.
std::size_t& NodeChoice(const std::vector<engine::DatabaseNode>& nodes) {
    for (auto& [list, node] : g_nodeChoices) {
        if (list == nodes) return node;
    }
    return g_nodeChoices.emplace_back(nodes, 0).second;
}

std::size_t CurrentNode(const std::vector<engine::DatabaseNode>& nodes) {
    std::lock_guard lock(g_nodeMutex);
    return NodeChoice(nodes);
}

void SetCurrentNode(const std::vector<engine::DatabaseNode>& nodes, std::size_t node) {
    std::lock_guard lock(g_nodeMutex);
    NodeChoice(nodes) = node;
}

// The node stopped answering on a connection: the next connection goes to the node after it.
void LeaveNode(const std::vector<engine::DatabaseNode>& nodes, std::size_t node) {
    std::lock_guard lock(g_nodeMutex);
    std::size_t& current = NodeChoice(nodes);
    // Several connections may report the same dead node, but just the first report moves the
    // choice. With three nodes, losing node 0 moves it to 1; a second loss of node 0 leaves it at
    // 1, and a loss of node 2 wraps round to 0.
    if (current == node) current = (node + 1) % nodes.size();
}

// The program's shared connection and the setting it was opened with.
std::mutex g_sharedMutex;
DbConnectionSetting g_sharedSetting;
// Weak, so this record does not keep the connection open once the last object over it has gone.
// Shared casts it back to Link.
std::weak_ptr<void> g_shared;
std::atomic<std::uint64_t> g_transactions{0};  // outermost transactions begun in this process
}  // namespace

// Null when the object has no Link, so callers that go on to use the handle run CheckUsable first.
st_mysql* MysqlDbAccess::Conn() const { return link_ ? link_->conn : nullptr; }

// Returns a new object over the live shared connection if the setting matches, otherwise opens one
// and records it as shared. The lock is held while connecting, so two threads asking at once do
// not open two. An earlier connection with another setting stays with the objects that hold it.
std::unique_ptr<MysqlDbAccess> MysqlDbAccess::Shared(const DbConnectionSetting& setting) {
    std::lock_guard lock(g_sharedMutex);
    if (g_sharedSetting == setting) {
        // A connection lost inside a transaction is not replaced until that transaction ends on
        // this side: a new connection would write outside it and commit on its own.
        if (auto live = std::static_pointer_cast<Link>(g_shared.lock());
            live && (live->lostCode == 0 || live->transactionDepth > 0)) {
            // The new object has its own reader and its own transaction state; just the Link is
            // common.
            auto access = std::make_unique<MysqlDbAccess>();
            access->link_ = std::move(live);
            access->open_ = true;
            return access;
        }
    }
    auto access = std::make_unique<MysqlDbAccess>(setting);
    // A failed attempt is returned with its error but not recorded, so the next call tries to
    // connect again.
    if (access->IsOpen()) {
        g_sharedSetting = setting;
        g_shared = access->link_;
    }
    return access;
}

// The weak g_shared does not count here. In a program with several threads the answer can be
// outdated as soon as it is returned.
bool MysqlDbAccess::SharesConnection() const { return link_ && link_.use_count() > 1; }

// Makes a second object over the same Link, outside any transaction of its own even if this object
// has one open; its Begin would then nest. The open error is copied too, so CheckUsable reports
// the same cause on both.
std::unique_ptr<MysqlDbAccess> MysqlDbAccess::Share() const {
    auto access = std::make_unique<MysqlDbAccess>();
    access->link_ = link_;
    access->open_ = open_ && link_ != nullptr;
    access->openError_ = openError_;
    access->openErrorCode_ = openErrorCode_;
    return access;
}

// Zero can stand for "none" because g_transactions is incremented before use and the first number
// is 1. Nested transactions report the number of the outermost one.
std::uint64_t MysqlDbAccess::OpenTransaction() const {
    return link_ && link_->transactionDepth > 0 ? link_->transactionNumber : 0;
}

// Stays true until the Commit or Rollback of the outermost transaction has set the depth back to
// 0; until then Shared goes on handing out the lost connection.
bool MysqlDbAccess::LostInsideTransaction() const {
    return link_ && link_->lostCode != 0 && link_->transactionDepth > 0;
}

// A refused connection does not throw here: its code and text are kept, and the first statement
// throws them from CheckUsable.
MysqlDbAccess::MysqlDbAccess(const DbConnectionSetting& setting) { Open(setting); }

MysqlDbAccess::MysqlDbAccess(std::string_view connectionString) {
    DbConnectionSetting setting;
    try {
        setting = DbConnectionSetting::Parse(connectionString);
    } catch (const DbError& e) {
        // A connection string that cannot be parsed is reported like a failed connection: the
        // object exists but is not open.
        openError_ = e.what();
        openErrorCode_ = e.Code();
        return;
    }
    Open(setting);
}

// Neither argument is read; the process-wide default setting decides where to connect.
MysqlDbAccess::MysqlDbAccess(std::string_view, std::string_view) { Open(DefaultSetting()); }

// Has neither a Link nor an open error. Shared and Share fill it in afterwards; used as it is,
// CheckUsable refuses each statement.
MysqlDbAccess::MysqlDbAccess() = default;

MysqlDbAccess::~MysqlDbAccess() {
    // The connection may outlive this object: what its open transaction wrote is undone now.
    if (inTransaction_) {
        // Rollback may throw, and an exception leaving a destructor would end the program.
        try {
            Rollback();
        } catch (const DbError&) {
            // The server undoes it with the connection at the latest.
        }
    }
    DisposeReader();
}

// Affects objects made afterwards; connections already open keep the setting they were opened
// with.
void MysqlDbAccess::SetDefaultSetting(const DbConnectionSetting& setting) {
    std::lock_guard lock(g_defaultMutex);
    g_defaultSetting = setting;
}

DbConnectionSetting MysqlDbAccess::DefaultSetting() {
    std::lock_guard lock(g_defaultMutex);
    return g_defaultSetting;
}

// Returns true at once if the connection still works. It refuses after a deliberate close, inside
// this object's own transaction, whose earlier writes a new connection would not contain, and for
// an object without a Link, since the setting to use is stored there.
bool MysqlDbAccess::Reconnect() {
    if (open_ && link_ && link_->lostCode == 0) return true;
    if (closed_ || inTransaction_ || !link_) return false;
    const DbConnectionSetting setting = link_->setting;
    bool wasShared = false;
    {
        // The lock must be released before the call to Shared below, which takes the same
        // non-recursive mutex and would otherwise deadlock.
        std::lock_guard lock(g_sharedMutex);
        wasShared = g_shared.lock().get() == link_.get();
    }
    auto fresh = wasShared ? Shared(setting) : std::make_unique<MysqlDbAccess>(setting);
    if (!fresh->IsOpen()) {
        openError_ = fresh->LastOpenError();
        openErrorCode_ = fresh->LastOpenErrorCode();
        return false;
    }
    DisposeReader();
    // Just this object moves; others over the old Link keep it until they reconnect or go. The
    // statement cache belongs to the Link, so prepared statements do not carry over.
    link_ = fresh->link_;
    open_ = true;
    openError_.clear();
    openErrorCode_ = 0;
    return true;
}

// Connects to the single host, or to the first node of the cluster that answers. If none does, the
// object stays closed and holds the error of the last node tried.
void MysqlDbAccess::Open(const DbConnectionSetting& setting) {
    if (setting.nodes.empty()) {
        OpenAt(setting, setting.host, setting.port);
        if (open_) link_->setting = setting;
        return;
    }
    const std::size_t first = CurrentNode(setting.nodes);
    for (std::size_t i = 0; i < setting.nodes.size(); ++i) {
        // Starts at the node the process uses now and goes round once: with three nodes and
        // current node 2 the order is 2, 0, 1.
        const std::size_t k = (first + i) % setting.nodes.size();
        OpenAt(setting, setting.nodes[k].host, static_cast<unsigned>(setting.nodes[k].port));
        if (open_) {
            link_->setting = setting;
            link_->nodes = setting.nodes;
            link_->node = k;
            // Later connections with the same list start at this node and do not first wait for
            // the ones that failed.
            SetCurrentNode(setting.nodes, k);
            return;
        }
    }
}

// Empty for a single server as well as for an object without a connection.
std::optional<std::size_t> MysqlDbAccess::Node() const {
    if (!link_ || link_->nodes.empty()) return std::nullopt;
    return link_->node;
}

// Makes a fresh Link and connects it, in the order the client library needs: create the handle,
// set the options, connect. On failure link_ is reset, which also closes the handle through the
// Link's destructor.
void MysqlDbAccess::OpenAt(const DbConnectionSetting& setting, const std::string& host, unsigned port) {
    EnsureClientLibrary();
    link_ = std::make_shared<Link>();
    link_->conn = mysql_init(nullptr);
    if (Conn() == nullptr) {
        link_.reset();
        openError_ = "the client library could not create a connection (out of memory)";
        openErrorCode_ = 2008;
        return;
    }
    // The character set must be chosen before connecting so the handshake already uses it.
    mysql_optionsv(Conn(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // The library reads these options through a pointer to unsigned int, so the values are first
    // put into variables of exactly that type.
    unsigned int connectTimeout = setting.connectTimeoutSeconds;
    unsigned int readTimeout = setting.readTimeoutSeconds;
    unsigned int writeTimeout = setting.writeTimeoutSeconds;
    mysql_optionsv(Conn(), MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_optionsv(Conn(), MYSQL_OPT_READ_TIMEOUT, &readTimeout);
    mysql_optionsv(Conn(), MYSQL_OPT_WRITE_TIMEOUT, &writeTimeout);
    // Turns off LOAD DATA LOCAL, with which a server can ask the client to send it a file.
    unsigned int localInfile = 0;
    mysql_optionsv(Conn(), MYSQL_OPT_LOCAL_INFILE, &localInfile);
    // Run at every connect (and reconnect) of this handle, before any statement.
    const std::string lockWait = "SET SESSION innodb_lock_wait_timeout = " + std::to_string(setting.lockWaitSeconds);
    mysql_optionsv(Conn(), MYSQL_INIT_COMMAND, lockWait.c_str());
    if (setting.unixSocket.empty()) {
        // "localhost" would otherwise mean the system's socket, not the configured port.
        unsigned int protocol = MYSQL_PROTOCOL_TCP;
        mysql_optionsv(Conn(), MYSQL_OPT_PROTOCOL, &protocol);
    }
    // A null database connects without choosing one, and a null socket leaves the choice to the
    // host and port.
    const char* database = setting.database.empty() ? nullptr : setting.database.c_str();
    const char* socket = setting.unixSocket.empty() ? nullptr : setting.unixSocket.c_str();
    // The last argument, 0, leaves multiple statements per query switched off; RunScript turns
    // them on for its own run.
    if (mysql_real_connect(Conn(), host.c_str(), setting.user.c_str(), setting.password.Reveal().c_str(),
                           database, port, socket, 0) == nullptr) {
        // Code and text are read before link_.reset(), because that closes the handle they come
        // from.
        openErrorCode_ = mysql_errno(Conn());
        openError_ = mysql_error(Conn());
        open_ = false;
        link_.reset();
        return;
    }
    open_ = true;
    openError_.clear();
    openErrorCode_ = 0;
}

// An object has one current reader. Each new statement disposes the previous one even if a caller
// still holds a pointer to it, so a result must be used before the next call on the same object.
// Readers of other objects over the connection are not touched.
void MysqlDbAccess::DisposeReader() {
    if (reader_) {
        reader_->Dispose();
        reader_.reset();
    }
}

// Closes the cached handles of every object over this Link. References obtained from Prepare are
// invalid afterwards.
void MysqlDbAccess::DropStatements() {
    if (link_) link_->statements.clear();
}

// Ends this object's use of the connection. From then on CheckUsable throws and Reconnect returns
// false, unlike after a lost connection.
void MysqlDbAccess::CloseSqlConnection() {
    DisposeReader();
    // An open transaction of this object is undone first: the connection may live on.
    if (inTransaction_) {
        try {
            Rollback();
        } catch (const DbError&) {
            // Closing goes on; the server undoes it with the connection at the latest.
        }
    }
    // A shared connection closes with the last object over it.
    link_.reset();
    open_ = false;
    inTransaction_ = false;  // the server undoes an open one with the connection
    closed_ = true;
}

// Sends text without placeholders or values, for transaction control. It bypasses the statement
// cache and the StatementObserver, and throws through Fail on an error.
void MysqlDbAccess::RunPlain(const std::string& sql) {
    DisposeReader();
    CheckUsable();
    if (mysql_query(Conn(), sql.c_str()) != 0) Fail(mysql_errno(Conn()), mysql_error(Conn()), mysql_sqlstate(Conn()), sql);
}

namespace {
// The savepoint of a transaction begun inside another one on the same server connection.
std::string SavepointName(int level) { return "guaji_level_" + std::to_string(level); }
}  // namespace

// Opens a real transaction, or a savepoint if another object has one open on the same connection.
// For example, A begins at depth 0, sends START TRANSACTION and sets the depth to 1; B then sends
// SAVEPOINT guaji_level_1 and sets it to 2. Nested transactions must end in reverse order, since
// each one puts the depth back to its own level.
void MysqlDbAccess::Begin() {
    if (inTransaction_) throw DbError(DbError::kCallerError, "a transaction is already open on this connection");
    CheckUsable();
    const int level = link_->transactionDepth;
    // Another object over the same connection has one open: this one nests in it.
    RunPlain(level == 0 ? std::string("START TRANSACTION") : "SAVEPOINT " + SavepointName(level));
    // Counted after the server has accepted the start, as are the depth and flags below; a failed
    // Begin leaves this object without an open transaction.
    if (level == 0) link_->transactionNumber = ++g_transactions;
    link_->transactionDepth = level + 1;
    transactionLevel_ = level;
    inTransaction_ = true;
}

void MysqlDbAccess::Commit() {
    if (!inTransaction_) throw DbError(DbError::kCallerError, "no transaction is open on this connection");
    // Flag and depth are put back before anything can throw. If the commit fails or the connection
    // is lost, the object no longer counts as inside a transaction, and its destructor does not
    // try another rollback.
    inTransaction_ = false;
    if (link_) link_->transactionDepth = transactionLevel_;
    CheckUsable();
    if (transactionLevel_ != 0) {
        // Releasing a savepoint makes nothing permanent: the nested writes become part of the
        // outer transaction and share its outcome.
        RunPlain("RELEASE SAVEPOINT " + SavepointName(transactionLevel_));
        return;
    }
    try {
        RunPlain("COMMIT");
    } catch (const DbError& e) {
        // A refused commit leaves nothing half done on the server.
        if (!e.ConnectionLost()) {
            try {
                RunPlain("ROLLBACK");
            } catch (const DbError&) {
                // The first failure is the one the caller hears about.
            }
        }
        throw;
    }
}

// Does nothing when no transaction is open, so cleanup code may call it after a Commit.
void MysqlDbAccess::Rollback() {
    if (!inTransaction_) return;
    inTransaction_ = false;
    // The level goes back also over a lost connection, so the connection is replaced once the
    // transaction that met the loss has ended.
    if (link_) link_->transactionDepth = transactionLevel_;
    // Without a usable connection there is nothing to send, and the server discards the open
    // transaction when the connection ends. Returning quietly lets the caller finish its cleanup.
    if (!link_ || link_->lostCode != 0 || closed_ || !open_) return;
    if (transactionLevel_ == 0) {
        RunPlain("ROLLBACK");
        return;
    }
    // ROLLBACK TO undoes the nested writes but keeps the savepoint, so a RELEASE must follow. The
    // outer transaction stays open with what it wrote before.
    RunPlain("ROLLBACK TO SAVEPOINT " + SavepointName(transactionLevel_));
    RunPlain("RELEASE SAVEPOINT " + SavepointName(transactionLevel_));
}

// Called before the connection is used. The tests run from deliberate close, through no setting
// and failed opening, to later loss, so the message names the actual cause; the last two carry the
// code recorded when the failure happened.
void MysqlDbAccess::CheckUsable() const {
    if (closed_) throw DbError(DbError::kCallerError, "the connection was closed");
    // No Link and no error code means that no opening was tried. After a failed attempt the code
    // is set and the next test reports it.
    if (!link_ && openErrorCode_ == 0) {
        throw DbError(DbError::kCallerError, "no connection: the object was made without a connection setting");
    }
    if (!open_ || !link_) {
        throw DbError(openErrorCode_, fmt::format("the connection is not open ({})", openError_));
    }
    if (link_->lostCode != 0) {
        throw DbError(link_->lostCode,
                      fmt::format("the connection was lost and is not reconnected ({})", link_->lostMessage));
    }
}

// Ends in a throw on every path, so callers rely on it not returning. It needs a Link, which
// CheckUsable has confirmed earlier. If the code means a lost connection, the Link is marked for
// all its objects, the cached statements go and the cluster's next connection starts at another
// node.
void MysqlDbAccess::Fail(unsigned code, const char* message, const char* sqlState, const std::string& sql) {
    // Copied first, because the message may lie in memory of a handle that DropStatements closes.
    std::string text = message != nullptr ? message : "unknown error";
    std::string state = sqlState != nullptr ? sqlState : "";
    if (DbError::IsConnectionLost(code)) {
        link_->lostCode = code;
        link_->lostMessage = text;
        DropStatements();
        if (!link_->nodes.empty()) LeaveNode(link_->nodes, link_->node);
    }
    // The statement text holds only names and placeholders, never a value.
    if (!sql.empty()) text += fmt::format(" [{}]", sql.size() > 300 ? sql.substr(0, 300) + "..." : sql);
    throw DbError(code, text, std::move(state));
}

// Returns the cached statement for exactly this text or prepares a new one; a differing blank
// makes another entry. The reference is valid until the entry is erased or the cache is emptied,
// which a later Prepare may do.
MysqlDbAccess::Statement& MysqlDbAccess::Prepare(const std::string& sql) {
    if (auto it = link_->statements.find(sql); it != link_->statements.end()) return *it->second;
    // A full cache is emptied as a whole: with 512 entries present, the next new text closes them
    // all, and each is prepared again at its next use.
    if (link_->statements.size() >= kMaxStatements) DropStatements();

    MYSQL_STMT* raw = mysql_stmt_init(Conn());
    if (raw == nullptr) Fail(mysql_errno(Conn()), mysql_error(Conn()), mysql_sqlstate(Conn()), sql);
    auto st = std::make_unique<Statement>();
    // From here the Statement owns the handle, so every way out of this function closes it.
    st->stmt = raw;
    if (mysql_stmt_prepare(raw, sql.data(), static_cast<unsigned long>(sql.size())) != 0) {
        // Code, message and state are copied before st.reset() closes the handle that holds them.
        const unsigned code = mysql_stmt_errno(raw);
        const std::string message = mysql_stmt_error(raw);
        const std::string state = mysql_stmt_sqlstate(raw);
        st.reset();
        Fail(code, message.c_str(), state.c_str(), sql);
    }
    st->paramCount = mysql_stmt_param_count(raw);
    st->params.assign(st->paramCount, MYSQL_BIND{});
    st->paramLengths.assign(st->paramCount, 0);
    for (MYSQL_BIND& b : st->params) {
        std::memset(&b, 0, sizeof b);
        // Each parameter is sent as text, and the server converts it to the type it needs.
        b.buffer_type = MYSQL_TYPE_STRING;
    }
    return *link_->statements.emplace(sql, std::move(st)).first->second;
}

// Prepares and caches the statement without executing it and returns its number of placeholders.
// Run finds it later under the same text, and the current reader stays as it is.
std::size_t MysqlDbAccess::PrepareStatement(std::string_view sqlQuery) {
    CheckUsable();
    return Prepare(std::string(sqlQuery)).paramCount;
}

// The path of every statement with a reader: drop the old reader, check the connection, notify the
// observer, prepare, bind, execute and read the whole result. Views in `values` must stay valid
// until it returns.
std::shared_ptr<DbReader> MysqlDbAccess::Run(const std::string& sql, const std::string_view* values,
                                             std::size_t count) {
    DisposeReader();
    CheckUsable();
    // Comes before preparing and executing, so the observer is also told of statements that then
    // fail.
    StatementObserver::Notify(sql, values, count);
    // A pointer, because the retry below may replace the statement.
    Statement* prepared = &Prepare(sql);
    // Must come before BindParams, which writes one entry of `params` per value and would run past
    // the end if there were more values than placeholders.
    if (count != prepared->paramCount) {
        throw DbError(DbError::kCallerError,
                      fmt::format("the statement takes {} values but {} were given [{}]", prepared->paramCount,
                                  count, sql));
    }
    BindParams(*prepared, values, count, sql);
    if (mysql_stmt_execute(prepared->stmt) != 0) {
        // A table changed since the statement was prepared and its result has other columns:
        // prepare it again. Only statements with a result set meet this, so nothing is written twice.
        constexpr unsigned kNewMetadata = 2057;
        if (mysql_stmt_errno(prepared->stmt) == kNewMetadata) {
            // The stale entry has to leave the cache first, or Prepare would return it again. The
            // erase closes its handle, so `prepared` must not be used until it is set anew. A
            // second failure is thrown, not retried.
            link_->statements.erase(sql);
            prepared = &Prepare(sql);
            BindParams(*prepared, values, count, sql);
            if (mysql_stmt_execute(prepared->stmt) != 0) FailStatement(sql);
        } else {
            FailStatement(sql);
        }
    }
    return ReadResult(*prepared, sql);
}

// Points the bindings at the caller's text without copying it, so that text must live until the
// execute is done. Lengths are given explicitly, which allows values with zero bytes inside.
void MysqlDbAccess::BindParams(Statement& st, const std::string_view* values, std::size_t count,
                               const std::string& sql) {
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) {
        MYSQL_BIND& b = st.params[i];
        st.paramLengths[i] = static_cast<unsigned long>(values[i].size());
        // The bind structure serves both directions and has no const pointer; for a parameter the
        // library just reads the buffer.
        b.buffer = const_cast<char*>(values[i].data());
        b.buffer_length = st.paramLengths[i];
        b.length = &st.paramLengths[i];
    }
    if (mysql_stmt_bind_param(st.stmt, st.params.data()) != 0) FailStatement(sql);
}

// Throws the error held by the cached handle for `sql`. Code, message and state are copied before
// the entry is erased, which closes the handle. An error such as 1062, a duplicate key, is below
// 2000, so its statement stays cached.
void MysqlDbAccess::FailStatement(const std::string& sql) {
    // A failed statement may leave its handle unusable; a client-side error drops it from the cache.
    auto it = link_->statements.find(sql);
    if (it == link_->statements.end()) Fail(2000, "statement lost from the cache", "HY000", sql);
    MYSQL_STMT* stmt = it->second->stmt;
    const unsigned code = mysql_stmt_errno(stmt);
    const std::string message = mysql_stmt_error(stmt);
    const std::string state = mysql_stmt_sqlstate(stmt);
    if (code >= 2000) link_->statements.erase(it);
    Fail(code, message.c_str(), state.c_str(), sql);
}

namespace {

// A CALL ends with one more result (its status) after any rows: read past them, so the
// connection is ready for the next statement. Only the first result is kept.
void SkipFurtherResults(MYSQL_STMT* stmt) {
    // Stops when no result is left or when moving to the next one fails.
    while (mysql_stmt_more_results(stmt) && mysql_stmt_next_result(stmt) == 0) {
        // A result with columns has rows waiting on the connection, which must be fetched before
        // it can be freed; one without columns has nothing to read.
        if (mysql_stmt_field_count(stmt) > 0) {
            mysql_stmt_store_result(stmt);
            mysql_stmt_free_result(stmt);
        }
    }
}

}  // namespace

// Copies the complete result into memory, so the reader does not depend on the statement or the
// connection. Values stand one after another in a single text, and each cell notes offset and
// length: a row with 7 and abc gives the text "7abc" and the cells (0,1) and (1,3). Cells follow
// row by row, so row r, column c is at r * fieldCount + c.
std::shared_ptr<DbReader> MysqlDbAccess::ReadResult(Statement& st, const std::string& sql) {
    MYSQL_STMT* stmt = st.stmt;
    auto fail = [this](const std::string& text) { FailStatement(text); };

    DbReader::Rows rows;
    const unsigned fieldCount = mysql_stmt_field_count(stmt);
    if (fieldCount == 0) {
        // No columns means no result set, as with INSERT or UPDATE: the reader has no rows, just
        // the number of affected ones.
        rows.columns = NoColumns();
        rows.recordsAffected = static_cast<std::int64_t>(mysql_stmt_affected_rows(stmt));
        SkipFurtherResults(stmt);
        reader_ = std::make_shared<DbReader>(std::move(rows));
        return reader_;
    }

    rows.recordsAffected = -1;
    // Brings all rows to the client, which makes mysql_stmt_num_rows below give the full count.
    if (mysql_stmt_store_result(stmt) != 0) fail(sql);
    st.UpdateColumns(fieldCount);
    rows.columns = st.columns;
    rows.lookups = st.lookups;
    st.BindResults(fieldCount);
    if (mysql_stmt_bind_result(stmt, st.results.data()) != 0) fail(sql);

    const auto rowCount = static_cast<std::size_t>(mysql_stmt_num_rows(stmt));
    rows.cells.reserve(rowCount * fieldCount);
    // A guess from the previous execution that saves repeated growing; a larger result still fits
    // because the text grows.
    rows.text.reserve(st.lastTextSize);
    for (;;) {
        // A return value for cut-off data is neither of the two tested below, so it goes on to the
        // columns, where each length shows whether its buffer was too short.
        const int rc = mysql_stmt_fetch(stmt);
        if (rc == MYSQL_NO_DATA) break;
        if (rc == 1) fail(sql);
        bool rebind = false;
        for (unsigned i = 0; i < fieldCount; ++i) {
            DbReader::Cell cell;
            if (st.nulls[i]) {
                // NULL and an empty text both add nothing to rows.text; this flag tells them
                // apart.
                cell.null = true;
                cell.offset = rows.text.size();
            } else {
                const std::size_t length = st.lengths[i];
                // For example, a value of 1000 bytes meets the first buffer of 256: the length
                // says 1000, the buffer grows to 1000, and the column is fetched again from offset
                // 0.
                if (length > st.buffers[i].size()) {
                    // Longer than the buffer: fetch this value again into a grown buffer.
                    st.buffers[i].resize(length);
                    MYSQL_BIND& b = st.results[i];
                    b.buffer = st.buffers[i].data();
                    b.buffer_length = static_cast<unsigned long>(st.buffers[i].size());
                    if (mysql_stmt_fetch_column(stmt, &b, i, 0) != 0) fail(sql);
                    rebind = true;
                }
                cell.offset = rows.text.size();
                cell.length = length;
                rows.text.append(st.buffers[i].data(), length);
            }
            rows.cells.push_back(cell);
        }
        ++rows.rowCount;
        // The library works with its own copy of the bindings. A grown buffer has usually moved,
        // so without binding again the next fetch would write to the freed memory.
        if (rebind && mysql_stmt_bind_result(stmt, st.results.data()) != 0) fail(sql);
    }
    // The rows have been copied by now; freeing the result makes the statement ready for its next
    // execution.
    mysql_stmt_free_result(stmt);
    SkipFurtherResults(stmt);
    st.lastTextSize = rows.text.size();
    reader_ = std::make_shared<DbReader>(std::move(rows));
    return reader_;
}

// Runs the caller's own SQL text as given, without the name checks of the methods below; values
// belong in `values`, one for each placeholder.
std::shared_ptr<DbReader> MysqlDbAccess::ExecuteQuery(std::string_view sqlQuery, const Values& values) {
    std::vector<std::string_view> params(values.begin(), values.end());
    return Run(std::string(sqlQuery), params.data(), params.size());
}

// --- names and operators ---------------------------------------------------------------------------

namespace {

// Checks a table or column name; throws DbError for anything else.
void CheckIdentifier(std::string_view name) {
    // Counts bytes, not characters. A dot is refused too, so "db.table" cannot be passed as one
    // name.
    bool ok = !name.empty() && name.size() <= kMaxIdentifierBytes;
    for (const char c : name) {
        if (!ok) break;
        // char may be signed, which would make the bytes of a UTF-8 name negative; as unsigned
        // they are 0x80 or more and pass.
        const auto u = static_cast<unsigned char>(c);
        ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
             u >= 0x80;
    }
    if (!ok) {
        throw DbError(DbError::kCallerError,
                      fmt::format("\"{}\" is not a table or column name (letters, digits, _ and $ only)",
                                  name.substr(0, 64)));
    }
}

// The checked name in backticks, appended to a statement text.
void AppendName(std::string& out, std::string_view name) {
    // Names cannot be sent as parameters, so they become part of the text. The check refuses
    // backticks, which means a name cannot end its own quoting and needs no escaping.
    CheckIdentifier(name);
    out += '`';
    out += name;
    out += '`';
}

} // namespace

std::string MysqlDbAccess::QuoteIdentifier(std::string_view name) {
    std::string out;
    // Two more bytes for the backticks.
    out.reserve(name.size() + 2);
    AppendName(out, name);
    return out;
}

// Returns its own constant and not the caller's text, so what enters the statement is one of seven
// fixed strings. "Like" and "like" both give "LIKE" and therefore share one cached statement.
std::string_view MysqlDbAccess::CheckOperator(std::string_view operation) {
    static constexpr std::string_view kOperators[] = {"=", "<>", "<", "<=", ">", ">="};
    for (const std::string_view op : kOperators) {
        if (operation == op) return op;
    }
    if (operation.size() == 4) {
        std::string lower(operation);
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower == "like") return "LIKE";
    }
    throw DbError(DbError::kCallerError,
                  fmt::format("\"{}\" is not one of the operators = <> < <= > >= LIKE", operation.substr(0, 16)));
}

// --- statement shapes ------------------------------------------------------------------------------

std::shared_ptr<DbReader> MysqlDbAccess::QueryTime() {
    // sql_ keeps the text of the statement built last, and Run reads it by reference. The time is
    // the server's, in a column called now.
    sql_ = "SELECT NOW() AS `now`";
    return Run(sql_, nullptr, 0);
}

std::shared_ptr<DbReader> MysqlDbAccess::ReadFullTable(std::string_view tableName) {
    sql_ = "SELECT * FROM ";
    AppendName(sql_, tableName);
    return Run(sql_, nullptr, 0);
}

std::shared_ptr<DbReader> MysqlDbAccess::Insert(std::string_view verb, std::string_view tableName,
                                                const Values& values) {
    // `verb` goes in unchecked and must end with a blank; the two callers pass fixed text. Three
    // values give "INSERT INTO `t` VALUES (?,?,?)", so they must match the table's columns in
    // number and order.
    sql_ = verb;
    AppendName(sql_, tableName);
    sql_ += " VALUES (";
    for (std::size_t i = 0; i < values.size(); ++i) sql_ += i == 0 ? "?" : ",?";
    sql_ += ')';
    std::vector<std::string_view> params(values.begin(), values.end());
    return Run(sql_, params.data(), params.size());
}

std::shared_ptr<DbReader> MysqlDbAccess::InsertInto(std::string_view tableName, const Values& values) {
    RequireNotEmpty(values, "InsertInto: values");
    return Insert("INSERT INTO ", tableName, values);
}

std::shared_ptr<DbReader> MysqlDbAccess::InsertIgnore(std::string_view tableName, const Values& values) {
    RequireNotEmpty(values, "InsertIgnore: values");
    // A row that would repeat a unique key is skipped without an error, and recordsAffected then
    // shows 0.
    return Insert("INSERT IGNORE INTO ", tableName, values);
}

std::shared_ptr<DbReader> MysqlDbAccess::UpdateAdd(std::string_view tableName, std::string_view col,
                                                   std::string_view delta, std::string_view selectkey,
                                                   std::string_view selectvalue) {
    // The server does the addition within one statement, so two clients adding at the same time do
    // not overwrite each other. The text has the form "UPDATE `t` SET `c`=`c`+? WHERE `k`=?". A
    // delta of "-5" subtracts, and a column that is NULL stays NULL.
    sql_ = "UPDATE ";
    AppendName(sql_, tableName);
    sql_ += " SET ";
    AppendName(sql_, col);
    sql_ += '=';
    AppendName(sql_, col);
    sql_ += "+? WHERE ";
    AppendName(sql_, selectkey);
    sql_ += "=?";
    const std::string_view params[] = {delta, selectvalue};
    return Run(sql_, params, 2);
}

std::shared_ptr<DbReader> MysqlDbAccess::InsertIntoSpecific(std::string_view tableName, const Values& cols,
                                                            const Values& values) {
    // The number of columns decides; columns of the table that are not listed get their defaults.
    RequireNotEmpty(cols, "InsertIntoSpecific: cols");
    RequireAtLeast(values, cols.size(), "InsertIntoSpecific: values", "cols");
    sql_ = "INSERT INTO ";
    AppendName(sql_, tableName);
    sql_ += " (";
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (i > 0) sql_ += ',';
        AppendName(sql_, cols[i]);
    }
    sql_ += ") VALUES (";
    for (std::size_t i = 0; i < cols.size(); ++i) sql_ += i == 0 ? "?" : ",?";
    sql_ += ')';
    // Cut to the number of columns because Run demands exactly one value per placeholder: with two
    // columns and three values, the third is not sent.
    std::vector<std::string_view> params(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(cols.size()));
    return Run(sql_, params.data(), params.size());
}

std::shared_ptr<DbReader> MysqlDbAccess::UpdateInto(std::string_view tableName, const Values& cols,
                                                    const Values& colsvalues, std::string_view selectkey,
                                                    std::string_view selectvalue) {
    // An empty second key leaves a single condition in WHERE.
    return UpdateIntoMYSD(tableName, cols, colsvalues, selectkey, selectvalue, {}, {});
}

std::shared_ptr<DbReader> MysqlDbAccess::UpdateIntoMYSD(std::string_view tableName, const Values& cols,
                                                        const Values& colsvalues, std::string_view selectkey,
                                                        std::string_view selectvalue, std::string_view parKey,
                                                        std::string_view par) {
    // The number of new values decides, and surplus names in `cols` are ignored. Two values and
    // both keys give "SET `a`=?,`b`=? WHERE `k`=? AND `p`=?".
    RequireNotEmpty(colsvalues, "UpdateInto: colsvalues");
    RequireAtLeast(cols, colsvalues.size(), "UpdateInto: cols", "colsvalues");
    // If parKey is empty, the second condition is left out and `par` is not sent.
    const bool twoKeys = !parKey.empty();
    sql_ = "UPDATE ";
    AppendName(sql_, tableName);
    sql_ += " SET ";
    for (std::size_t i = 0; i < colsvalues.size(); ++i) {
        if (i > 0) sql_ += ',';
        AppendName(sql_, cols[i]);
        sql_ += "=?";
    }
    sql_ += " WHERE ";
    AppendName(sql_, selectkey);
    sql_ += "=?";
    if (twoKeys) {
        sql_ += " AND ";
        AppendName(sql_, parKey);
        sql_ += "=?";
    }
    // Placeholders are filled by position, so the order must follow the text: the new values, then
    // selectvalue, then par.
    std::vector<std::string_view> params(colsvalues.begin(), colsvalues.end());
    params.push_back(selectvalue);
    if (twoKeys) params.push_back(par);
    return Run(sql_, params.data(), params.size());
}

namespace {

// Writes one "name=?" per value, joined by `joiner`, which is fixed text from the two callers.
// Because an empty list is refused, it does not produce a DELETE without a condition.
void BuildDelete(std::string& sql, std::string_view tableName, const MysqlDbAccess::Values& cols,
                 const MysqlDbAccess::Values& colsvalues, const char* joiner) {
    RequireNotEmpty(colsvalues, "Delete: colsvalues");
    RequireAtLeast(cols, colsvalues.size(), "Delete: cols", "colsvalues");
    sql = "DELETE FROM ";
    AppendName(sql, tableName);
    sql += " WHERE ";
    for (std::size_t i = 0; i < colsvalues.size(); ++i) {
        if (i > 0) sql += joiner;
        AppendName(sql, cols[i]);
        sql += "=?";
    }
}

} // namespace

std::shared_ptr<DbReader> MysqlDbAccess::Delete(std::string_view tableName, const Values& cols,
                                                const Values& colsvalues) {
    // One matching column is enough: columns a and b with values 1 and 2 delete every row where a
    // is 1 or b is 2.
    BuildDelete(sql_, tableName, cols, colsvalues, " OR ");
    std::vector<std::string_view> params(colsvalues.begin(), colsvalues.end());
    return Run(sql_, params.data(), params.size());
}

std::shared_ptr<DbReader> MysqlDbAccess::DeleteTitle(std::string_view tableName, const Values& cols,
                                                     const Values& colsvalues) {
    // All conditions must hold: columns a and b with values 1 and 2 delete just the rows where a
    // is 1 and b is 2.
    BuildDelete(sql_, tableName, cols, colsvalues, " AND ");
    std::vector<std::string_view> params(colsvalues.begin(), colsvalues.end());
    return Run(sql_, params.data(), params.size());
}

std::shared_ptr<DbReader> MysqlDbAccess::DeleteContents(std::string_view tableName) {
    // Unlike TRUNCATE, this can be rolled back on a transactional table and reports the number of
    // rows deleted.
    sql_ = "DELETE FROM ";
    AppendName(sql_, tableName);
    return Run(sql_, nullptr, 0);
}

// The full qualification reaches the free function above; the plain name would find this member
// and call itself without end.
void MysqlDbAccess::CheckColumnType(std::string_view type) { ::db::CheckColumnType(type); }

std::shared_ptr<DbReader> MysqlDbAccess::CreateTable(std::string_view name, const Values& col,
                                                     const Values& colType) {
    // Names and types cannot be placeholders, so both are checked and written into the text:
    // columns id and name with types int and varchar(20) give "(`id` int, `name` varchar(20))".
    RequireNotEmpty(col, "CreateTable: col");
    RequireAtLeast(colType, col.size(), "CreateTable: colType", "col");
    sql_ = "CREATE TABLE ";
    AppendName(sql_, name);
    sql_ += " (";
    for (std::size_t i = 0; i < col.size(); ++i) {
        if (i > 0) sql_ += ", ";
        AppendName(sql_, col[i]);
        CheckColumnType(colType[i]);
        sql_ += ' ';
        sql_ += colType[i];
    }
    sql_ += ')';
    return Run(sql_, nullptr, 0);
}

std::shared_ptr<DbReader> MysqlDbAccess::SelectWhere(std::string_view tableName, const Values& col,
                                                     const Values& operation, const Values& values) {
    // The number of columns decides, and surplus operators and values are ignored. Columns a and b
    // with >= and like give "WHERE `a` >= ? AND `b` LIKE ?".
    RequireNotEmpty(col, "SelectWhere: col");
    RequireAtLeast(operation, col.size(), "SelectWhere: operation", "col");
    RequireAtLeast(values, col.size(), "SelectWhere: values", "col");
    sql_ = "SELECT * FROM ";
    AppendName(sql_, tableName);
    sql_ += " WHERE ";
    for (std::size_t i = 0; i < col.size(); ++i) {
        if (i > 0) sql_ += " AND ";
        AppendName(sql_, col[i]);
        sql_ += ' ';
        sql_ += CheckOperator(operation[i]);
        sql_ += " ?";
    }
    std::vector<std::string_view> params(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(col.size()));
    return Run(sql_, params.data(), params.size());
}

std::shared_ptr<DbReader> MysqlDbAccess::Select(std::string_view tableName, std::string_view col,
                                                std::string_view value) {
    return Select(tableName, col, "=", value);
}

std::shared_ptr<DbReader> MysqlDbAccess::Select(std::string_view tableName, std::string_view col,
                                                std::string_view operation, std::string_view value) {
    sql_ = "SELECT * FROM ";
    AppendName(sql_, tableName);
    sql_ += " WHERE ";
    AppendName(sql_, col);
    sql_ += ' ';
    sql_ += CheckOperator(operation);
    sql_ += " ?";
    // Points at the parameter itself as an array of one; it lives until Run has returned.
    return Run(sql_, &value, 1);
}

std::shared_ptr<DbReader> MysqlDbAccess::SelectTime(std::string_view tableName, std::string_view col) {
    sql_ = "SELECT * FROM ";
    AppendName(sql_, tableName);
    // DATE() drops the time of day, so any moment of today matches. What counts as today follows
    // the server's clock and the session's time zone.
    sql_ += " WHERE DATE(";
    AppendName(sql_, col);
    sql_ += ") = CURDATE()";
    return Run(sql_, nullptr, 0);
}

std::shared_ptr<DbReader> MysqlDbAccess::SelectOrderASC(std::string_view tableName, std::string_view col) {
    sql_ = "SELECT * FROM ";
    AppendName(sql_, tableName);
    sql_ += " ORDER BY ";
    AppendName(sql_, col);
    sql_ += " ASC";
    return Run(sql_, nullptr, 0);
}

std::shared_ptr<DbReader> MysqlDbAccess::SelectOrderDESC(std::string_view tableName, std::string_view col) {
    sql_ = "SELECT * FROM ";
    AppendName(sql_, tableName);
    sql_ += " ORDER BY ";
    AppendName(sql_, col);
    sql_ += " DESC";
    return Run(sql_, nullptr, 0);
}

std::shared_ptr<DbReader> MysqlDbAccess::SelectCount(std::string_view tableName) {
    // Returns one row with one column, and that value is 0 for an empty table.
    sql_ = "SELECT COUNT(*) FROM ";
    AppendName(sql_, tableName);
    return Run(sql_, nullptr, 0);
}

// --- scripts ---------------------------------------------------------------------------------------

void MysqlDbAccess::RunScript(std::string_view sqlText, std::string_view scriptName) {
    // Sends the whole script at once, discards the rows it returns and stops at the first
    // statement that fails. What ran before the failure is not undone here.
    DisposeReader();
    CheckUsable();
    // Returns early because the server answers a blank query with an error.
    if (sqlText.find_first_not_of(" \t\r\n") == std::string_view::npos) return;

    if (mysql_set_server_option(Conn(), MYSQL_OPTION_MULTI_STATEMENTS_ON) != 0) {
        Fail(mysql_errno(Conn()), mysql_error(Conn()), mysql_sqlstate(Conn()), {});
    }
    unsigned code = 0;
    std::string message, state;
    int index = 1;
    // Copies the error at once, since the next call on the connection, such as switching the
    // option off below, overwrites it.
    auto capture = [&] {
        code = mysql_errno(Conn());
        message = mysql_error(Conn());
        state = mysql_sqlstate(Conn());
    };
    if (mysql_real_query(Conn(), sqlText.data(), static_cast<unsigned long>(sqlText.size())) != 0) {
        capture();
    } else {
        for (;;) {
            // Each result must be taken before the next can be read. A null result has two
            // meanings: the statement returns no rows, or reading failed; a field count other than
            // 0 shows the latter.
            if (MYSQL_RES* result = mysql_store_result(Conn())) {
                mysql_free_result(result);
            } else if (mysql_field_count(Conn()) != 0) {
                capture();
                break;
            }
            const int next = mysql_next_result(Conn());
            // The call gives -1 when nothing is left, 0 for another result and a positive value
            // when the next statement failed. The index is raised before that last test, so it
            // names the failing statement: if the second of three fails, the message says
            // statement 2.
            if (next == -1) break;
            ++index;
            if (next > 0) {
                capture();
                break;
            }
        }
    }
    constexpr unsigned kEmptyQuery = 1065;  // a trailing comment after the last statement
    if (code == kEmptyQuery) code = 0;
    if (code == 0 || !DbError::IsConnectionLost(code)) {
        // Done after a failed script as well, because later statements use the same connection. An
        // error here is reported just when the script itself had none, so the first cause is kept.
        if (mysql_set_server_option(Conn(), MYSQL_OPTION_MULTI_STATEMENTS_OFF) != 0 && code == 0) capture();
    }
    if (code != 0) {
        // Comes last because Fail throws, and the option must be switched off before that. The SQL
        // argument is empty, so the script's text does not appear in the message.
        Fail(code, fmt::format("{}, statement {}: {}", scriptName, index, message).c_str(), state.c_str(), {});
    }
}

} // namespace db
