#pragma once

namespace MVC {

// The names of every notification of the game. The texts are the protocol: senders and mediators
// compare them exactly, blanks and case included, so any literal use must carry the same text.
// (advertising_UpdateTime really does begin with a blank.)
class NotiList {
public:
    // Account, sign-in and start
    static constexpr const char* LOGIN = "登录";
    static constexpr const char* SHOW_HERO_STAGE = "登录创建角色";
    static constexpr const char* HIDE_HERO_STAGE = "登录主界面";
    static constexpr const char* MySql_Open = "登录网络数据";
    static constexpr const char* MySql_Base_Db = "获取基准网络数据";
    static constexpr const char* Read_Par = "读取服务器列表";
    static constexpr const char* Open_mysq = "打开网络数据";
    static constexpr const char* CreateMySqlDataForNewAccount = "创建新账号的网络数据";
    static constexpr const char* LoadMainPanelsData = "加载主界面的数据";
    static constexpr const char* ObtianTime = "获取网络时间";
    static constexpr const char* close_ApplicationFocus = "关闭数据库";
    static constexpr const char* Delete = "删除全部数据";
    static constexpr const char* HIDE = "删除";
    static constexpr const char* CLOSE = "关闭";
    static constexpr const char* Information = "记录信息";
    static constexpr const char* Debug_Log = "接受信息";

    // Currencies and exchanges
    static constexpr const char* Add_Money = "获取/使用金币";
    static constexpr const char* MilitaryExploits = "获取/使用战功";
    static constexpr const char* SubtractDiamonds = "获取/使用元宝";
    static constexpr const char* silverCoin = "获得/使用银币";
    static constexpr const char* MySql_Exchange = "验证信息/礼包";
    static constexpr const char* On_Line_Exchange = "线上充值";
    static constexpr const char* ReceiveEquity = "获取累充奖励";
    static constexpr const char* SignInMonthlyCard = "签到月卡";

    // Daily sign-in and settings
    static constexpr const char* Read_User_SignIn = "读取签到";
    static constexpr const char* Read_Crate_SignIn = "初始化签到";
    static constexpr const char* Refresh_User_SignIn = "刷新签到";
    static constexpr const char* ReadOffLineSetting = "读取战斗设定";
    static constexpr const char* ReadOffMapSetting = "读取地图数据";
    static constexpr const char* RefreshOffLineSetting = "刷新战斗设定";
    static constexpr const char* Read_Battle_Setting = "读取战斗回复设置";
    static constexpr const char* Refresh_Battle_Setting = "刷新战斗回复设定";
    static constexpr const char* Read_HideMap_Setting = "读取炼妖阁设定";
    static constexpr const char* Refresh_HideMap_Setting = "刷新炼妖阁设定";
    static constexpr const char* Refresh_anto_setting = "刷新扫荡设定";
    static constexpr const char* RefreshMapSetting = "刷新怪物参数";

    // Soul rings
    static constexpr const char* Read_AnimalRings_Setting = "读取神环设定";
    static constexpr const char* Refresh_AnimalRings_Setting = "刷新神环设定";
    static constexpr const char* Crate_AnimalRings_Setting = "创建神环";
    static constexpr const char* Delete_AnimalRings_Setting = "删除神环";
    static constexpr const char* On_Equip_Animal = "穿戴神环";

    // Offline rewards
    static constexpr const char* ReadHang = "读取离线";
    static constexpr const char* RefreshHang = "刷新离线设置";
    static constexpr const char* CrateHang = "写入新的离线设置";
    static constexpr const char* RefreshMysqlHang = "写入离线奖励";

    // Scenes
    static constexpr const char* PLAY_LEVEL = "加载场景";
    static constexpr const char* LEVEL_LOADED = "加载场景完毕";
    static constexpr const char* UNLOAD_LEVEL = "卸载场景";

    // Heroes and power
    static constexpr const char* CREATE_HERO = "创建角色";
    static constexpr const char* GET_USER_HERO_LIST = "读取角色数据";
    static constexpr const char* Refresh = "刷新数据";
    static constexpr const char* Show_Refresh_Equip = "刷新角色装备显示";
    static constexpr const char* Add_Exp = "增加经验";
    static constexpr const char* Transfer = "转职";
    static constexpr const char* SelectPos = "上阵";
    static constexpr const char* UpdateHeroPower = "更新所有的角色提供的属性战力";
    static constexpr const char* UpdateSkillPower = "更新所有技能提供的战力";
    static constexpr const char* UpdatePetPower = "更新所有宠物提供的战力";
    static constexpr const char* UpdateAnimalRingPower = "更新所有神环提供的战力";
    static constexpr const char* UpdateSpecialPropPower = "更新特殊道具提供的战力";

    // Cloud archive
    static constexpr const char* MySql_Download = "下载存档";
    static constexpr const char* MySql_Fill = "网络存档";

    // Bag, equipment, warehouse and gems
    static constexpr const char* Bag_Instance = "初始化背包";
    static constexpr const char* Lock_On = "锁定物品";
    static constexpr const char* Sale_Equips = "出售全部物品";
    static constexpr const char* Sale_Only_Equip = "出售单个物品";
    static constexpr const char* OnEquip = "穿上装备";
    static constexpr const char* TakeEquip = "脱下装备";
    static constexpr const char* CrateEquip = "创造装备";
    static constexpr const char* CrateEquips = "批量创造装备";
    static constexpr const char* SaleOnlyConsume = "出售单个材料";
    static constexpr const char* RefreshEquip = "刷新装备";
    static constexpr const char* RefreshConsumables = "刷新材料数据";
    static constexpr const char* Read_House = "读取仓库";
    static constexpr const char* EquipUseHouse = "取出仓库";
    static constexpr const char* EquipWareHouse = "存入仓库";
    static constexpr const char* BagPageUpdate = "背包页数";
    static constexpr const char* SaleOnlyEquipSuite = "验证是否删除鉴定物品";
    static constexpr const char* BagSuit = "获取初始化套装属性";
    static constexpr const char* Refresh_Books = "刷新图鉴";
    static constexpr const char* Refresh_Gems = "刷新宝石属性";
    static constexpr const char* Crate_Gems = "写入宝石";
    static constexpr const char* Sale_Gem_Only_Equip = "出售宝石";

    // Wings
    static constexpr const char* OpenWing = "开启翅膀";
    static constexpr const char* CrateWing = "创建翅膀";
    static constexpr const char* Refresh_Wing = "刷新翅膀属性";

    // Pets
    static constexpr const char* Read_Pet = "读取宠物数据";
    static constexpr const char* Refresh_Pet = "刷新宠物数据";
    static constexpr const char* CratePet = "创建宠物";
    static constexpr const char* GoBattlePet = "上阵宠物";
    static constexpr const char* Refresh_PetLv = "刷新宠物升级属性";
    static constexpr const char* PetUpLv = "宠物升级属性";

    // Skills and titles
    static constexpr const char* Read_Skill = "读取技能设置";
    static constexpr const char* Ceate_Skill = "创建技能";
    static constexpr const char* RefreshSkill = "刷新单个技能";
    static constexpr const char* Add_Skill_Exp = "增加技能经验";
    static constexpr const char* RefreshSkillMax = "刷新技能属性";
    static constexpr const char* Ceate_Title = "创建称号";
    static constexpr const char* Read_Title = "读取称号设置";
    static constexpr const char* RefreshTitle = "刷新单个称号";
    static constexpr const char* RefreshTitleMax = "刷新称号属性";

    // World boss and wild maps
    static constexpr const char* Read_MySql_WorldBoss = "读取世界boss";
    static constexpr const char* Refresh_MySql_WorldBoss = "刷新世界boss";
    static constexpr const char* ReadRisk = "读取野外地图";
    static constexpr const char* ReadUserRisks = "刷新野外地图";
    static constexpr const char* Refresh_User_Risks = "刷新野外地图信息";
    static constexpr const char* Read_Monster = "读取敌人数据";

    // Player market
    static constexpr const char* Read_OnlinStore = "读取坊市信息";
    static constexpr const char* Put_OnlinStore = "上架坊市物品";
    static constexpr const char* Remove_All_OnlinStore = "下架全部坊市物品";
    static constexpr const char* Remove_OnlinStore = "下架单个坊市物品";
    static constexpr const char* AllOnlinSettlement = "全部收益";
    static constexpr const char* Delete_OnlinStore = "删除坊市物品";
    static constexpr const char* Inquiry = "验证物品是否卖出";

    // Military exploits
    static constexpr const char* Read_MilitaryExploits = "读取战功设定";
    static constexpr const char* ReadMilitaryExploitsTask = "读取战功任务列表";
    static constexpr const char* ReceiveTask = "领取任务";
    static constexpr const char* RefreshNewTaskList = "刷新任务列表";
    static constexpr const char* CompleteTaskSettlement = "结算任务奖励";
    static constexpr const char* QuitTask = "放弃任务";
    static constexpr const char* RefreshMilitaryExploits = "刷新战功主属性";
    static constexpr const char* Read_MilitaryExploitsStore = "读取战功商店";
    static constexpr const char* Read_Exploits = "读取抽取物品";
    static constexpr const char* CrateExtract = "创建战功秘宝";
    static constexpr const char* UpdateExtract = "刷新战功秘宝";

    // Shops and festival exchange
    static constexpr const char* Read_Store = "读取商店物品";
    static constexpr const char* SpecialGoods_Read = "读取奇货商店数据";
    static constexpr const char* SpecialGoods_UpdataPools = "更新奇货仓库数量";
    static constexpr const char* SpecialGoods_UpdataEquip = "更新奇货仓库装备";
    static constexpr const char* SpecialGoods_Refresh = "刷新奇货商店";
    static constexpr const char* Read_vip_Store = "读取商城";
    static constexpr const char* Refresh_Store_State = "刷新商城";
    static constexpr const char* ReadFestivals = "读取兑换列表";

    // Advertising reward
    static constexpr const char* advertising_Read = "读取广告的数据";
    static constexpr const char* advertising_Update = "更新广告的数据";
    static constexpr const char* advertising_Init_NewAccount = "初始化新账号的广告数据";
    static constexpr const char* advertising_UpdateTime = " 刷新本地广告时间";

    // Novice guide
    static constexpr const char* Guide_CurTaskProgress = "获取当前账号的新手引导的任务进度";
    static constexpr const char* Guide_TotalTask = "获取所有的新手引导任务";
    static constexpr const char* Guide_ComplateTask = "完成当前新手引导任务";
    static constexpr const char* Guide_UpdateTaskProgress = "更新任务进度";

    // Activities, ranking and achievements
    static constexpr const char* SevenDaySign_Read = "读取七天签到活动的数据";
    static constexpr const char* SevenDaySign_Updata = "更新七天签到活动的数据";
    static constexpr const char* WelfareActivityTask_Read = "读取福利活动任务的数据";
    static constexpr const char* WelfareActivityTask_Update = "更新福利活动任务的数据";
    static constexpr const char* WelfareActivityTaskInfo_Read = "读取福利活动任务的详细信息";
    static constexpr const char* TreeDayGitf_Read = "读取三日豪礼";
    static constexpr const char* TreeDayGitf_Update = "更新三日豪礼";
    static constexpr const char* Read_User_Ranks = "读取排行榜";
    static constexpr const char* Refresh_achieve = "刷新成就";
};

} // namespace MVC
