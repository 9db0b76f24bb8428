#include "game/cloud/core/BaseProxy.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TextFormat.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/core/Statements.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/ValueText.h"

using Common::SumSave;

namespace {
BaseProxy::ConnectionFactory& Factory() {
    static BaseProxy::ConnectionFactory factory;  // reset: SetConnectionFactory(nullptr) in app::ResetProcessState
    return factory;
}
} // namespace

BaseProxy::BaseProxy() : BaseProxy(NAME) {}

BaseProxy::BaseProxy(std::string proxyName) : DruvanMVC::Proxy(std::move(proxyName)) {}

BaseProxy::~BaseProxy() = default;

void BaseProxy::SetConnectionFactory(ConnectionFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<::db::MysqlDbAccess> BaseProxy::ClientConnection(const std::string& who) {
    std::unique_ptr<::db::MysqlDbAccess> connection =
        Factory() ? Factory()() : ::db::MysqlDbAccess::Shared(::db::MysqlDbAccess::DefaultSetting());
    if (connection && connection->IsOpen()) return connection;
    // The client library's message names host and user, never the password.
    engine::Log::Warningf("{}: the game database did not open: {}", who,
                          connection ? connection->LastOpenError() : std::string("no connection was made"));
    cloud::ScreenCalls::Toast("网络链接失败");
    return nullptr;
}

std::unique_ptr<::db::MysqlDbAccess> BaseProxy::Connect() { return ClientConnection(ProxyName()); }

bool BaseProxy::OpenMySqlDB() { return Open(MysqlDb, mysqlReader); }

bool BaseProxy::OpenDB() { return Open(db, reader); }

namespace {
// The transaction in which the single-login row was last read under a lock and held.
std::uint64_t g_loginHeldIn = 0;

bool LoginHeldInOpenTransaction(const ::db::MysqlDbAccess& connection) {
    const std::uint64_t open = connection.OpenTransaction();
    return open != 0 && open == g_loginHeldIn;
}
} // namespace

bool BaseProxy::Open(std::unique_ptr<::db::MysqlDbAccess>& connection, std::shared_ptr<::db::DbReader>& slotReader) {
    if (cloud::PlayerAction* action = cloud::PlayerAction::Current()) {
        // Inside a player action every slot writes on the action's connection, in its
        // transaction; a proxy that cannot take part fails the whole action.
        if (!game_open) throw cloud::Refusal("");
        if (!connection || !connection->SameConnection(action->Connection())) {
            slotReader.reset();
            connection = action->Connection().Share();
        }
        return true;
    }
    if (!game_open) return false;
    if (!connection) {
        // A connection that failed to open is not kept: the operation stops here, and the next
        // operation tries again.
        connection = Connect();
        return connection != nullptr;
    }
    if (!SumSave::UserBase || LoginHeldInOpenTransaction(*connection)) return true;
    const bool matches = LoginNumberMatches(connection, slotReader);
    if (!connection) return false;  // lost and not reopened
    if (matches) return true;

    game_open = false;
    connection->CloseSqlConnection();
    connection.reset();
    slotReader.reset();
    cloud::ScreenCalls::Alert("警告", "游戏已经在其他地方登陆");
    return false;
}

bool BaseProxy::LoginNumberMatches(std::unique_ptr<::db::MysqlDbAccess>& connection,
                                   std::shared_ptr<::db::DbReader>& slotReader) {
    const std::string uid = SumSave::UserBase->uid;
    try {
        slotReader = connection->Select("user", "uid", uid);
    } catch (const ::db::DbError& e) {
        // Inside a transaction the loss ends the operation: a new connection would write outside
        // it. The next operation connects again.
        if (!e.ConnectionLost() || connection->LostInsideTransaction()) throw;
        // The server dropped this connection (restart, idle timeout): one fresh connection, and
        // the comparison runs on it.
        engine::Log::Warningf("{}: the game database connection was lost ({}); connecting again", ProxyName(),
                              e.Message());
        slotReader.reset();
        connection = Connect();
        if (!connection) return false;
        slotReader = connection->Select("user", "uid", uid);
    }
    if (!slotReader->HasRows()) return true;
    int number = 0;
    while (slotReader->Read()) number = slotReader->GetInt32("Cheating");
    // A signed-in client always holds the number its sign-in stored (drawn from 1 up); 0 means that
    // write never landed, which is no licence to play unchecked.
    return SumSave::Cheating == number;
}

bool BaseProxy::HoldLogin(::db::MysqlDbAccess& connection) {
    if (!SumSave::UserBase || LoginHeldInOpenTransaction(connection)) return true;
    const std::string& uid = SumSave::UserBase->uid;
    // A write, not a locked read: a cluster's nodes share no locks, but two transactions that
    // write one row conflict at commit there, as a second device's sign-in and this move do.
    auto held = connection.ExecuteQuery(cloud::statements::kHoldLogin, {uid, std::to_string(SumSave::Cheating)});
    if (held->RecordsAffected() < 1) {
        // No row with this client's number: another number, or no `user` row at all (nothing to compare).
        auto row = connection.ExecuteQuery(cloud::statements::kLoginNumber, {uid});
        const bool noRow = !row->HasRows();
        row.reset();
        if (!noRow) return false;
    }
    held.reset();
    g_loginHeldIn = connection.OpenTransaction();
    return true;
}

bool BaseProxy::LoginHeld(::db::MysqlDbAccess& connection) {
    if (HoldLogin(connection)) return true;
    engine::Log::Warningf("{}: the account signed in on another device; nothing is written", ProxyName());
    game_open = false;
    cloud::ScreenCalls::Alert("警告", "游戏已经在其他地方登陆");
    return false;
}

void BaseProxy::openmysql() {
    mysqlReader.reset();
    MysqlDb.reset();
    if (cloud::PlayerAction* action = cloud::PlayerAction::Current()) {
        MysqlDb = action->Connection().Share();
        return;
    }
    MysqlDb = Connect();
}

void BaseProxy::UpdateData() {}

void BaseProxy::close_ApplicationFocus() {
    reader.reset();
    db.reset();
    mysqlReader.reset();
    MysqlDb.reset();
}

std::string BaseProxy::GetStr(const StrValue& o) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else {
                return model::ValueText(v);
            }
        },
        o);
}

void BaseProxy::LogList(const std::string& log) {
    if (!MysqlDb) {
        engine::Log::Warningf("{}: ledger line without an open connection: {}", ProxyName(), log);
        return;
    }
    mysqlReader = MysqlDb->InsertInto(
        "loglist", {"0", Zone(), Uid(), engine::DeviceClock::LocalNow().ToString() + " " + log});
}

std::string BaseProxy::FilePath() const {
    return (engine::Application::persistentDataPath() / dbName).string();
}

void BaseProxy::SetFileInfo() {
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    if (path.empty() || std::filesystem::is_directory(path, ec) || !std::filesystem::exists(path, ec)) return;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) return;
    const auto system = std::chrono::file_clock::to_sys(written);
    const double unixSeconds =
        std::chrono::duration<double>(system.time_since_epoch()).count();
    // OLE automation date: days since 30 December 1899, the time of day as the fraction.
    const double oleDate = unixSeconds / 86400.0 + 25569.0;
    engine::Preferences::SetString("Verification", engine::TextFormat::Double(oleDate));
}

const std::string& BaseProxy::Uid() { return SumSave::AccountUid(); }

std::string BaseProxy::Zone() { return std::to_string(SumSave::Tap_server); }
