/*
 * Lists the offers held in SumSave::festivals and exchanges the chosen one for its reward through
 * a popup. Show asks for the offers while none are held and builds a cell for each; a click stores
 * the cell in crtItem and opens the popup, whose cost text follows the count typed. Buy has the
 * rules plan the exchange, turns away rewards that can't be given, then takes the costs and grants
 * the reward inside one PlayerAction. crtItem points at a cell of the list, so it is valid only
 * until the list is rebuilt.
 */
#include "game/shops/FestivalActivityPanels.h"

#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/FestivalActivity_VO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserVO.h"
#include "game/shops/rules/FestivalRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using Common::Addition;
using Common::SumSave;
using MVC::NotiList;
namespace rules = shops::rules;

namespace {

int Festival() { return SumSave::MysqlUser ? SumSave::MysqlUser->Dispose.Activity : rules::kNoFestival; }

// A catalogue that is not loaded counts as not holding the title, so Buy refuses the offer before
// any cost is taken.
bool CatalogueHasTitle(const std::string& name) {
    if (!SumSave::AllDbTitles) return false;
    for (const auto& title : *SumSave::AllDbTitles) {
        if (title && title->show_name == name) return true;
    }
    return false;
}

}  // namespace

// ---- an offer ------------------------------------------------------------------------------------

const Bindings<FestivalItem>& FestivalItem::Children() {
    using C = FestivalItem;
    static const Bindings<C> table{
        Bind<&C::icon>("frame/icon"),
        Bind<&C::resultinfo>("frame/resultinfo"),
        Bind<&C::needinfo>("needinfo"),
    };
    return table;
}

// The button is a component of the cell's own object, not of a child, so it is fetched here and
// has no entry in the table.
void FestivalItem::OnBound() { button = object()->GetComponent<ui::Button>(); }

void FestivalItem::SetData(std::shared_ptr<FestivalActivity_VO> offer) {
    // The children have to be bound before ReadList, which skips a null one without a word and
    // would leave the cell unfilled.
    BindOnce();
    data_ = std::move(offer);
    ReadList();
}

void FestivalItem::ReadList() {
    if (!data_) return;
    if (resultinfo) resultinfo->SetText(data_->resultvalue);
    if (needinfo) needinfo->SetText(rules::FestivalNeedText(*data_));
    const rules::FestivalIcon look = rules::FestivalIconOf(*data_);
    // An offer without an icon name keeps the image the cell already has.
    if (!icon || look.name.empty()) return;
    // Type 7 loads its sprite by a path of the form "atlas/name"; the other types get theirs from
    // UIManager by atlas and name.
    if (data_->resulttype == 7) {
        icon->SetSpritePath(look.atlas + "/" + look.name);
    } else {
        icon->SetSprite(UIManager::I()->GetEquipSprite(look.atlas, look.name));
    }
}

// ---- the shop ------------------------------------------------------------------------------------

const Bindings<FestivalActivityPanels>& FestivalActivityPanels::Children() {
    using S = FestivalActivityPanels;
    static const Bindings<S> table{
        Bind<&S::packageOffect>("packageOffect"),
        Bind<&S::input>("packageOffect/InputField"),
        Bind<&S::buy>("packageOffect/Button", &S::Buy, &AudioManager::Click),
        Bind<&S::needinfo>("packageOffect/needinfo"),
        OnClick<S>("packageOffect/Cancel", [](S& s) { s.Hide(); }),
        Bind<&S::crt>("Content/list/Viewport/Content"),
    };
    return table;
}

const engine::Properties<FestivalActivityPanels>& FestivalActivityPanels::TemplateProperties() {
    static const engine::Properties<FestivalActivityPanels> table{
        engine::Field<&FestivalActivityPanels::cellPath>("cell"),
    };
    return table;
}

void FestivalActivityPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    if (input) {
        // The field holds a count before anything is typed, so the first offer chosen already has
        // a cost to show.
        input->SetText("1");
        input->onEndEdit.AddListener([this](const std::string& typed) { RefreshInfo(typed); });
    }
}

void FestivalActivityPanels::Show() {
    BasePanel::Show();
    if (packageOffect) packageOffect->SetActive(false);
    const int festival = Festival();
    if (festival == rules::kNoFestival) {
        AlertDec::Show("活动未开启/已结束");
        object()->SetActive(false);
        return;
    }
    // Sent only while no list is held. ReadfestivalsList copes with a list that is still null
    // afterwards and leaves the screen empty.
    if (!SumSave::festivals) SendNotification(NotiList::ReadFestivals);
    const rules::FestivalDialog dialog = rules::FestivalOpening(festival);
    Alert::Show(dialog.title, dialog.text);
    ReadfestivalsList();
}

void FestivalActivityPanels::Hide() {
    // One call closes one layer: with the popup open only the popup goes, and the next call closes
    // the screen. The popup's Cancel button relies on this, as it simply calls Hide.
    if (packageOffect && packageOffect->activeSelf()) {
        AudioManager::Click();
        packageOffect->SetActive(false);
        return;
    }
    BasePanel::Hide();
}

void FestivalActivityPanels::ReadfestivalsList() {
    framework::Clear(crt);
    // The cells have just been cleared, so the choice must go with them; kept, it would point at a
    // removed cell.
    crtItem = nullptr;
    if (!SumSave::festivals) return;
    const auto cell = framework::LoadTemplate(cellPath, DisplayText());
    std::size_t place = 0;
    for (const auto& offer : *SumSave::festivals) {
        auto* item = framework::MakeListCell<FestivalItem>(cell, crt, place++);
        // The cells share one template, so the build ends at the first one that can't be made.
        if (!item) return;
        item->SetData(offer);
        if (item->button) {
            item->button->onClick.AddListener([this, item] {
                AudioManager::Click();
                SelectFestival(*item);
            });
        }
    }
}

void FestivalActivityPanels::SelectFestival(FestivalItem& item) {
    crtItem = &item;
    if (packageOffect) packageOffect->SetActive(true);
    // The field keeps the count used for the offer before. After a count of 5 there, the popup
    // opens with the cost of 5 here, not of 1.
    RefreshInfo(input ? input->text() : std::string("1"));
}

void FestivalActivityPanels::RefreshInfo(const std::string& typed) {
    if (!crtItem || !crtItem->Data() || !needinfo) return;
    std::string text;
    // When the rules return false the text on display stays as it was.
    if (rules::FestivalCostText(*crtItem->Data(), typed, text)) needinfo->SetText(text);
}

void FestivalActivityPanels::Buy() {
    if (!crtItem || !crtItem->Data() || !input) return;
    // This copy of the pointer keeps the offer alive to the end of the call, even if the list is
    // rebuilt meanwhile and crtItem is reset.
    const auto offer = crtItem->Data();
    const rules::FestivalExchange plan = rules::PlanFestivalExchange(*offer, input->text());
    using O = rules::FestivalExchange::Outcome;
    if (plan.outcome == O::Ignored) return;
    // Comes before the refusal test, so a refused exchange can also put the field and its cost
    // text back to 1.
    if (plan.countReset) {
        input->SetText("1");
        RefreshInfo("1");
    }
    if (plan.outcome == O::Refused) {
        AlertDec::Show(plan.refusal);
        return;
    }
    // What the reward needs is checked before anything is paid.
    const std::string rewardName = rules::FestivalRewardName(*offer);
    std::shared_ptr<Bag_Base_VO> piece;
    // The equipment is made before payment, and the action later sends this same piece. A piece
    // with an empty StdMode is treated like no piece at all.
    if (offer->resulttype == 6) {
        piece = Common::CrateStditems::CrateStditem(rewardName, -1, false, 0, false);
        if (!piece || piece->StdMode.empty()) {
            AlertDec::Show("该物品暂不兑换");
            return;
        }
    }
    if (offer->resulttype == 7) {
        // Ownership is tested before the catalogue, so a player who holds the title is told so
        // whatever the catalogue contains.
        if (称号中心::CheckTitle(rewardName)) {
            AlertDec::Show("已拥有此称号");
            return;
        }
        if (!CatalogueHasTitle(rewardName)) {
            AlertDec::Show("该物品暂不兑换");
            return;
        }
    }
    // The costs and the reward land together, or neither does.
    cloud::PlayerAction action("节日兑换");
    // The steps below clear and refill `dic`, so it is handed to the action before they run.
    action.Save(dic);
    bool exchanged = false;
    const bool landed = action.Run([&] {
        // Set back at the start of the steps, so that a success from an earlier pass can't count
        // if the action runs them again.
        exchanged = false;
        // Both lists start empty, so leftovers of an earlier operation are not counted with these
        // costs. Costs are entered as negative amounts: 20 of an item goes in as -20.
        SumSave::UserConsumables.clear();
        dic.clear();
        for (const auto& [name, count] : plan.costs) NeedConsumables(name, -count);
        if (!RefreshConsumables()) return;  // a cost not met: nothing is spent, nothing said
        switch (offer->resulttype) {
            case 1:
                // Cleared a second time, so nothing the cost step left in the list is still there
                // when the grants are dropped.
                SumSave::UserConsumables.clear();
                for (const auto& [name, count] : plan.grants) Addition::DropBag(name, count, 3, 1);
                break;
            case 3: SendNotification(NotiList::Add_Money, plan.gold); break;
            case 5: SendNotification(NotiList::MilitaryExploits, 100); break;
            case 6: SendNotification(NotiList::CrateEquip, piece); break;
            case 7: 称号中心::Instance().AddMyTitle(rewardName); break;
            default: return;
        }
        AlertDec::Show(rules::FestivalDoneText(*offer, plan.count));
        SendNotification(NotiList::RefreshConsumables);
        exchanged = true;
    }).Landed();
    // Landing alone does not mean that an exchange took place: a cost not met also ends the steps
    // normally. `exchanged` tells the two apart, and the popup stays open in that case.
    if (landed && exchanged && packageOffect) packageOffect->SetActive(false);
}
