// The player's idle-reward, recharge-total and sign-in rows outside the login read proper.
#include <memory>

#include "engine/Log.h"
#include "game/cloud/MySqlProxy.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Hang_VO.h"
#include "game/model/JournalVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SignInVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

using Common::SumSave;

// Loads the idle record into SumSave::CrtHang. It does not open the connection itself, so the
// caller must have done so. A player without a row gets one with default values, and that same
// object goes into memory.
void MySqlProxy::ReadHang() {
    mysqlReader = MysqlDb->Select("user_HangUp", "uid", Uid());
    auto hang = std::make_shared<Hang_VO>();
    if (!mysqlReader->HasRows()) {
        mysqlReader = MysqlDb->InsertInto("user_HangUp", hang->FillMySqlite());
        SumSave::CrtHang = hang;
        return;
    }
    while (mysqlReader->Read()) {
        // A fresh record per row keeps values of an earlier row from carrying over; the last row
        // wins.
        hang = std::make_shared<Hang_VO>();
        ReadDb::Read(*mysqlReader, *hang);
    }
    SumSave::CrtHang = hang;
}

void MySqlProxy::RefreshMysqlHang() {
    const std::shared_ptr<Hang_VO> hang = SumSave::CrtHang;
    if (!hang) {
        engine::Log::Warning("写入离线奖励 without an idle record: nothing is written");
        return;
    }
    if (!OpenMySqlDB()) return;
    // A row missing (never read, or removed) is made, so the idle period is not lost.
    mysqlReader = MysqlDb->UpdateInto("user_HangUp", hang->GetMySqlUpdateCharacter(), hang->SetMySqlUptadeString(),
                                      "uid", Uid());
    // Zero affected rows does not prove that the row is missing: MySQL can report zero when the
    // stored values already equal the new ones. The select decides, so an unchanged row is not
    // inserted twice.
    if (mysqlReader->RecordsAffected() == 0) {
        mysqlReader = MysqlDb->Select("user_HangUp", "uid", Uid());
        if (!mysqlReader->HasRows()) mysqlReader = MysqlDb->InsertInto("user_HangUp", hang->FillMySqlite());
    }
    CloseMySqlDB();
}

// Differs from ReadSumJournal by one capital letter: this one copies the totals into UserBase. It
// passes false, so reading creates no row, and a player without one gets 0 for recharge and equity
// level.
void MySqlProxy::ReadSumjournal() {
    const std::shared_ptr<JournalVO> journal = ReadSumJournal(false);
    if (!SumSave::UserBase) return;
    UserBaseVO& user = *SumSave::UserBase;
    user.SumRecharge = journal ? journal->amount : 0.0f;
    // Uses the total set one line earlier, so the two assignments must keep their order.
    user.SumRechargeLv = Common::Addition::SumRechargeLv(user.SumRecharge);
    user.EquityNumberLv = journal ? journal->EquityNumber : 0;
}

// Stores the sign-in record held in memory, matched by player and zone, so records of other zones
// stay untouched.
void MySqlProxy::RefreshUserSignIn() {
    const std::shared_ptr<SignInVO> signIn = SumSave::UserSignIn;
    if (!signIn) {
        engine::Log::Warning("刷新签到 without a sign-in record: nothing is written");
        return;
    }
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateIntoMYSD("usersignininfo", signIn->GetUpdateCharacter(), signIn->SetUptadeString(),
                                          "useuid", Uid(), "par", Zone());
    // As in RefreshMysqlHang, zero may just mean unchanged values, so the row is looked up before
    // one is inserted.
    if (mysqlReader->RecordsAffected() == 0) {
        mysqlReader = MysqlDb->SelectWhere("usersignininfo", {"useuid", "par"}, {"=", "="}, {Uid(), Zone()});
        if (!mysqlReader->HasRows()) {
            mysqlReader = MysqlDb->InsertInto("usersignininfo", signIn->SetMySqlInstaceString());
        }
    }
    CloseMySqlDB();
}

// Writes the record in memory to the database; it loads nothing.
void MySqlProxy::Read_Crate_SignIn() { RefreshUserSignIn(); }
