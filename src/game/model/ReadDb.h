#pragma once

#include <string>
#include <string_view>

#include "game/model/OrderedMap.h"

namespace db {
class DbReader;
}

class Advertising_VO;
class Animal_Ring_VO;
class BagSuitVO;
class Bag_Base_VO;
class Bag_Consumables_VO;
class BasePar;
class BattleSettingVO;
class Condition_VO;
class ExchangeVO;
class FestivalActivity_VO;
class GHVO;
class Gem_VO;
class GreenhandGuide_TotalTaskVO;
class GreenhandGuide_UserVO;
class Hang_VO;
class HeroVO;
class HideMapSettingVO;
class JournalVO;
class MilitaryExploitsExtractVO;
class MilitaryExploitsStoreVO;
class MilitaryExploitsVO;
class MonsterVO;
class OnlinStoreVO;
class OpenBoolVO;
class PetLvVO;
class SevenDaySignVO;
class SignInVO;
class SilverCoinVO;
class SkillVO;
class SpecialGoods_InfoVO;
class StditemsVO;
class StoreVO;
class ThreeDayLuxuryGIftVO;
class TitleVO;
class UserBaseVO;
class UserExtractVO;
class UserPetVO;
class User_Achieve_VO;
class User_Console;
class User_OffLineSettingVO;
class WelfareActivityTaskVO;
class WelfareActivityTaskVO_Info;
class WingVO;
class anto_setting_vo;
class base_map_vo;
class base_risks_vo;
class data_books_vo;
class db_achieve_VO;
class db_map_lists;
class mysdVO;
class store_state_vo;
class tzVO;
class user_map_setting_state_vo;
class user_pet_vo;
class user_risk_list_vo;
class usermilitaryexploitstaskVO;
class vip_store_vo;

// Row mappers: each copies the columns of the row at which the reader stands into the record it is
// given and returns that record. A mapper reads its columns by name, in the order it lists them,
// fills only the fields it names (the others keep what the caller's new record held), never moves
// the reader and catches nothing: a missing column, a NULL read as text, integer or date-time, or a
// text that does not parse raises db::DbError or model::FormatError to the caller, and the fields
// copied before the failing column keep their new values.
//
// Several base tables have crossed name columns: `db_stditems`, `DB_Monster` and `DB_Magic` store
// the key name in `show_name` and the shown name in `Name` (`MagName`); the mappers swap them back.
class ReadDb {
public:
    // --- account, heroes, list rows, items, settings of one player -----------------------------

    static UserBaseVO& Read(const db::DbReader& reader, UserBaseVO& record);        // User_Base
    static HeroVO& Read(const db::DbReader& reader, HeroVO& record);                // user_base_hero
    static User_Console& Read(const db::DbReader& reader, User_Console& record);    // user_console
    static SignInVO& Read(const db::DbReader& reader, SignInVO& record);            // usersignininfo
    static User_Achieve_VO& Read(const db::DbReader& reader, User_Achieve_VO& record);  // user_achieve
    static user_pet_vo& Read(const db::DbReader& reader, user_pet_vo& record);      // user_pets

    // List rows: the owner column and the whole list text (`base_value`).
    // lao_bag_equip, lao_house_equip, lao_bag_consumables, lao_specialgoods_bag
    static Bag_Base_VO& Base_Read(const db::DbReader& reader, Bag_Base_VO& record);
    // lao_hero_equip, specialgoods_Pool
    static Bag_Base_VO& Base_equip_Read(const db::DbReader& reader, Bag_Base_VO& record);
    static SkillVO& Base_Skill_Read(const db::DbReader& reader, SkillVO& record);  // lao_hero_skill
    static TitleVO& Base_Title_Read(const db::DbReader& reader, TitleVO& record);  // a title list row
    static user_map_setting_state_vo& Base_Read(const db::DbReader& reader,
                                                user_map_setting_state_vo& record);  // user_map_time

    static Animal_Ring_VO& Read(const db::DbReader& reader, Animal_Ring_VO& record);  // Bag_/Hero_Animal_Ring
    static Gem_VO& Read(const db::DbReader& reader, Gem_VO& record);                  // user_gem
    static WingVO& Read(const db::DbReader& reader, WingVO& record);                  // wing
    static BagSuitVO& Read(const db::DbReader& reader, BagSuitVO& record);            // bag_suits
    static PetLvVO& Read(const db::DbReader& reader, PetLvVO& record);                // petuplv
    static TitleVO& ReadUserTitle(const db::DbReader& reader, TitleVO& record);       // user_title

    static BattleSettingVO& Read(const db::DbReader& reader, BattleSettingVO& record);    // Base_BattleSetting
    static anto_setting_vo& Read(const db::DbReader& reader, anto_setting_vo& record);    // anto_setting
    static HideMapSettingVO& Read(const db::DbReader& reader, HideMapSettingVO& record);  // HideMapSetting
    static User_OffLineSettingVO& Read(const db::DbReader& reader,
                                       User_OffLineSettingVO& record);  // User_OffLineSetting
    static Hang_VO& Read(const db::DbReader& reader, Hang_VO& record);                  // user_HangUp
    static Hang_VO& ReadHangRate(const db::DbReader& reader, Hang_VO& record);          // HangUp
    static data_books_vo& Read(const db::DbReader& reader, data_books_vo& record);      // user_books
    static user_risk_list_vo& Read(const db::DbReader& reader, user_risk_list_vo& record);  // user_base_risk_values
    static Advertising_VO& Read(const db::DbReader& reader, Advertising_VO& record);    // advertising

    // Cloud-archive tables.
    static UserPetVO& Read(const db::DbReader& reader, UserPetVO& record);       // userpet
    static SkillVO& Read(const db::DbReader& reader, SkillVO& record);           // hero_skill
    static Bag_Base_VO& Read(const db::DbReader& reader, Bag_Base_VO& record);   // Bag_Base, Bag_Equip, Bag_House
    static Bag_Consumables_VO& Read(const db::DbReader& reader, Bag_Consumables_VO& record);  // Bag_Consumables

    // Hero skill and title rows with no caller in the game; ReadHero sets an ExpLv above 10 to 1.
    static TitleVO& Read(const db::DbReader& reader, TitleVO& record);
    static SkillVO& ReadHero(const db::DbReader& reader, SkillVO& record);
    static TitleVO& ReadHero(const db::DbReader& reader, TitleVO& record);

    // --- base tables and zone tables -----------------------------------------------------------

    static StditemsVO& Read(const db::DbReader& reader, StditemsVO& record);         // db_stditems
    static SkillVO& ReadDbSkill(const db::DbReader& reader, SkillVO& record);        // DB_Magic
    static MonsterVO& Read(const db::DbReader& reader, MonsterVO& record);           // DB_Monster
    static db_map_lists& Read(const db::DbReader& reader, db_map_lists& record);     // db_map_base_list
    static base_map_vo& Read(const db::DbReader& reader, base_map_vo& record);       // db_map_monster_time
    static TitleVO& ReadDbTitle(const db::DbReader& reader, TitleVO& record);        // db_base_chenghao
    static Bag_Base_VO& ReadDBtz(const db::DbReader& reader, Bag_Base_VO& record);   // db_tz
    static Condition_VO& ReadDBReincarnation(const db::DbReader& reader, Condition_VO& record);  // reincarnation
    static db_achieve_VO& ReadDbAchieve(const db::DbReader& reader, db_achieve_VO& record);      // db_achieve
    static OpenBoolVO& ReadOpenBool(const db::DbReader& reader, OpenBoolVO& record);  // base_openbool
    static tzVO& Readtz(const db::DbReader& reader, tzVO& record);                    // db_tz, no caller
    static tzVO& ReadSelftz(const db::DbReader& reader, tzVO& record);                // db_tz, no caller
    static StoreVO& Read(const db::DbReader& reader, StoreVO& record);                // Store
    static base_risks_vo& Read(const db::DbReader& reader, base_risks_vo& record);    // db_base_risks
    static SpecialGoods_InfoVO& Read(const db::DbReader& reader, SpecialGoods_InfoVO& record);  // specialgoods_info

    static BasePar& Read(const db::DbReader& reader, BasePar& record);                // user_par_test
    static GHVO& ReadGH(const db::DbReader& reader, GHVO& record);                    // db_gh
    static mysdVO& ReadGHUserList(const db::DbReader& reader, mysdVO& record);        // user_gh
    static mysdVO& ReadDBtxdy(const db::DbReader& reader, mysdVO& record);            // txdy_db
    static mysdVO& ReadUsermysd(const db::DbReader& reader, mysdVO& record);          // mysd
    static mysdVO& ReadUsermysdCount(const db::DbReader& reader, mysdVO& record);     // mysd_count

    // --- shop, exploit, welfare and guide tables -----------------------------------------------

    static FestivalActivity_VO& Read(const db::DbReader& reader, FestivalActivity_VO& record);  // festivalactivity
    // basevalue true: the catalogue `DB_Collection`; false: the player's `user_extract`.
    static UserExtractVO& Read(const db::DbReader& reader, UserExtractVO& record, bool basevalue);
    static MilitaryExploitsStoreVO& Read(const db::DbReader& reader,
                                         MilitaryExploitsStoreVO& record);  // MilitaryExploitsStore
    static MilitaryExploitsVO& Read(const db::DbReader& reader, MilitaryExploitsVO& record);  // usermilitaryexploits
    static MilitaryExploitsExtractVO& Read(const db::DbReader& reader,
                                           MilitaryExploitsExtractVO& record);  // extractlist
    static usermilitaryexploitstaskVO& Read(const db::DbReader& reader,
                                            usermilitaryexploitstaskVO& record);  // usermilitaryexploitstask
    static ExchangeVO& Read(const db::DbReader& reader, ExchangeVO& record);          // Exchange
    static JournalVO& Read(const db::DbReader& reader, JournalVO& record);            // sumjournal
    static OnlinStoreVO& Read(const db::DbReader& reader, OnlinStoreVO& record);      // onlinestores1
    static SilverCoinVO& Read(const db::DbReader& reader, SilverCoinVO& record);      // silvercoinstatistics
    static SevenDaySignVO& Read(const db::DbReader& reader, SevenDaySignVO& record);  // sevendaysignactivity
    static WelfareActivityTaskVO& Read(const db::DbReader& reader, WelfareActivityTaskVO& record);  // welfareactivitytask
    static WelfareActivityTaskVO_Info& Read(const db::DbReader& reader,
                                            WelfareActivityTaskVO_Info& record);  // welfareactivity_tasklist
    static ThreeDayLuxuryGIftVO& Read(const db::DbReader& reader, ThreeDayLuxuryGIftVO& record);  // threedayluxurygift
    static vip_store_vo& Read(const db::DbReader& reader, vip_store_vo& record);      // vipstore
    static store_state_vo& Read(const db::DbReader& reader, store_state_vo& record);  // user_store_state
    static GreenhandGuide_UserVO& Read(const db::DbReader& reader, GreenhandGuide_UserVO& record);  // user_greentasknew
    static GreenhandGuide_TotalTaskVO& Read(const db::DbReader& reader,
                                            GreenhandGuide_TotalTaskVO& record);  // totalgreentaskbase

    // The name-and-count list of the festival offers: blank-separated entries "name*count"; the
    // first entry of a name wins, parts after a second "*" are ignored. An entry without "*" (also
    // the empty entry of an empty text or of doubled blanks) or with a count that is not a decimal
    // integer raises model::FormatError.
    static model::OrderedMap<std::string, int> analysis(std::string_view text);
};
