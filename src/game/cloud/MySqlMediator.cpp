/*
 * Forms the table that leads server-data notifications to MySqlProxy methods. The constructor
 * hands Route a notification name and a member-function pointer, so unlike HeroMediator it keeps
 * no proxy pointer of its own and writes no unpacking code. Some handlers take a text payload,
 * such as the two currency ones; others take nothing and store what SumSave holds at that moment,
 * so the sender must change SumSave before it sends. Notification and method names often differ,
 * so follow the pointer rather than the name.
 */
#include "game/cloud/MySqlMediator.h"

#include "game/cloud/MySqlProxy.h"
#include "game/framework/NotiList.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/ArchiveOutcome.h"
#include "game/model/Gem_VO.h"
#include "game/model/OnlinStoreVO.h"
#include "game/model/WingVO.h"
#include "game/model/base_risks_vo.h"
#include "game/model/user_risk_list_vo.h"
#include "game/model/UserExtractVO.h"
#include "game/model/usermilitaryexploitstaskVO.h"

using MVC::NotiList;

MySqlMediator::MySqlMediator() : RoutingMediator(NAME) {
    Route(NotiList::MySql_Base_Db, &MySqlProxy::MySql_Base_Db);
    // MySql_Open leads to DayOpen; the similarly named Open_mysq has its own handler two routes
    // below.
    Route(NotiList::MySql_Open, &MySqlProxy::DayOpen);
    Route(NotiList::ObtianTime, &MySqlProxy::ObtianTime);
    Route(NotiList::Open_mysq, &MySqlProxy::Open_mysq);
    Route(NotiList::CreateMySqlDataForNewAccount, &MySqlProxy::CreateMySqlDataForNewAccount);
    // The proxy type is spelled out because the address of an inherited member function has the
    // base class's type, from which MySqlProxy could not be deduced. HeroMediator listens to the
    // same notification, so one send concerns both proxies.
    Route<MySqlProxy>(NotiList::close_ApplicationFocus, &MySqlProxy::close_ApplicationFocus);
    Route(NotiList::Information, &MySqlProxy::Information);
    Route(NotiList::Debug_Log, &MySqlProxy::Debug_Log);
    // Fill leads to SetFile and Download to GetFile.
    Route(NotiList::MySql_Fill, &MySqlProxy::SetFile);
    Route(NotiList::MySql_Download, &MySqlProxy::GetFile);
    // The payload is "amount+reason" and a positive amount is a spend: "30+x" lowers the yuanbao
    // by 30.
    Route(NotiList::SubtractDiamonds, &MySqlProxy::SubtractDiamonds);
    // The sign works the other way round from SubtractDiamonds: "30" raises the silver by 30 and
    // "-30" spends it.
    Route(NotiList::silverCoin, &MySqlProxy::GetSilverCoin);
    // Carries no count; the handler stores SumSave::UserBase->BagPage, so that field must hold the
    // new value before the send.
    Route(NotiList::BagPageUpdate, &MySqlProxy::BagPageUpdate);
    Route(NotiList::MySql_Exchange, &MySqlProxy::Exchange);
    Pending(NotiList::On_Line_Exchange);
    Pending(NotiList::ReceiveEquity);
    Pending(NotiList::SignInMonthlyCard);
    Route(NotiList::ReadFestivals, &MySqlProxy::ReadFestivals);
    Route(NotiList::Refresh_User_SignIn, &MySqlProxy::RefreshUserSignIn);
    // Despite its name this reads nothing into memory: Read_Crate_SignIn calls RefreshUserSignIn,
    // so it does the same as the route above.
    Route(NotiList::Read_Crate_SignIn, &MySqlProxy::Read_Crate_SignIn);
    // Read_OnlinStore leads to RefreshOnlinStore.
    Route(NotiList::Read_OnlinStore, &MySqlProxy::RefreshOnlinStore);
    Route(NotiList::Put_OnlinStore, &MySqlProxy::PutOnlinStore);
    // Remove_All, Remove and Delete lead to three separate methods, so they are not
    // interchangeable.
    Route(NotiList::Remove_All_OnlinStore, &MySqlProxy::RemoveAllOnlinStore);
    Route(NotiList::Remove_OnlinStore, &MySqlProxy::RemoveOnlinStore);
    Route(NotiList::AllOnlinSettlement, &MySqlProxy::AllOnlinSettlement);
    Route(NotiList::Delete_OnlinStore, &MySqlProxy::DeleteOnlinStore);
    Route(NotiList::Inquiry, &MySqlProxy::Inquiry);
    Pending(NotiList::OpenWing);
    Route(NotiList::CrateWing, &MySqlProxy::CrateWing);
    Route(NotiList::Refresh_Wing, &MySqlProxy::RefreshWing);
    Route(NotiList::Crate_Gems, &MySqlProxy::CrateGems);
    Route(NotiList::Refresh_Gems, &MySqlProxy::RefreshGems);
    Route(NotiList::Sale_Gem_Only_Equip, &MySqlProxy::SaleGemOnlyEquip);
    Route(NotiList::BagSuit, &MySqlProxy::InstaceBagSuit);
    Route(NotiList::SaleOnlyEquipSuite, &MySqlProxy::SaleOnlyEquipSuite);
    Pending(NotiList::PetUpLv);
    Route(NotiList::Refresh_Books, &MySqlProxy::Refresh_Books);
    Route(NotiList::Read_MilitaryExploits, &MySqlProxy::ReadMilitaryExploits);
    Route(NotiList::ReadMilitaryExploitsTask, &MySqlProxy::ReadMilitaryExploitsTask);
    Route(NotiList::ReceiveTask, &MySqlProxy::ReceiveTask);
    Route(NotiList::RefreshNewTaskList, &MySqlProxy::RefreshNewTaskList);
    Route(NotiList::CompleteTaskSettlement, &MySqlProxy::CompleteTaskSettlement);
    Route(NotiList::QuitTask, &MySqlProxy::QuitTask);
    Route(NotiList::RefreshMilitaryExploits, &MySqlProxy::RefreshMilitaryExploits);
    Route(NotiList::Read_MilitaryExploitsStore, &MySqlProxy::ReadMilitaryExploitsStore);
    Route(NotiList::Read_Exploits, &MySqlProxy::ReadExploits);
    Route(NotiList::CrateExtract, &MySqlProxy::CrateExtract);
    Route(NotiList::UpdateExtract, &MySqlProxy::UpdateExtract);
    Route(NotiList::Read_MySql_WorldBoss, &MySqlProxy::ReadMySqlWorldBoss);
    Route(NotiList::Refresh_MySql_WorldBoss, &MySqlProxy::RefreshMySqlWorldBoss);
    // Stores SumSave::CrtHang; with no idle record in memory the handler logs a warning and writes
    // nothing.
    Route(NotiList::RefreshMysqlHang, &MySqlProxy::RefreshMysqlHang);
    // Read_Risks and ReadUserRisks are separate handlers; sending one notification does not run
    // the other.
    Route(NotiList::ReadRisk, &MySqlProxy::Read_Risks);
    Route(NotiList::ReadUserRisks, &MySqlProxy::ReadUserRisks);
    Route(NotiList::Refresh_User_Risks, &MySqlProxy::Refresh_User_Risks);
    Pending(NotiList::SpecialGoods_Read);
    Pending(NotiList::SpecialGoods_Refresh);
    Pending(NotiList::SpecialGoods_UpdataPools);
    Pending(NotiList::SpecialGoods_UpdataEquip);
    Route(NotiList::advertising_Read, &MySqlProxy::advertising_Read);
    Route(NotiList::advertising_Update, &MySqlProxy::advertising_Update);
    Route(NotiList::advertising_Init_NewAccount, &MySqlProxy::advertising_InitData);
    Route(NotiList::Guide_CurTaskProgress, &MySqlProxy::Guide_CurTaskProgress);
    Route(NotiList::Guide_TotalTask, &MySqlProxy::Guide_TotalTask);
    Route(NotiList::Guide_ComplateTask, &MySqlProxy::Guide_ComplateTask);
    Route(NotiList::Guide_UpdateTaskProgress, &MySqlProxy::Guide_UpdateTaskProgress);
    Route(NotiList::SevenDaySign_Read, &MySqlProxy::SevenDaySign_Read);
    Route(NotiList::SevenDaySign_Updata, &MySqlProxy::SevenDaySign_Updata);
    Route(NotiList::WelfareActivityTask_Read, &MySqlProxy::WelfareActivityTask_Read);
    Route(NotiList::WelfareActivityTask_Update, &MySqlProxy::WelfareActivityTask_Update);
    Route(NotiList::WelfareActivityTaskInfo_Read, &MySqlProxy::WelfareActivityTaskInfo_Read);
    Route(NotiList::TreeDayGitf_Read, &MySqlProxy::TreeDayGitf_Read);
    Route(NotiList::TreeDayGitf_Update, &MySqlProxy::TreeDayGitf_Update);
    Route(NotiList::Read_vip_Store, &MySqlProxy::Read_vip_Store);
    Route(NotiList::Refresh_Store_State, &MySqlProxy::Refresh_Store_State);
}
