#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/cloud/BaseProxy.h"

class Bag_Base_VO;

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
    static int Quality_Value(int value, int quality, int type);

    // "创造装备", "批量创造装备": complete the new pieces, append them to the bag, write it once.
    void CrateEquip(const std::shared_ptr<Bag_Base_VO>& bag);
    void CrateEquips(const std::vector<std::shared_ptr<Bag_Base_VO>>& bags);
    // "刷新材料数据": merges the pending consumables into a fresh read of the stored list.
    void RefreshConsumable();

private:
    void ReadEquipmentList(const char* table, bool worn, bool house);
};
