/*
 * Runs a player market on one shared list, SumSave::AllOnlinStores: the main list shows the
 * listings of other accounts, the stall those of the player. Show and GetHouseList send
 * Read_OnlinStore before the list is drawn. Both lists use the same row type, and its click
 * reaches Select, which takes down an own listing or asks for confirmation before buying. The form
 * for a new listing works on a stack chosen from the bag. Changes are made by notification
 * handlers, and the lists are then rebuilt from the shared state.
 */
#include "game/shops/OnlinStorePanels.h"

#include <cstddef>

#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/OnlinStoreVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/shops/OnlinStoreItem.h"
#include "game/shops/rules/MarketRules.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
using MVC::ShowColor;

const Bindings<OnlinStorePanels>& OnlinStorePanels::Children() {
    using P = OnlinStorePanels;
    static const Bindings<OnlinStorePanels> table{
        Bind<&P::Refresh>("bg/Function/Refresh", &P::Show, framework::Click),
        Bind<&P::House>("bg/Function/House", &P::OpenHouse, framework::Click),
        Bind<&P::container>("bg/list/Viewport/Content"),
        Bind<&P::Realization>("Realization"),
        Bind<&P::RealizationClose>("Realization/CloseButton", &P::CloseRealizationShow, framework::Click),
        Bind<&P::Bargain>("Realization/Function/Bargain", &P::ShowPut, framework::Click),
        Bind<&P::PutShop>("Realization/Function/PutShop", &P::PutShopOnlin, framework::Click),
        Bind<&P::info>("Realization/info"),
        Bind<&P::houseCrt>("Realization/list/Viewport/Content"),
        Bind<&P::Put>("Realization/Put"),
        Bind<&P::Price>("Realization/Put/info/Price/InputField"),
        Bind<&P::number>("Realization/Put/info/number/InputField"),
        Bind<&P::PutBargain>("Realization/Put/Bargain", &P::PutBargainList, framework::Click),
        Bind<&P::putinfo>("Realization/Put/putinfo"),
        Bind<&P::ShowBag>("Realization/Put/ShowBag"),
        Bind<&P::bagcrt>("Realization/Put/bag/Viewport/Content"),
    };
    return table;
}

const engine::Properties<OnlinStorePanels>& OnlinStorePanels::TemplateProperties() {
    static const engine::Properties<OnlinStorePanels> table{
        engine::Field<&OnlinStorePanels::rowPath>("row"),
        engine::Field<&OnlinStorePanels::bagPath>("bagItem"),
    };
    return table;
}

void OnlinStorePanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // Loaded once and kept, because each rebuild of a list makes its cells from these two
    // templates.
    row_ = framework::LoadTemplate(rowPath, DisplayText());
    bag_ = framework::LoadTemplate(bagPath, DisplayText());
    if (Realization) Realization->SetActive(false);
    if (Put) Put->SetActive(false);
}

void OnlinStorePanels::Show() {
    BasePanel::Show();
    SendNotification(NotiList::Read_OnlinStore);
    GetList();
}

void OnlinStorePanels::Hide() {
    BasePanel::Hide();
    // Closes the stall and its form as well, so the next opening starts on the main list.
    CloseRealizationShow();
}

OnlinStoreItem* OnlinStorePanels::AddRow(engine::Object* parent, const std::shared_ptr<OnlinStoreVO>& listing,
                                         int place, bool exist) {
    // Places count from 1 for the player and cells from 0, so place 1 takes cell 0.
    auto* row = framework::MakeListCell<OnlinStoreItem>(row_, parent, static_cast<std::size_t>(place - 1));
    if (!row) return nullptr;
    // Data and the callback are set before the row is shown, since a row without Data is not
    // filled.
    row->Data = listing;
    row->onSelect = [this](OnlinStoreItem& item) { Select(item); };
    row->Show(place, exist);
    return row;
}

void OnlinStorePanels::GetList() {
    framework::Clear(container);
    if (!SumSave::AllOnlinStores) return;
    const std::string& uid = SumSave::AccountUid();
    int place = 0;
    for (const auto& listing : *SumSave::AllOnlinStores) {
        // Skipped listings use up no place: with an own listing first and two others after it, the
        // rows are numbered 1 and 2.
        if (!listing || listing->uid == uid) continue;
        AddRow(container, listing, ++place, false);
    }
}

void OnlinStorePanels::Select(OnlinStoreItem& item) {
    // Taking down a listing rebuilds the stall, which clears the row that `item` refers to, so the
    // listing is held by a pointer of its own.
    const auto listing = item.Data;
    if (!listing) return;
    // Tested before ownership, so a sold listing is neither taken down nor offered for purchase.
    if (listing->sale == 1) {
        AlertDec::Show("已出售");
        return;
    }
    if (listing->uid == SumSave::AccountUid()) {
        // The records check that it is still unsold and give the goods back with the delete.
        SendNotification(NotiList::Delete_OnlinStore, listing);
        GetHouseList();
        return;
    }
    // confirm runs later, from the popup, and gets no row. This pointer tells it what to buy and
    // keeps the listing alive if the list is read again meanwhile.
    crtItem = listing;
    Alert::Show("购买确认",
                "请确认花费 " + ShowColor::Red(listing->Price) + " 元宝 \n购买 " +
                    ShowColor::Yellow(listing->name + " * " + std::to_string(listing->number)) + " ?",
                [this](const std::any&) { confirm(); });
}

void OnlinStorePanels::confirm() {
    if (!crtItem || !SumSave::UserBase) return;
    // The balance may equal the price: 50 is enough for a Price of 50.
    if (SumSave::UserBase->VIPDiamonds < static_cast<float>(crtItem->Price)) {
        AlertDec::Show("元宝不足");
        return;
    }
    SendNotification(NotiList::Inquiry, crtItem);
    // Reads and draws the market again, so the list reflects what the purchase did to it.
    Show();
}

void OnlinStorePanels::OpenHouse() {
    if (!SumSave::UserBase || SumSave::UserBase->EquityNumberLv < shops::rules::kMinVipLevel) {
        AlertDec::Show("您的余额不足以支付交易手续费(10%),摊位已暂时关闭");
        return;
    }
    if (Realization) Realization->SetActive(true);
    GetHouseList();
}

void OnlinStorePanels::GetHouseList() {
    SendNotification(NotiList::Read_OnlinStore);
    framework::Clear(houseCrt);
    if (info) info->SetText("0/3");
    // Reset before the early return, so a missing or empty list does not leave an old count for
    // PutBargainList to judge by.
    maxNumber = 0;
    if (!SumSave::AllOnlinStores || SumSave::AllOnlinStores->empty()) return;
    const std::string& uid = SumSave::AccountUid();
    // Only noted during the loop. The settlement is sent after it, since its handler may change
    // the list that is being walked.
    bool sold = false;
    int place = 0;
    for (const auto& listing : *SumSave::AllOnlinStores) {
        if (!listing || listing->uid != uid) continue;
        // A sold listing still takes up a place in the stall but gets no row: two unsold and one
        // sold give "3/3" above two rows.
        ++maxNumber;
        if (listing->sale == 1) sold = true;
        else AddRow(houseCrt, listing, ++place, true);
    }
    if (info) info->SetText(std::to_string(maxNumber) + "/3");
    // The records pay what their rows say was sold, each row once.
    if (sold) SendNotification(NotiList::AllOnlinSettlement);
}

void OnlinStorePanels::CloseRealizationShow() {
    if (Put) Put->SetActive(false);
    if (Realization) Realization->SetActive(false);
}

void OnlinStorePanels::ShowPut() {
    if (Put) Put->SetActive(true);
    framework::Clear(ShowBag);
    framework::Clear(bagcrt);
    // The choice pointed at one of the bag cells just cleared, so it must not outlive them.
    crtBag = nullptr;
    if (putinfo) putinfo->SetText("");
    if (!SumSave::CrtAllConsumables) return;
    std::size_t cells = 0;
    for (const auto& stack : *SumSave::CrtAllConsumables) {
        // Empty stacks are passed over without using up a cell index, so the cells stay without
        // gaps.
        if (!stack || stack->number <= 0) continue;
        auto* cell = framework::MakeListCell<BagConsumableItem>(bag_, bagcrt, cells++);
        if (!cell) continue;
        cell->SetData(stack);
        if (cell->button) {
            cell->button->onClick.AddListener([this, cell] {
                framework::Click();
                Choose(*cell);
            });
        }
    }
}

void OnlinStorePanels::Choose(BagConsumableItem& cell) {
    // A second click on the chosen cell would only build the same preview again.
    if (crtBag == &cell) return;
    crtBag = &cell;
    if (putinfo && cell.Data()) putinfo->SetText(cell.Data()->name);
    framework::Clear(ShowBag);
    // The preview is a separate cell with no listener added here, while crtBag goes on pointing at
    // the cell in the bag.
    if (auto* copy = framework::MakeListCell<BagConsumableItem>(bag_, ShowBag, 0)) copy->SetData(cell.Data());
}

void OnlinStorePanels::PutBargainList() {
    const auto stack = crtBag ? crtBag->Data() : nullptr;
    shops::rules::ListingForm form;
    form.listings = maxNumber;
    // Without a choice the form keeps its own defaults for kind and stack size, and this flag
    // tells the rules that nothing was chosen.
    form.chosen = stack != nullptr;
    if (stack) {
        form.stdMode = stack->stdMode;
        form.stack = stack->number;
    }
    // Both texts are read once, so the form is judged on the same strings that the listing is
    // later parsed from.
    const std::string numberText = number ? number->text() : std::string();
    const std::string priceText = Price ? Price->text() : std::string();
    form.number = numberText;
    form.price = priceText;
    form.gold = SumSave::UserBase ? SumSave::UserBase->Money : 0;
    // The code below uses `stack` and both parsed numbers without testing them. It relies on a
    // refusal here when nothing is chosen or when ParseWhole can't read the number or the price.
    if (std::string why = shops::rules::ListingRefusal(form); !why.empty()) {
        AlertDec::Show(why);
        return;
    }
    // Shared with the handler of the notification, so an id it sets can be read back afterwards.
    auto listing = std::make_shared<OnlinStoreVO>();
    listing->uid = SumSave::AccountUid();
    listing->name = stack->name;
    listing->type = shops::rules::ListingType(stack->stdMode);
    listing->number = *shops::rules::ParseWhole(numberText);
    listing->Price = *shops::rules::ParseWhole(priceText);
    listing->Seller = SumSave::crtHero ? SumSave::crtHero->Name : std::string();
    // The fee, the row and the goods leaving the bag land together in the records.
    SendNotification(NotiList::Put_OnlinStore, listing);
    if (listing->id == 0) return;  // not stored: the records told the player
    ++maxNumber;
    AlertDec::Show("上架成功");
    // Rebuilds the bag and drops the choice, so another listing needs a new one. GetHouseList then
    // counts maxNumber afresh from the list it reads.
    ShowPut();
    GetHouseList();
}

void OnlinStorePanels::PutShopOnlin() {
    bool any = false;
    if (SumSave::AllOnlinStores) {
        // Only own listings still unsold count, so a stall whose goods are all sold sends no
        // removal.
        for (const auto& l : *SumSave::AllOnlinStores) any = any || (l && l->uid == SumSave::AccountUid() && l->sale == 0);
    }
    if (any) {
        SendNotification(NotiList::Remove_All_OnlinStore);
        CloseRealizationShow();
        Show();
    }
    AlertDec::Show("收摊儿啦");
}
