/*
 * Draws the store's list and carries out its purchases. SetStoreItems builds a cell per offer from
 * three sources, and a press goes through Select, which turns away sold-out offers, to the popup's
 * SetData. The popup checks the quantity while it is typed and again on confirmation, charges the
 * player, hands over the goods and raises the counter. The offer's index ties these steps
 * together: it is the slot in SumSave::crt_Store_State->crt_states holding the bought count, and
 * -1 marks an offer without a counter.
 */
#include "game/shops/Panel_VIPstore.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/HeroHooks.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Console.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/store_state_vo.h"
#include "game/shops/rules/ExploitsRules.h"
#include "game/shops/rules/VipStoreRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using Common::SumSave;
namespace rules = shops::rules;

namespace {
void Click() { AudioManager::Play(ClipEnum::购买物品); }

// A missing record, a negative index or one past the end reads as 0 bought, so callers need no
// special case for offers with index -1.
int CountAt(int index) {
    const auto& state = SumSave::crt_Store_State;
    if (!state || index < 0 || index >= static_cast<int>(state->crt_states.size())) return 0;
    return state->crt_states[static_cast<std::size_t>(index)];
}
}  // namespace

// ---- the cell

const Bindings<vip_store_item>& vip_store_item::Children() {
    static const Bindings<vip_store_item> table{
        Bind<&vip_store_item::info>("info"),
        Bind<&vip_store_item::need>("need"),
        Bind<&vip_store_item::icon>("icon"),
    };
    return table;
}

ui::Button* vip_store_item::RowButton() { return object()->GetComponent<ui::Button>(); }

void vip_store_item::SetData(std::shared_ptr<vip_store_vo> offer) {
    BindOnce();
    data_ = std::move(offer);
    if (!data_) return;
    if (info) info->SetText(data_->store_name);
    if (need) need->SetText(std::to_string(data_->store_price) + " " + rules::CurrencyName(data_->store_unit));
    if (!icon) return;
    const std::string name = rules::ItemOf(*data_).name;
    if (data_->store_type <= 1) {
        icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, "show_zeph_" + name));
        return;
    }
    // Types above 1 share the skill book picture and differ only by tint: 2 is yellow, 3 is red,
    // the rest are white.
    icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, "show_zeph_技能书"));
    const ui::Color tint = data_->store_type == 2   ? ui::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}
                           : data_->store_type == 3 ? ui::Color{1.0f, 0.0f, 0.0f, 1.0f}
                                                    : ui::Color{1.0f, 1.0f, 1.0f, 1.0f};
    icon->SetColor(tint);
}

// SetData has to run first, since without an offer only crt_number is kept. The index is written
// into the shared offer itself, where the popup later finds the counter to read and raise. The
// text set here replaces the plain price from SetData.
void vip_store_item::Show(int number, int index) {
    BindOnce();
    crt_number = number;
    if (!data_) return;
    data_->index = index;
    if (need) need->SetText(rules::NeedText(*data_, number));
}

// With a maximum of 3, a count of 2 still passes and a count of 3 is sold out. A cell without an
// offer counts as sold out too.
bool vip_store_item::State() const { return data_ && crt_number < data_->store_maxnumber; }

// ---- the buy popup

const Bindings<BuyVipStoreOffect>& BuyVipStoreOffect::Children() {
    using P = BuyVipStoreOffect;
    static const Bindings<BuyVipStoreOffect> table{
        Bind<&P::Info>("needinfo"),
        Bind<&P::Input>("InputField"),
        Bind<&P::Confirm>("Button", &P::TryBuyEquip, Click),
        OnClick<P>("CloseButton", &P::Close, Click),
        OnClick<P>("Mask", &P::Close),
    };
    return table;
}

void BuyVipStoreOffect::OnBound() {
    if (Input) Input->onValueChanged.AddListener([this](const std::string& text) { Select_Number(text); });
}

int BuyVipStoreOffect::Bought() const {
    return data_ && data_->Data() ? CountAt(data_->Data()->index) : 0;
}

// A null cell, or one without an offer, hides the popup. The cell is held by raw pointer and stays
// owned by the list.
void BuyVipStoreOffect::SetData(vip_store_item* cell) {
    BindOnce();
    data_ = cell;
    object()->SetActive(cell != nullptr && cell->Data() != nullptr);
    if (!data_ || !data_->Data()) return;
    if (Info) Info->SetText(rules::PopupText(*data_->Data()));
    if (Input) Input->SetTextWithoutNotify("1");
}

void BuyVipStoreOffect::Select_Number(const std::string& text) {
    if (!data_ || !data_->Data()) return;
    int wanted = 0;
    // Text that does not read as a quantity leaves the field and the price as they are, so typing
    // is not interrupted; TryBuyEquip is where it gets reported.
    if (!rules::ReadQuantity(text, wanted)) return;
    const auto check = rules::CheckQuantity(*data_->Data(), Bought(), wanted);
    if (check.clamped) {
        // Set without notifying, otherwise the corrected number would call Select_Number again
        // from inside itself.
        if (Input) Input->SetTextWithoutNotify(std::to_string(check.number));
        AlertDec::Show("购买超出上限");
    }
    if (Info) Info->SetText(rules::PopupText(*data_->Data(), check.number));
}

// Works in a fixed order: read and limit the quantity, let rules::Decide settle the outcome,
// charge, deliver, then count. A refusal shows its toast and closes the popup just as a purchase
// does. It stays open after unreadable input, and when Decide answers Nothing with no quantity
// allowed.
void BuyVipStoreOffect::TryBuyEquip() {
    cloud::PlayerAction action("商城购买");
    action.SaveRecord(SumSave::crt_Store_State);
    action.Run([&] {
        if (!data_ || !data_->Data()) return;
        const vip_store_vo& offer = *data_->Data();
        int wanted = 0;
        if (!rules::ReadQuantity(Input ? Input->text() : std::string(), wanted)) {
            AlertDec::Show("请输入正确数量");
            return;
        }
        // The field may be typed past the limit without a change event reaching us (pasted text):
        // the limit holds at the purchase too.
        const int number = std::min(wanted, rules::kMaxPerPurchase);
        const auto allowed = rules::CheckQuantity(offer, Bought(), number);
        const auto& account = SumSave::UserBase;
        const std::int64_t gold = account ? account->Money : 0;
        // Yuanbao is the sum of two balances, widened before the addition so that large ones
        // cannot overflow an int.
        const std::int64_t yuanbao = account ? static_cast<std::int64_t>(account->VIPDiamonds) + account->Silver : 0;
        const rules::Purchase p = rules::Decide(offer, allowed.number, gold, yuanbao);
        if (p.kind == rules::Purchase::Kind::Refused) AlertDec::Show(p.toast);
        if (p.kind == rules::Purchase::Kind::Bought) {
            if (p.yuanbao) {
                if (store) store->silverCoin(static_cast<int>(p.cost), "", 1);
            } else {
                SendNotification(MVC::NotiList::Add_Money, -static_cast<int>(p.cost));
            }
            if (p.skillBook) {
                // A skill book becomes a new stack of its own and is not merged into one of the
                // same name; other goods go through DropBag.
                auto stack = std::make_shared<Bag_Consumables_VO>();
                stack->name = p.item;
                stack->number = p.count;
                stack->stdMode = "Skill";
                stack->antoUse = p.autoUse;
                SumSave::UserConsumables.push_back(stack);
            } else {
                framework::HeroHooks::DropBag(p.item, p.count, p.bagKind, 1);
            }
            RefreshState(p.number);
            AlertDec::Show(rules::BoughtText(offer, p.number));
            SendNotification(MVC::NotiList::RefreshConsumables);
        }
        if (p.kind != rules::Purchase::Kind::Nothing || allowed.number > 0) Close();
    });
}

// Offers with index -1 stop at the range check, so nothing is counted or announced for them.
// Otherwise a counter at 2 and a purchase of 3 store 5, and the cell is redrawn with 5, so State
// judges the next press by the new count.
void BuyVipStoreOffect::RefreshState(int number) {
    if (!data_ || !data_->Data()) return;
    const int index = data_->Data()->index;
    auto& state = SumSave::crt_Store_State;
    if (index < 0 || !state || index >= static_cast<int>(state->crt_states.size())) return;
    state->crt_states[static_cast<std::size_t>(index)] += number;
    SendNotification(MVC::NotiList::Refresh_Store_State);
    data_->Show(state->crt_states[static_cast<std::size_t>(index)], index);
}

void BuyVipStoreOffect::Close() { object()->SetActive(false); }

// ---- the store

const Bindings<Panel_VIPstore>& Panel_VIPstore::Children() {
    static const Bindings<Panel_VIPstore> table{
        Bind<&Panel_VIPstore::buy>("Content/BuyVipStoreOffect"),
        Bind<&Panel_VIPstore::BuyBtn>("Content/BuyBtn", &Panel_VIPstore::OpenEquityPanels, Click),
        Bind<&Panel_VIPstore::VIPText>("Content/BuyBtn/Text"),
        Bind<&Panel_VIPstore::container>("Content/list/Viewport/Content"),
    };
    return table;
}

const engine::Properties<Panel_VIPstore>& Panel_VIPstore::TemplateProperties() {
    static const engine::Properties<Panel_VIPstore> table{engine::Field<&Panel_VIPstore::cellPath>("cell")};
    return table;
}

void Panel_VIPstore::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    cell_ = framework::LoadTemplate(cellPath, DisplayText());
    if (buy) {
        // Yuanbao payments go through this pointer, so it has to be set before the popup can be
        // opened.
        buy->store = this;
        buy->object()->SetActive(false);
    }
}

void Panel_VIPstore::Show() {
    BasePanel::Show();
    if (!SumSave::vip_Store_s) SendNotification(MVC::NotiList::Read_vip_Store);
    const int level = SumSave::UserConsole ? SumSave::UserConsole->EquityNumberLv : 0;
    if (VIPText) VIPText->SetText("VIP Lv." + std::to_string(level) + "\n月卡+" + std::to_string(SumSave::MonthlyCard) + "天");
    SetStoreItems();
}

void Panel_VIPstore::Hide() {
    BasePanel::Hide();
    // The popup points at a cell, and the next Show destroys and rebuilds the cells, so it must
    // not stay open until then.
    if (buy) buy->object()->SetActive(false);
}

void Panel_VIPstore::SetStoreItems() {
    if (!container) return;
    container->DestroyChildren();
    if (!SumSave::vip_Store_s) return;
    std::size_t made = 0;
    const auto add = [&](std::shared_ptr<vip_store_vo> offer, int count, int index) {
        auto* cell = framework::MakeListCell<vip_store_item>(cell_, container, made++);
        if (!cell) return;
        cell->SetData(std::move(offer));
        cell->Show(count, index);
        if (ui::Button* button = cell->RowButton()) button->onClick.AddListener([this, cell] { Select(cell); });
    };
    int i = 0;
    for (const auto& offer : *SumSave::vip_Store_s) {
        if (offer) add(offer, CountAt(i), i);
        // Null entries advance the index too, because the counter slot follows the table position:
        // with a null second entry, the third offer still uses slot 2.
        ++i;
    }
    // The oldest hero decides the zodiac offers: ages 12 and 30 give 30, and no heroes give 0.
    std::int64_t age = 0;
    if (SumSave::crtHeroMaxs) {
        for (const auto& hero : *SumSave::crtHeroMaxs)
            if (hero) age = std::max<std::int64_t>(age, hero->Age);
    }
    for (const auto& offer : rules::ZodiacOffers(age)) add(std::make_shared<vip_store_vo>(offer), 0, -1);
    if (SumSave::crt_Store_State) {
        // The player's own stock keeps its counters in the same array, starting at slot
        // kTableCounters for its first entry.
        int j = rules::kTableCounters;
        for (const auto& offer : SumSave::crt_Store_State->values) {
            if (offer) add(offer, CountAt(j), j);
            ++j;
        }
    }
}

void Panel_VIPstore::Select(vip_store_item* item) {
    if (!item) return;
    if (!item->State()) {
        AlertDec::Show("选中物品已售空");
        return;
    }
    if (buy) buy->SetData(item);
}

void Panel_VIPstore::OpenEquityPanels() { UIManager::I()->TogglePanel("EquityPanels", true); }
