/*
 * Runs the map hub: it lists the field maps, moves the idle battle to a chosen map, enters stages,
 * sells world-boss sweeps and leads on to other screens. Rows, hub and automatic-map screen share
 * the states in SumSave::user_map_setting, so what a row or toggle writes is seen by the others. A
 * field button goes through OpenField and GetList to one zephmapitem per listed map, whose press
 * charges gold and hands its state to Zeph_Panel_Battle. Sweeps and side maps ask in a dialog
 * first and check the cost again or for the first time once it is answered.
 */
#include "game/maps/Panel_Map.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameControllers.h"
#include "game/framework/NotiList.h"
#include "game/framework/Panels.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/UIManager.h"
#include "game/framework/Purse.h"
#include "game/maps/FieldParts.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/maps/rules/MapHubRules.h"
#include "game/maps/rules/MapQuota.h"
#include "game/maps/rules/WorldBossRules.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/db_map_lists.h"
#include "game/model/user_map_setting_state_vo.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(static_cast<ClipEnum>(6));
}

// Walks from the object itself up through its parents to the nearest hub. A null object or a row
// outside a hub gives null, which toMap checks before it hides anything.
Panel_Map* HubAbove(engine::Object* o) {
    for (; o != nullptr; o = o->parent()) {
        if (auto* hub = o->GetComponent<Panel_Map>()) return hub;
    }
    return nullptr;
}

}  // namespace

const Bindings<zephmapitem>& zephmapitem::Children() {
    static const Bindings<zephmapitem> table{Bind<&zephmapitem::needinfo>("baseinfo")};
    return table;
}

void zephmapitem::OnCreated() {
    BindChildren(*this, Children());
    toBattle = GetComponent<ui::Button>();
    if (toBattle != nullptr) {
        toBattle->onClick.AddListener([this] {
            Click();
            toMap();
        });
    }
}

// The flag goes into the shared map state and is not kept in the row, so toMap can read it later
// as the mode for the battle. True is the quota mode, where GetList works out the time used; false
// is the free mode, drawn with 0.
void zephmapitem::OpenMapState(bool exist) {
    if (!data) return;
    data->open_maxmap = exist;
    GetList();
}

void zephmapitem::GetList() {
    if (!data || needinfo == nullptr) return;
    if (SumSave::db_map_lists) {
        // Requirements and name are copied afresh on each draw, and the price toMap reads from
        // crt_needs[2] comes from here. The loop does not stop at a match, so with a repeated
        // index the last row wins.
        for (const auto& row : *SumSave::db_map_lists) {
            if (row->map_index != data->index) continue;
            data->crt_needs = row->map_needs;
            data->map_name = row->map_name;
        }
    }
    int elapsed = 0;
    if (data->open_maxmap) {
        elapsed = maps::rules::CapElapsed(GameControllers::SettlementNowTransport(data->map_time, 1),
                                          data->monster_times, false);
    }
    needinfo->SetText(maps::rules::FieldMapRowText(*data, data->open_maxmap, elapsed));
}

void zephmapitem::toMap() {
    if (!data || !SumSave::UserBase) return;
    const int price = data->crt_needs[2];
    // An early answer from the local balance; ChargeGold below still has the last word.
    if (SumSave::UserBase->Money < price) {
        AlertDec::Show("金币不足");
        return;
    }
    // The map changes only once its gold was taken ("网络链接失败" or "金币不足" otherwise).
    if (!framework::ChargeGold(*this, price)) return;
    AlertDec::Show("地图已跳转");
    Panel_Map* hub = HubAbove(object());
    auto state = data;  // the row goes with the list
    Zeph_Panel_Battle::SceneIndex = state;
    state->instance = false;
    Zeph_Panel_Battle::temp = true;
    Zeph_Panel_Battle::indexMap = state->index;
    SumSave::isye = state->open_maxmap;
    if (SumSave::isAutoDown) SumSave::isTiao = true;
    if (hub != nullptr) {
        // Hide closes one layer per call: the first closes the field-map view the row sits in, the
        // second the hub behind it.
        hub->Hide();
        hub->Hide();
    }
}

// One table serves all hubs, so the handlers get the hub as an argument. The flags of the field
// buttons run against their names: open_map passes true for the quota mode, open_maxmap false for
// the free mode. OpenField, ConfirmTyped and the longer lambdas below call Click themselves, so
// their entries do not name it too.
const Bindings<Panel_Map>& Panel_Map::Children() {
    static const Bindings<Panel_Map> table{
        Bind<&Panel_Map::Function_Battle>("Function"),
        Bind<&Panel_Map::crt_map>("Function/crt_map"),
        Bind<&Panel_Map::open_map>("btn_list/open_map", [](Panel_Map& hub) { hub.OpenField(true); }),
        Bind<&Panel_Map::open_maxmap>("btn_list/open_maxmap", [](Panel_Map& hub) { hub.OpenField(false); }),
        Bind<&Panel_Map::stageInput>("stage/InputField"),
        Bind<&Panel_Map::Function_boss>("Function_boss"),
        Bind<&Panel_Map::crt_risk>("Function_boss/crt_risk"),
        // The field-map view's own close button closes that view (one layer).
        OnClick<Panel_Map>("Function/CloseButton", &Panel_Map::Hide, Click),
        OnClick<Panel_Map>("btn_list/open_trade", &Panel_Map::OpenTrade, Click),
        // A screen of its own: the hub closes and the screen of that value opens.
        OnClick<Panel_Map>("btn_list/open_realm", [](Panel_Map& hub) { hub.OpenScreen(Panels::HideMapSelectPanels); },
                           Click),
        OnClick<Panel_Map>("btn_list/sweep_boss", &Panel_Map::GoAuntoBattle, Click),
        OnClick<Panel_Map>("side/four", &Panel_Map::GoFour, Click),
        OnClick<Panel_Map>("side/pet", &Panel_Map::GoPet, Click),
        OnClick<Panel_Map>("side/card", &Panel_Map::GoCard, Click),
        OnClick<Panel_Map>("side/return_battle", &Panel_Map::Open_Return_Battle, Click),
        OnClick<Panel_Map>("side/return_four", &Panel_Map::Four_Return_Battle, Click),
        OnClick<Panel_Map>("btn_list/open_boss", [](Panel_Map& hub) { hub.Open_Boss(); }),
        OnClick<Panel_Map>("Function_boss/CloseButton", [](Panel_Map& hub) { hub.Hide(); }),
        OnClick<Panel_Map>("stage/confirm", &Panel_Map::ConfirmTyped),
        OnClick<Panel_Map>("btn_list/open_setting",
                           [](Panel_Map& hub) {
                               Click();
                               hub.Hide();
                               cloud::ScreenCalls::TogglePanel(std::string(EnumName(Panels::HangSelect)), true);
                           }),
        OnClick<Panel_Map>("btn_list/open_worldboss",
                           [](Panel_Map& hub) {
                               Click();
                               hub.Hide();
                               cloud::ScreenCalls::TogglePanel(std::string(EnumName(Panels::WorldBossPanels)), true);
                           }),
        OnClick<Panel_Map>("btn_list/open_auto",
                           [](Panel_Map& hub) {
                               Click();
                               if (engine::Object* o = hub.object()->Find("AutoMapToggle")) {
                                   if (auto* screen = o->GetComponent<AutoMapToggle>()) screen->Show();
                               }
                           }),
    };
    return table;
}

void Panel_Map::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    rowTemplate_ = engine::Resources::Load<engine::Template>("PanelPrefab/Item/zephmapitem");
    if (!rowTemplate_) engine::Log::Error("Panel_Map: no template \"PanelPrefab/Item/zephmapitem\"");
    riskRowTemplate_ = engine::Resources::Load<engine::Template>("PanelPrefab/Item/zephriskitem");
    if (Function_boss != nullptr) Function_boss->SetActive(false);
    MapInit();
}

void Panel_Map::MapInit() {
    if (!SumSave::user_OffLine) SendNotification(NotiList::ReadOffLineSetting);
}

void Panel_Map::OpenField(bool exist) {
    Click();
    if (Function_Battle != nullptr) Function_Battle->SetActive(true);
    GetList(exist);
}

void Panel_Map::GetList(bool exist) {
    if (crt_map == nullptr) return;
    crt_map->DestroyChildren();
    // Sent before the rows are made, since a quota row works out its elapsed time as soon as it
    // gets its state.
    SendNotification(NotiList::ObtianTime);
    if (!SumSave::user_map_setting || !rowTemplate_) return;
    for (const auto& state : *SumSave::user_map_setting) {
        if (!Common::CrateStditems::MapState(*state)) continue;
        engine::Object* made = engine::Instantiate(*rowTemplate_, crt_map);
        auto* row = made != nullptr ? made->GetComponent<zephmapitem>() : nullptr;
        if (row == nullptr) continue;
        // The state has to be set first, because OpenMapState returns at once without it.
        row->data = state;
        row->OpenMapState(exist);
    }
}

// Closes one layer per call: the field-map view, else the wild-map view, else the hub itself. A
// caller that leaves the hub from inside one view therefore calls it twice.
void Panel_Map::Hide() {
    if (Function_Battle != nullptr && Function_Battle->activeSelf()) {
        Function_Battle->SetActive(false);
        return;
    }
    if (Function_boss != nullptr && Function_boss->activeSelf()) {
        Function_boss->SetActive(false);
        return;
    }
    BasePanel::Hide();
}

// Prices the next sweep by the fights already made. With maxnumber 3 and enough VIP entries, 1
// fight gives 50, 2 give 100, and 3 are past the limit. Both callers take 0 as "no sweep", which
// covers the first fight of the day, an unread boss record and a used-up day alike.
int Panel_Map::SweepPrice() const {
    if (!SumSave::WorldBoss) return 0;
    const int n = SumSave::WorldBoss->GoWorldBossNumber;
    // A sweep is a fight of the day: it stays within the VIP level's entries as well.
    const int vip = SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0;
    // The smaller limit wins: with 2 entries from the VIP level, 2 fights made already give 0
    // although maxnumber is 3.
    const int limit = std::min(maxnumber, maps::rules::WorldBossEntries(vip));
    if (n < 0 || n >= limit || static_cast<std::size_t>(n) >= needslist.size()) return 0;
    return needslist[static_cast<std::size_t>(n)];
}

void Panel_Map::GoAuntoBattle() {
    // The day's fights as the server counts them: another device or a new boss day may have
    // changed them since the last read.
    if (SumSave::OpenDateTime) SendNotification(NotiList::Read_MySql_WorldBoss);
    const int n = SumSave::WorldBoss ? SumSave::WorldBoss->GoWorldBossNumber : 0;
    if (n >= maxnumber) return;
    if (!SumSave::OpenDateTime) {
        AlertDec::Show("当前网络不可用");
        return;
    }
    // A sweep repeats the stored damage, so without it there is nothing to repeat. Creating
    // Panel_Risk sets this value back to 0.
    if (SumSave::WorldBossDamage <= 0) {
        AlertDec::Show("当前无boss伤害记录");
        return;
    }
    // This price only goes into the question; OpenAntoWorldBoss works it out again when the dialog
    // is answered.
    const int price = SweepPrice();
    if (price <= 0) return;
    Alert::Show("开启世界boss", "扫荡世界boss需要 元宝 * " + std::to_string(price) + "\n是否扫荡？",
                [this](const std::any& arg) { OpenAntoWorldBoss(arg); });
}

void Panel_Map::OpenAntoWorldBoss(const std::any&) {
    const int price = SweepPrice();
    if (price <= 0) return;  // the day's fights were used up while the dialog was open
    // Both balances count together: 30 of one and 20 of the other cover a price of 50.
    const double held = SumSave::UserBase ? SumSave::UserBase->VIPDiamonds + SumSave::UserBase->Silver : 0.0;
    if (held < price) {
        AlertDec::Show("元宝不足");
        return;
    }
    Set(price);
}

void Panel_Map::Set(int price) {
    // Copied before the operation starts, so the reward uses the damage checked here whatever the
    // steps inside change.
    const std::int64_t d = SumSave::WorldBossDamage;
    if (d > 0) {
        // The price, the booked fight and its reward: one operation.
        const std::optional<std::string> report = maps::RunWorldBossReward("扫荡世界boss", [&] {
            silverCoin(price, "", 1);
            std::string text = maps::PayWorldBossReward(*this, d);
            Settlement();
            return text;
        });
        // Without a report nothing is announced, but the wild-map view is still opened below.
        if (report) Alert::Show("扫荡世界boss", *report);
    }
    Open_Boss();
}

void Panel_Map::Settlement() { maps::SettleStageGains(*this); }

void Panel_Map::GoFour() { GoSide(maps::rules::SideMap::Four); }
void Panel_Map::GoPet() { GoSide(maps::rules::SideMap::Pet); }
void Panel_Map::GoCard() { GoSide(maps::rules::SideMap::Card); }

void Panel_Map::GoSide(maps::rules::SideMap map) {
    if (!SumSave::OpenDateTime) {
        AlertDec::Show("当前网络不可用");
        return;
    }
    // The answer comes later, so the map is captured by value. OpenSide checks title and gold
    // after the answer, against the values of that moment.
    Alert::Show(maps::rules::SideMapOf(map).title, maps::rules::SideMapOf(map).dialog,
                [this, map](const std::any&) { OpenSide(map); });
}

void Panel_Map::OpenSide(maps::rules::SideMap map) {
    const long long gold = SumSave::UserBase ? SumSave::UserBase->Money : 0;
    if (auto refusal = maps::rules::SideMapRefusal(称号中心::CheckTitle("风暴之力"), gold, map)) {
        AlertDec::Show(*refusal);
        return;
    }
    // Set only after the refusal check, so a refused player keeps the current mode. ReturnTo reads
    // the same value to decide whether there is a battle to go back to.
    SumSave::LoadScene = maps::rules::SideMapOf(map).mode;
    if (map == maps::rules::SideMap::Four) ShowNamed("Panel_Risks");
}

void Panel_Map::Open_Return_Battle() { ReturnTo("Panel_Battle"); }

void Panel_Map::Four_Return_Battle() { ReturnTo("Panel_Risks"); }

// A refusal also reaches Hide, so the press closes one layer whether or not a screen is shown.
void Panel_Map::ReturnTo(const std::string& screen) {
    if (auto refusal = maps::rules::ReturnRefusal(SumSave::LoadScene)) {
        AlertDec::Show(*refusal);
    } else {
        ShowNamed(screen);
    }
    Hide();
}

void Panel_Map::OpenTrade() { OpenScreen(Panels::Panel_Trade); }

void Panel_Map::OpenScreen(Panels panel) {
    // Both views are turned off directly and the base Hide is called, because Panel_Map::Hide
    // would stop after the first open view.
    if (Function_Battle != nullptr) Function_Battle->SetActive(false);
    if (Function_boss != nullptr) Function_boss->SetActive(false);
    BasePanel::Hide();
    cloud::ScreenCalls::TogglePanel(std::string(EnumName(panel)), true);
}

void Panel_Map::ShowNamed(const std::string& screen) {
    engine::Object* canvas = MainCanvas != nullptr ? MainCanvas->object() : nullptr;
    engine::Object* found = canvas != nullptr ? canvas->Find(screen) : nullptr;
    auto* panel = found != nullptr ? found->GetComponent<BasePanel>() : nullptr;
    if (panel == nullptr) {
        engine::Log::Warningf("Panel_Map: no screen \"{}\" under the main canvas", screen);
        return;
    }
    panel->Show();
}

// The checks on number, gold and battle screen all come before `leave`, so an entry refused by
// them keeps the caller's screen open for another try. Once `leave` has run, a failed
// Panel_Battle::Enter still returns false, with the caller already closed.
bool Panel_Map::EnterStage(const std::string& text, const std::function<void()>& leave) {
    const std::optional<int> stage = maps::rules::StageNumber(text);
    if (!stage) {
        engine::Log::Warningf("Panel_Map: \"{}\" is no stage number", text);
        AlertDec::Show("请输入关卡编号 1-" + std::to_string(maps::rules::kStageCount));
        return false;
    }
    if (*stage > maps::rules::kStageCount) {
        AlertDec::Show("未达到开启条件");
        return false;
    }
    if (!SumSave::UserBase || SumSave::UserBase->Money < maps::rules::StageCost(*stage)) {
        AlertDec::Show("金币不足");
        return false;
    }
    UIManager* ui = UIManager::Instance();
    Panel_Battle* screen = ui != nullptr ? ui->GetPanel<Panel_Battle>() : nullptr;
    if (screen == nullptr) {
        engine::Log::Error("Panel_Map: no stage battle screen");
        return false;
    }
    if (leave) leave();
    if (!Panel_Battle::Enter(*screen, *stage)) return false;
    // Only the first stage reports to the guide, and only after the entry succeeded.
    if (*stage == 1) framework::ProgressHooks::GuideTask(1004);
    return true;
}

void Panel_Map::Confirm(const std::string& text) {
    // Runs only when EnterStage has passed its checks. Two calls, so that an open view does not
    // keep the hub on screen.
    EnterStage(text, [this] {
        Hide();
        Hide();
    });
}

void Panel_Map::ConfirmTyped() {
    Click();
    Confirm(stageInput != nullptr ? stageInput->text() : std::string());
}

const Bindings<anto_select_map_item>& anto_select_map_item::Children() {
    static const Bindings<anto_select_map_item> table{Bind<&anto_select_map_item::info>("Label")};
    return table;
}

void anto_select_map_item::OnCreated() {
    BindChildren(*this, Children());
    toggle = GetComponent<ui::Toggle>();
}

// The index kept here is the map's map_index, not its place in the list; SelectToggle finds the
// state by it.
void anto_select_map_item::show_info(const std::string& value, int index) {
    if (info != nullptr) info->SetText(value);
    index_ = index;
}

const Bindings<AutoMapToggle>& AutoMapToggle::Children() {
    static const Bindings<AutoMapToggle> table{
        Bind<&AutoMapToggle::crt>("crt"),
        Bind<&AutoMapToggle::btn_transfer>("transfer",
                                           [](AutoMapToggle& screen) {
                                               AlertDec::Show("配置已保存");
                                               screen.SendNotification(NotiList::RefreshMapSetting);
                                           }),
    };
    return table;
}

void AutoMapToggle::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}

void AutoMapToggle::Show() {
    BasePanel::Show();
    // Later openings reuse the rows. Their toggles follow the stored values because SelectToggle
    // writes both.
    if (built_) return;
    built_ = true;
    Instace_Init();
}

void AutoMapToggle::Instace_Init() {
    auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/Item/anto_select_map_item");
    if (!prefab || crt == nullptr || !SumSave::db_map_lists) return;
    const std::size_t states = SumSave::user_map_setting ? SumSave::user_map_setting->size() : 0;
    std::size_t i = 0;
    for (const auto& map : *SumSave::db_map_lists) {
        engine::Object* made = engine::Instantiate(*prefab, crt);
        auto* row = made != nullptr ? made->GetComponent<anto_select_map_item>() : nullptr;
        if (row == nullptr || row->toggle == nullptr) continue;
        row->show_info(map->map_name, map->map_index);
        // By position in the two lists, as the states are stored.
        row->toggle->SetIsOnWithoutNotify(i < states && (*SumSave::user_map_setting)[i]->antomap == 1);
        // Added after the first value is set, so filling the row cannot reach SelectToggle, which
        // would flip the stored choice. The new value carried by the event is ignored.
        row->toggle->onValueChanged.AddListener([this, row](bool) { SelectToggle(*row); });
        ++i;
    }
}

// Flips the stored choice instead of taking the toggle's value: 0 becomes 1, anything else becomes
// 0. The toggle is then set from the stored value without an event, as an event would call this
// method again and flip the choice back.
void AutoMapToggle::SelectToggle(anto_select_map_item& item) {
    if (!SumSave::user_map_setting) return;
    for (const auto& state : *SumSave::user_map_setting) {
        if (state->index != item.index()) continue;
        state->antomap = state->antomap == 0 ? 1 : 0;
        if (item.toggle != nullptr) item.toggle->SetIsOnWithoutNotify(state->antomap == 1);
        SendNotification(NotiList::RefreshMapSetting);
        return;
    }
    // No state for this map: the toggle shows what is stored.
    if (item.toggle != nullptr) item.toggle->SetIsOnWithoutNotify(false);
}
