// The player's idle-reward, recharge-total and sign-in rows outside the login read proper.
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/heroes/BagProxy.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/HandbookRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/FormatError.h"
#include "game/model/ValueText.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/data_books_vo.h"
#include "game/model/Hang_VO.h"
#include "game/model/JournalVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SignInVO.h"
#include "game/model/SumSave.h"
#include "game/model/StditemsVO.h"
#include "game/model/UserBaseVO.h"

using Common::SumSave;

// Publishes the player's idle record as SumSave::CrtHang. Unlike RefreshMysqlHang, it neither
// opens nor closes the connection, so it has to run while the caller holds one open.
void MySqlProxy::ReadHang() {
    mysqlReader = MysqlDb->Select("user_HangUp", "uid", Uid());
    auto hang = std::make_shared<Hang_VO>();
    // A player without a row gets the default record: the object that is inserted is also the one
    // published, so the table and memory start from the same values.
    if (!mysqlReader->HasRows()) {
        mysqlReader = MysqlDb->InsertInto("user_HangUp", hang->FillMySqlite());
        SumSave::CrtHang = hang;
        return;
    }
    while (mysqlReader->Read()) {
        // A fresh object for each row keeps values of one row from mixing into the next; with
        // several rows the last one read is published.
        hang = std::make_shared<Hang_VO>();
        ReadDb::Read(*mysqlReader, *hang);
    }
    SumSave::CrtHang = hang;
}

// Writes the idle record held in memory back to its row, updating first and inserting only when a
// select confirms that no row exists.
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
    // MySQL can report 0 affected rows when the stored values already equal the new ones, so 0
    // alone does not prove the row is missing. The select tells the cases apart and prevents a
    // second row.
    if (mysqlReader->RecordsAffected() == 0) {
        mysqlReader = MysqlDb->Select("user_HangUp", "uid", Uid());
        if (!mysqlReader->HasRows()) mysqlReader = MysqlDb->InsertInto("user_HangUp", hang->FillMySqlite());
    }
    CloseMySqlDB();
}

// Copies the ledger's totals into UserBase. The recharge level is computed from the total by the
// same rule ApplyRecharge uses, so the two paths agree. Without a ledger both the total and
// EquityNumberLv become 0, replacing whatever was held.
void MySqlProxy::ReadSumjournal() {
    const std::shared_ptr<JournalVO> journal = ReadSumJournal(false);
    if (!SumSave::UserBase) return;
    UserBaseVO& user = *SumSave::UserBase;
    user.SumRecharge = journal ? journal->amount : 0.0f;
    user.SumRechargeLv = Common::Addition::SumRechargeLv(user.SumRecharge);
    user.EquityNumberLv = journal ? journal->EquityNumber : 0;
}

// Writes the sign-in record as it stands in memory, without comparing dates; Read_Crate_SignIn is
// the path that guards a new day. The row is keyed by player and zone, so both go into the update
// and the select.
void MySqlProxy::RefreshUserSignIn() {
    const std::shared_ptr<SignInVO> signIn = SumSave::UserSignIn;
    if (!signIn) {
        engine::Log::Warning("刷新签到 without a sign-in record: nothing is written");
        return;
    }
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateIntoMYSD("usersignininfo", signIn->GetUpdateCharacter(), signIn->SetUptadeString(),
                                          "useuid", Uid(), "par", Zone());
    if (mysqlReader->RecordsAffected() == 0) {
        mysqlReader = MysqlDb->SelectWhere("usersignininfo", {"useuid", "par"}, {"=", "="}, {Uid(), Zone()});
        if (!mysqlReader->HasRows()) {
            mysqlReader = MysqlDb->InsertInto("usersignininfo", signIn->SetMySqlInstaceString());
        }
    }
    CloseMySqlDB();
}

// Stores the sign-in prepared in next, using the date in held as the condition. Without either
// record it falls back to writing what memory holds. The copy into held comes last and in place: a
// refused sign-in leaves held as it was, and holders of the same pointer see the new values.
void MySqlProxy::Read_Crate_SignIn(const std::shared_ptr<SignInVO>& next) {
    const std::shared_ptr<SignInVO> held = SumSave::UserSignIn;
    if (!next || !held) {
        RefreshUserSignIn();
        return;
    }
    if (!OpenMySqlDB()) return;
    // The day is taken only from the row as this client read it: of two clients signing in at
    // once, the second finds the date changed and takes nothing.
    mysqlReader = MysqlDb->ExecuteQuery(
        cloud::statements::kTakeSignInDay,
        {next->time, std::to_string(next->ReceiveDay), std::to_string(next->ConsecutiveDay),
         std::to_string(next->UseExp), Uid(), Zone(), held->time});
    // Anything but one row means that the stored date differs or that no row exists. The select
    // separates the two, and the insert below it relies on Refuse not returning.
    if (mysqlReader->RecordsAffected() != 1) {
        mysqlReader = MysqlDb->SelectWhere("usersignininfo", {"useuid", "par"}, {"=", "="}, {Uid(), Zone()});
        // No row at all (a creation cut short): this sign-in makes it.
        if (mysqlReader->HasRows()) cloud::PlayerAction::Refuse("已签到");
        mysqlReader = MysqlDb->InsertInto("usersignininfo", next->SetMySqlInstaceString());
    }
    *held = *next;
    CloseMySqlDB();
}

// Fills the handbook catalogue, a list of names for each page number. A later row with the same
// hand_type replaces the earlier list instead of extending it.
void MySqlProxy::ReadDbBooks() {
    mysqlReader = MysqlDb->ReadFullTable("db_hands");
    // Set before the rows are read, so an empty table still leaves a present, empty catalogue and
    // ReadUserBooks does not read it again.
    SumSave::DB_Books.emplace();
    while (mysqlReader->Read()) {
        const int page = mysqlReader->GetInt32("hand_type");
        std::vector<std::string> names;
        // Two spaces in a row give an empty part, which is dropped: "A  B" yields A and B.
        for (std::string& name : model::Split(mysqlReader->GetString("hand_book"), ' ')) {
            if (!name.empty()) names.push_back(std::move(name));
        }
        SumSave::DB_Books->insert_or_assign(page, std::move(names));
    }
}

// Loads the handbook, or builds a starting one from the catalogue, then parses its texts and sums
// them. New and stored handbooks both pass through Read_base_books, so the live lists are filled
// in one way.
void MySqlProxy::ReadUserBooks() {
    mysqlReader = MysqlDb->Select("user_books", "useuid", Uid());
    SumSave::user_books = std::make_shared<data_books_vo>();
    SumSave::crt_Books = std::make_shared<crtMaxHeroVO>();
    bool found = false;
    while (mysqlReader->Read()) {
        auto books = std::make_shared<data_books_vo>();
        ReadDb::Read(*mysqlReader, *books);
        SumSave::user_books = books;
        found = true;
    }
    if (!found) {
        // ReadDbBooks replaces mysqlReader, so this has to stay after the loop over the player's
        // own rows.
        if (!SumSave::DB_Books) ReadDbBooks();
        std::vector<std::vector<std::string>> pages;
        std::vector<std::shared_ptr<Bag_Base_VO>> items;
        for (const auto& [page, names] : *SumSave::DB_Books) {
            pages.push_back(names);
            for (const std::string& name : names) {
                auto item = std::make_shared<Bag_Base_VO>();
                item->Name = name;
                item->quality = 7;
                items.push_back(item);
            }
        }
        SumSave::user_books->books_lv = heroes::rules::NewBookLevels(pages);
        // Written with the same call and limit argument as in Refresh_Books, so a new handbook's
        // text has the form of a saved one.
        SumSave::user_books->books_value = Instance_Wirte(items, 999);
    }
    // A handbook text that does not read must not stop the sign-in: what was read stays.
    try {
        Read_base_books();
    } catch (const model::FormatError& e) {
        engine::Log::Warningf("user_books of {} not fully read: {}", Uid(), e.what());
    }
    // Summed after the parse, because the sums replace the empty placeholder set above; after a
    // failed parse they cover what was read.
    SumSave::crt_Books = heroes::rules::AncnSumBooks(*SumSave::user_books);
    if (!found) mysqlReader = MysqlDb->InsertInto("user_books", SumSave::user_books->SetMySqlInstaceString());
}

// Turns the two stored texts into the live level map and piece list, the reverse of what
// Refresh_Books does. Both are emptied first, so a repeated call does not pile up entries.
// user_books must be set.
void MySqlProxy::Read_base_books() {
    data_books_vo& books = *SumSave::user_books;
    books.keyValuePairs = {};
    books.list_bags.clear();
    heroes::rules::ReadBookLevels(books.books_lv, books.keyValuePairs);
    books.list_bags.reserve(books.keyValuePairs.size());  // a copy for about every name
    const auto& catalogue = BagProxy::ItemTables::Current().items;
    model::ForEachPart(books.books_value, ';', [&](const std::string_view part) {
        if (part.empty()) return;
        auto item = std::make_shared<Bag_Base_VO>();
        item->SetPropertyValue(part);
        // Set after the text is parsed, so it overrides any quality the text gave, and before
        // MachiningBook receives the piece.
        item->quality = 7;
        const auto entry = catalogue.find(item->Name);
        // A name missing from the catalogue is passed on as a null entry; the piece still joins
        // the list.
        heroes::rules::MachiningBook(*item, entry == catalogue.end() ? nullptr : entry->second, SumSave::AllbagSuits);
        books.list_bags.push_back(item);
    });
}

void MySqlProxy::Refresh_Books() {
    const std::shared_ptr<data_books_vo> books = SumSave::user_books;
    if (!books) {
        engine::Log::Warning("刷新图鉴 without a handbook: nothing is written");
        return;
    }
    if (!OpenMySqlDB()) return;
    // The live map and list are what play changes, so both texts are rebuilt from them before the
    // row is written.
    books->books_lv = heroes::rules::BookLevelsText(books->keyValuePairs);
    books->books_value = Instance_Wirte(books->list_bags, 999);
    mysqlReader = MysqlDb->UpdateInto("user_books", books->GetMySqlUpdateCharacter(), books->SetMySqlUptadeString(),
                                      "useuid", Uid());
    if (mysqlReader->RecordsAffected() == 0) {
        mysqlReader = MysqlDb->Select("user_books", "useuid", Uid());
        if (!mysqlReader->HasRows()) mysqlReader = MysqlDb->InsertInto("user_books", books->SetMySqlInstaceString());
    }
    CloseMySqlDB();
    // Recomputed before the notification, so that listeners find the new sums.
    SumSave::crt_Books = heroes::rules::AncnSumBooks(*books);
    SendNotification(MVC::NotiList::Refresh);
}
