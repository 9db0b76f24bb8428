// The delete-all page "sc": after two confirmations the account's link in this zone goes and the
// game quits, so that the next sign-in starts a new account.
#include "engine/Application.h"
#include "game/framework/Alert.h"
#include "game/framework/AppFacade.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/service/独立面.h"

void 独立面::sc功能逻辑() {
    AudioManager::Play(ClipEnum::购买物品);
    Alert::Show("注意", "确定要删除全部数据重新开始吗？", [](const std::any&) { TempSC(); });
}

void 独立面::TempSC() {
    Alert::Show("注意", "真的确定要删除全部数据重新开始吗？数据无法再次恢复", [](const std::any&) { TempSC2(); });
}

void 独立面::TempSC2() {
    MVC::AppFacade::I()->SendNotification(MVC::NotiList::Delete);
    engine::Application::Quit();
}
