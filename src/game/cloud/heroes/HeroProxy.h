#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/cloud/core/BaseProxy.h"

class Animal_Ring_VO;
class BattleSettingVO;
class Hang_VO;
class HeroVO;
class HideMapSettingVO;

// The proxy of the player's heroes. Here: reading the heroes at sign-in, creating a hero with the
// starter kit of the account's first hero, and building the main menu after sign-in.
class HeroProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "HeroProxy";

    HeroProxy();

    // "读取角色数据": SumSave::CrtAllHero in server order; crtHero becomes the first hero.
    void UpdateData() override;
    // "创建角色": stores the hero, grants the starter kit to the first hero (SelectPos 1), reads
    // the heroes again and sends "登录主界面".
    void CreateHero(const std::shared_ptr<HeroVO>& hero);
    // "加载主界面的数据": adds the main menu to the child "MenuPanel" of the main canvas. Nothing is
    // built while the version gate refuses this client (SumSave::OpenGame false).
    void LoadMainPanelsData();

    // The starter kit: the empty list rows, the five class skills, the starter sword and waist
    // tag, and two timed titles.
    void Instance();
    void InstaceBag();
    // The player's five list rows, each made when missing, inside the caller's transaction.
    void MakeListRows();
    void InstaceSkill();
    void InstaceEquip();
    // Sends "创建称号" with the class's first-of-class title; no mediator stores it. No caller.
    void InstaceTitle();
    // Reads the player's `User_Base` row into a new SumSave::UserBase. No caller.
    void UpdateHeroBase();
    void UserRefresh() {}

    // The five starter skills of a class, in slot order.
    static std::array<const char*, 5> StarterSkills(int type);

    // ---- currencies, experience, battle record, power, settings, soul rings, ranking
    // "获取/使用金币": gold changes by `v` (negative spends), capped at GoldCap: one additive write
    // of `User_Base`.`Money` and a ledger line; memory takes the stored gold. A gain while the gold
    // is at or above the cap changes nothing; a spend the stored gold does not cover is refused
    // ("金币不足").
    static constexpr int GoldCap = 1200000000;
    void AddMoney(int v);
    // "获取/使用战功": the exploits change by `delta` (negative spends) in one additive write and a
    // ledger line; memory takes the stored value. A spend the stored exploits do not cover is
    // refused ("战功不足").
    void MilitaryExploits(int delta);
    // "增加经验": shares `v` over the heroes, levels them up from AddLv, writes `Lv` and `Exp`.
    void AddExp(std::int64_t v);
    // Stores one level and experience for the heroes, in one statement.
    void WriteLevelAndExp(int lv, std::int64_t exp, const std::vector<std::string>& heroIds);

    // "刷新数据": rebuilds SumSave::crtHeroMaxs (one record) and SumSave::BattleState, the power
    // shares, and reads the ranking once per run.
    void UpdateCrtMaxHero();
    void UpdateAttributePower();
    void UpdateSkillPower();
    void UpdatePetPower();
    void UpdateAnimalRingPower();
    void UpdateSpecialPropPower();
    static float AnimalRingItemPower(const Animal_Ring_VO& ring);
    static int stableValue(const Animal_Ring_VO& ring);

    // Setting records: read with defaults, write back.
    void ReadBattleSetting();
    void RefreshBattleSetting(const std::shared_ptr<BattleSettingVO>& set);
    void ReadHideMapSetting();
    void RefreshHideMapSetting(const std::shared_ptr<HideMapSettingVO>& set);
    void RefreshOffLineSetting();
    // "读取离线": the player's hang rates (`HangUp`, one row per region) into a new
    // SumSave::CrtHangs; the sign-in reads them, so the idle reward finds them after a restart.
    void ReadHang();
    void RefreshHang(const std::shared_ptr<Hang_VO>& hang);
    void CrateHang(const std::shared_ptr<Hang_VO>& hang);
    void Refresh_anto_setting();
    void ReadAnto_setting();

    // Soul rings, class change, formation.
    void ReadBagAnimalRing();
    void ReadAnimalRing();
    void CrateAnimalRingsSetting(const std::shared_ptr<Animal_Ring_VO>& ring);
    void DeleteAnimalRingsSetting(const std::vector<std::shared_ptr<Animal_Ring_VO>>* rings);
    void RefreshAnimalRings(const std::shared_ptr<Animal_Ring_VO>& ring);
    void OnEquipAnimal(const std::shared_ptr<Animal_Ring_VO>& ring);
    void Transfer(const std::shared_ptr<HeroVO>& hero);
    void SelectPos(const std::shared_ptr<HeroVO>& hero);
    // "更换战斗位": the body names the hero (`HeroID`) and the slot it takes (`SelectPos`, 1 or 2);
    // the slot's holder leaves it. The rows land together, then memory and the battle records.
    void SetBattleSlot(const std::shared_ptr<HeroVO>& request);
    // The records stored here that the sign-in reads back: the worn soul rings, the sweep
    // settings and the hang rates (called by UpdateData).
    void ReadSignInRecords();

    // The zone's leaderboard (`user_ranking`), shared by every client of the zone.
    static constexpr int RankStoredEntries = 49;
    static constexpr int RankFull = 50;
    void Read_User_Ranks();
    void validate_rank();
    void crate_rank();
    void Refresh_Rank();
    // ---- end of currencies ... ranking
};
