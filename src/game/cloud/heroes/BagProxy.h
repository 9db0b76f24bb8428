#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/cloud/core/BaseProxy.h"

class Bag_Base_VO;
class StditemsVO;
class Bag_Consumables_VO;

// The proxy of the player's worn equipment, bag, warehouse and consumables. Each list is one row
// per player (`lao_hero_equip`, `lao_bag_equip`, `lao_house_equip`, `lao_bag_consumables`) whose
// `value` holds the whole list, rewritten whole after every change. A stored piece carries only
// its own values; kind, grade, price, looks, base and suit values come from the item tables on
// every read (Machining).
class BagProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "BagProxy";

    BagProxy();

    // "初始化背包": reads whatever list is not loaded yet (the worn list whenever it is empty).
    void UpdateData() override;
    void Read_Equip();
    void Read_Bag();
    // Replaces SumSave::CrtAllConsumables from the player's row.
    void RefreshConsumables();
    // "读取仓库": the warehouse, its row made when missing.
    void ReadHouse();

    // Writers of the whole lists; `IsHouse` above 0 records the step of a warehouse move in
    // SumSave::HouseIndex once the write succeeded. The caller has opened the connection.
    void Refresh_bag_equip(int IsHouse);
    void Refresh_House_equip(int IsHouse);
    // Writes the consumables and the change text `dec` into the ledger.
    void Refresh_bag_Consumables(const std::string& dec);

    // Fills kind, grade, price, looks, base values (with the quality factor) and suit values of a
    // piece from the item and suit tables; returns the same piece.
    static Bag_Base_VO& Machining(Bag_Base_VO& item);

    // The item and suit tables by name (the last entry of a name wins, as in a scan of the whole
    // table), for completing many pieces at once.
    struct ItemTables {
        std::unordered_map<std::string, const StditemsVO*> items;
        std::unordered_map<std::string, const Bag_Base_VO*> suits;
        // What Machining needs of a name, found with one lookup: its item and suit entries, whether
        // it is one of the top items, and the kind tests of its item's StdMode.
        struct Piece {
            const StditemsVO* item = nullptr;
            const Bag_Base_VO* suit = nullptr;
            bool top = false;
            bool weapon = false;
            bool suitKind = false;
            bool fashion = false;
        };
        std::unordered_map<std::string, Piece> pieces;
        // From SumSave::AllDbStditems and SumSave::AllDBtz as they are now: built again only when
        // either list holds other records (a new catalogue), so once per catalogue load.
        static const ItemTables& Current();
    };
    static Bag_Base_VO& Machining(Bag_Base_VO& item, const ItemTables& tables);
    static int Quality_Value(int value, int quality, int type);

    // "创造装备", "批量创造装备": complete the new pieces, append them to the bag, write it once.
    void CrateEquip(const std::shared_ptr<Bag_Base_VO>& bag);
    void CrateEquips(const std::vector<std::shared_ptr<Bag_Base_VO>>& bags);
    // "刷新材料数据": merges the pending consumables into a fresh read of the stored list.
    void RefreshConsumable();

    // ---- bag operations (lock, sell, wear, take off, warehouse moves, worn-list writes)
    // Writes the worn list, one row of `lao_hero_equip` per wearer (inserted when missing; `bag`'s
    // hero when nothing is worn). Sends "刷新数据" and asks the main menu to redraw its equipment
    // counter.
    void Refresh_hero_equip(const std::shared_ptr<Bag_Base_VO>& bag);
    // The worn rows alone (Refresh_hero_equip without its notifications, for use inside a
    // transaction), and the notifications that follow a stored change of the worn list.
    void WriteWorn(const std::shared_ptr<Bag_Base_VO>& bag);
    void WornChanged();
    // Moves a piece between bag and warehouse (EquipWareHouse, EquipUseHouse).
    void MoveEquip(const std::shared_ptr<Bag_Base_VO>& bag, bool intoHouse);
    // "锁定物品": switches the lock flag and writes the list the piece lies in.
    void LockOnEquip(const std::shared_ptr<Bag_Base_VO>& bag);
    // "出售单个物品": the piece leaves the bag; its gold price (and exploits or silver for the top
    // quality) is credited through the currency notifications.
    void SaleOnlyEquip(const std::shared_ptr<Bag_Base_VO>& bag);
    // "出售全部物品": the pieces leave the bag in one write; the sender credits the sale.
    void SaleEquip(const std::vector<std::shared_ptr<Bag_Base_VO>>& delets);
    // "出售单个材料": the whole stack leaves the consumables.
    void SaleOnlyConsume(const std::shared_ptr<Bag_Consumables_VO>& bag);
    // "穿上装备": `bag->HeroUid` names the wearer. A worn piece of the same kind on that hero makes
    // room (the first of two for "Pants" and "Ring") and goes back to the bag.
    void OnEquip(const std::shared_ptr<Bag_Base_VO>& bag);
    // "脱下装备": the worn piece goes back to the bag.
    void TakeEquip(const std::shared_ptr<Bag_Base_VO>& bag);
    // "刷新装备": a piece changed (identified, strengthened); completes it when its kind is unset
    // and writes the list it lies in.
    void RefreshEquip(const std::shared_ptr<Bag_Base_VO>& bag);
    // Writes the list that holds the piece: worn, warehouse or bag (the connection is open).
    void WriteListHolding(const std::shared_ptr<Bag_Base_VO>& bag);
    // "取出仓库" / "存入仓库": run only while SumSave::HouseIndex is 0; each list write records its
    // step (1 and 2 taking out, 3 and 4 storing).
    void EquipUseHouse(const std::shared_ptr<Bag_Base_VO>& bag);
    void EquipWareHouse(const std::shared_ptr<Bag_Base_VO>& bag);
    // Reads the bag and the warehouse when they were never read (the connection is open).
    void LoadedLists();
    // ---- end bag operations

private:
    // Writes a whole list into the player's row of `table`, making the row when it is missing.
    void StoreList(const char* table, const std::string& text);
    void ReadEquipmentList(const char* table, bool worn, bool house);
    // Stored pieces that did not read, by list row (table, and the wearer for the worn rows):
    // their texts go back into the row unchanged with every write of that list.
    static std::string UnreadableKey(std::string_view table, const std::string& hero);
    std::string WithUnreadable(std::string text, std::string_view table, const std::string& hero) const;
    std::map<std::string, std::string> unreadable_;
};
