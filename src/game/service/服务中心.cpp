/*
 * Pairs the hall's buttons with its pages by object name and decides what each button opens.
 * Instance2 binds the children, fills the two dictionaries and attaches the click handlers;
 * GetMouLin then gives the pages their component. A click opens a page through NewCenter, passes a
 * feature switch in GatedPage first, or opens a separate screen and hides the hall.
 */
#include "game/service/服务中心.h"

#include "engine/ComponentTypes.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Panels.h"
#include "game/framework/UIManager.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SumSave.h"
#include "game/service/独立面.h"
#include "ui/Button.h"

using Common::SumSave;

const Bindings<服务中心>& 服务中心::Children() {
    static const Bindings<服务中心> table{
        Bind<&服务中心::centerPanel>("Center"),
        Bind<&服务中心::Buttons>("Buttons"),
        Bind<&服务中心::Cbu>("CloseButton", &服务中心::closeAll),
    };
    return table;
}

void 服务中心::OnCreated() {
    BasePanel::OnCreated();
    // Has to run before GetMouLin, which walks the PanelDic filled here.
    Instance2();
    GetMouLin();
}

void 服务中心::Instance2() {
    BindChildren(*this, Children());
    Panel = centerPanel.get();
    PanelDic.clear();
    ButtonDic.clear();
    if (engine::Object* row = Buttons.get()) {
        for (engine::Object* child : row->Children()) {
            // A child left out here gets no click handler. When two children share a name, the
            // later one replaces the earlier one in the dictionary.
            if (child->name() == "GameObject" || child->name() == "HallItem") continue;
            if (auto* button = child->GetComponent<ui::Button>()) ButtonDic[child->name()] = button;
        }
    }
    if (engine::Object* center = Panel.get()) {
        for (engine::Object* child : center->Children()) {
            // Without an entry, "txdy1" can neither be opened by NewCenter nor get a page
            // component, but closeAll still hides it.
            if (child->name() == "GameObject" || child->name() == "txdy1") continue;
            PanelDic[child->name()] = child;
        }
    }
    for (auto& [name, button] : ButtonDic) {
        // The last branch captures this string by value, so its handler still has the code after
        // the loop has ended.
        const std::string code = name;
        if (code == "sd") {
            button->onClick.AddListener([this] {
                NewCenter("sd");
                称号中心::Instance().ReadUserSDSetting();
            });
        } else if (code == "gh") {
            // Passes a function and not the switch's value: GatedPage calls it after the reload,
            // so it sees the new value. Missing switch data counts as 0, which means closed.
            button->onClick.AddListener([this] { GatedPage("gh", [] { return SumSave::OpenBoolData ? SumSave::OpenBoolData->gh : 0; }); });
        } else if (code == "mrt") {
            button->onClick.AddListener([this] { GatedPage("mrt", [] { return SumSave::OpenBoolData ? SumSave::OpenBoolData->mrt : 0; }); });
        } else if (code == "xsch") {
            button->onClick.AddListener([this] { GatedPage("xsch", [] { return SumSave::OpenBoolData ? SumSave::OpenBoolData->xsch : 0; }); });
        } else if (code == "festivalactivity") {
            button->onClick.AddListener([this] {
                UIManager::I()->TogglePanel(Panels::FestivalActivityPanels, true);
                Hide();
            });
        } else if (code == "OfficeHall" || code == "SpecialGoodsPanel") {
            // The office hall and the special-goods store are screens of their own.
            const Panels screen = code == "OfficeHall" ? Panels::OfficeHall : Panels::SpecialGoodsPanel;
            button->onClick.AddListener([this, screen] {
                AudioManager::Play(ClipEnum::购买物品);
                UIManager::I()->TogglePanel(screen, true);
                Hide();
            });
        } else {
            button->onClick.AddListener([this, code] { NewCenter(code); });
        }
    }
}

void 服务中心::GatedPage(const std::string& name, int (*open)()) {
    称号中心::Instance().ReadOpenBool();
    if (open() == 0) {
        AlertDec::Show("功能暂未开放");
        return;
    }
    NewCenter(name);
}

void 服务中心::GetMouLin() {
    for (auto& [name, page] : PanelDic) {
        engine::Object* o = page.get();
        if (!o || name == "GameObject" || name == "tjp") continue;
        // A page that already has the component keeps it; a second one would wire the same button
        // again.
        if (!o->GetComponent<独立面>()) o->AddComponent<独立面>();
    }
}

void 服务中心::NewCenter(const std::string& name) {
    AudioManager::Play(ClipEnum::购买物品);
    // A page's own closing code turns the centre off, so it has to be turned on again or the page
    // would stay invisible inside it. Other open pages are not hidden here.
    if (engine::Object* center = centerPanel.get()) center->SetActive(true);
    if (auto it = PanelDic.find(name); it != PanelDic.end()) {
        if (engine::Object* page = it->second.get()) page->SetActive(true);
    }
}

void 服务中心::closeAll() {
    if (engine::Object* center = Panel.get()) {
        // Hides the children but leaves the centre itself on, unlike a page that closes itself.
        for (engine::Object* child : center->Children()) child->SetActive(false);
    }
}
