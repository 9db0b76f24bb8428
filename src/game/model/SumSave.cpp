/*
 * Holds the game state in one function-local object and publishes its fields through static
 * references of SumSave, so a read or an assignment through SumSave acts on that object directly.
 * The first reference definition builds the object and the later ones bind to its fields. Three
 * helpers derive something from the state: a short key from Tapid, the uid of the loaded account,
 * and whether the OpenBool record was read recently enough. The reset replaces the contents but
 * leaves the object at its address, which is what keeps the references valid.
 */
#include "game/model/SumSave.h"

#include <stdexcept>

#include "engine/DeviceClock.h"
#include "game/model/Records.h"

namespace Common {

namespace {

// Every field of the game state with its initial value, in one place: the static members of
// SumSave are references into the one instance, and a reset assigns a fresh one.
struct SumSaveState {
    // Empty at first, so GetAccountKey throws until an id of at least eight bytes has been
    // assigned.
    std::string Tapid;
    int Tap_server = 1;
    int Cheating = 0;
    // The initializer runs whenever a SumSaveState is built, so ResetForTests also sets this to
    // the clock's present time. Nothing in this struct advances it in between.
    engine::DateTime nowTime = engine::DeviceClock::LocalNow();
    bool OpenDateTime = false;
    bool OpenGame = false;
    // Records held by shared_ptr start null, apart from BattleState and Reference, and must be
    // tested before use, as AccountUid does with UserBase. A copy of the handle held elsewhere
    // keeps its record alive after the state lets go of it.
    std::shared_ptr<UserVO> MysqlUser;
    std::shared_ptr<User_Console> UserConsole;
    // The optional tells a list that was never set from one that was set and has no entries. Check
    // that it has a value first: reaching into an unset one with * or -> is undefined behaviour.
    std::optional<SumSave::List<BasePar>> user_Pars;
    std::shared_ptr<OpenBoolVO> OpenBoolData;
    // Unix milliseconds, compared with the device clock in OpenBoolFresh. A negative value means
    // that no reading time is known.
    std::int64_t OpenBoolReadAt = -1;
    std::optional<std::vector<std::string>> Exchanges;
    // AccountUid takes the uid from here, so the row lists that contain it cannot be built until
    // this is set.
    std::shared_ptr<UserBaseVO> UserBase;
    int MonthlyCard = 0;
    int SuperMonthlyCard = 0;
    int UserSilverCount = 0;
    int DBSilverCount = 0;
    std::shared_ptr<SignInVO> UserSignIn;
    std::shared_ptr<Advertising_VO> advertising;
    bool advertising_Reset = false;
    bool TapAdDemoBool = false;
    std::optional<SumSave::List<OnlinStoreVO>> AllOnlinStores;
    Store_Type StoreType = Store_Type::Consume;
    std::optional<SumSave::List<StoreVO>> AllStore;
    std::shared_ptr<MilitaryExploitsVO> MilitaryExploits;
    std::shared_ptr<usermilitaryexploitstaskVO> crtTask;
    std::optional<SumSave::List<usermilitaryexploitstaskVO>> TaskList;
    std::optional<SumSave::List<MilitaryExploitsStoreVO>> AllMilitaryExploitsStore;
    std::optional<SumSave::List<UserExtractVO>> CrtAllExtracts;
    std::optional<SumSave::List<UserExtractVO>> CrtDbExtracts;
    std::optional<SumSave::List<MilitaryExploitsExtractVO>> CrtAllExploits;
    std::optional<SumSave::List<FestivalActivity_VO>> festivals;
    std::optional<SumSave::List<vip_store_vo>> vip_Store_s;
    std::shared_ptr<store_state_vo> crt_Store_State;
    std::shared_ptr<SevenDaySignVO> SevenDaySignVO_User;
    std::shared_ptr<WelfareActivityTaskVO> WelfareActivityTask_User;
    std::optional<model::OrderedMap<int, std::shared_ptr<WelfareActivityTaskVO_Info>>> welfareActivityTaskInfos;
    ::WelfareActivityTaskControl* WelfareActivityTaskControl = nullptr;
    std::shared_ptr<ThreeDayLuxuryGIftVO> ThreeDayLuxuryGIftData;
    std::shared_ptr<User_Achieve_VO> user_achieve;
    std::optional<model::OrderedMap<int, std::shared_ptr<GreenhandGuide_TotalTaskVO>>> GreenhandGuide_TotalTasks;
    std::shared_ptr<GreenhandGuide_UserVO> GreenhandGuide_User;
    ::GreenhandGuideControl* GreenhandGuideControl = nullptr;
    std::shared_ptr<HeroVO> crtHero;
    std::optional<SumSave::List<HeroVO>> CrtAllHero;
    std::optional<SumSave::List<crtMaxHeroVO>> crtHeroMaxs;
    // Created together with the state, so it is there from the start, with all four of its numbers
    // at 0.
    std::shared_ptr<StateVO> BattleState = std::make_shared<StateVO>();
    // The leading :: names the class, because the member declared here has the same name and hides
    // it inside the struct; the next line needs it for the same reason. A fresh bundle is not all
    // zeros: Damage starts at 10 and CD at 3.
    std::shared_ptr<::Reference> Reference = std::make_shared<::Reference>();
    std::optional<SumSave::List<::Reference>> ZodiacMaxPlayer;
    float heroPower = 0;
    float skillPower = 0;
    float petPower = 0;
    float animalRingPower = 0;
    float specialPorpPower = 0;
    // Stored, not computed when read: assigning heroPower or another part leaves this value as it
    // was until it is assigned too.
    float totalPower = 0;
    std::shared_ptr<rank_vo> user_ranks;
    std::shared_ptr<data_books_vo> user_books;
    std::shared_ptr<crtMaxHeroVO> crt_Books;
    std::optional<SumSave::List<Bag_Base_VO>> CrtAllBag;
    // A plain List has no unset state. It starts out empty and ready for use, while CrtAllBag
    // above must first be given a list.
    SumSave::List<Bag_Base_VO> CrtAllEquip;
    std::optional<SumSave::List<Bag_Base_VO>> CrtAllHouse;
    int HouseIndex = 0;
    std::optional<SumSave::List<Bag_Consumables_VO>> CrtAllConsumables;
    SumSave::List<Bag_Consumables_VO> UserConsumables;
    SumSave::List<Bag_Base_VO> AllDropBags;
    std::optional<SumSave::List<Gem_VO>> CrtGems;
    std::optional<SumSave::List<WingVO>> CrtAllWing;
    std::optional<SumSave::List<Animal_Ring_VO>> BagAnimalRings;
    std::optional<SumSave::List<Animal_Ring_VO>> CrtAllAnimalRings;
    // A variable, not a constant: code can change it through SumSave, and a reset brings back 120.
    int MaxAnimals = 120;
    std::shared_ptr<anto_setting_vo> user_anto_setting;
    SumSave::List<BagSuitVO> AllbagSuits;
    std::shared_ptr<specialgoods_VO> Crt_Specials;
    std::optional<SumSave::List<Bag_Base_VO>> AllSpecialGoods;
    std::shared_ptr<::SpecialGoods_InfoVO> SpecialGoods_InfoVO;
    SumSave::List<Bag_Base_VO> CrtSpecialGoods;
    int OnlyConsumeNumber = 50;
    model::OrderedMap<std::string, std::shared_ptr<Bag_Base_VO>> FourDic;
    model::OrderedMap<int, std::shared_ptr<StditemsVO>> FashionDic;
    std::optional<SumSave::List<SkillVO>> AllHeroSkills;
    std::optional<SumSave::List<TitleVO>> AllHeroTitles;
    std::optional<SumSave::List<UserPetVO>> CrtAllPet;
    std::optional<SumSave::List<user_pet_vo>> crt_pets;
    std::optional<SumSave::List<crtMaxHeroVO>> CrtAllPetMaxs;
    std::optional<SumSave::List<PetLvVO>> crtPetUpLvList;
    std::optional<SumSave::List<mysdVO>> mysdList;
    std::optional<SumSave::List<mysdVO>> mysdCountList;
    int mysdCount = 0;
    std::optional<model::OrderedMap<std::string, std::shared_ptr<mysdVO>>> txdyDic;
    std::shared_ptr<GHVO> GHData;
    std::optional<SumSave::List<mysdVO>> GHUserList;
    std::shared_ptr<mysdVO> GHUserSelf;
    // Seven entries, with 500 at index 0 and 20 at index 6; an entry inserted in the middle shifts
    // the indexes of those after it.
    std::vector<int> GHUserCheck = {500, 1, 10, 10, 10, 10, 20};
    // The parentheses make nine zeros, indexes 0 to 8. With braces, {9, 0} would be a list of two
    // elements, 9 and 0.
    std::vector<int> SDSettingList = std::vector<int>(9, 0);
    std::vector<int> MapSettingList = std::vector<int>(5, 0);
    bool isShen = false;
    bool isXShen = false;
    bool isMian = false;
    bool isCES = false;
    std::optional<model::OrderedMap<std::string, std::shared_ptr<mrtItem>>> mrtDic;
    SumSave::Shared<StditemsVO> AllDbStditems;
    SumSave::Shared<SkillVO> AllDbSkills;
    SumSave::Shared<db_achieve_VO> AllDbAchieves;
    SumSave::Shared<TitleVO> AllDbTitles;
    SumSave::Shared<Bag_Base_VO> AllDBtz;
    SumSave::Shared<Condition_VO> AllDbReincarnation;
    std::optional<SumSave::List<base_risks_vo>> All_Db_Risk;
    SumSave::Shared<MonsterVO> monsters;
    SumSave::Shared<base_map_vo> db_map_setting;
    SumSave::Shared<::db_map_lists> db_map_lists;
    std::optional<model::OrderedMap<int, std::vector<std::string>>> DB_Books;
    std::shared_ptr<BattleSettingVO> CrtBattleSetting;
    std::shared_ptr<HideMapSettingVO> CrtHideMapSetting;
    std::shared_ptr<User_OffLineSettingVO> user_OffLine;
    std::shared_ptr<Hang_VO> CrtHang;
    std::optional<SumSave::List<Hang_VO>> CrtHangs;
    std::optional<SumSave::List<user_map_setting_state_vo>> user_map_setting;
    std::optional<SumSave::List<user_risk_list_vo>> CrtAllRisks;
    std::shared_ptr<crtMaxHeroVO> WorldBoss;
    std::int64_t WorldBossDamage = 0;
    int LoadScene = 1;
    float WaitTime = 5;
    int ZodiacMaxNumber = 0;
    float arrowCd = 2;
    int baseMapNumber = 50;
    // The four battle lists hold raw pointers and own nothing: clearing or resetting a list
    // destroys no BattleHealth, and an object that is destroyed elsewhere must be taken out of its
    // list or the pointer dangles.
    std::vector<BattleHealth*> battleHealths;
    std::vector<BattleHealth*> battleMonsterHealths;
    std::vector<BattleHealth*> battleRiskHealths;
    std::vector<BattleHealth*> battleRiskMonsterHealths;
    std::vector<std::string> BattleInfo;
    std::vector<std::string> ReplyInfo;
    bool IsOpenAutoMap = false;
    // The only flag here that starts out true, so a reset switches it on again.
    bool IsOpenAutoMap2 = true;
    // A std::vector<bool> packs its elements as bits, so an element is reached through a proxy and
    // cannot be bound to a bool&.
    std::optional<std::vector<bool>> AutoMapToggle;
    bool isye = false;
    bool isAutoDown = false;
    bool isDOwn = false;
    float isDownTime = 0;
    bool isTiao = false;
};

// The static is built on the first call, and the language lets only one thread build it; later
// access to the fields takes no lock. The definition of Tapid below makes that call during static
// initialization, so the device clock's LocalNow has to work that early.
SumSaveState& State() {
    static SumSaveState state;  // reset: SumSave::ResetForTests
    return state;
}

} // namespace

// A new field needs a member in SumSaveState, a static reference declared in SumSave and its
// definition here. These definitions run during this file's static initialization, so a static
// initializer in another file cannot count on the references being bound yet.
std::string& SumSave::Tapid = State().Tapid;
int& SumSave::Tap_server = State().Tap_server;
int& SumSave::Cheating = State().Cheating;
engine::DateTime& SumSave::nowTime = State().nowTime;
bool& SumSave::OpenDateTime = State().OpenDateTime;
bool& SumSave::OpenGame = State().OpenGame;
// The reference is to the handle in the state, not to the record: assigning through it replaces
// the record for all readers of SumSave, while a shared_ptr copied out earlier still points to the
// old one.
std::shared_ptr<UserVO>& SumSave::MysqlUser = State().MysqlUser;
std::shared_ptr<User_Console>& SumSave::UserConsole = State().UserConsole;
std::optional<SumSave::List<BasePar>>& SumSave::user_Pars = State().user_Pars;
std::shared_ptr<OpenBoolVO>& SumSave::OpenBoolData = State().OpenBoolData;
std::int64_t& SumSave::OpenBoolReadAt = State().OpenBoolReadAt;
std::optional<std::vector<std::string>>& SumSave::Exchanges = State().Exchanges;
std::shared_ptr<UserBaseVO>& SumSave::UserBase = State().UserBase;
int& SumSave::MonthlyCard = State().MonthlyCard;
int& SumSave::SuperMonthlyCard = State().SuperMonthlyCard;
int& SumSave::UserSilverCount = State().UserSilverCount;
int& SumSave::DBSilverCount = State().DBSilverCount;
std::shared_ptr<SignInVO>& SumSave::UserSignIn = State().UserSignIn;
std::shared_ptr<Advertising_VO>& SumSave::advertising = State().advertising;
bool& SumSave::advertising_Reset = State().advertising_Reset;
bool& SumSave::TapAdDemoBool = State().TapAdDemoBool;
std::optional<SumSave::List<OnlinStoreVO>>& SumSave::AllOnlinStores = State().AllOnlinStores;
Store_Type& SumSave::StoreType = State().StoreType;
std::optional<SumSave::List<StoreVO>>& SumSave::AllStore = State().AllStore;
std::shared_ptr<MilitaryExploitsVO>& SumSave::MilitaryExploits = State().MilitaryExploits;
std::shared_ptr<usermilitaryexploitstaskVO>& SumSave::crtTask = State().crtTask;
std::optional<SumSave::List<usermilitaryexploitstaskVO>>& SumSave::TaskList = State().TaskList;
std::optional<SumSave::List<MilitaryExploitsStoreVO>>& SumSave::AllMilitaryExploitsStore = State().AllMilitaryExploitsStore;
std::optional<SumSave::List<UserExtractVO>>& SumSave::CrtAllExtracts = State().CrtAllExtracts;
std::optional<SumSave::List<UserExtractVO>>& SumSave::CrtDbExtracts = State().CrtDbExtracts;
std::optional<SumSave::List<MilitaryExploitsExtractVO>>& SumSave::CrtAllExploits = State().CrtAllExploits;
std::optional<SumSave::List<FestivalActivity_VO>>& SumSave::festivals = State().festivals;
std::optional<SumSave::List<vip_store_vo>>& SumSave::vip_Store_s = State().vip_Store_s;
std::shared_ptr<store_state_vo>& SumSave::crt_Store_State = State().crt_Store_State;
std::shared_ptr<SevenDaySignVO>& SumSave::SevenDaySignVO_User = State().SevenDaySignVO_User;
std::shared_ptr<WelfareActivityTaskVO>& SumSave::WelfareActivityTask_User = State().WelfareActivityTask_User;
std::optional<model::OrderedMap<int, std::shared_ptr<WelfareActivityTaskVO_Info>>>& SumSave::welfareActivityTaskInfos = State().welfareActivityTaskInfos;
::WelfareActivityTaskControl*& SumSave::WelfareActivityTaskControl = State().WelfareActivityTaskControl;
std::shared_ptr<ThreeDayLuxuryGIftVO>& SumSave::ThreeDayLuxuryGIftData = State().ThreeDayLuxuryGIftData;
std::shared_ptr<User_Achieve_VO>& SumSave::user_achieve = State().user_achieve;
std::optional<model::OrderedMap<int, std::shared_ptr<GreenhandGuide_TotalTaskVO>>>& SumSave::GreenhandGuide_TotalTasks = State().GreenhandGuide_TotalTasks;
std::shared_ptr<GreenhandGuide_UserVO>& SumSave::GreenhandGuide_User = State().GreenhandGuide_User;
::GreenhandGuideControl*& SumSave::GreenhandGuideControl = State().GreenhandGuideControl;
std::shared_ptr<HeroVO>& SumSave::crtHero = State().crtHero;
std::optional<SumSave::List<HeroVO>>& SumSave::CrtAllHero = State().CrtAllHero;
std::optional<SumSave::List<crtMaxHeroVO>>& SumSave::crtHeroMaxs = State().crtHeroMaxs;
std::shared_ptr<StateVO>& SumSave::BattleState = State().BattleState;
std::shared_ptr<::Reference>& SumSave::Reference = State().Reference;
std::optional<SumSave::List<::Reference>>& SumSave::ZodiacMaxPlayer = State().ZodiacMaxPlayer;
float& SumSave::heroPower = State().heroPower;
float& SumSave::skillPower = State().skillPower;
float& SumSave::petPower = State().petPower;
float& SumSave::animalRingPower = State().animalRingPower;
float& SumSave::specialPorpPower = State().specialPorpPower;
float& SumSave::totalPower = State().totalPower;
std::shared_ptr<rank_vo>& SumSave::user_ranks = State().user_ranks;
std::shared_ptr<data_books_vo>& SumSave::user_books = State().user_books;
std::shared_ptr<crtMaxHeroVO>& SumSave::crt_Books = State().crt_Books;
std::optional<SumSave::List<Bag_Base_VO>>& SumSave::CrtAllBag = State().CrtAllBag;
SumSave::List<Bag_Base_VO>& SumSave::CrtAllEquip = State().CrtAllEquip;
std::optional<SumSave::List<Bag_Base_VO>>& SumSave::CrtAllHouse = State().CrtAllHouse;
int& SumSave::HouseIndex = State().HouseIndex;
std::optional<SumSave::List<Bag_Consumables_VO>>& SumSave::CrtAllConsumables = State().CrtAllConsumables;
SumSave::List<Bag_Consumables_VO>& SumSave::UserConsumables = State().UserConsumables;
SumSave::List<Bag_Base_VO>& SumSave::AllDropBags = State().AllDropBags;
std::optional<SumSave::List<Gem_VO>>& SumSave::CrtGems = State().CrtGems;
std::optional<SumSave::List<WingVO>>& SumSave::CrtAllWing = State().CrtAllWing;
std::optional<SumSave::List<Animal_Ring_VO>>& SumSave::BagAnimalRings = State().BagAnimalRings;
std::optional<SumSave::List<Animal_Ring_VO>>& SumSave::CrtAllAnimalRings = State().CrtAllAnimalRings;
int& SumSave::MaxAnimals = State().MaxAnimals;
std::shared_ptr<anto_setting_vo>& SumSave::user_anto_setting = State().user_anto_setting;
SumSave::List<BagSuitVO>& SumSave::AllbagSuits = State().AllbagSuits;
std::shared_ptr<specialgoods_VO>& SumSave::Crt_Specials = State().Crt_Specials;
std::optional<SumSave::List<Bag_Base_VO>>& SumSave::AllSpecialGoods = State().AllSpecialGoods;
std::shared_ptr<::SpecialGoods_InfoVO>& SumSave::SpecialGoods_InfoVO = State().SpecialGoods_InfoVO;
// A second name for the field above: both references are bound to the same handle, so an
// assignment through one shows through the other.
std::shared_ptr<::SpecialGoods_InfoVO>& SumSave::SpecialGoods_InfoVO_ = State().SpecialGoods_InfoVO;
SumSave::List<Bag_Base_VO>& SumSave::CrtSpecialGoods = State().CrtSpecialGoods;
int& SumSave::OnlyConsumeNumber = State().OnlyConsumeNumber;
model::OrderedMap<std::string, std::shared_ptr<Bag_Base_VO>>& SumSave::FourDic = State().FourDic;
model::OrderedMap<int, std::shared_ptr<StditemsVO>>& SumSave::FashionDic = State().FashionDic;
std::optional<SumSave::List<SkillVO>>& SumSave::AllHeroSkills = State().AllHeroSkills;
std::optional<SumSave::List<TitleVO>>& SumSave::AllHeroTitles = State().AllHeroTitles;
std::optional<SumSave::List<UserPetVO>>& SumSave::CrtAllPet = State().CrtAllPet;
std::optional<SumSave::List<user_pet_vo>>& SumSave::crt_pets = State().crt_pets;
std::optional<SumSave::List<crtMaxHeroVO>>& SumSave::CrtAllPetMaxs = State().CrtAllPetMaxs;
std::optional<SumSave::List<PetLvVO>>& SumSave::crtPetUpLvList = State().crtPetUpLvList;
// This field, mysdCountList and GHUserList have the same type, so binding one of them to the wrong
// field would still compile. The compiler only catches a mismatch of types; the names on both
// sides have to be compared by eye.
std::optional<SumSave::List<mysdVO>>& SumSave::mysdList = State().mysdList;
std::optional<SumSave::List<mysdVO>>& SumSave::mysdCountList = State().mysdCountList;
int& SumSave::mysdCount = State().mysdCount;
std::optional<model::OrderedMap<std::string, std::shared_ptr<mysdVO>>>& SumSave::txdyDic = State().txdyDic;
std::shared_ptr<GHVO>& SumSave::GHData = State().GHData;
std::optional<SumSave::List<mysdVO>>& SumSave::GHUserList = State().GHUserList;
std::shared_ptr<mysdVO>& SumSave::GHUserSelf = State().GHUserSelf;
std::vector<int>& SumSave::GHUserCheck = State().GHUserCheck;
std::vector<int>& SumSave::SDSettingList = State().SDSettingList;
std::vector<int>& SumSave::MapSettingList = State().MapSettingList;
bool& SumSave::isShen = State().isShen;
bool& SumSave::isXShen = State().isXShen;
bool& SumSave::isMian = State().isMian;
bool& SumSave::isCES = State().isCES;
std::optional<model::OrderedMap<std::string, std::shared_ptr<mrtItem>>>& SumSave::mrtDic = State().mrtDic;
SumSave::Shared<StditemsVO>& SumSave::AllDbStditems = State().AllDbStditems;
SumSave::Shared<SkillVO>& SumSave::AllDbSkills = State().AllDbSkills;
SumSave::Shared<db_achieve_VO>& SumSave::AllDbAchieves = State().AllDbAchieves;
SumSave::Shared<TitleVO>& SumSave::AllDbTitles = State().AllDbTitles;
SumSave::Shared<Bag_Base_VO>& SumSave::AllDBtz = State().AllDBtz;
SumSave::Shared<Condition_VO>& SumSave::AllDbReincarnation = State().AllDbReincarnation;
std::optional<SumSave::List<base_risks_vo>>& SumSave::All_Db_Risk = State().All_Db_Risk;
SumSave::Shared<MonsterVO>& SumSave::monsters = State().monsters;
SumSave::Shared<base_map_vo>& SumSave::db_map_setting = State().db_map_setting;
SumSave::Shared<::db_map_lists>& SumSave::db_map_lists = State().db_map_lists;
std::optional<model::OrderedMap<int, std::vector<std::string>>>& SumSave::DB_Books = State().DB_Books;
std::shared_ptr<BattleSettingVO>& SumSave::CrtBattleSetting = State().CrtBattleSetting;
std::shared_ptr<HideMapSettingVO>& SumSave::CrtHideMapSetting = State().CrtHideMapSetting;
std::shared_ptr<User_OffLineSettingVO>& SumSave::user_OffLine = State().user_OffLine;
std::shared_ptr<Hang_VO>& SumSave::CrtHang = State().CrtHang;
std::optional<SumSave::List<Hang_VO>>& SumSave::CrtHangs = State().CrtHangs;
std::optional<SumSave::List<user_map_setting_state_vo>>& SumSave::user_map_setting = State().user_map_setting;
std::optional<SumSave::List<user_risk_list_vo>>& SumSave::CrtAllRisks = State().CrtAllRisks;
std::shared_ptr<crtMaxHeroVO>& SumSave::WorldBoss = State().WorldBoss;
std::int64_t& SumSave::WorldBossDamage = State().WorldBossDamage;
int& SumSave::LoadScene = State().LoadScene;
float& SumSave::WaitTime = State().WaitTime;
int& SumSave::ZodiacMaxNumber = State().ZodiacMaxNumber;
float& SumSave::arrowCd = State().arrowCd;
int& SumSave::baseMapNumber = State().baseMapNumber;
std::vector<BattleHealth*>& SumSave::battleHealths = State().battleHealths;
std::vector<BattleHealth*>& SumSave::battleMonsterHealths = State().battleMonsterHealths;
std::vector<BattleHealth*>& SumSave::battleRiskHealths = State().battleRiskHealths;
std::vector<BattleHealth*>& SumSave::battleRiskMonsterHealths = State().battleRiskMonsterHealths;
std::vector<std::string>& SumSave::BattleInfo = State().BattleInfo;
std::vector<std::string>& SumSave::ReplyInfo = State().ReplyInfo;
bool& SumSave::IsOpenAutoMap = State().IsOpenAutoMap;
bool& SumSave::IsOpenAutoMap2 = State().IsOpenAutoMap2;
std::optional<std::vector<bool>>& SumSave::AutoMapToggle = State().AutoMapToggle;
bool& SumSave::isye = State().isye;
bool& SumSave::isAutoDown = State().isAutoDown;
bool& SumSave::isDOwn = State().isDOwn;
float& SumSave::isDownTime = State().isDownTime;
bool& SumSave::isTiao = State().isTiao;

// Joins the bytes at positions 0, 1, 3, 5 and 7 of Tapid: "abcdefgh" gives "abdfh". The bytes
// between them do not count, so "abxdefgh" gives the same key.
std::string SumSave::GetAccountKey() {
    // Fixed positions inside the id; the key only has to be the same for the same id.
    static constexpr std::size_t kPositions[] = {0, 1, 3, 5, 7};
    const std::string& id = Tapid;
    // The last position is the largest, so this one test covers all five: seven bytes throw, eight
    // pass. Keep the positions ascending, or the loop below could index past the end of the id.
    if (id.size() <= kPositions[4]) {
        throw std::invalid_argument("the TapTap id is too short for an account key (" + std::to_string(id.size()) +
                                    " characters)");
    }
    std::string key;
    for (std::size_t position : kPositions) key += id[position];
    return key;
}

// Returns a reference into the loaded record, valid only while that record lives. A caller that
// needs the uid beyond a change of UserBase or a reset has to copy it.
const std::string& SumSave::AccountUid() {
    // The row lists call this while they are being filled, so the exception keeps a row from being
    // built without its owner.
    if (!UserBase) throw std::logic_error("no account record is loaded (SumSave.UserBase is empty)");
    return UserBase->uid;
}

bool SumSave::OpenBoolFresh() {
    // Both must be present: a record without a reading time, or a time without a record, counts as
    // not fresh.
    if (!OpenBoolData || OpenBoolReadAt < 0) return false;
    const std::int64_t age = engine::DeviceClock::Current().UnixMilliseconds() - OpenBoolReadAt;
    // A clock that was set back gives a negative age: read at 5000 and now 4000 makes -1000.
    // Without the first test such a record would count as fresh until the clock had caught up. An
    // age equal to the limit is already too old.
    return age >= 0 && age < kOpenBoolFreshMilliseconds;
}

// The fresh state is built in full and then assigned over the old one, so the SumSave references
// stay bound. The old contents go: records without another holder are destroyed, and references or
// iterators into the former lists, or a uid taken from AccountUid, must not be used afterwards.
void SumSave::ResetForTests() { State() = SumSaveState{}; }

} // namespace Common
