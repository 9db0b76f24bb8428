// Row mappers of the account and currency records.
#include "game/model/ReadDb.h"

#include "db/DbReader.h"
#include "game/model/Advertising_VO.h"
#include "game/model/ExchangeVO.h"
#include "game/model/JournalVO.h"
#include "game/model/SignInVO.h"
#include "game/model/SilverCoinVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Console.h"
#include "game/model/ValueText.h"

UserBaseVO& ReadDb::Read(const db::DbReader& reader, UserBaseVO& record) {
    record.uid = reader.GetString("uid");
    record.Money = reader.GetInt32("Money");
    record.Evil = reader.GetInt32("Evil");
    record.Silver = reader.GetInt32("Silver");
    // Taken as text and parsed to a float. If the text is not a number, the error leaves a mixed
    // record: `uid`, `Money`, `Evil` and `Silver` are already new, `physical` and the fields after
    // it still old.
    record.VIPDiamonds = model::ParseFloat(reader.GetValueText("VIPDiamonds"), "VIPDiamonds");
    record.physical = reader.GetInt32("physical");
    record.MemberTime = reader.GetString("MemberTime");
    record.BagPage = reader.GetInt32("BagPage");
    record.MilitaryExploits = reader.GetInt32("MilitaryExploits");
    return record;
}

// The card and date columns are copied as plain text without a date check, so a malformed date
// passes here and shows up only where the text is interpreted.
User_Console& ReadDb::Read(const db::DbReader& reader, User_Console& record) {
    record.uid = reader.GetString("uid");
    record.MonthlyCard = reader.GetString("MonthlyCard");
    record.SuperMonthlyCard = reader.GetString("SuperMonthlyCard");
    record.RegisterDate = reader.GetString("RegisterDate");
    record.Nowdate = reader.GetString("Nowdate");
    record.Cheating = reader.GetInt32("Cheating");
    record.Download = reader.GetInt32("Download");
    record.EquityNumberLv = reader.GetInt32("EquityNumberLv");
    return record;
}

// No owner column is read, so the caller has to know whose row it asked for.
SignInVO& ReadDb::Read(const db::DbReader& reader, SignInVO& record) {
    record.time = reader.GetValueText("time");
    record.ReceiveDay = reader.GetInt32("ReceiveDay");
    record.ConsecutiveDay = reader.GetInt32("ConsecutiveDay");
    record.UseExp = reader.GetInt32("UseExp");
    return record;
}

// The count and its limit are copied without being compared: a row with advertisingCount 7 and
// maxCount 5 arrives as it is.
Advertising_VO& ReadDb::Read(const db::DbReader& reader, Advertising_VO& record) {
    record.useruid = reader.GetString("useruid");
    record.advertisingCount = reader.GetInt32("advertisingCount");
    record.award = reader.GetInt32("award");
    record.maxCount = reader.GetInt32("maxCount");
    return record;
}

ExchangeVO& ReadDb::Read(const db::DbReader& reader, ExchangeVO& record) {
    record.type = reader.GetString("type");
    record.Exchange = reader.GetString("Exchange");
    // Stays text in the record; whoever needs a number has to parse it.
    record.ExchangeNumber = reader.GetValueText("ExchangeNumber");
    record.Download = reader.GetInt32("Download");
    record.PropLv = reader.GetInt32("PropLv");
    record.PropType = reader.GetString("PropType");
    return record;
}

// The totals are whole numbers in the table and fractional in the record.
JournalVO& ReadDb::Read(const db::DbReader& reader, JournalVO& record) {
    // Needed for writing back: JournalVO's insert values start with this `id`.
    record.id = reader.GetInt32("id");
    record.uid = reader.GetString("uid");
    // A float holds every whole number exactly up to 16,777,216; beyond that the cast rounds, so
    // 16,777,217 becomes 16,777,216.
    record.SumRecharge = static_cast<float>(reader.GetInt32("SumRecharge"));
    record.expenditure = static_cast<float>(reader.GetInt32("expenditure"));
    record.balance = static_cast<float>(reader.GetInt32("balance"));
    record.number = static_cast<float>(reader.GetInt32("number"));
    // Remains an integer in the record, as `EquityNumber` does, so neither needs a cast.
    record.Rechargenumber = reader.GetInt32("Rechargenumber");
    record.amount = static_cast<float>(reader.GetInt32("amount"));
    record.EquityNumber = reader.GetInt32("EquityNumber");
    return record;
}

// The amounts stay integers here, unlike the fields of the same names in JournalVO. The string
// "overBlance" has to match the column's spelling.
SilverCoinVO& ReadDb::Read(const db::DbReader& reader, SilverCoinVO& record) {
    record.uid = reader.GetString("uid");
    record.overBlance = reader.GetInt32("overBlance");
    record.expenditure = reader.GetInt32("expenditure");
    record.balance = reader.GetInt32("balance");
    return record;
}
