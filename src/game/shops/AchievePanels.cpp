/*
 * Lists achievements under series tabs, shows one in a detail panel, and lets the player claim
 * stage rewards or exchange points for items. Insace_Base_Info builds tabs and rows from
 * SumSave::AllDbAchieves; a row click sets crt_achieve_Item, on which the detail, claim and
 * exchange methods then work. Points (Set_Exp) and claimed stages (Set_Lv) sit in
 * SumSave::user_achieve under the achievement's achieve_value. Receive and Config_Exchange change
 * that record first, ask for it to be written, and hand out goods after Stored() confirms it,
 * putting the old value back otherwise.
 */
#include "game/shops/AchievePanels.h"

#include <algorithm>

#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/NotiList.h"
#include "game/framework/ScreenRegistry.h"
#include "engine/ComponentTypes.h"
#include "game/framework/btn_item.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/db_achieve_VO.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = shops::rules;

namespace {

// The player's points or claimed stages of an achievement; 0 for a name the record lacks (an
// achievement added to the catalogue after the record was made).
int Entry(model::OrderedMap<std::string, int>& map, const db_achieve_VO& achieve) {
    // The lookup uses find rather than the index operator, so drawing a label does not add entries
    // to the player's record.
    const auto it = map.find(achieve.achieve_value);
    return it == map.end() ? 0 : it->second;
}

int Points(const db_achieve_VO& achieve) {
    return SumSave::user_achieve ? Entry(SumSave::user_achieve->Set_Exp(), achieve) : 0;
}

int Claimed(const db_achieve_VO& achieve) {
    return SumSave::user_achieve ? Entry(SumSave::user_achieve->Set_Lv(), achieve) : 0;
}

}  // namespace

const Bindings<achieve_item>& achieve_item::Children() {
    // The table is built on the first call and shared by all rows; it ties the info member to the
    // child of that name.
    static const Bindings<achieve_item> table{Bind<&achieve_item::info>("info")};
    return table;
}

// The row keeps its achievement, so Init can redraw the label later without being given it again.
void achieve_item::SetData(std::shared_ptr<db_achieve_VO> value) {
    data = std::move(value);
    Init();
}

// Builds the label from the record's current numbers. It runs again when a tab opens and after a
// claim, because the label does not follow the record by itself.
void achieve_item::Init() {
    if (data) Show_Info(rules::AchieveRowLabel(*data, Points(*data), Claimed(*data)));
}

void achieve_item::Show_Info(const std::string& value) {
    // Binding happens here on demand, so a row can be filled straight after it is made.
    BindOnce();
    if (info) info->SetText(value);
}

const Bindings<achieve_type_item>& achieve_type_item::Children() {
    static const Bindings<achieve_type_item> table{Bind<&achieve_type_item::info>("info")};
    return table;
}

void achieve_type_item::Show_Info(const std::string& value) {
    BindOnce();
    if (info) info->SetText(value);
}

void achieve_type_item::SetSelected(bool value) {
    BindOnce();
    // Select_Type reads this flag back to decide whether a click on the current tab opens or
    // closes it. The colour shows the same state: red when open, white when closed.
    active_ = value;
    if (info) info->SetColor(value ? ui::Color{1, 0, 0, 1} : ui::Color{1, 1, 1, 1});
}

const Bindings<AchievePanels>& AchievePanels::Children() {
    // Paths start at the panel's own object. Entries with a second argument also connect the
    // button's click to that method.
    static const Bindings<AchievePanels> table{
        Bind<&AchievePanels::crt>("Scroll/Viewport/Content"),
        Bind<&AchievePanels::show_offect>("show_offect"),
        Bind<&AchievePanels::exchange_offect>("show_offect/exchange_offect"),
        Bind<&AchievePanels::crt_effect>("show_offect/exchange_offect/Content"),
        Bind<&AchievePanels::close_show_offect>("show_offect/close", &AchievePanels::CloseDetail),
        Bind<&AchievePanels::show_name>("show_offect/show_name/info"),
        Bind<&AchievePanels::show_info>("show_offect/base_info"),
        Bind<&AchievePanels::btn_receive>("show_offect/btn_list/receive", &AchievePanels::Receive),
        Bind<&AchievePanels::btn_exchange>("show_offect/btn_list/btn_exchange", &AchievePanels::Exchange),
    };
    return table;
}

void AchievePanels::OnCreated() {
    BasePanel::OnCreated();
    // Binding comes first because CloseDetail and Insace_Base_Info use the bound members. The
    // templates must also be loaded before the list is built from them.
    BindChildren(*this, Children());
    rowTemplate_ = framework::LoadTemplate(kRowTemplate, DisplayText());
    tabTemplate_ = framework::LoadTemplate(kTabTemplate, DisplayText());
    buttonTemplate_ = framework::LoadTemplate(kButtonTemplate, DisplayText());
    CloseDetail();
    Insace_Base_Info();
}

void AchievePanels::Show() {
    // The menu opens the screen directly: it keeps the switch the hero screen's tab checks.
    称号中心::Instance().ReadOpenBool();
    // A missing switch record counts as closed. The object is deactivated and BasePanel::Show is
    // not reached, so the screen stays hidden behind the message.
    if (!SumSave::OpenBoolData || SumSave::OpenBoolData->cj == 0) {
        AlertDec::Show("即将开启");
        object()->SetActive(false);
        return;
    }
    BasePanel::Show();
}

// Builds the list one series at a time, a tab followed by its rows, so that opened rows appear
// under their own tab. Rows keep the catalogue's order within a series. If a cell cannot be made,
// building stops there.
void AchievePanels::Insace_Base_Info() {
    if (!crt || !SumSave::AllDbAchieves) return;
    for (int series = 1; series <= rules::kAchieveTypes; ++series) {
        auto* tab = framework::MakeListCell<achieve_type_item>(tabTemplate_, crt, static_cast<std::size_t>(series - 1));
        if (!tab) return;
        tab->Show_Info(std::string(rules::AchieveTypeName(series)));
        for (const auto& achieve : *SumSave::AllDbAchieves) {
            if (!achieve || achieve->achieve_type != series) continue;
            auto* row = framework::MakeListCell<achieve_item>(rowTemplate_, crt, tab->rows.size());
            if (!row) return;
            // The number is the row's zero-based place in its series, as the row is not yet in the
            // list: the third row of series 2 is named "achieve_item2_2".
            row->object()->SetName("achieve_item" + std::to_string(series) + "_" + std::to_string(tab->rows.size()));
            row->SetData(achieve);
            tab->rows.push_back(row);
            if (auto* button = row->object()->GetComponent<ui::Button>())
                button->onClick.AddListener([this, row] { Select_Achieve(row); });
        }
        if (auto* button = tab->object()->GetComponent<ui::Button>())
            button->onClick.AddListener([this, tab] { Select_Type(tab); });
        dic.push_back(tab);
    }
    // The list starts folded, with tabs visible and rows hidden until Select_Type opens a series.
    for (auto* tab : dic) {
        for (auto* row : tab->rows) row->object()->SetActive(false);
    }
}

// Works as an accordion: another tab closes the current one first, so one series is open at most.
// A second click on the same tab folds it, and a third opens it again, since crt_type stays set.
void AchievePanels::Select_Type(achieve_type_item* tab) {
    if (!tab) return;
    const auto open = [](achieve_type_item* t, bool value) {
        t->SetSelected(value);
        for (auto* row : t->rows) {
            row->object()->SetActive(value);
            // Labels are redrawn on opening, so points gained while the series was folded show up.
            if (value) row->Init();
        }
    };
    if (crt_type == tab) {
        open(tab, !tab->Active());
        return;
    }
    if (crt_type) open(crt_type, false);
    crt_type = tab;
    open(tab, true);
}

// Makes this row the current one and opens its detail. The offer list is hidden because it may
// still show another achievement's offers, and the exchange button appears just where the
// achievement has an offer text.
void AchievePanels::Select_Achieve(achieve_item* row) {
    if (!row || !row->data) return;
    if (show_offect) show_offect->SetActive(true);
    if (exchange_offect) exchange_offect->SetActive(false);
    crt_achieve_Item = row;
    if (show_name) show_name->SetText(row->data->achieve_value);
    if (btn_exchange) btn_exchange->object()->SetActive(!row->data->achieve_exchange_offect.empty());
    Show_Dec();
}

void AchievePanels::Show_Dec() {
    if (!crt_achieve_Item || !crt_achieve_Item->data || !show_info) return;
    const db_achieve_VO& achieve = *crt_achieve_Item->data;
    show_info->SetText(rules::AchieveDetailText(achieve, Points(achieve), Claimed(achieve)));
}

void AchievePanels::CloseDetail() {
    // The inner offer list is hidden as well as the detail around it, so reopening the detail does
    // not bring the offers back.
    if (exchange_offect) exchange_offect->SetActive(false);
    if (show_offect) show_offect->SetActive(false);
}

// Claims the next stage of the current achievement and grants its reward. The record is given to
// SaveRecord before Run changes it. Inside, the order is check, mark as claimed, write, grant;
// each failed step returns before the grant.
void AchievePanels::Receive() {
    cloud::PlayerAction action("成就领取");
    action.SaveRecord(SumSave::user_achieve);
    const cloud::Outcome outcome = action.Run([&] {
        if (!crt_achieve_Item || !crt_achieve_Item->data || !SumSave::user_achieve) return;
        const db_achieve_VO& achieve = *crt_achieve_Item->data;
        // The old count serves three purposes: with 2 stages claimed, the record becomes 3, the
        // reward is read at index 2, and a failed write puts 2 back.
        const int claimed = Claimed(achieve);
        const rules::ClaimVerdict verdict = rules::Claim(achieve, Points(achieve), claimed);
        if (verdict != rules::ClaimVerdict::Claim) {
            AlertDec::Show(std::string(rules::ClaimRefusal(verdict)));
            return;
        }
        // The stage is stored as claimed before its reward is granted, so a reward is never given twice.
        SumSave::user_achieve->Set_Lv()[achieve.achieve_value] = claimed + 1;
        // A record without this name (an achievement newer than the record) keeps its points beside it.
        auto& points = SumSave::user_achieve->Set_Exp();
        if (points.find(achieve.achieve_value) == points.end()) points[achieve.achieve_value] = 0;
        SendNotification(NotiList::Refresh_achieve, 1);
        if (!SumSave::user_achieve->Stored()) {
            // The write failed (its toast is shown): the stage stays open and nothing is granted.
            SumSave::user_achieve->Set_Lv()[achieve.achieve_value] = claimed;
            return;
        }
        // Stages count from zero here, so the number already claimed is the index of the stage
        // being claimed. Past the end of the reward list the entry is empty instead of an invalid
        // read.
        const std::string entry = static_cast<std::size_t>(claimed) < achieve.achieve_rewards.size()
                                      ? achieve.achieve_rewards[static_cast<std::size_t>(claimed)]
                                      : std::string();
        const rules::AchieveReward reward = rules::SplitReward(entry);
        // std::stoi throws on text that does not start with a number or is out of range; such a
        // field counts as 0 instead of breaking off a claim already stored. Trailing text is
        // ignored, so "12x" reads as 12.
        const auto number = [](const std::string& text) {
            try {
                return std::stoi(text);
            } catch (const std::exception&) {
                return 0;
            }
        };
        // The kind decides what the fields mean: for kind 1, a is an amount, while for kinds 2 and
        // 4, a is a name and b a number.
        switch (reward.kind) {
            case 1:
                if (SumSave::UserBase) {
                    SendNotification(NotiList::MilitaryExploits, number(reward.a));
                }
                break;
            case 2: {
                auto item = Common::CrateStditems::CrateStditem(reward.a, number(reward.b), false, 0, false);
                if (item) {
                    item->overLap = 1;
                    SendNotification(NotiList::CrateEquip, item);
                }
                break;
            }
            // Money rewards are written in units of ten thousand: a field of "5" adds 50000.
            case 3: SendNotification(NotiList::Add_Money, number(reward.a) * 10000); break;
            case 4:
                Common::Addition::DropBag(reward.a, number(reward.b), 3, 1);
                SendNotification(NotiList::RefreshConsumables);
                break;
            default: break;
        }
        // The dialog text is built now and stored inside the callback, because claimed and entry
        // are locals that are gone if it runs later.
        framework::HeldToasts::WhenLanded(
            [text = rules::ClaimDialog(claimed, entry)] { Alert::Show("成就奖励", text, {}, {}, {}, true); });
        CloseDetail();
        // The row is redrawn at once, so its label shows the stage just claimed.
        crt_achieve_Item->Init();
        SendMessageToAncestor(3, "Show");
    });
    // A claim that did not land leaves the row and its detail as the record holds them.
    if (outcome.Landed() || !crt_achieve_Item) return;
    crt_achieve_Item->Init();
    Show_Dec();
}

void AchievePanels::Exchange() {
    if (!crt_achieve_Item || !crt_achieve_Item->data) return;
    if (exchange_offect) exchange_offect->SetActive(true);
    // Offers left from the last opening are removed first, so the list shows the current
    // achievement's offers without repeats.
    framework::Clear(crt_effect);
    const auto offers = rules::ParseOffers(crt_achieve_Item->data->achieve_exchange_offect);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        auto* button = framework::MakeListCell<btn_item>(buttonTemplate_, crt_effect, i);
        if (!button) return;
        button->SetInfo(rules::OfferLabel(offers[i]), offers[i].name);
        // Each button keeps a copy of its offer, since the offers list ends with this method.
        if (auto* click = button->object()->GetComponent<ui::Button>())
            click->onClick.AddListener([this, offer = offers[i]] { Exchange_Item(offer); });
    }
}

// Asks for confirmation before anything is spent. The callback owns a copy of the offer because it
// runs after this call has returned.
void AchievePanels::Exchange_Item(const rules::AchieveOffer& offer) {
    Alert::Show("成就兑换", rules::OfferDialog(offer), [this, offer](const std::any&) { Config_Exchange(offer); }, {},
                {}, true);
}

// Buys the confirmed offer with the current achievement's points. The plan is worked out first,
// then the points are lowered and written, and the items are made last.
void AchievePanels::Config_Exchange(const rules::AchieveOffer& offer) {
    cloud::PlayerAction action("成就兑换");
    action.SaveRecord(SumSave::user_achieve);
    action.Run([&] {
        if (!crt_achieve_Item || !crt_achieve_Item->data || !SumSave::user_achieve) return;
        // This is a reference into the record, so assigning to it changes the stored points
        // directly. A name the record lacks is added with 0 points.
        auto& points = SumSave::user_achieve->Set_Exp()[crt_achieve_Item->data->achieve_value];
        const rules::ExchangePlan plan = rules::PlanExchange(offer, points);
        // A plan can refuse some pieces and still buy others, so the shortage message does not end
        // the exchange. It ends when no piece could be bought.
        if (plan.refused > 0) AlertDec::Show("成就点不足");
        if (plan.bought.empty()) return;
        // The points leave the stored record before the pieces are made, so one spending buys once.
        const int before = points;
        points = plan.pointsLeft;
        SendNotification(NotiList::Refresh_achieve, 1);
        if (!SumSave::user_achieve->Stored()) {
            points = before;  // the write failed (its toast is shown): nothing is spent or made
            return;
        }
        // Each entry is the quality of one piece: a plan of three entries asks for three separate
        // items, each with a stack count of 1.
        for (const int quality : plan.bought) {
            auto item = Common::CrateStditems::CrateStditem(offer.name, quality, false, 0, false);
            if (!item) continue;
            item->overLap = 1;
            SendNotification(NotiList::CrateEquip, item);
        }
        AlertDec::Show("兑换成功");
    });
}

// Makes the three types known by name and adds the screen with its template and its place under
// MainCanvas.
void RegisterAchieveTypes() {
    engine::ComponentTypes::Register<achieve_item>("achieve_item");
    engine::ComponentTypes::Register<achieve_type_item>("achieve_type_item");
    engine::ComponentTypes::Register<AchievePanels>("AchievePanels");
    ScreenRegistry::Add(Screen<AchievePanels>(AchievePanels::kTemplatePath, "MainCanvas/AchievePanels"));
}
