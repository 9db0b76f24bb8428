/*
 * Lets the player upload the account's data or replace it with the stored archive. Both buttons
 * click first and then go through notifications; the upload reads its result from a shared outcome
 * object, and the download is sent only from the confirmation's callback.
 */
#include "game/framework/screens/FilePanels.h"

#include <any>
#include <memory>

#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/ClipEnum.h"
#include "game/framework/NotiList.h"
#include "game/model/ArchiveOutcome.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {
void Click() { AudioManager::Play(ClipEnum::购买物品); }
}  // namespace

const Bindings<FilePanels>& FilePanels::Children() {
    using R = FilePanels;
    static const Bindings<R> table{
        Bind<&R::file>("bg/bg", &R::FileMySql, Click),
        Bind<&R::download>("bg/download", &R::DownloadFile, Click),
        Bind<&R::fileInfo>("fileInfo"),
        Bind<&R::frame>("frame"),
    };
    return table;
}

void FilePanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}

void FilePanels::Show() {
    BasePanel::Show();
    if (fileInfo) fileInfo->SetText(SumSave::UserBase ? SumSave::UserBase->uid : std::string());
    if (frame) frame->SetActive(false);
}

void FilePanels::FileMySql() {
    if (frame) frame->SetActive(true);
    // The receiver of the notification reports through this shared object. It is read directly
    // after the send, so the upload has to finish within that call.
    auto outcome = std::make_shared<ArchiveOutcome>();
    SendNotification(NotiList::MySql_Fill, outcome);
    AlertDec::Show(outcome->stored ? "存档完成" : "存档失败");
    if (frame) frame->SetActive(false);
}

void FilePanels::DownloadFile() {
    if (!SumSave::UserBase) return;
    // The uid is copied into the callback, so a later answer still refers to the account the
    // question was asked for, even if UserBase has changed.
    const std::string uid = SumSave::UserBase->uid;
    Alert::Show("下载存档", "下载将以云端存档替换当前的全部数据,\n未存档的进度会丢失。确定下载吗?",
                [this, uid](const std::any&) { SendNotification(NotiList::MySql_Download, uid); });
}
