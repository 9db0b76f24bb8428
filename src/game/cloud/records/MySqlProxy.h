#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/cloud/core/BaseProxy.h"

class ExchangeVO;
class SignInVO;
class OnlinStoreVO;
class JournalVO;
class UserVO;
class WingVO;
class Bag_Base_VO;
class Gem_VO;
class ArchiveOutcome;
class base_risks_vo;
class user_risk_list_vo;
class usermilitaryexploitstaskVO;
class UserExtractVO;
class SpecialGoodsPurchase;
class PetLvVO;
class SpecialGoodsRecycle;

// The server-data proxy. Here: the bootstrap (server time, version gate, base tables, feature
// switches) that runs before a zone is chosen and again whenever the application regains focus;
// the per-login records read when a zone is entered; and a few small cloud reads and writes.
class MySqlProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "MySqlProxy";

    // The client versions the game accepts, compared by exact text.
    const std::array<std::string, 2> versions{"0.2022.49", "0.2022.50"};
    // Failed version checks of this process; the fourth asks the application to quit.
    int versionsnumber = 0;

    MySqlProxy();

    // "获取基准网络数据": server time and version gate, the base tables, the feature switches.
    void MySql_Base_Db();
    // "获取网络时间": the server time and the version gate on their own.
    void ObtianTime();
    // The server time and the version check; `state` true when the caller has opened the
    // connection.
    void QueryTime(bool state);
    // The fifteen base-table loaders, in their fixed order.
    void BaseReadDB();
    // Forgets the base tables kept from the last bootstrap: the next one reads them again (a new
    // process, or a test that changed them without a new `versions` row).
    static void ForgetCatalogue();
    void ReadOpenBool();

    // "登录网络数据": the records of this login.
    void DayOpen();
    void ReadUser();
    // The month card's remaining days into SumSave::MonthlyCard.
    void MonthlyCard(const std::string& monthlyCard);
    void ReadHeroTitles();
    void ReadUserSignIn();
    void ReadDBLV();

    // ---- idle-reward, recharge-total and sign-in rows (MySqlProxy_PlayerRows.cpp)
    // The player's idle period (`user_HangUp`) into a new SumSave::CrtHang, the row made with the
    // defaults when missing; read at sign-in (the connection is open).
    void ReadHang();
    // "写入离线奖励": `time` and `pos` of SumSave::CrtHang; a missing row is made.
    void RefreshMysqlHang();
    // The recharge total, its tier and the VIP level from `sumjournal` into SumSave::UserBase
    // (all 0 without a row); read at sign-in (the connection is open).
    void ReadSumjournal();
    // "刷新签到": SumSave::UserSignIn into the player's `usersignininfo` row.
    void RefreshUserSignIn();
    // "初始化签到": a sign-in takes the day. The row takes the new record only while it holds the
    // date this client read (refused "已签到" inside an operation otherwise); then SumSave::UserSignIn
    // takes its values. Without a record: as "刷新签到".
    void Read_Crate_SignIn(const std::shared_ptr<SignInVO>& next);
    // The handbook pages (`db_hands`: page number to item names) into a new SumSave::DB_Books.
    void ReadDbBooks();
    // The player's handbook (`user_books`) into a new SumSave::user_books, made from the pages
    // (every name at level 0, one quality-7 item per name) and inserted when missing; read at
    // sign-in after the suit records (the connection is open).
    void ReadUserBooks();
    // The levels and items of SumSave::user_books from its two texts.
    void Read_base_books();
    // "刷新图鉴": the handbook's levels and items written back to the player's row (made when
    // missing), then "刷新数据".
    void Refresh_Books();
    // ---- end of idle-reward ... sign-in rows

    // ---- the cloud archive (MySqlProxy_Archive.cpp)
    // "网络存档": the player's archive rows replaced by the game state, every table in one
    // transaction (login held); `outcome->stored` once all landed, else nothing changed.
    void SetFile(const std::shared_ptr<ArchiveOutcome>& outcome);
    // "下载存档" (an account uid): with that account's console allowing it, the game state is
    // replaced by its archive rows ("未开通下载权限" otherwise). Writes no table.
    void GetFile(const std::string& uid);

    // Base-table loaders.
    void ReadDBStidems();
    void ReadDBAchieve();
    void ReadDbSkill();
    void ReadDbMonster();
    void ReadDBTitles();
    void ReadDBtz();
    void ReadDbReincarnation();
    void ReadUsermysd();
    void ReadUsermysdCount();
    void ReadmysdCount();
    void ReadDBtxdy();
    void ReadUserSDSetting();
    void ReadGHModel();
    void ReadGHUser();
    void ReadSliverCount();

    // "打开网络数据": a fresh main connection, opened with the single-login check like every other
    // operation; nothing once this proxy has met a second login.
    void Open_mysq();
    // "创建新账号的网络数据": nothing to do.
    void CreateMySqlDataForNewAccount() {}
    // "接受信息": one line into `Debug`.
    void Debug_Log(const std::string& info);
    // "读取兑换列表": the festival offers of the running activity.
    void ReadFestivals();

    // ---- yuanbao and silver (MySqlProxy_Currency.cpp)
    // "获取/使用元宝": "amount+reason"; a positive amount spends. Writes `journal`, `sumjournal`
    // and `User_Base`.`VIPDiamonds`. A payload whose amount does not parse changes nothing.
    void SubtractDiamonds(const std::string& payload);
    // "获得/使用银币": a signed amount; negative spends. Writes the silver statistics, the ledger
    // line and `User_Base`.`Silver`; a spend also raises the silver-spending counters.
    void GetSilverCoin(const std::string& payload);
    // "背包页数": stores SumSave::UserBase->BagPage.
    void BagPageUpdate();
    // ---- end of yuanbao and silver

    // ---- the player market (MySqlProxy_Market.cpp), the shared table `onlinestores1`
    // "读取坊市信息": the whole table, in id order, into SumSave::AllOnlinStores.
    void RefreshOnlinStore();
    // "上架坊市物品": the fee, the new row and the goods leaving the bag land together.
    void PutOnlinStore(const std::shared_ptr<OnlinStoreVO>& listing);
    // "验证物品是否卖出": the purchase. The row is marked sold only while it is still for sale
    // (conditional update), so of two buyers at once exactly one gets the goods and pays.
    void Inquiry(const std::shared_ptr<OnlinStoreVO>& listing);
    // "下架单个坊市物品": writes the listing's buyer and sale state to its row.
    void RemoveOnlinStore(const std::shared_ptr<OnlinStoreVO>& listing);
    // "删除坊市物品": takes one unsold own listing down and gives its goods back.
    void DeleteOnlinStore(const std::shared_ptr<OnlinStoreVO>& listing);
    // "下架全部坊市物品": takes every unsold own listing down with its goods; sold ones wait for
    // their settlement.
    void RemoveAllOnlinStore();
    // "全部收益": deletes the own sold listings and credits 90 % of their prices.
    void AllOnlinSettlement();
    // The listing's goods into (sign 1) or out of (sign -1) the stored bag, inside the caller's
    // transaction; false when the bag was not written.
    bool MoveMarketGoods(const OnlinStoreVO& listing, int sign);
    // ---- end of the player market

    // ---- recharges, month cards, VIP packages (MySqlProxy_Recharge.cpp). Each is one operation
    // (cloud::PlayerAction) with its ledger rows; inside another operation it is part of that one.
    // Credits a recharge of `value`: 1 offline, 2 online (the recharge screen), 3 market income and
    // reward yuanbao (one for one). Books `journal` and `sumjournal` (the recharge count too) and
    // adds the yuanbao; the recharge total, its level and the yuanbao follow in memory. Answers the
    // yuanbao credited, 0 when it did not land.
    float RechargeDiamonds(int value, int type);
    // "线上充值": an online recharge, then "充值 <value> 已完成".
    void On_Line_Exchange(int value);
    // "签到月卡": the month card's claim of the server day (refused "今日奖励已领取" when the day
    // was claimed, also by another client at the same time): 100 yuanbao as an offline recharge.
    void SignInMonthlyCard();
    // "开通月卡" and the redeem codes: `value` more months of month card (1 restarts it today).
    void Monthly_Card(int value);
    void SuperMonthly_Card(int value);
    // "获取累充奖励": the VIP level bought from the level below it (refused "VIP等级已购买" when
    // the stored level moved on), its journal line, both stored levels and the level's gift.
    void ReceiveEquity(int lv);
    // "活动累充奖励" (the three-day gift, a redeem code's VIP package): the level rises to at least
    // `lv` and its gift is paid.
    void ActivityReceiveEquity(int lv);
    // "开启翅膀" (a number as text) and the redeem codes: a new wing of that kind.
    void OpenWing(const std::string& number);
    void OpenWingOf(int number);
    // A gift package (1 to 12, shops::rules::packages) in one operation, then its dialog; false when it
    // was refused (a package this client cannot grant) or did not land.
    bool MonthlyGiftPackage(int type);
    // Whether every reward of the package can be granted here: a known package whose treasure
    // levels all have templates. Checked before anything is paid.
    static bool CanGrantPackage(int type);
    // One reward of kind `type` (物品 1 .. 装备 8) inside the running operation; its dialog line.
    std::string realization(int type, const std::string& value, int number);
    // ---- end recharges

    // ---- redeem codes (MySqlProxy_Exchange.cpp)
    // "验证信息/礼包": looks the code up, checks its zone, takes it (once per player for a "礼包"
    // code, once for everyone otherwise, both by a conditional write so two clients cannot both
    // take it) and pays its reward. A row whose reward cannot be paid is refused before the code
    // is taken.
    void Exchange(const std::string& v);
    // The player's used codes into a new SumSave::Exchanges.
    void RefreshExchange();
    // Records a used code in the player's `user_exchange` row unless the row holds it already
    // (letter case ignored); false when it was there or could not be written.
    bool Show_Exchanges(const std::string& v);
    // Pays the reward of a code row and writes the redemption log line.
    void ReceiveGiftBag(const ExchangeVO& exchange);
    // The rows of the appointment gift, in table order.
    std::vector<std::shared_ptr<ExchangeVO>> ReadAppointmentGift();
    // ---- end redeem codes

    // ---- wing, suit and gem records (one row per wing, suit record and gem)
    // "创建翅膀": inserts the wing, then reads the player's wings again (the state holds the
    // server's copies, with their row ids).
    void CrateWing(const std::shared_ptr<WingVO>& wing);
    // The player's wings into a new SumSave::CrtAllWing; the caller has opened the connection.
    void ReadWing();
    // "刷新翅膀属性": the wing's row by `id`; with Hit_Point_Backstab above 0 the player's row of
    // that id (the devoured wing) is deleted in the same transaction. Once stored, the wing of
    // that id in SumSave::CrtAllWing takes the values and the eaten wing leaves the list.
    void RefreshWing(const std::shared_ptr<WingVO>& wing);
    // "获取初始化套装属性": the suit record of a piece, stored and appended to SumSave::AllbagSuits.
    void InstaceBagSuit(const std::shared_ptr<Bag_Base_VO>& equip);
    // "验证是否删除鉴定物品": deletes the suit rows of the piece; the state list is left as it is.
    void SaleOnlyEquipSuite(const std::shared_ptr<Bag_Base_VO>& equip);
    // The player's suit records into SumSave::AllbagSuits (sign-in; the connection is open).
    void ReadBagSuits();
    // "写入宝石": inserts every gem in order and appends it to SumSave::CrtGems.
    void CrateGems(const std::vector<std::shared_ptr<Gem_VO>>& gems);
    // "刷新宝石属性": writes hero, level and experience of every gem; then "刷新数据" once.
    void RefreshGems(const std::vector<std::shared_ptr<Gem_VO>>& gems);
    // "出售宝石": deletes the gem's row and removes the record from SumSave::CrtGems.
    void SaleGemOnlyEquip(const std::shared_ptr<Gem_VO>& gem);
    // The player's gems into a new SumSave::CrtGems (sign-in; the connection is open).
    void ReadGems();
    // The player's pet upgrades into a new SumSave::crtPetUpLvList.
    void ReadPetUpLv();
    // "宠物升级属性": the pet's upgrade row (made at its first upgrade) and its place in the list.
    void PetUpLv(const std::shared_ptr<PetLvVO>& pet);
    // ---- end wing, suit and gem records

    // ---- progress trackers and the advertisement reward (MySqlProxy_Trackers.cpp)
    // "获取所有的新手引导任务": the guide catalogue, in task order, into a new
    // SumSave::GreenhandGuide_TotalTasks (task id to task).
    void Guide_TotalTask();
    // "获取当前账号的新手引导的任务进度": the player's guide record; a new player's row starts at the
    // first task of the catalogue (read that first).
    void Guide_CurTaskProgress();
    // "完成当前新手引导任务": moves SumSave::GreenhandGuide_User to the task of the next order with
    // count 0 once its row holds them.
    void Guide_ComplateTask();
    // "更新任务进度": the saved count of SumSave::GreenhandGuide_User (the body only mirrors it).
    void Guide_UpdateTaskProgress(int progress);
    // "读取福利活动任务的详细信息": the welfare catalogue into SumSave::welfareActivityTaskInfos.
    void WelfareActivityTaskInfo_Read();
    // "读取福利活动任务的数据": the player's welfare record; a missing row is made with zero counters,
    // stamped with the network date.
    void WelfareActivityTask_Read();
    // "更新福利活动任务的数据": vitality, stages, counters and day of the record.
    void WelfareActivityTask_Update();
    // "读取七天签到活动的数据" and "读取三日豪礼": the player's seven-day and three-day rows; a
    // missing row is made with nothing claimed.
    void SevenDaySign_Read();
    void TreeDayGitf_Read();
    // "更新七天签到活动的数据" and "更新三日豪礼": the claims and last claim time of the records.
    void SevenDaySign_Updata();
    void TreeDayGitf_Update();
    // "初始化新账号的广告数据", "读取广告的数据", "更新广告的数据": the update takes one reward
    // from the stored count while one is left (refused "今日剩余次数不足,通过签到获取次数!"
    // otherwise), or puts maxCount back while SumSave::advertising_Reset is set; memory then holds
    // the stored row.
    void advertising_InitData();
    void advertising_Read();
    void advertising_Update();
    // ---- end progress trackers

    // ---- VIP store records (MySqlProxy_VipStore.cpp)
    // "读取商城": the shared offers `vipstore` (at most eight, table order) into
    // SumSave::vip_Store_s and the player's stock and counters into SumSave::crt_Store_State; a
    // player without a row gets a personal stock drawn once and stored.
    void Read_vip_Store();
    // "刷新商城": the bought counts of SumSave::crt_Store_State into the player's row.
    void Refresh_Store_State();
    // ---- end VIP store records

    // ---- wild-map records (MySqlProxy_Risks.cpp)
    // "读取野外地图": the wild maps into a new SumSave::All_Db_Risk.
    void Read_Risks();
    // "刷新野外地图": the entries of the map in this zone into SumSave::CrtAllRisks, highest damage
    // first; the player's own entry (with the hero snapshot) is made when missing.
    void ReadUserRisks(const std::shared_ptr<base_risks_vo>& data);
    // "刷新野外地图信息": adds the entry's damage and attack count gained since it was last read or
    // written to the player's own row (an additive update, so other clients' writes stay).
    void Refresh_User_Risks(const std::shared_ptr<user_risk_list_vo>& data);
    // The hero snapshot of a new entry: twenty values of the first hero record, or empty.
    std::string Obtain_Max();
    // ---- end wild-map records
    // ---- military exploits (MySqlProxy_Exploits.cpp)
    // "读取战功设定": the player's rank row into SumSave::MilitaryExploits (made at rank 0 when
    // missing), the accepted task into SumSave::crtTask, the daily reset of the task counter, and
    // the player's treasures.
    void ReadMilitaryExploits();
    // "刷新战功主属性": rank, day's count and day of the row with its `record` line, then "刷新数据".
    void RefreshMilitaryExploits();
    // "读取战功商店": the exploits store into a new SumSave::AllMilitaryExploitsStore.
    void ReadMilitaryExploitsStore();
    // "记录信息": one line into `record`.
    void Information(const std::string& info);
    // The player's treasures into a new SumSave::CrtAllExtracts, completed from the catalogue
    // `DB_Collection` (read first when it is not in memory); the connection is open.
    void ReadUserExploits();
    // "读取战功任务列表": the open tasks of the shared board into a new SumSave::TaskList.
    void ReadMilitaryExploitsTask();
    // "刷新任务列表": every task as a new open row (the task takes its row id), then the board.
    void RefreshNewTaskList(const std::vector<std::shared_ptr<usermilitaryexploitstaskVO>>& tasks);
    // "领取任务": the task held by the player (`stateuid`, `complete` 1), then SumSave::crtTask.
    void ReceiveTask(const std::shared_ptr<usermilitaryexploitstaskVO>& task);
    // "结算任务奖励": the player's held rows deleted, the counters written, the log row, together.
    void CompleteTaskSettlement(const std::shared_ptr<usermilitaryexploitstaskVO>& task);
    // "放弃任务": the row open on the board again and the log row.
    void QuitTask(const std::shared_ptr<usermilitaryexploitstaskVO>& task);
    // "读取抽取物品": the draw pool into a new SumSave::CrtAllExploits.
    void ReadExploits();
    // "创建战功秘宝": each new treasure into `user_extract`, together (the sender lists them).
    void CrateExtract(const std::vector<std::shared_ptr<UserExtractVO>>& treasures);
    // "刷新战功秘宝": holder, level and experience of each treasure by its uid, then "刷新数据".
    void UpdateExtract(const std::vector<std::shared_ptr<UserExtractVO>>& treasures);
    // The open board rows into SumSave::TaskList; the connection is open.
    void ReadBoard();
    // ---- end military exploits

    // ---- the special-goods store (MySqlProxy_SpecialGoods.cpp), the shared pool row
    // "读取奇货商店数据": the pool of every row (each piece the loading player's) and the settings.
    void SpecialGoods_Read_base();
    // "刷新奇货商店": the pool written whole while the row holds what was read here; otherwise the
    // pool that another client wrote is read instead.
    void SpecialGoods_Refresh();
    // "更新奇货仓库数量": the settings' pool count less one, never below 0.
    void SpecialGoods_UpdataPools();
    // "更新奇货仓库装备": nothing.
    void SpecialGoods_UpdataEquip(const std::vector<std::shared_ptr<Bag_Base_VO>>& pieces);
    // "购买奇货": the piece out of the stored pool, the price (silver first), the piece into the bag,
    // together; a piece another player took first is refused with "物品已出售" and costs nothing.
    void SpecialGoods_Buy(const std::shared_ptr<SpecialGoodsPurchase>& order);
    // "回收奇货": the pieces out of the bag, their rewards, and the pieces back into a pool of at most
    // 400, together; then the pool is read again.
    void SpecialGoods_Recycle(const std::shared_ptr<SpecialGoodsRecycle>& order);
    // ---- end special-goods store

    // ---- world boss (MySqlProxy_WorldBoss.cpp)
    // "读取世界boss": fresh server time, the shared boss into a new SumSave::WorldBoss, the new boss
    // day (once, by the first client of the day), the player's damage and fights of the day, a dead
    // boss brought back. Without a boss row the record stays empty (kind 0).
    void ReadMySqlWorldBoss();
    // "刷新世界boss": books one fight of `damage` (a 64-bit number or its text): the shared HP falls
    // by it, the player's day row gains it and one fight, the fight is logged; the record takes the
    // stored HP, damage and fight count.
    void RefreshMySqlWorldBoss(std::int64_t damage);
    // ---- end world boss

    // Whether a version text is one of `versions`.
    bool IsAcceptedVersion(const std::string& version) const;

private:
    struct Catalogue;
    static Catalogue& LastCatalogue();
    void TakeCatalogue(const Catalogue& catalogue);
    // The title centre's timed titles of SumSave::AllDbTitles, as copies of this sign-in's own.
    static void IndexTimedTitles();
    // Appends the pieces of a pool text to SumSave::Crt_Specials, each the player's.
    void LoadPoolText(const std::string& text);
    // Pays a price with silver first and yuanbao for the rest, inside the caller's operation; false
    // when a payment did not land.
    bool SpendSilverFirst(int price, const std::string& reason);
    // The pool text last read or written here.
    std::string specialGoodsBase_;
    // The payment of a code row, checked before the code is taken; empty when the row cannot be
    // paid (a number field that does not parse, a reward kind this client has no operation for).
    // The payment returns whether the redemption log line follows.
    std::function<bool()> GiftBag(const ExchangeVO& exchange);
    // The payments of each reward kind (MySqlProxy_Exchange.cpp).
    struct RedeemReward;
    void PayGiftBag(const ExchangeVO& exchange, const std::function<bool()>& grant);
    // Rewards of the appointment rows whose Download is not above `threshold`.
    void AppointmentGift(int threshold);
    // A treasure of the current hero's class at `level`, stored and kept; false without a
    // template of that class.
    bool AppointmentTreasure(int level);
    // Grants a catalogue title; "已拥有此称号" and false when it is owned already.
    bool GrantTitleOnce(const std::string& name);

    // The player's advertisement row into SumSave::advertising, made first when missing; the
    // connection is open.
    void ReadAdvertising();
    // The player's `sumjournal` row (the last one read); made with zeros when `create` is set.
    std::shared_ptr<JournalVO> ReadSumJournal(bool create);
    // The rows of a yuanbao spend inside the caller's transaction; the new balance for memory, or
    // nullopt when nothing was written.
    std::optional<float> WriteDiamondsSpend(int amount, const std::string& amountText, const std::string& reason);
    // The rows of a recharge inside the running operation; the new recharge total.
    float WriteRecharge(float value, float credited, const std::string& kind);
    // Memory after a recharge's rows: the yuanbao, the recharge total and its level.
    void ApplyRecharge(float credited, float amount);
    // Takes today's claim of a card (1 month card, 2 super month card); false when it was taken.
    bool TakeCardDay(int kind);
    // The stored text of the month card (or the super card).
    std::string StoredCard(bool super);
    void GrantEquity(int lv, bool bought);
    // The package's rewards granted in order inside the running operation; the dialog text.
    std::string GrantPackage(int type);
    // One treasure draw of `level` (realization's 秘宝): experience for the treasures of the drawn
    // name the player owns, else a new one.
    std::string DrawTreasure(int level);
    // The treasure catalogue and the player's treasures, read when not in memory yet (the draws
    // need both: a treasure already owned gains experience instead of a copy).
    void ReadTreasuresOnce();
    // Reads `versions` whole into a new UserVO (the last row counts).
    std::shared_ptr<UserVO> ReadVersions();
};
