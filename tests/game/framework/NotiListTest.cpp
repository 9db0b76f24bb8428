#include "game/framework/NotiList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mvc/IObserver.h"
#include "mvc/NotificationCenter.h"

using MVC::NotiList;

namespace {

const std::vector<std::string>& AllNames() {
    static const std::vector<std::string> names{
        NotiList::LOGIN,
        NotiList::SHOW_HERO_STAGE,
        NotiList::HIDE_HERO_STAGE,
        NotiList::MySql_Open,
        NotiList::MySql_Base_Db,
        NotiList::Read_Par,
        NotiList::Open_mysq,
        NotiList::CreateMySqlDataForNewAccount,
        NotiList::LoadMainPanelsData,
        NotiList::ObtianTime,
        NotiList::close_ApplicationFocus,
        NotiList::Delete,
        NotiList::HIDE,
        NotiList::CLOSE,
        NotiList::Information,
        NotiList::Debug_Log,
        NotiList::Add_Money,
        NotiList::MilitaryExploits,
        NotiList::SubtractDiamonds,
        NotiList::silverCoin,
        NotiList::MySql_Exchange,
        NotiList::On_Line_Exchange,
        NotiList::ReceiveEquity,
        NotiList::SignInMonthlyCard,
        NotiList::Read_User_SignIn,
        NotiList::Read_Crate_SignIn,
        NotiList::Refresh_User_SignIn,
        NotiList::ReadOffLineSetting,
        NotiList::ReadOffMapSetting,
        NotiList::RefreshOffLineSetting,
        NotiList::Read_Battle_Setting,
        NotiList::Refresh_Battle_Setting,
        NotiList::Read_HideMap_Setting,
        NotiList::Refresh_HideMap_Setting,
        NotiList::Refresh_anto_setting,
        NotiList::RefreshMapSetting,
        NotiList::Read_AnimalRings_Setting,
        NotiList::Refresh_AnimalRings_Setting,
        NotiList::Crate_AnimalRings_Setting,
        NotiList::Delete_AnimalRings_Setting,
        NotiList::On_Equip_Animal,
        NotiList::ReadHang,
        NotiList::RefreshHang,
        NotiList::CrateHang,
        NotiList::RefreshMysqlHang,
        NotiList::PLAY_LEVEL,
        NotiList::LEVEL_LOADED,
        NotiList::UNLOAD_LEVEL,
        NotiList::CREATE_HERO,
        NotiList::GET_USER_HERO_LIST,
        NotiList::Refresh,
        NotiList::Show_Refresh_Equip,
        NotiList::Add_Exp,
        NotiList::Transfer,
        NotiList::SelectPos,
        NotiList::UpdateHeroPower,
        NotiList::UpdateSkillPower,
        NotiList::UpdatePetPower,
        NotiList::UpdateAnimalRingPower,
        NotiList::UpdateSpecialPropPower,
        NotiList::MySql_Download,
        NotiList::MySql_Fill,
        NotiList::Bag_Instance,
        NotiList::Lock_On,
        NotiList::Sale_Equips,
        NotiList::Sale_Only_Equip,
        NotiList::OnEquip,
        NotiList::TakeEquip,
        NotiList::CrateEquip,
        NotiList::CrateEquips,
        NotiList::SaleOnlyConsume,
        NotiList::RefreshEquip,
        NotiList::RefreshConsumables,
        NotiList::Read_House,
        NotiList::EquipUseHouse,
        NotiList::EquipWareHouse,
        NotiList::BagPageUpdate,
        NotiList::SaleOnlyEquipSuite,
        NotiList::BagSuit,
        NotiList::Refresh_Books,
        NotiList::Refresh_Gems,
        NotiList::Crate_Gems,
        NotiList::Sale_Gem_Only_Equip,
        NotiList::OpenWing,
        NotiList::CrateWing,
        NotiList::Refresh_Wing,
        NotiList::Read_Pet,
        NotiList::Refresh_Pet,
        NotiList::CratePet,
        NotiList::GoBattlePet,
        NotiList::Refresh_PetLv,
        NotiList::PetUpLv,
        NotiList::Read_Skill,
        NotiList::Ceate_Skill,
        NotiList::RefreshSkill,
        NotiList::Add_Skill_Exp,
        NotiList::RefreshSkillMax,
        NotiList::Ceate_Title,
        NotiList::Read_Title,
        NotiList::RefreshTitle,
        NotiList::RefreshTitleMax,
        NotiList::Read_MySql_WorldBoss,
        NotiList::Refresh_MySql_WorldBoss,
        NotiList::ReadRisk,
        NotiList::ReadUserRisks,
        NotiList::Refresh_User_Risks,
        NotiList::Read_Monster,
        NotiList::Read_OnlinStore,
        NotiList::Put_OnlinStore,
        NotiList::Remove_All_OnlinStore,
        NotiList::Remove_OnlinStore,
        NotiList::AllOnlinSettlement,
        NotiList::Delete_OnlinStore,
        NotiList::Inquiry,
        NotiList::Read_MilitaryExploits,
        NotiList::ReadMilitaryExploitsTask,
        NotiList::ReceiveTask,
        NotiList::RefreshNewTaskList,
        NotiList::CompleteTaskSettlement,
        NotiList::QuitTask,
        NotiList::RefreshMilitaryExploits,
        NotiList::Read_MilitaryExploitsStore,
        NotiList::Read_Exploits,
        NotiList::CrateExtract,
        NotiList::UpdateExtract,
        NotiList::Read_Store,
        NotiList::SpecialGoods_Read,
        NotiList::SpecialGoods_UpdataPools,
        NotiList::SpecialGoods_UpdataEquip,
        NotiList::SpecialGoods_Refresh,
        NotiList::Read_vip_Store,
        NotiList::Refresh_Store_State,
        NotiList::ReadFestivals,
        NotiList::advertising_Read,
        NotiList::advertising_Update,
        NotiList::advertising_Init_NewAccount,
        NotiList::advertising_UpdateTime,
        NotiList::Guide_CurTaskProgress,
        NotiList::Guide_TotalTask,
        NotiList::Guide_ComplateTask,
        NotiList::Guide_UpdateTaskProgress,
        NotiList::SevenDaySign_Read,
        NotiList::SevenDaySign_Updata,
        NotiList::WelfareActivityTask_Read,
        NotiList::WelfareActivityTask_Update,
        NotiList::WelfareActivityTaskInfo_Read,
        NotiList::TreeDayGitf_Read,
        NotiList::TreeDayGitf_Update,
        NotiList::Read_User_Ranks,
        NotiList::Refresh_achieve};
    return names;
}

TEST(NotiListTest, EveryNameIsItsOwnNonEmptyText) {
    const auto& names = AllNames();
    EXPECT_EQ(names.size(), 150u);
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
    }
}

TEST(NotiListTest, OnlyTheLocalAdvertisingTimeCarriesABlankAndItLeads) {
    std::vector<std::string> blanked;
    for (const std::string& name : AllNames()) {
        if (name.find(' ') != std::string::npos) {
            blanked.push_back(name);
        }
    }
    EXPECT_EQ(blanked, std::vector<std::string>{" 刷新本地广告时间"});
    EXPECT_EQ(std::string(NotiList::advertising_UpdateTime), " 刷新本地广告时间");
}

TEST(NotiListTest, TextsThatLookAlikeStayApart) {
    // Pairs a careless copy would merge: same words, other order or other verb.
    EXPECT_STRNE(NotiList::Add_Money, NotiList::silverCoin);
    EXPECT_EQ(std::string(NotiList::Add_Money), "获取/使用金币");
    EXPECT_EQ(std::string(NotiList::silverCoin), "获得/使用银币");
    EXPECT_EQ(std::string(NotiList::HIDE), "删除");
    EXPECT_EQ(std::string(NotiList::Delete), "删除全部数据");
    EXPECT_EQ(std::string(NotiList::ReadUserRisks), "刷新野外地图");
    EXPECT_EQ(std::string(NotiList::Refresh_User_Risks), "刷新野外地图信息");
    EXPECT_EQ(std::string(NotiList::Read_MySql_WorldBoss), "读取世界boss");
}

class Counting : public DruvanMVC::IObserver {
public:
    explicit Counting(std::vector<std::string> interests) : interests_(std::move(interests)) {}
    void HandleNotification(const std::string& name, const std::any&) override { received.push_back(name); }
    std::vector<std::string> ListNotificationInterests() const override { return interests_; }
    std::vector<std::string> received;

private:
    std::vector<std::string> interests_;
};

TEST(NotiListTest, ABlankMoreOrLessIsAnotherNotification) {
    DruvanMVC::NotificationCenter center;
    auto money = std::make_shared<Counting>(std::vector<std::string>{NotiList::Add_Money});
    auto advertising = std::make_shared<Counting>(std::vector<std::string>{NotiList::advertising_UpdateTime});
    center.AddObserver(money);
    center.AddObserver(advertising);

    center.SendNotification(std::string(NotiList::Add_Money) + " ", -5);
    center.SendNotification("刷新本地广告时间");
    EXPECT_TRUE(money->received.empty());
    EXPECT_TRUE(advertising->received.empty());

    center.SendNotification(NotiList::Add_Money, -5);
    center.SendNotification(NotiList::advertising_UpdateTime);
    EXPECT_EQ(money->received, std::vector<std::string>{"获取/使用金币"});
    EXPECT_EQ(advertising->received, std::vector<std::string>{" 刷新本地广告时间"});
}

} // namespace
