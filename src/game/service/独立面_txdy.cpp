// The ranking page "phb" (the zone's power ranking) and the number-one page "txdy" (the three
// class thrones, claimed by a hero whose class attack beats the stored holder's).
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameControllers.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/HallOrders.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/User_Console.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/mysdVO.h"
#include "game/model/rank_vo.h"
#include "game/service/rank_item.h"
#include "game/service/rules/ThroneRules.h"
#include "game/service/独立面.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

// Null stands for an empty throne, whether the holder table is not loaded or has no entry under
// this key.
std::shared_ptr<mysdVO> Holder(const std::string& key) {
    if (!SumSave::txdyDic || !SumSave::txdyDic->contains(key)) return nullptr;
    return SumSave::txdyDic->at(key);
}

// Turns a stored holder into the plain value the throne rules work with. An empty throne becomes a
// default Seat, so callers need no null check of their own.
service::rules::thrones::Seat SeatOf(const std::string& key) {
    const auto h = Holder(key);
    return h ? service::rules::thrones::Seat{h->name, h->attack, h->attack2} : service::rules::thrones::Seat{};
}

}  // namespace

void 独立面::SetUpPHB() {
    PHBcrt = object()->Find("Scroll View/Viewport/Content");
    rankItem = framework::LoadTemplate(rank_item::kTemplatePath, "phb");
    // The read request goes out before GetList, which draws from whatever SumSave::user_ranks
    // holds at that moment.
    SendNotification(NotiList::Read_User_Ranks);
    GetList();
    if (ui::Button* hall = HallButton("phb")) hall->onClick.AddListener([this] { phb功能逻辑(); });
}

void 独立面::phb功能逻辑() {
    AudioManager::Play(ClipEnum::购买物品);
    SendNotification(NotiList::Read_User_Ranks);
    GetList();
}

// Rebuilds the list from nothing, so a refresh leaves no rows of the previous ranking behind. With
// no ranking loaded the page stays empty.
void 独立面::GetList() {
    framework::Clear(PHBcrt);
    if (!SumSave::user_ranks) return;
    std::size_t place = 0;
    for (const auto& entry : SumSave::user_ranks->lists) {
        auto* row = framework::MakeListCell<rank_item>(rankItem, PHBcrt, place);
        if (!row) return;
        row->SetData(entry);
        // The cell is made with the zero-based place and labelled with the one-based rank: the
        // first entry gets cell 0 and shows 1.
        row->Show_index(static_cast<int>(++place));
    }
}

void 独立面::SetUpTXDY() {
    txdyText = FindBaseInfo();
    txdyStringUpdate();
    if (ui::Button* hall = HallButton("txdy")) hall->onClick.AddListener([this] { txdyStringUpdate(); });
}

void 独立面::txdyStringUpdate() {
    if (txdyText) txdyText->SetText(service::rules::thrones::Text(SeatOf("第一战士"), SeatOf("第一法师"), SeatOf("第一道士")));
}

void 独立面::txdy功能逻辑() {
    AudioManager::Play(ClipEnum::购买物品);
    const std::string registered = SumSave::UserConsole ? SumSave::UserConsole->RegisterDate : std::string();
    if (GameControllers::SettlementTransport(registered, 2) < 2) {
        AlertDec::Show("未满足前置条件");
        return;
    }
    // Without a current hero the type is 0. An empty key from KeyOf ends the claim below, as does
    // a missing record of the hero's best values.
    const int type = SumSave::crtHero ? SumSave::crtHero->Type : 0;
    const std::string key = service::rules::thrones::KeyOf(type);
    const bool record = SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty() && SumSave::crtHeroMaxs->front();
    if (key.empty() || !record) {
        txdyStringUpdate();
        return;
    }
    const crtMaxHeroVO& r = *SumSave::crtHeroMaxs->front();
    // The attack compared depends on the class: Damage for type 1, MagicAttack for type 2, Taoism
    // otherwise.
    const int mine = type == 1 ? r.Damage : type == 2 ? r.MagicAttack : r.Taoism;
    // A tie keeps the holder: against a stored 500, a hero with 500 is turned away and one with
    // 501 goes on to claim.
    if (SeatOf(key).attack >= mine) {
        AlertDec::Show(service::rules::thrones::Shortfall(type));
        txdyStringUpdate();
        return;
    }
    // The claim object is shared with the handler of ClaimThrone, which reports through its lost
    // field. That field is read straight after the send, so the answer must be in place when
    // SendNotification returns.
    auto claim = std::make_shared<ThroneClaim>();
    claim->key = key;
    SendNotification(NotiList::ClaimThrone, claim);
    // A claim that met a stronger stored holder: the stored holder shows.
    if (claim->lost) AlertDec::Show(service::rules::thrones::Shortfall(type));
    txdyStringUpdate();
}
