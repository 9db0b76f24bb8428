#include "game/framework/screens/MenuPanel.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/framework/NotiList.h"
#include "game/framework/ResManger.h"
#include "game/framework/UIManager.h"
#include "game/framework/screens/GreenhandGuideControl.h"
#include "game/framework/screens/GreenhandGuidePanel.h"
#include "game/framework/screens/ResourcesItem.h"
#include "game/framework/screens/WelfareActivityTaskControl.h"
#include "game/model/Hang_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

using Common::SumSave;

namespace {
// The menu whose counters follow the currency hook, so that a second menu going away does not
// take it. Held weakly: a scene may go away without its destruction hooks.
engine::Ref<MenuPanel>& HookOwner() {
    static engine::Ref<MenuPanel> owner;  // reset: a Ref, empty once its object is gone
    return owner;
}

std::string_view KindName(CurrencyEnum kind) {
    switch (kind) {
    case CurrencyEnum::Hero: return "Hero";
    case CurrencyEnum::Money: return "Money";
    case CurrencyEnum::Gold: return "Gold";
    case CurrencyEnum::Physical: return "Physical";
    case CurrencyEnum::MilitaryExploits: return "MilitaryExploits";
    case CurrencyEnum::SilverCoin: return "SilverCoin";
    case CurrencyEnum::Equip: return "Equip";
    }
    return "";
}

std::string HeroName() { return SumSave::crtHero ? SumSave::crtHero->Name : std::string(); }
} // namespace

const Bindings<MenuPanel>& MenuPanel::Children() {
    static const Bindings<MenuPanel> table{Bind<&MenuPanel::resParent>("ResourcesBar"),
                                             Bind<&MenuPanel::Equips>(kEquipsPath)};
    return table;
}

void MenuPanel::OnCreated() {
    ResourcesInfoList.clear();
    BindChildren(*this, Children());
    HookOwner() = this;
}

void MenuPanel::UpdateShownCurrency(int kind) {
    if (MenuPanel* menu = HookOwner().get()) menu->UpdateCurrency(static_cast<CurrencyEnum>(kind));
}

void MenuPanel::OnStarted() {
    InitResourceList();
    // The guide's tracker first, so that the bar finds it when it is created.
    if (engine::Object* guide = FindChild(kGreenhandGuidePath)) {
        guide->GetOrAddComponent<GreenhandGuideControl>();
        guide->GetOrAddComponent<GreenhandGuidePanel>();
    }
    if (engine::Object* welfare = FindChild(kWelfareActivityTaskPath)) {
        welfare->GetOrAddComponent<WelfareActivityTaskControl>();
    }
}

void MenuPanel::OnShown() {
    BasePanel::OnShown();
    SendNotification(MVC::NotiList::Open_mysq);
    Instance_Hero();
    // Time away that can still be paid: the idle-reward screen comes first.
    if (model::IdleRewardPending()) {
        UIManager* screens = UIManager::I();
        if (engine::Object* canvas = screens->mainCanvas.get(); canvas && canvas->Find(kHangPanelsPath)) {
            screens->TogglePanel(Panels::HangPanels, true);
        }
    }
}

void MenuPanel::Instance_Hero() {
    // The map battle view lives in the maps subsystem; it answers the message by name.
    if (!SumSave::crtHeroMaxs) return;
    RefreshEquips();
    if (engine::Object* battle = object()->Find(kMapBattlePath)) battle->SendMessage("Show");
}

void MenuPanel::RefreshEquips() {
    // The list lives in the heroes subsystem; it answers the message by name.
    if (engine::Object* list = Equips.get()) list->SendMessage("Refresh");
}

void MenuPanel::OnDestroyed() {
    if (HookOwner().get() != this) return;
    HookOwner() = nullptr;
}

void MenuPanel::InitResourceList() {
    engine::Object* parent = resParent.get();
    auto add = [&](CurrencyEnum kind, auto init) {
        ResManger::LoadPrefabInstance(
            kResourcesItemPath,
            [&](engine::Object* counter) {
                auto* item = counter ? counter->GetComponent<ResourcesItem>() : nullptr;
                if (!item) {
                    engine::Log::Error(DisplayText() + ": the counter template has no ResourcesItem");
                    return;
                }
                // Named after its kind, so that scripts and tests can tell the counters apart.
                counter->SetName(std::string(KindName(kind)));
                ResourcesInfoList[kind] = item;
                init(*item);
            },
            parent, false);
    };
    add(CurrencyEnum::Hero, [](ResourcesItem& item) { item.InitHero("ResourcesBagImg/hero", HeroName()); });
    add(CurrencyEnum::Money, [](ResourcesItem& item) {
        item.Init("ResourcesBagImg/金币", static_cast<float>(SumSave::UserBase ? SumSave::UserBase->Money : 0));
    });
    add(CurrencyEnum::SilverCoin, [](ResourcesItem& item) {
        item.Init("ResourcesBagImg/元宝", static_cast<float>(SumSave::UserBase ? SumSave::UserBase->Silver : 0));
    });
}

void MenuPanel::UpdateCurrency(CurrencyEnum kind) {
    // The worn pieces changed: the list follows whether or not the bar has a counter for them.
    if (kind == CurrencyEnum::Equip) RefreshEquips();
    auto it = ResourcesInfoList.find(kind);
    ResourcesItem* item = it == ResourcesInfoList.end() ? nullptr : it->second.get();
    if (!item) return;
    const auto& account = SumSave::UserBase;
    switch (kind) {
    case CurrencyEnum::Hero: item->UpdateHero(HeroName()); break;
    case CurrencyEnum::Money:
        if (account) item->UpdateNumber(static_cast<float>(account->Money));
        break;
    case CurrencyEnum::Gold:
        if (account) item->UpdateNumber(static_cast<float>(static_cast<std::int64_t>(account->VIPDiamonds)));
        break;
    case CurrencyEnum::MilitaryExploits:
        if (account) item->UpdateNumber(static_cast<float>(account->MilitaryExploits));
        break;
    case CurrencyEnum::SilverCoin:
        if (account) item->UpdateNumber(static_cast<float>(account->Silver));
        break;
    case CurrencyEnum::Equip:
    case CurrencyEnum::Physical: break;
    }
}
