#include "game/cloud/MySqlMediator.h"

#include "game/cloud/MySqlProxy.h"
#include "game/cloud/NotificationBody.h"
#include "game/framework/NotiList.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/WingVO.h"

using cloud::NotificationBody;
using MVC::NotiList;

namespace {
// A gem-list body; none or another body gives an empty list.
std::vector<std::shared_ptr<Gem_VO>> GemList(const std::any& body) {
    const auto* gems = NotificationBody::List<Gem_VO>(body);
    return gems ? *gems : std::vector<std::shared_ptr<Gem_VO>>{};
}
} // namespace

MySqlMediator::MySqlMediator() : RoutingMediator(NAME), MySql(Fetch<MySqlProxy>("MySqlProxy")) {
    Route(NotiList::MySql_Base_Db, [this](const std::any&) { if (MySql) MySql->MySql_Base_Db(); });
    Route(NotiList::MySql_Open, [this](const std::any&) { if (MySql) MySql->DayOpen(); });
    Route(NotiList::ObtianTime, [this](const std::any&) { if (MySql) MySql->ObtianTime(); });
    Route(NotiList::Open_mysq, [this](const std::any&) { if (MySql) MySql->Open_mysq(); });
    Route(NotiList::CreateMySqlDataForNewAccount, [this](const std::any&) { if (MySql) MySql->CreateMySqlDataForNewAccount(); });
    Route(NotiList::close_ApplicationFocus, [this](const std::any&) { if (MySql) MySql->close_ApplicationFocus(); });
    Pending(NotiList::Information);
    Route(NotiList::Debug_Log, [this](const std::any& body) {
        const std::string info = NotificationBody::Text(body);
        if (MySql) MySql->Debug_Log(info);
    });
    Pending(NotiList::MySql_Fill);
    Pending(NotiList::MySql_Download);
    Route(NotiList::SubtractDiamonds, [this](const std::any& body) { const auto text = NotificationBody::Text(body); if (MySql) MySql->SubtractDiamonds(text); });
    Route(NotiList::silverCoin, [this](const std::any& body) { const auto text = NotificationBody::Text(body); if (MySql) MySql->GetSilverCoin(text); });
    Route(NotiList::BagPageUpdate, [this](const std::any&) { if (MySql) MySql->BagPageUpdate(); });
    Pending(NotiList::MySql_Exchange);
    Pending(NotiList::On_Line_Exchange);
    Pending(NotiList::ReceiveEquity);
    Pending(NotiList::SignInMonthlyCard);
    Route(NotiList::ReadFestivals, [this](const std::any&) { if (MySql) MySql->ReadFestivals(); });
    Pending(NotiList::Refresh_User_SignIn);
    Pending(NotiList::Read_Crate_SignIn);
    Pending(NotiList::Read_OnlinStore);
    Pending(NotiList::Put_OnlinStore);
    Pending(NotiList::Remove_All_OnlinStore);
    Pending(NotiList::Remove_OnlinStore);
    Pending(NotiList::AllOnlinSettlement);
    Pending(NotiList::Delete_OnlinStore);
    Pending(NotiList::Inquiry);
    Pending(NotiList::OpenWing);
    Route(NotiList::CrateWing, [this](const std::any& body) { if (MySql) MySql->CrateWing(NotificationBody::Record<WingVO>(body)); });
    Pending(NotiList::Refresh_Wing);
    Route(NotiList::Crate_Gems, [this](const std::any& body) { if (MySql) MySql->CrateGems(GemList(body)); });
    Route(NotiList::Refresh_Gems, [this](const std::any& body) { if (MySql) MySql->RefreshGems(GemList(body)); });
    Route(NotiList::Sale_Gem_Only_Equip, [this](const std::any& body) { if (MySql) MySql->SaleGemOnlyEquip(NotificationBody::Record<Gem_VO>(body)); });
    Route(NotiList::BagSuit, [this](const std::any& body) { if (MySql) MySql->InstaceBagSuit(NotificationBody::Record<Bag_Base_VO>(body)); });
    Route(NotiList::SaleOnlyEquipSuite, [this](const std::any& body) { if (MySql) MySql->SaleOnlyEquipSuite(NotificationBody::Record<Bag_Base_VO>(body)); });
    Pending(NotiList::PetUpLv);
    Pending(NotiList::Refresh_Books);
    Pending(NotiList::Read_MilitaryExploits);
    Pending(NotiList::ReadMilitaryExploitsTask);
    Pending(NotiList::ReceiveTask);
    Pending(NotiList::RefreshNewTaskList);
    Pending(NotiList::CompleteTaskSettlement);
    Pending(NotiList::QuitTask);
    Pending(NotiList::RefreshMilitaryExploits);
    Pending(NotiList::Read_MilitaryExploitsStore);
    Pending(NotiList::Read_Exploits);
    Pending(NotiList::CrateExtract);
    Pending(NotiList::UpdateExtract);
    Pending(NotiList::Read_MySql_WorldBoss);
    Pending(NotiList::Refresh_MySql_WorldBoss);
    Pending(NotiList::RefreshMysqlHang);
    Pending(NotiList::ReadRisk);
    Pending(NotiList::ReadUserRisks);
    Pending(NotiList::Refresh_User_Risks);
    Pending(NotiList::SpecialGoods_Read);
    Pending(NotiList::SpecialGoods_Refresh);
    Pending(NotiList::SpecialGoods_UpdataPools);
    Pending(NotiList::SpecialGoods_UpdataEquip);
    Route(NotiList::advertising_Read, [this](const std::any&) { if (MySql) MySql->advertising_Read(); });
    Route(NotiList::advertising_Update, [this](const std::any&) { if (MySql) MySql->advertising_Update(); });
    Route(NotiList::advertising_Init_NewAccount, [this](const std::any&) { if (MySql) MySql->advertising_InitData(); });
    Route(NotiList::Guide_CurTaskProgress, [this](const std::any&) { if (MySql) MySql->Guide_CurTaskProgress(); });
    Route(NotiList::Guide_TotalTask, [this](const std::any&) { if (MySql) MySql->Guide_TotalTask(); });
    Route(NotiList::Guide_ComplateTask, [this](const std::any&) { if (MySql) MySql->Guide_ComplateTask(); });
    Route(NotiList::Guide_UpdateTaskProgress, [this](const std::any& body) { const int progress = NotificationBody::Int(body); if (MySql) MySql->Guide_UpdateTaskProgress(progress); });
    Pending(NotiList::SevenDaySign_Read);
    Pending(NotiList::SevenDaySign_Updata);
    Route(NotiList::WelfareActivityTask_Read, [this](const std::any&) { if (MySql) MySql->WelfareActivityTask_Read(); });
    Route(NotiList::WelfareActivityTask_Update, [this](const std::any&) { if (MySql) MySql->WelfareActivityTask_Update(); });
    Route(NotiList::WelfareActivityTaskInfo_Read, [this](const std::any&) { if (MySql) MySql->WelfareActivityTaskInfo_Read(); });
    Pending(NotiList::TreeDayGitf_Read);
    Pending(NotiList::TreeDayGitf_Update);
    Pending(NotiList::Read_vip_Store);
    Pending(NotiList::Refresh_Store_State);
}
