/*
 * Runs the hero screen: a hero view with name, level bar and attribute rows, and sub-pages that
 * open over it inside Widget. A page button first calls ChangeHeroView, which clears the view,
 * then ShowFunc, which shows a cached page or builds it from its template. WidgetList keeps built
 * pages by panel name, so each is created once and later only shown or hidden. The selected hero
 * in crt_hero supplies the name line, while the attribute rows come from SumSave::crtHeroMaxs.
 */
#include "game/heroes/HeroPanels1.h"

#include <string>

#include "engine/Resources.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/Panels.h"
#include "game/framework/UIManager.h"
#include "game/heroes/rules/AddLv.h"
#include "game/heroes/GoToBattle.h"
#include "game/heroes/InfoItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/HeroVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Button.h"
#include "ui/ObjectPath.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;

namespace {
// The heading over the hero view (the attribute list) and over each sub-page.
constexpr const char* kHeroViewHeading = "属性";
// The numbers are values of the Panels enum. A null result means the number is no sub-page of this
// screen, and ShowFunc then does nothing, so a new page needs an entry here as well as a button.
const char* PageHeading(int panelName) {
    switch (panelName) {
        case 3: return "技能";
        case 4: return "称号";
        case 22: return "翅膀";
        case 55: return "图鉴";
        case 59: return "成就";
        default: return nullptr;
    }
}

// A sub-page button: the hero view, then the page.
std::function<void(HeroPanels1&)> Page(int page) {
    // The order matters: resetting to the hero view first means that a page ShowFunc refuses
    // leaves that view visible with its own heading.
    return [page](HeroPanels1& screen) {
        screen.ChangeHeroView();
        screen.ShowFunc(page);
    };
}
}  // namespace

// The paths "HandBook" and "handbook" differ only in case and open different pages, 59 and 55, so
// their spelling must be kept exactly.
const Bindings<HeroPanels1>& HeroPanels1::Children() {
    using H = HeroPanels1;
    // Wires its own mask and close buttons instead of the base step.
    static const Bindings<HeroPanels1> table{
        OnClick<H>("Mask", &H::Hide),
        BindInherited<H, &BasePanel::closeButton>("Content/CloseButton", &H::Hide),
        Bind<&H::closeBtn>("Content/Function/close", &H::Hide),
        Bind<&H::SkillBtn>("Content/Function/Skill", Page(3), framework::Click),
        Bind<&H::titleBtn>("Content/Function/title", Page(4), framework::Click),
        Bind<&H::HandBookBtn>("Content/Function/HandBook", Page(59), framework::Click),
        Bind<&H::wingBtn>("Content/Function/wing", Page(22), framework::Click),
        OnClick<H>("Content/Function/handbook", Page(55), framework::Click),
        // The battle slots open over the hero screen, which stays behind them.
        OnClick<H>("Content/Function/formation",
                   [](H&) {
                       if (UIManager* ui = UIManager::Instance()) {
                           if (auto* slots = ui->GetPanel<GoToBattle>()) slots->Show();
                       }
                   },
                   framework::Click),
        Bind<&H::HeroName>("Content/Name"),
        Bind<&H::Title>("Content/Title/Text"),
        Bind<&H::Widget>("Content/Widget"),
        Bind<&H::LvSlider>("Content/Attribute/Lv/Slider"),
    };
    return table;
}

const engine::Properties<HeroPanels1>& HeroPanels1::TemplateProperties() {
    static const engine::Properties<HeroPanels1> table{
        engine::Field<&HeroPanels1::attributePath>("crt_info_attribute"),
        engine::Field<&HeroPanels1::rowPrefabPath>("rowPrefab"),
    };
    return table;
}

void HeroPanels1::OnCreated() {
    BindChildren(*this, Children());
    if (!attributePath.empty()) crt_info_attribute = ui::ResolveObjectPath(object(), attributePath);
    rowPrefab = framework::LoadTemplate(rowPrefabPath, DisplayText());
    // The first hero is the default until SelectPlayer picks another; with no heroes crt_hero
    // stays empty and the name line is not written.
    if (SumSave::CrtAllHero && !SumSave::CrtAllHero->empty()) crt_hero = SumSave::CrtAllHero->front();
    RegisterMethod("SelectPlayer", [this](const std::any& uid) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // message without a std::string is ignored.
        if (const auto* s = std::any_cast<std::string>(&uid)) SelectPlayer(*s);
    });
}

void HeroPanels1::Show() {
    BasePanel::Show();
    // Every opening shows the hero view, whatever page was open when the screen closed.
    if (Title) Title->SetText(kHeroViewHeading);
    Show_Base_Info();
}

// The cached pages are hidden along with the screen, so none of them still covers the hero view at
// the next opening.
void HeroPanels1::Hide() {
    BasePanel::Hide();
    for (auto& [name, page] : WidgetList) {
        if (page) page->Hide();
    }
}

void HeroPanels1::Show_Base_Info() {
    if (HeroName && crt_hero) {
        // For server 3, level 42 this gives "(3区)Lv.42 " followed by the hero's name.
        HeroName->SetText("(" + std::to_string(SumSave::Tap_server) + "区)Lv." + std::to_string(crt_hero->Lv) + " " +
                          crt_hero->Name);
    }
    Show_Info_Attribute();
}

void HeroPanels1::Show_Info_Attribute() {
    // Without computed attributes the method leaves the slider and the rows as they were.
    if (!SumSave::crtHeroMaxs || SumSave::crtHeroMaxs->empty()) return;
    const crtMaxHeroVO& r = *SumSave::crtHeroMaxs->front();
    if (LvSlider) {
        // The bar's upper end is what AddLv::LV returns for the current level, and the experience
        // is the position on it. Setting the value without notification keeps this redraw from
        // looking like player input.
        LvSlider->SetMaxValue(static_cast<float>(AddLv::LV(r.Lv)));
        LvSlider->SetValueWithoutNotify(static_cast<float>(r.Exp));
    }
    framework::Clear(crt_info_attribute.get());
    const auto range = [](int lo, int hi) { return std::to_string(lo) + " - " + std::to_string(hi); };
    const auto pct = [](int v) { return std::to_string(v) + "%"; };
    // The position in this array is the row number passed to InfoItem, so the order is fixed and
    // the constant "0%" entries hold their places. Some percentages add two fields: a CritRate of
    // 12 and a ysCritRate of 5 show as "17%".
    const std::string values[26] = {
        std::to_string(r.MaxHP),
        std::to_string(r.MaxMP),
        range(r.DefMin, r.Def),
        range(r.MagicDefMin, r.MagicDef),
        range(r.DamageMin, r.Damage),
        range(r.MagicAttackMin, r.MagicAttack),
        range(r.TaoismMin, r.Taoism),
        std::to_string(r.Hit),
        std::to_string(r.Dodge),
        "0%",
        "0%",
        "0%",
        std::to_string(r.HPHeal),
        std::to_string(r.MPHeal),
        std::to_string(r.AttackSpeed),
        pct(r.CritRate + r.ysCritRate),
        pct(r.Double + r.ysDouble),
        "0%",
        pct(r.ysImmune),
        pct(r.ysResistance),
        "0%",
        pct(r.ysHP),
        pct(r.Drop),
        std::to_string(SumSave::UserBase ? SumSave::UserBase->MilitaryExploits : 0),
        pct(r.CritRateValue),
        pct(r.CritDamageValue),
    };
    // The bound must equal the array's size. Rows are appended in order after the clearing above.
    for (int i = 0; i < 26; ++i) {
        if (auto* row = framework::MakeCell<InfoItem>(rowPrefab, crt_info_attribute.get())) row->Show(values[i], i);
    }
}

void HeroPanels1::SelectPlayer(const std::string& uid) {
    if (SumSave::CrtAllHero) {
        for (const auto& hero : *SumSave::CrtAllHero) {
            // An id that matches no hero keeps the current selection, and the view is redrawn all
            // the same.
            if (hero->HeroID == uid) {
                crt_hero = hero;
                break;
            }
        }
    }
    Show_Base_Info();
}

void HeroPanels1::ShowFunc(int panelName) {
    // The range is checked before the number is cast to Panels and turned into a name, which
    // serves as cache key, template name and object name.
    if (panelName < 0 || panelName >= kPanelCount) return;
    const std::string name(EnumName(static_cast<Panels>(panelName)));
    const char* heading = PageHeading(panelName);
    if (heading == nullptr) return;
    // A cached page shown again takes its own heading back (not the last page's).
    if (auto it = WidgetList.find(name); it != WidgetList.end()) {
        // Other pages are not hidden on this path; the page buttons have already done that through
        // ChangeHeroView.
        if (it->second) it->second->Show();
        if (Title) Title->SetText(heading);
        return;
    }
    switch (panelName) {
        case 22:
            // These entry conditions are tested only while the page is not cached; once built, it
            // opens without them. The wing page needs at least one wing.
            if (!SumSave::CrtAllWing || SumSave::CrtAllWing->empty()) {
                AlertDec::Show("翅膀可通过战功商店或活动获取,获取后开启翅膀功能");
                return;
            }
            break;
        case 59:
            // The flags are read before the test, so the decision uses what this call has loaded.
            // Missing data counts as not open.
            称号中心::Instance().ReadOpenBool();
            if (!SumSave::OpenBoolData || SumSave::OpenBoolData->cj == 0) {
                AlertDec::Show("即将开启");
                return;
            }
            break;
        default: break;
    }
    // A page that is not built yet opens the screen standing in for it, as the menu's button of
    // the same feature does.
    auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/HeroPanels/" + name);
    if (!prefab) {
        UIManager::I()->TogglePanel(name, true);
        return;
    }
    if (!Widget) return;
    engine::Object* made = engine::Instantiate(*prefab, Widget.get());
    made->SetName(name);
    made->SetActive(true);
    if (Title) Title->SetText(heading);
    auto* page = made->GetComponent<BasePanel>();
    // The earlier pages are hidden before the new one enters the map, so the loop cannot hide the
    // page just built.
    for (auto& [key, other] : WidgetList) {
        if (other) other->Hide();
    }
    WidgetList[name] = page;
    if (page) page->Show();
}

void HeroPanels1::ChangeHeroView() {
    // The hero view shows again until a page opens over it (a refused page leaves it showing).
    if (Title) Title->SetText(kHeroViewHeading);
    if (!Widget) return;
    // The page objects are only deactivated and stay in WidgetList, so ShowFunc can bring them
    // back without building them again.
    for (engine::Object* child : Widget->Children()) child->SetActive(false);
}

// The text lasts until Show_Base_Info next writes the name line from crt_hero.
void HeroPanels1::SetHeroName(const std::string& name) {
    if (HeroName) HeroName->SetText(name);
}
