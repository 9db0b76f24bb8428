#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "game/model/OrderedMap.h"
#include "game/model/SharedList.h"
#include "game/model/Store_Type.h"

class Advertising_VO;
class Animal_Ring_VO;
class BagSuitVO;
class Bag_Base_VO;
class Bag_Consumables_VO;
class BasePar;
class BattleHealth;
class BattleSettingVO;
class Condition_VO;
class FestivalActivity_VO;
class GHVO;
class Gem_VO;
class GreenhandGuideControl;
class GreenhandGuide_TotalTaskVO;
class GreenhandGuide_UserVO;
class Hang_VO;
class HeroVO;
class HideMapSettingVO;
class MilitaryExploitsExtractVO;
class MilitaryExploitsStoreVO;
class MilitaryExploitsVO;
class MonsterVO;
class OnlinStoreVO;
class OpenBoolVO;
class PetLvVO;
class Reference;
class SevenDaySignVO;
class SignInVO;
class SkillVO;
class SpecialGoods_InfoVO;
class StateVO;
class StditemsVO;
class StoreVO;
class ThreeDayLuxuryGIftVO;
class TitleVO;
class UserBaseVO;
class UserExtractVO;
class UserPetVO;
class UserVO;
class User_Achieve_VO;
class User_Console;
class User_OffLineSettingVO;
class WelfareActivityTaskControl;
class WelfareActivityTaskVO;
class WelfareActivityTaskVO_Info;
class WingVO;
class anto_setting_vo;
class base_map_vo;
class base_risks_vo;
class crtMaxHeroVO;
class data_books_vo;
class db_achieve_VO;
class db_map_lists;
class mrtItem;
class mysdVO;
class rank_vo;
class specialgoods_VO;
class store_state_vo;
class user_map_setting_state_vo;
class user_pet_vo;
class user_risk_list_vo;
class usermilitaryexploitstaskVO;
class vip_store_vo;

namespace Common {

// The whole in-memory game state of the running client, one instance for the process. The proxies
// fill it at sign-in and keep it equal to the server rows; screens read it and change the runtime
// fields directly. Only the main thread touches it.
//
// Shapes: a record field is a shared pointer, empty until loaded; a list or map that starts as
// "none" is an empty std::optional until its first load (so "not read yet" differs from "read,
// nothing there"); a list that starts empty is a plain container. Scene components (trackers,
// battle units) are held by plain non-owning pointers.
class SumSave {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    // A catalogue list: the lists read once per process are shared by every sign-in, not copied.
    template <class T>
    using Shared = model::SharedList<T>;

    // Identity, server and login.
    static std::string& Tapid;                    // TapTap object id, or the tester id
    static int& Tap_server;                       // chosen zone (`par`); 1
    static int& Cheating;                         // login number of this sign-in; 0 before one is drawn
    static engine::DateTime& nowTime;             // server time last read; the device clock at first use
    static bool& OpenDateTime;                    // the server time has been read into nowTime
    static bool& OpenGame;                        // the server's version row names an accepted version
    static std::shared_ptr<UserVO>& MysqlUser;    // carries the version row
    static std::shared_ptr<User_Console>& UserConsole;
    static std::optional<List<BasePar>>& user_Pars;
    static std::shared_ptr<OpenBoolVO>& OpenBoolData;
    static std::int64_t& OpenBoolReadAt;  // engine::DeviceClock milliseconds of that read; -1 never
    // The switches change by hand on the server: a read younger than this serves a computation
    // that would read them again (the sign-in reads them, and its heroes' figures would at once).
    static constexpr std::int64_t kOpenBoolFreshMilliseconds = 60'000;
    static bool OpenBoolFresh();
    static std::optional<std::vector<std::string>>& Exchanges;  // redeem codes already used

    // Currencies, account and shops.
    static std::shared_ptr<UserBaseVO>& UserBase;  // UserBase->uid owns every per-player row
    static int& MonthlyCard;                       // remaining days; 999 for 24 months or more
    static int& SuperMonthlyCard;
    static int& UserSilverCount;
    static int& DBSilverCount;
    static std::shared_ptr<SignInVO>& UserSignIn;
    static std::shared_ptr<Advertising_VO>& advertising;
    static bool& advertising_Reset;                // the advertisement update writes maxCount back
    static bool& TapAdDemoBool;                    // a reward video has been started
    static std::optional<List<OnlinStoreVO>>& AllOnlinStores;
    static Store_Type& StoreType;                  // Store_Type::Consume
    static std::optional<List<StoreVO>>& AllStore;
    static std::shared_ptr<MilitaryExploitsVO>& MilitaryExploits;
    static std::shared_ptr<usermilitaryexploitstaskVO>& crtTask;  // none while no task is taken
    static std::optional<List<usermilitaryexploitstaskVO>>& TaskList;
    static std::optional<List<MilitaryExploitsStoreVO>>& AllMilitaryExploitsStore;
    static std::optional<List<UserExtractVO>>& CrtAllExtracts;
    static std::optional<List<UserExtractVO>>& CrtDbExtracts;
    static std::optional<List<MilitaryExploitsExtractVO>>& CrtAllExploits;
    static std::optional<List<FestivalActivity_VO>>& festivals;
    static std::optional<List<vip_store_vo>>& vip_Store_s;
    static std::shared_ptr<store_state_vo>& crt_Store_State;
    static std::shared_ptr<SevenDaySignVO>& SevenDaySignVO_User;
    static std::shared_ptr<WelfareActivityTaskVO>& WelfareActivityTask_User;
    static std::optional<model::OrderedMap<int, std::shared_ptr<WelfareActivityTaskVO_Info>>>& welfareActivityTaskInfos;
    static ::WelfareActivityTaskControl*& WelfareActivityTaskControl;  // registered by its screen
    static std::shared_ptr<ThreeDayLuxuryGIftVO>& ThreeDayLuxuryGIftData;
    static std::shared_ptr<User_Achieve_VO>& user_achieve;
    static std::optional<model::OrderedMap<int, std::shared_ptr<GreenhandGuide_TotalTaskVO>>>& GreenhandGuide_TotalTasks;
    static std::shared_ptr<GreenhandGuide_UserVO>& GreenhandGuide_User;
    static ::GreenhandGuideControl*& GreenhandGuideControl;  // the guide tracker, when registered

    // Heroes, battle records and power.
    static std::shared_ptr<HeroVO>& crtHero;
    static std::optional<List<HeroVO>>& CrtAllHero;
    static std::optional<List<crtMaxHeroVO>>& crtHeroMaxs;  // same order as CrtAllHero
    static std::shared_ptr<StateVO>& BattleState;           // a new StateVO
    static std::shared_ptr<::Reference>& Reference;         // a new Reference
    static std::optional<List<::Reference>>& ZodiacMaxPlayer;
    static float& heroPower;
    static float& skillPower;
    static float& petPower;
    static float& animalRingPower;
    static float& specialPorpPower;
    static float& totalPower;
    static std::shared_ptr<rank_vo>& user_ranks;
    static std::shared_ptr<data_books_vo>& user_books;
    static std::shared_ptr<crtMaxHeroVO>& crt_Books;

    // Bag and items.
    static std::optional<List<Bag_Base_VO>>& CrtAllBag;
    static List<Bag_Base_VO>& CrtAllEquip;
    static std::optional<List<Bag_Base_VO>>& CrtAllHouse;
    static int& HouseIndex;  // step marker of a move between bag and warehouse
    static std::optional<List<Bag_Consumables_VO>>& CrtAllConsumables;
    static List<Bag_Consumables_VO>& UserConsumables;  // pending consumable changes
    static List<Bag_Base_VO>& AllDropBags;             // equipment waiting to go into the bag
    static std::optional<List<Gem_VO>>& CrtGems;
    static std::optional<List<WingVO>>& CrtAllWing;
    static std::optional<List<Animal_Ring_VO>>& BagAnimalRings;
    static std::optional<List<Animal_Ring_VO>>& CrtAllAnimalRings;
    static int& MaxAnimals;  // 120
    static std::shared_ptr<anto_setting_vo>& user_anto_setting;
    static List<BagSuitVO>& AllbagSuits;
    static std::shared_ptr<specialgoods_VO>& Crt_Specials;
    static std::optional<List<Bag_Base_VO>>& AllSpecialGoods;
    static std::shared_ptr<::SpecialGoods_InfoVO>& SpecialGoods_InfoVO;
    static std::shared_ptr<::SpecialGoods_InfoVO>& SpecialGoods_InfoVO_;  // the same field
    static List<Bag_Base_VO>& CrtSpecialGoods;
    static int& OnlyConsumeNumber;  // 50
    static model::OrderedMap<std::string, std::shared_ptr<Bag_Base_VO>>& FourDic;
    static model::OrderedMap<int, std::shared_ptr<StditemsVO>>& FashionDic;

    // Skills, titles, pets and guild.
    static std::optional<List<SkillVO>>& AllHeroSkills;
    static std::optional<List<TitleVO>>& AllHeroTitles;
    static std::optional<List<UserPetVO>>& CrtAllPet;
    static std::optional<List<user_pet_vo>>& crt_pets;
    static std::optional<List<crtMaxHeroVO>>& CrtAllPetMaxs;
    static std::optional<List<PetLvVO>>& crtPetUpLvList;
    static std::optional<List<mysdVO>>& mysdList;
    static std::optional<List<mysdVO>>& mysdCountList;
    static int& mysdCount;
    static std::optional<model::OrderedMap<std::string, std::shared_ptr<mysdVO>>>& txdyDic;
    static std::shared_ptr<GHVO>& GHData;
    static std::optional<List<mysdVO>>& GHUserList;
    static std::shared_ptr<mysdVO>& GHUserSelf;
    static std::vector<int>& GHUserCheck;     // 500, 1, 10, 10, 10, 10, 20
    static std::vector<int>& SDSettingList;   // nine zeros
    static std::vector<int>& MapSettingList;  // five zeros
    static bool& isShen;
    static bool& isXShen;
    static bool& isMian;
    static bool& isCES;  // test-server flag; nothing sets it
    static std::optional<model::OrderedMap<std::string, std::shared_ptr<mrtItem>>>& mrtDic;

    // Base tables, read whole at start. The same for every player: the lists are shared with the
    // catalogue kept between sign-ins and only read (a title granted to the player is a copy).
    static Shared<StditemsVO>& AllDbStditems;
    static Shared<SkillVO>& AllDbSkills;
    static Shared<db_achieve_VO>& AllDbAchieves;
    static Shared<TitleVO>& AllDbTitles;
    static Shared<Bag_Base_VO>& AllDBtz;
    static Shared<Condition_VO>& AllDbReincarnation;
    static std::optional<List<base_risks_vo>>& All_Db_Risk;
    static Shared<MonsterVO>& monsters;
    static Shared<base_map_vo>& db_map_setting;
    static Shared<::db_map_lists>& db_map_lists;
    static std::optional<model::OrderedMap<int, std::vector<std::string>>>& DB_Books;

    // Settings and the running battle.
    static std::shared_ptr<BattleSettingVO>& CrtBattleSetting;
    static std::shared_ptr<HideMapSettingVO>& CrtHideMapSetting;
    static std::shared_ptr<User_OffLineSettingVO>& user_OffLine;
    static std::shared_ptr<Hang_VO>& CrtHang;
    static std::optional<List<Hang_VO>>& CrtHangs;  // idle-rate records per region
    static std::optional<List<user_map_setting_state_vo>>& user_map_setting;
    static std::optional<List<user_risk_list_vo>>& CrtAllRisks;
    static std::shared_ptr<crtMaxHeroVO>& WorldBoss;
    static std::int64_t& WorldBossDamage;
    static int& LoadScene;       // map index or mode code; 1
    static float& WaitTime;      // seconds between waves; 5
    static int& ZodiacMaxNumber;
    static float& arrowCd;       // 2
    static int& baseMapNumber;   // 50
    static std::vector<BattleHealth*>& battleHealths;
    static std::vector<BattleHealth*>& battleMonsterHealths;
    static std::vector<BattleHealth*>& battleRiskHealths;
    static std::vector<BattleHealth*>& battleRiskMonsterHealths;
    static std::vector<std::string>& BattleInfo;
    static std::vector<std::string>& ReplyInfo;
    static bool& IsOpenAutoMap;
    static bool& IsOpenAutoMap2;  // true
    static std::optional<std::vector<bool>>& AutoMapToggle;
    static bool& isye;
    static bool& isAutoDown;
    static bool& isDOwn;
    static float& isDownTime;
    static bool& isTiao;

    // Built-in tables.
    // Experience a gem of level i needs to reach level i + 1.
    static constexpr std::array<int, 10> GemUpLvNeed{5, 5, 25, 125, 625, 3125, 15625, 23000, 23000, 23000};
    // Experience a draw record of level i needs for the next level.
    static constexpr std::array<int, 7> BaseMilitaryExtract{0, 5, 30, 100, 500, 1000, 5000};
    // Age span of each soul-ring level.
    static constexpr std::array<int, 11> ZodiacMaxAge{0, 423, 764, 1760, 5000, 12000, 20000, 50000, 99999, 999999, 999999};
    // The age span of a ring level, 0 for a level outside the table.
    static constexpr int ZodiacMaxAgeOf(int lv) {
        return lv >= 0 && lv < static_cast<int>(ZodiacMaxAge.size()) ? ZodiacMaxAge[static_cast<std::size_t>(lv)] : 0;
    }
    // The sixteen pet attribute kinds, in the order of a pet's attribute-point list.
    static constexpr std::array<std::string_view, 16> PetName{
        "生命", "魔法", "物防下限", "物防上限", "魔防下限", "魔防上限", "物攻", "魔攻",
        "道攻", "暴击率", "暴击伤害", "攻击伤害", "物理免伤", "魔法免伤", "生命回复", "魔法回复"};
    // Points of kind i that make one step, and the bonus of one step.
    static constexpr std::array<int, 16> needs{1, 1, 1, 1, 1, 1, 1, 1, 1, 20, 2, 5, 15, 15, 2, 2};
    static constexpr std::array<int, 16> effects{100, 50, 1, 1, 1, 1, 3, 2, 2, 1, 2, 1, 1, 1, 2, 2};
    // Skill names of the book drops and of the soul-ring skill attributes (1-based there).
    static constexpr std::array<std::string_view, 29> ZodiacSkillList{
        "火球", "治疗", "基础战技", "精力战技", "大火球", "释毒", "杀伐战技", "抗拒环",
        "地火", "疾光术", "雷术", "刺杀战技", "火符", "骷髅召唤秘笈", "疑惑之术", "瞬息万变",
        "火海", "火焰爆裂", "雷光地狱", "半月斩", "火烈战法", "横冲直撞", "群疗咒", "神兽召唤秘笈",
        "魔力护盾", "冰咆哮", "天开战技", "火雨流星术", "月灵召唤秘笈"};

    // Five characters of Tapid at fixed positions, the same for the same id. Throws
    // std::invalid_argument when Tapid is too short.
    static std::string GetAccountKey();

    // UserBase->uid; throws std::logic_error when no account record is loaded, so no row is ever
    // written without its owner.
    static const std::string& AccountUid();

    // Puts every field back to its initial value, as at process start.
    static void ResetForTests();
};

} // namespace Common
