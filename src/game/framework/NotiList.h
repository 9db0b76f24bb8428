/*
 * Keeps the single list from which both the notification constants and the table of their texts
 * are generated, so the two cannot drift apart. GUAJI_NOTIFICATIONS takes another macro as X and
 * applies it to each pair; NotiList passes it two macros in turn, one making a named constant and
 * one making an array element. Both results are compile-time constants, so no start-up order
 * matters. In the list, each line but the last must end with a backslash, and headings must be
 * block comments, since a line comment would swallow the entries joined on after it.
 */
#pragma once

#include <span>
#include <string_view>

// The names of every notification of the game, each once: X(constant, text). The texts are the
// protocol: senders and mediators compare them exactly, blanks and case included, so any literal
// use must carry the same text. (advertising_UpdateTime really does begin with a blank.) A new
// notification is one more line here; NotiList gives its constant and lists it in All().
#define GUAJI_NOTIFICATIONS(X) \
    /* Account, sign-in and start */                 \
    X(LOGIN, "登录")                                   \
    X(SHOW_HERO_STAGE, "登录创建角色")                     \
    X(HIDE_HERO_STAGE, "登录主界面")                      \
    X(MySql_Open, "登录网络数据")                          \
    X(MySql_Base_Db, "获取基准网络数据")                     \
    X(Read_Par, "读取服务器列表")                           \
    X(Open_mysq, "打开网络数据")                           \
    X(CreateMySqlDataForNewAccount, "创建新账号的网络数据")    \
    X(LoadMainPanelsData, "加载主界面的数据")                \
    X(ObtianTime, "获取网络时间")                          \
    X(close_ApplicationFocus, "关闭数据库")               \
    X(Delete, "删除全部数据")                              \
    X(HIDE, "删除")                                    \
    X(CLOSE, "关闭")                                   \
    X(Information, "记录信息")                           \
    X(Debug_Log, "接受信息")                             \
                                                     \
    /* Currencies and exchanges */                   \
    X(Add_Money, "获取/使用金币")                          \
    X(MilitaryExploits, "获取/使用战功")                   \
    X(SubtractDiamonds, "获取/使用元宝")                   \
    X(silverCoin, "获得/使用银币")                         \
    X(MySql_Exchange, "验证信息/礼包")                     \
    X(On_Line_Exchange, "线上充值")                      \
    X(ReceiveEquity, "获取累充奖励")                       \
    X(ActivityReceiveEquity, "活动累充奖励")               \
    X(SignInMonthlyCard, "签到月卡")                     \
    X(OpenMonthlyCard, "开通月卡")                       \
                                                     \
    /* Daily sign-in and settings */                 \
    X(Read_User_SignIn, "读取签到")                      \
    X(Read_Crate_SignIn, "初始化签到")                    \
    X(Refresh_User_SignIn, "刷新签到")                   \
    X(ReadOffLineSetting, "读取战斗设定")                  \
    X(ReadOffMapSetting, "读取地图数据")                   \
    X(RefreshOffLineSetting, "刷新战斗设定")               \
    X(Read_Battle_Setting, "读取战斗回复设置")               \
    X(Refresh_Battle_Setting, "刷新战斗回复设定")            \
    X(Read_HideMap_Setting, "读取炼妖阁设定")               \
    X(Refresh_HideMap_Setting, "刷新炼妖阁设定")            \
    X(Refresh_anto_setting, "刷新扫荡设定")                \
    X(RefreshMapSetting, "刷新怪物参数")                   \
                                                     \
    /* Soul rings */                                 \
    X(Read_AnimalRings_Setting, "读取神环设定")            \
    X(Refresh_AnimalRings_Setting, "刷新神环设定")         \
    X(Crate_AnimalRings_Setting, "创建神环")             \
    X(Delete_AnimalRings_Setting, "删除神环")            \
    X(On_Equip_Animal, "穿戴神环")                       \
                                                     \
    /* Offline rewards */                            \
    X(ReadHang, "读取离线")                              \
    X(RefreshHang, "刷新离线设置")                         \
    X(CrateHang, "写入新的离线设置")                         \
    X(RefreshMysqlHang, "写入离线奖励")                    \
                                                     \
    /* Scenes */                                     \
    X(PLAY_LEVEL, "加载场景")                            \
    X(LEVEL_LOADED, "加载场景完毕")                        \
    X(UNLOAD_LEVEL, "卸载场景")                          \
                                                     \
    /* Heroes and power */                           \
    X(CREATE_HERO, "创建角色")                           \
    X(GET_USER_HERO_LIST, "读取角色数据")                  \
    X(Refresh, "刷新数据")                               \
    X(Show_Refresh_Equip, "刷新角色装备显示")                \
    X(Add_Exp, "增加经验")                               \
    X(Transfer, "转职")                                \
    X(SelectPos, "上阵")                               \
    X(SetBattleSlot, "更换战斗位")                      \
    X(UpdateHeroPower, "更新所有的角色提供的属性战力")             \
    X(UpdateSkillPower, "更新所有技能提供的战力")               \
    X(UpdatePetPower, "更新所有宠物提供的战力")                 \
    X(UpdateAnimalRingPower, "更新所有神环提供的战力")          \
    X(UpdateSpecialPropPower, "更新特殊道具提供的战力")         \
                                                     \
    /* Cloud archive */                              \
    X(MySql_Download, "下载存档")                        \
    X(MySql_Fill, "网络存档")                            \
                                                     \
    /* Bag, equipment, warehouse and gems */         \
    X(Bag_Instance, "初始化背包")                         \
    X(Lock_On, "锁定物品")                               \
    X(Sale_Equips, "出售全部物品")                         \
    X(Sale_Only_Equip, "出售单个物品")                     \
    X(OnEquip, "穿上装备")                               \
    X(TakeEquip, "脱下装备")                             \
    X(CrateEquip, "创造装备")                            \
    X(CrateEquips, "批量创造装备")                         \
    X(SaleOnlyConsume, "出售单个材料")                     \
    X(RefreshEquip, "刷新装备")                          \
    X(RefreshConsumables, "刷新材料数据")                  \
    X(Read_House, "读取仓库")                            \
    X(EquipUseHouse, "取出仓库")                         \
    X(EquipWareHouse, "存入仓库")                        \
    X(BagPageUpdate, "背包页数")                         \
    X(SaleOnlyEquipSuite, "验证是否删除鉴定物品")              \
    X(BagSuit, "获取初始化套装属性")                          \
    X(Refresh_Books, "刷新图鉴")                         \
    X(Refresh_Gems, "刷新宝石属性")                        \
    X(Crate_Gems, "写入宝石")                            \
    X(Sale_Gem_Only_Equip, "出售宝石")                   \
                                                     \
    /* Wings */                                      \
    X(OpenWing, "开启翅膀")                              \
    X(CrateWing, "创建翅膀")                             \
    X(Refresh_Wing, "刷新翅膀属性")                        \
                                                     \
    /* Pets */                                       \
    X(Read_Pet, "读取宠物数据")                            \
    X(Refresh_Pet, "刷新宠物数据")                         \
    X(CratePet, "创建宠物")                              \
    X(GoBattlePet, "上阵宠物")                           \
    X(Refresh_PetLv, "刷新宠物升级属性")                     \
    X(PetUpLv, "宠物升级属性")                             \
    X(Save_Pet, "保存宠物")                              \
                                                     \
    /* Skills and titles */                          \
    X(Read_Skill, "读取技能设置")                          \
    X(Ceate_Skill, "创建技能")                           \
    X(RefreshSkill, "刷新单个技能")                        \
    X(Add_Skill_Exp, "增加技能经验")                       \
    X(RefreshSkillMax, "刷新技能属性")                     \
    X(Ceate_Title, "创建称号")                           \
    X(Read_Title, "读取称号设置")                          \
    X(RefreshTitle, "刷新单个称号")                        \
    X(RefreshTitleMax, "刷新称号属性")                     \
                                                     \
    /* World boss and wild maps */                   \
    X(Read_MySql_WorldBoss, "读取世界boss")              \
    X(Refresh_MySql_WorldBoss, "刷新世界boss")           \
    X(ReadRisk, "读取野外地图")                            \
    X(ReadUserRisks, "刷新野外地图")                       \
    X(Refresh_User_Risks, "刷新野外地图信息")                \
    X(Read_Monster, "读取敌人数据")                        \
                                                     \
    /* Player market */                              \
    X(Read_OnlinStore, "读取坊市信息")                     \
    X(Put_OnlinStore, "上架坊市物品")                      \
    X(Remove_All_OnlinStore, "下架全部坊市物品")             \
    X(Remove_OnlinStore, "下架单个坊市物品")                 \
    X(AllOnlinSettlement, "全部收益")                    \
    X(Delete_OnlinStore, "删除坊市物品")                   \
    X(Inquiry, "验证物品是否卖出")                           \
                                                     \
    /* Military exploits */                          \
    X(Read_MilitaryExploits, "读取战功设定")               \
    X(ReadMilitaryExploitsTask, "读取战功任务列表")          \
    X(ReceiveTask, "领取任务")                           \
    X(RefreshNewTaskList, "刷新任务列表")                  \
    X(CompleteTaskSettlement, "结算任务奖励")              \
    X(QuitTask, "放弃任务")                              \
    X(RefreshMilitaryExploits, "刷新战功主属性")            \
    X(Read_MilitaryExploitsStore, "读取战功商店")          \
    X(Read_Exploits, "读取抽取物品")                       \
    X(CrateExtract, "创建战功秘宝")                        \
    X(UpdateExtract, "刷新战功秘宝")                       \
                                                     \
    /* Shops and festival exchange */                \
    X(Read_Store, "读取商店物品")                          \
    X(Buy_Store, "购买商店物品")                           \
    X(Workshop_Pay, "工坊付款")                            \
    X(SpecialGoods_Read, "读取奇货商店数据")                 \
    X(SpecialGoods_UpdataPools, "更新奇货仓库数量")          \
    X(SpecialGoods_UpdataEquip, "更新奇货仓库装备")          \
    X(SpecialGoods_Refresh, "刷新奇货商店")                \
    X(SpecialGoods_Buy, "购买奇货")                       \
    X(SpecialGoods_Recycle, "回收奇货")                   \
    X(GuildDonate, "行会捐献")                           \
    X(GuildRename, "行会改名")                           \
    X(ClaimThrone, "夺取天下第一")                        \
    X(MaterialShopBuy, "购买材料商店物品")                  \
    X(FateTempleRoll, "摇动命运骰子")                      \
    X(TrainSkill, "修炼技能")                            \
    X(BuyTimeTitle, "购买限时称号")                        \
    X(RaiseSkillCap, "书页提升技能上限")                    \
    X(UpgradeSpecialRing, "升级特戒")                     \
    X(UpgradePet, "提升宠物属性")                          \
    X(TransferClass, "官府转职")                          \
    X(Read_vip_Store, "读取商城")                        \
    X(Refresh_Store_State, "刷新商城")                   \
    X(ReadFestivals, "读取兑换列表")                       \
                                                     \
    /* Advertising reward */                         \
    X(advertising_Read, "读取广告的数据")                   \
    X(advertising_Update, "更新广告的数据")                 \
    X(advertising_Init_NewAccount, "初始化新账号的广告数据")    \
    X(advertising_UpdateTime, " 刷新本地广告时间")           \
                                                     \
    /* Novice guide */                               \
    X(Guide_CurTaskProgress, "获取当前账号的新手引导的任务进度")     \
    X(Guide_TotalTask, "获取所有的新手引导任务")                \
    X(Guide_ComplateTask, "完成当前新手引导任务")              \
    X(Guide_UpdateTaskProgress, "更新任务进度")            \
                                                     \
    /* Activities, ranking and achievements */       \
    X(SevenDaySign_Read, "读取七天签到活动的数据")              \
    X(SevenDaySign_Updata, "更新七天签到活动的数据")            \
    X(WelfareActivityTask_Read, "读取福利活动任务的数据")       \
    X(WelfareActivityTask_Update, "更新福利活动任务的数据")     \
    X(WelfareActivityTaskInfo_Read, "读取福利活动任务的详细信息") \
    X(TreeDayGitf_Read, "读取三日豪礼")                    \
    X(TreeDayGitf_Update, "更新三日豪礼")                  \
    X(Read_User_Ranks, "读取排行榜")                      \
    X(Refresh_achieve, "刷新成就")

namespace MVC {

// Has only static members and is used without an instance, as in NotiList::LOGIN. Compare whole
// texts: some are the beginning of others, so a prefix test would take "登录创建角色" (SHOW_HERO_STAGE)
// or "登录主界面" (HIDE_HERO_STAGE) for "登录" (LOGIN), and "删除全部数据" (Delete) for "删除" (HIDE). Others
// differ by one character: Add_Money begins with "获取" but silverCoin with "获得", and
// Read_Battle_Setting ends in "设置" but Refresh_Battle_Setting in "设定". Using the constants instead
// of retyping the texts avoids such slips.
class NotiList {
public:
// Turns one pair into one constant: X(LOGIN, "登录") becomes static constexpr const char* LOGIN =
// "登录"; with the semicolon supplied here. The constants are plain char pointers, so == between two
// of them, or between one and a literal, compares addresses and not characters; wrap one side in
// std::string_view or std::string to compare the text. The macro lives only until the #undef
// below, which keeps the helper name out of the files that include this header.
#define GUAJI_NOTIFICATION_NAME(name, text) static constexpr const char* name = text;
    // Expands to one declaration per pair, which is why no semicolon follows. Two entries with the
    // same constant name fail to compile as a redeclared member, but two entries with the same
    // text compile without a word and give two constants that no receiver can tell apart, so check
    // the text by hand when adding one. The names pass through the preprocessor as macro
    // arguments: if a header included earlier defines a macro called, say, HIDE or CLOSE, its
    // replacement is what gets declared here.
    GUAJI_NOTIFICATIONS(GUAJI_NOTIFICATION_NAME)
#undef GUAJI_NOTIFICATION_NAME

    // Every name above, in the order written.
    static std::span<const std::string_view> All() { return kAll; }

private:
// Turns the same pair into one array element and drops the name: X(LOGIN, "登录") becomes
// std::string_view{"登录"} followed by a comma. The view's length is worked out from the literal and
// leaves out the closing zero, while a leading blank counts as text, so the element for
// advertising_UpdateTime starts with its blank just as the constant does. The comma after the last
// element is allowed in a braced initializer, so the final entry needs no special case.
#define GUAJI_NOTIFICATION_TEXT(name, text) std::string_view{text},
    // The array takes its size from the initializer, so a new entry lengthens it, and the span
    // from All(), with no count to update. Element 0 is "登录", element 1 is "登录创建角色" and the last
    // is "刷新成就". A static constexpr member is implicitly inline, so this header can be included in
    // many source files without a separate definition. The array lasts as long as the program, so
    // spans and views taken from it stay valid. All() may name it before this declaration because
    // member function bodies are compiled once the class is complete.
    static constexpr std::string_view kAll[] = {GUAJI_NOTIFICATIONS(GUAJI_NOTIFICATION_TEXT)};
#undef GUAJI_NOTIFICATION_TEXT
};

} // namespace MVC
