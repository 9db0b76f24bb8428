#include "game/cloud/heroes/BagProxy.h"

#include <algorithm>
#include <array>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/rules/HandbookRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/ValueText.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

constexpr int kListLimit = 999;

const std::array<const char*, 4> kTopItems{"kestrunvale斗笠[封神]", "kestrunvale盾牌[封神]",
                                           "kestrunvale战鼓[封神]", "kestrunvale玫瑰[封神]"};
const std::array<const char*, 6> kSuitKinds{"waist", "Dragon", "war", "rose", "shield", "hat"};

bool IsTopItem(const std::string& name) {
    return std::find(kTopItems.begin(), kTopItems.end(), name) != kTopItems.end();
}

// Calls `take` with every piece of a stored list text ("piece;piece;..."), empty ones left out.
template <class Take>
void ForEachPiece(std::string_view list, Take&& take) {
    model::ForEachPart(list, ';', [&](std::string_view piece) {
        if (!piece.empty()) take(piece);
    });
}

// The pieces of one list read are made in blocks, one allocation for many pieces instead of one
// each: every piece's pointer shares the ownership of its block, so a piece stays valid for as
// long as anyone holds it, whatever becomes of its list and its neighbours.
class PieceBlocks {
public:
    // The next unused piece, in its initial state.
    Bag_Base_VO& Next() {
        if (!block_ || used_ == kSize) {
            // Default-initialized: every member of a piece has its own initializer, so the block
            // needs no zeroing before its pieces are made.
            block_ = std::make_shared_for_overwrite<std::array<Bag_Base_VO, kSize>>();
            used_ = 0;
        }
        return (*block_)[used_];
    }
    // Hands out the piece Next() gave; the following Next() gives a fresh one.
    std::shared_ptr<Bag_Base_VO> Take() { return {block_, &(*block_)[used_++]}; }
    // Puts the piece Next() gave back into its initial state for the following Next().
    void Discard() { (*block_)[used_] = Bag_Base_VO{}; }

private:
    static constexpr std::size_t kSize = 32;
    std::shared_ptr<std::array<Bag_Base_VO, kSize>> block_;
    std::size_t used_ = 0;
};

// The kind tests of Machining on a StdMode.
void TakeKind(BagProxy::ItemTables::Piece& piece, const std::string& stdMode) {
    piece.weapon = stdMode == "Weapon";
    piece.suitKind = std::find(kSuitKinds.begin(), kSuitKinds.end(), stdMode) != kSuitKinds.end();
    piece.fashion = stdMode == "fashion";
}

int* BaseValues(Bag_Base_VO& b, std::size_t i) {
    int* values[] = {&b.baseAc, &b.baseAc2, &b.baseMac, &b.baseMac2, &b.baseDc,
                     &b.baseDc2, &b.baseMc, &b.baseMc2, &b.baseSc, &b.baseSc2};
    return values[i];
}

} // namespace

BagProxy::BagProxy() : BaseProxy(NAME) {}

void BagProxy::UpdateData() {
    if (!OpenMySqlDB()) return;
    if (SumSave::CrtAllEquip.empty()) Read_Equip();
    if (!SumSave::CrtAllBag) Read_Bag();
    if (!SumSave::CrtAllConsumables) RefreshConsumables();
    if (!SumSave::CrtAllHouse) ReadHouse();
    CloseMySqlDB();
}

void BagProxy::ReadEquipmentList(const char* table, bool worn, bool house) {
    if (house) {
        mysqlReader = MysqlDb->Select(table, "userid", Uid());
    } else {
        mysqlReader = MysqlDb->SelectWhere(table, {"userid", "par"}, {"=", "="}, {Uid(), Zone()});
    }
    SumSave::List<Bag_Base_VO> items;
    PieceBlocks blocks;
    const ItemTables& tables = ItemTables::Current();
    bool any = false;
    // What was read replaces what an earlier read kept of this list.
    for (auto it = unreadable_.begin(); it != unreadable_.end();) {
        it = it->first.starts_with(table) ? unreadable_.erase(it) : std::next(it);
    }
    while (mysqlReader->Read()) {
        any = true;
        // The list is read in place (a view into the reader's row: nothing below runs a statement).
        const std::string holder = worn ? mysqlReader->GetString("heroid") : Uid();
        const std::string_view list = mysqlReader->GetStringView("value");
        ForEachPiece(list, [&](std::string_view piece) {
            Bag_Base_VO& item = blocks.Next();
            item.HeroUid = holder;
            // A piece that does not read is left out of the list with a log line, and its stored
            // text is kept to be written back unchanged: the next write must not destroy it.
            if (!cloud::TakeRow(table, [&] { item.SetPropertyValue(piece); })) {
                blocks.Discard();
                std::string& kept = unreadable_[UnreadableKey(table, worn ? holder : std::string())];
                kept += piece;
                kept += ';';
                return;
            }
            if (house) item.Appraisal = 1;
            Machining(item, tables);
            items.push_back(blocks.Take());
        });
    }
    if (worn) {
        SumSave::CrtAllEquip = std::move(items);
    } else if (house) {
        SumSave::CrtAllHouse = std::move(items);
        if (!any) mysqlReader = MysqlDb->InsertInto(table, {"0", Zone(), Uid(), "1", ""});
    } else {
        SumSave::CrtAllBag = std::move(items);
    }
}

void BagProxy::Read_Equip() { ReadEquipmentList("lao_hero_equip", true, false); }

void BagProxy::Read_Bag() { ReadEquipmentList("lao_bag_equip", false, false); }

void BagProxy::ReadHouse() {
    if (!OpenMySqlDB()) return;
    ReadEquipmentList("lao_house_equip", false, true);
    CloseMySqlDB();
}

void BagProxy::RefreshConsumables() {
    mysqlReader = MysqlDb->SelectWhere("lao_bag_consumables", {"userid", "par"}, {"=", "="}, {Uid(), Zone()});
    SumSave::CrtAllConsumables.emplace();
    unreadable_.erase(UnreadableKey("lao_bag_consumables", {}));
    auto& stacks = *SumSave::CrtAllConsumables;
    while (mysqlReader->Read()) {
        // Read in place, as the equipment lists are.
        const std::string_view list = mysqlReader->GetStringView("value");
        ForEachPiece(list, [&](std::string_view piece) {
            auto stack = std::make_shared<Bag_Consumables_VO>();
            if (!cloud::TakeRow("lao_bag_consumables", [&] { stack->SetPropertyValue(piece); })) {
                std::string& kept = unreadable_[UnreadableKey("lao_bag_consumables", {})];
                kept += piece;
                kept += ';';
                return;
            }
            if (stack->name == "1") return;
            const bool known = std::any_of(stacks.begin(), stacks.end(), [&](const auto& s) {
                return s->name == stack->name && s->antoUse == stack->antoUse;
            });
            if (!known) stacks.push_back(std::move(stack));
        });
    }
}

std::string BagProxy::UnreadableKey(std::string_view table, const std::string& hero) {
    return hero.empty() ? std::string(table) : std::string(table) + "/" + hero;
}

std::string BagProxy::WithUnreadable(std::string text, std::string_view table, const std::string& hero) const {
    const auto kept = unreadable_.find(UnreadableKey(table, hero));
    if (kept != unreadable_.end()) text += kept->second;
    return text;
}

void BagProxy::StoreList(const char* table, const std::string& listText) {
    const std::string text = WithUnreadable(listText, table, {});
    mysqlReader = MysqlDb->UpdateInto(table, {"value"}, {text}, "userid", Uid());
    if (mysqlReader->RecordsAffected() > 0) return;
    // 0 rows: the row held this text already, or it is missing (a creation cut short); a missing
    // row is made with the list, so the write is never lost without a word.
    mysqlReader = MysqlDb->Select(table, "userid", Uid());
    if (mysqlReader->HasRows()) return;
    engine::Log::Warningf("{}: the player's list row is missing; it is made with the list", table);
    mysqlReader = MysqlDb->InsertInto(table, {"0", Zone(), Uid(), "1", text});
}

void BagProxy::Refresh_bag_equip(int IsHouse) {
    StoreList("lao_bag_equip", SumSave::CrtAllBag ? Instance_Wirte(*SumSave::CrtAllBag, kListLimit) : "");
    if (IsHouse > 0) SumSave::HouseIndex = IsHouse;
}

void BagProxy::Refresh_House_equip(int IsHouse) {
    StoreList("lao_house_equip", SumSave::CrtAllHouse ? Instance_Wirte(*SumSave::CrtAllHouse, kListLimit) : "");
    if (IsHouse > 0) SumSave::HouseIndex = IsHouse;
}

void BagProxy::Refresh_bag_Consumables(const std::string& dec) {
    if (!OpenDB()) return;
    const std::string text =
        SumSave::CrtAllConsumables ? Instance_Wirte(*SumSave::CrtAllConsumables, kListLimit) : "";
    if (!MysqlDb && !OpenMySqlDB()) return;
    // The list and its ledger line land together, on the connection of the ledger.
    db::Transaction both(*MysqlDb);
    StoreList("lao_bag_consumables", text);
    LogList(dec);
    both.Commit();
    CloseDB();
}

const BagProxy::ItemTables& BagProxy::ItemTables::Current() {
    // The lists the tables were built from, held so that their records (and addresses) stay.
    static SumSave::List<StditemsVO> builtItems;  // reset: built again whenever the lists differ
    static SumSave::List<Bag_Base_VO> builtSuits;  // reset: with builtItems
    static ItemTables tables;                     // reset: with builtItems
    static const SumSave::List<StditemsVO> noItems;
    static const SumSave::List<Bag_Base_VO> noSuits;
    const auto& items = SumSave::AllDbStditems ? *SumSave::AllDbStditems : noItems;
    const auto& suits = SumSave::AllDBtz ? *SumSave::AllDBtz : noSuits;
    if (items == builtItems && suits == builtSuits) return tables;
    builtItems = items;
    builtSuits = suits;
    tables = {};
    for (const auto& entry : items) {
        if (entry) tables.items.insert_or_assign(entry->Name, entry.get());
    }
    for (const auto& suit : suits) {
        if (suit) tables.suits.insert_or_assign(suit->Name, suit.get());
    }
    for (const auto& [name, entry] : tables.items) {
        ItemTables::Piece& piece = tables.pieces[name];
        piece.item = entry;
        TakeKind(piece, entry->StdMode);
    }
    for (const auto& [name, suit] : tables.suits) tables.pieces[name].suit = suit;
    for (auto& [name, piece] : tables.pieces) piece.top = IsTopItem(name);
    return tables;
}

Bag_Base_VO& BagProxy::Machining(Bag_Base_VO& item) { return Machining(item, ItemTables::Current()); }

Bag_Base_VO& BagProxy::Machining(Bag_Base_VO& item, const ItemTables& tables) {
    const auto found = tables.pieces.find(item.Name);
    ItemTables::Piece piece;
    if (found != tables.pieces.end()) {
        piece = found->second;
    } else {
        piece.top = IsTopItem(item.Name);
    }
    if (piece.item != nullptr) {
        heroes::rules::TakeCatalogueValues(item, *piece.item);
    } else {
        // Without an item entry the piece keeps the kind it has.
        TakeKind(piece, item.StdMode);
    }
    if (piece.top) item.quality = std::min(7, item.strengthenLv / 10 + 1);
    if (item.quality >= 2) {
        const int stepValue = piece.top ? 50 : piece.weapon ? 20 : 10;
        const int d = stepValue * item.quality + 100;
        for (std::size_t i = 0; i < 10; ++i) {
            int& v = *BaseValues(item, i);
            v = v + v * d / 100;
        }
    }
    if (piece.suit != nullptr && (item.quality >= 7 || item.Shape >= 1000 || piece.suitKind)) {
        const Bag_Base_VO* suit = piece.suit;
        item.tzAc = suit->tzAc;
        item.tzMac = suit->tzMac;
        item.tzDc = suit->tzDc;
        item.tzMc = suit->tzMc;
        item.tzSc = suit->tzSc;
        item.tzMp = suit->tzMp;
        item.tzHeal = suit->tzHeal;
        item.tzhp = suit->tzhp;
        item.tzmeal = suit->tzmeal;
        item.tzmaxhp = suit->tzmaxhp;
    }
    if (piece.fashion) {
        item.strengthenLv = 0;
        item.ac = item.mac = item.dc = item.dc2 = item.sc = item.sc2 = item.mc = item.mc2 = item.ac2 = item.mac2 = 0;
    }
    return item;
}

int BagProxy::Quality_Value(int value, int quality, int type) {
    if (value == 0) return 0;
    return value + value * (quality * type + 100) / 100;
}

void BagProxy::CrateEquip(const std::shared_ptr<Bag_Base_VO>& bag) {
    if (!bag) {
        engine::Log::Warning("创造装备 without an equipment record: nothing is created");
        return;
    }
    CrateEquips({bag});
}

void BagProxy::CrateEquips(const std::vector<std::shared_ptr<Bag_Base_VO>>& bags) {
    if (!SumSave::CrtAllBag) SumSave::CrtAllBag.emplace();
    const ItemTables& tables = ItemTables::Current();
    for (const auto& bag : bags) {
        if (!bag) continue;
        Machining(*bag, tables);
        SumSave::CrtAllBag->push_back(bag);
    }
    if (!OpenMySqlDB()) return;
    Refresh_bag_equip(0);
    CloseMySqlDB();
}

void BagProxy::RefreshConsumable() {
    if (!OpenMySqlDB() || !OpenDB()) return;
    auto& pending = SumSave::UserConsumables;
    // Pending entries are merged as copies and the pending list is emptied only once the merged
    // list is stored: a failed write keeps the changes for the next merge, which starts again
    // from a fresh read, so nothing is lost and nothing counts twice.
    RefreshConsumables();
    // The merge works on copies of the records read, so a failed write leaves the list as read.
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::CrtAllConsumables);
    auto& stored = *SumSave::CrtAllConsumables;
    for (auto& s : stored) s = std::make_shared<Bag_Consumables_VO>(*s);
    std::string text;
    SumSave::List<Bag_Consumables_VO> added;
    for (const auto& p : pending) {
        if (!p) continue;
        text += p->name + " " + std::to_string(p->number) + " ";
        bool matched = false;
        for (std::size_t j = 0; j < stored.size();) {
            const auto& s = stored[j];
            bool hit = false;
            if (s->name == p->name) {
                if (s->stdMode != "Skill") {
                    s->AddNumber(p->number);
                    text += std::to_string(s->number) + ",";
                    hit = true;
                } else if (s->antoUse == p->antoUse) {
                    s->AddNumber(p->number);
                    hit = true;
                }
            }
            if (hit) {
                matched = true;
                if (s->number <= 0) {
                    stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(j));
                    continue;
                }
            }
            ++j;
        }
        if (!matched) added.push_back(std::make_shared<Bag_Consumables_VO>(*p));
    }
    stored.insert(stored.end(), added.begin(), added.end());
    Refresh_bag_Consumables(text);
    undo.Keep();
    if (SumSave::OpenBoolData && SumSave::OpenBoolData->cj == 1) {
        for (const auto& p : pending) {
            if (p && p->number > 0) Common::CrateStditems::Obtian_Achieve(p->name, p->number);
        }
    }
    pending.clear();
    SendNotification(NotiList::Refresh_achieve, 0);
}
