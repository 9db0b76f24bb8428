/*
 * Runs the screens that strengthen, bless and identify pieces in the bag. UpdateList makes a cell
 * for each piece that Accepts allows, Select copies one into the icon, and ShowNeed prices it
 * through CostOf. Determine prices it again, asks Order for a WorkshopOrder and sends that as
 * Workshop_Pay; the order's grant rolls the result into outcome_ and relist_, which Landed turns
 * into an alert and a redraw. Order reads the pane's `cost` instead of computing it, so ShowNeed
 * has to run first.
 */
#include "game/crafting/BagSmithyPanels.h"

#include <algorithm>
#include <stdexcept>

#include "game/crafting/rules/BagSmithyRules.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/EquipPopups.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/EquipPopupsRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/WorkshopOrder.h"
#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/ObjectPath.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace bag = crafting::rules::bag;

namespace {

void Click() { framework::Click(); }

bool HasStack(const std::string& name, int number) {
    if (!SumSave::CrtAllConsumables) return false;
    const auto& stacks = *SumSave::CrtAllConsumables;
    // One stack has to cover the number by itself; stacks of the same name are not added up, so
    // two stacks of 3 do not meet a need of 5.
    return std::any_of(stacks.begin(), stacks.end(),
                       [&](const auto& s) { return s && s->name == name && s->number >= number; });
}

std::int64_t Gold() { return SumSave::UserBase ? SumSave::UserBase->Money : 0; }

int VipLevel() { return SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0; }

// A strengthening step: the new level, and the toast of the roll.
int WeaponStep(int level, std::string& toast) {
    // The toast and the new level both come from this one roll and the level before it. A second
    // roll for either would let the text and the stored level disagree.
    const bag::Outcome result = bag::RollWeapon(level);
    toast = bag::LevelOutcomeText(result, level);
    return bag::LevelAfter(result, level);
}

// The clothes roll in the same shape as WeaponStep, so that either can be handed to LevelOrder as
// `roll`. Jewellery steps use it as well.
int ClothesStep(int level, std::string& toast) {
    const bag::Outcome result = bag::RollClothes(level);
    toast = bag::LevelOutcomeText(result, level);
    return bag::LevelAfter(result, level);
}

}  // namespace

// ---- the shared pane

const engine::Properties<BagSmithyPanel>& BagSmithyPanel::BaseProperties() {
    static const engine::Properties<BagSmithyPanel> table{
        engine::Field<&BagSmithyPanel::containerPath>("container"),
        engine::Field<&BagSmithyPanel::itemPrefabPath>("itemPrefab"),
    };
    return table;
}

// Copies the pane's cost into the order at once but leaves the roll to the grant, so building an
// order does not change the piece. The grant shares ownership of the piece yet holds the panel by
// plain pointer: the panel must still exist when it runs.
std::shared_ptr<WorkshopOrder> BagSmithyPanel::LevelOrder(const std::shared_ptr<Bag_Base_VO>& item, const char* reason,
                                                          int (*roll)(int level, std::string& toast)) {
    auto order = std::make_shared<WorkshopOrder>();
    order->gold = cost.money;
    order->materials = {{cost.needName, cost.need}};
    order->reason = reason;
    order->pieces = {item};
    order->grant = [this, item, roll](WorkshopOrder&) {
        const int before = item->strengthenLv;
        // The roll fills outcome_ as well as returning the level, so relist_ can only be worked
        // out after this call.
        item->strengthenLv = roll(before, outcome_);
        // "强化无效" keeps the piece and its list as they are.
        relist_ = outcome_ != "强化无效";
    };
    return order;
}

// Each OnCreated calls this after BindChildren, since Realization must already be bound for the
// pane to start closed.
void BagSmithyPanel::CreateParts() {
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
    if (Realization) Realization->SetActive(false);
}

void BagSmithyPanel::Hide() {
    BasePanel::Hide();
    CloseRealization();
}

void BagSmithyPanel::CloseRealization() {
    if (Realization) Realization->SetActive(false);
}

std::shared_ptr<Bag_Base_VO> BagSmithyPanel::Selected() const {
    BagItem* cell = crtBag.get();
    if (!cell || cell->destroyed() || !cell->Data() || !SumSave::CrtAllBag) return nullptr;
    const auto& list = *SumSave::CrtAllBag;
    const auto piece = cell->Data();
    // Checked afresh on every call, because the piece may have left the bag or stopped being
    // acceptable since it was clicked, for instance after a level or tab change. The search
    // compares pointers, so another piece with the same values does not count as the selection.
    return std::find(list.begin(), list.end(), piece) != list.end() && Accepts(*piece) ? piece : nullptr;
}

void BagSmithyPanel::UpdateList() {
    if (Realization) Realization->SetActive(true);
    if (info) info->SetText(Hint());
    // Read before the cells are cleared, since the selected piece is reached through its cell.
    const std::shared_ptr<Bag_Base_VO> before = crtBag ? crtBag->Data() : nullptr;
    framework::Clear(container.get());
    framework::Clear(icon.get());
    crtBag = nullptr;
    cost = {};
    // Returns only after the old cells, the copy and the cost are gone, so without a bag the pane
    // shows just its hint and keeps no stale price.
    if (!SumSave::CrtAllBag) return;
    BagItem* match = nullptr;
    std::size_t index = 0;
    for (const auto& item : *SumSave::CrtAllBag) {
        if (!item || !Accepts(*item)) continue;
        // The index advances for accepted pieces only, so skipped ones leave no gap: a bag of five
        // with two accepted gives cells 0 and 1.
        BagItem* cell = framework::MakeListCell<BagItem>(itemPrefab, container.get(), index++);
        if (!cell) break;
        cell->SetData(item);
        if (cell->button) {
            cell->button->onClick.AddListener([this, cell] {
                Click();
                Select(cell);
            });
        }
        // The same record: bag pieces carry no uid of their own.
        if (before && item == before) match = cell;
    }
    // Selecting waits until the list is complete. Without a match the hint stays and the cost
    // stays empty, which drops a piece that the operation no longer accepts.
    if (match) Select(match);
}

void BagSmithyPanel::Select(BagItem* cell) {
    if (!cell || !cell->Data()) return;
    framework::Clear(icon.get());
    crtBag = cell;
    if (icon) {
        engine::Object* copy = engine::Instantiate(*cell->object(), icon.get());
        if (auto* rect = copy->GetComponent<ui::RectTransform>()) {
            // Anchors on the parent's opposite corners with zero offsets stretch the copy over the
            // whole icon, whatever size the list cell had.
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
        }
        if (auto* shown = copy->GetComponent<BagItem>()) shown->SetData(cell->Data());
    }
    ShowNeed();
}

void BagSmithyPanel::ShowNeed() {
    const auto item = Selected();
    // A selection that no longer holds resets the cost and brings the hint back, so the former
    // piece's price does not linger.
    cost = item ? CostOf(*item) : crafting::rules::SmithyCost{};
    if (info) info->SetText(item ? cost.text : Hint());
}

void BagSmithyPanel::Determine() {
    const auto item = Selected();
    if (!item || !SumSave::UserBase) return;
    // The price is the pane's, computed again from the piece as it is now.
    ShowNeed();
    std::string refusal;
    const auto order = Order(item, refusal);
    // Order has two ways to decline: a refusal text is shown to the player, while a null order
    // without text ends the confirm silently.
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return;
    }
    if (!order) return;
    // Reset before sending, because the grant sets both while the order is processed. Resetting
    // later would wipe the result, and not resetting could show the toast of an earlier confirm.
    outcome_.clear();
    relist_ = true;
    // The answer is read from the order as soon as this returns, so refusal, paid and the grant's
    // results must be in place by then.
    SendNotification(NotiList::Workshop_Pay, order);
    if (!order->refusal.empty()) {
        AlertDec::Show(order->refusal);
        return;
    }
    if (!order->paid) return;
    Landed(*order);
}

void BagSmithyPanel::Landed(const WorkshopOrder&) {
    if (!outcome_.empty()) AlertDec::Show(outcome_);
    // UpdateList finds the same piece again and selects it, which shows its new level's price.
    // Otherwise the cells stay and only the price text is refreshed.
    if (relist_) {
        UpdateList();
    } else {
        ShowNeed();
    }
}

// ---- the older smithy

namespace {

// The smithy's bindings for panel type R, so that the handlers are R's own. tabClick and R's
// ClickInSelect must stay opposites: with both, a tab would click twice, with neither it would be
// silent.
template <class R>
Bindings<R> SmithyTable(void (*tabClick)()) {
    using B = BlacksmithPanels;
    using P = BagSmithyPanel;
    return {
        BindInherited<R, &P::Realization>(P::kRealization),
        BindInherited<R, &B::strengthen>("Bg/btnlist/strengthen", &R::SelectStrengthen, tabClick),
        BindInherited<R, &B::lucky>("Bg/btnlist/lucky", &R::SelectLucky, tabClick),
        BindInherited<R, &B::Suit>("Bg/btnlist/Suit", &R::SelectSuit, tabClick),
        BindInherited<R, &B::cloth>("Bg/btnlist/StrengthenClothe", &R::SelectCloth, tabClick),
        BindInherited<R, &B::jewlery>("Bg/btnlist/StrengthenJewlery", &R::SelectJewlery, tabClick),
        BindInherited<R, &P::info>(P::kInfo),
        BindInherited<R, &P::closeRealization>("Realization/Mask", &R::CloseRealization, Click),
        BindInherited<R, &P::icon>(P::kIcon),
        BindInherited<R, &P::determine>(P::kDetermine, &R::Determine, Click),
        BindInherited<R, &B::childTitle>("Title2/Text"),
    };
}

// These shops have a single operation, so their strengthen button goes straight to UpdateList with
// no type to set. CouturePanels inherits the button from JewelryPanels, which lets one table serve
// both.
template <class R>
Bindings<R> ShopTable() {
    using P = BagSmithyPanel;
    return {
        BindInherited<R, &P::Realization>(P::kRealization),
        BindInherited<R, &JewelryPanels::strengthen>("Bg/strengthen", &R::UpdateList, Click),
        BindInherited<R, &P::info>(P::kInfo),
        BindInherited<R, &P::closeRealization>("Realization/CloseButton", &R::CloseRealization, Click),
        BindInherited<R, &P::icon>(P::kIcon),
        BindInherited<R, &P::determine>(P::kDetermine, &R::Determine, Click),
    };
}

}  // namespace

const Bindings<BlacksmithPanels>& BlacksmithPanels::Children() {
    static const Bindings<BlacksmithPanels> table = SmithyTable<BlacksmithPanels>(Click);
    return table;
}

const Bindings<ksmithPanels>& ksmithPanels::Children() {
    static const Bindings<ksmithPanels> table = SmithyTable<ksmithPanels>(nullptr);
    return table;
}

const engine::Properties<BlacksmithPanels>& BlacksmithPanels::TemplateProperties() {
    // The empty list means that the panel adds no template fields of its own to the shared
    // container and cell template paths.
    static const auto table = engine::Including<BlacksmithPanels>(BaseProperties(), {});
    return table;
}

const engine::Properties<ksmithPanels>& ksmithPanels::TemplateProperties() {
    static const auto table = engine::Including<ksmithPanels>(BaseProperties(), {});
    return table;
}

void BlacksmithPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    FindParts();
}

void BlacksmithPanels::FindParts() {
    CreateParts();
    try {
        if (UIManager* screens = UIManager::Existing()) equipPopup = screens->GetPanel<EquipPopups>();
    } catch (const std::invalid_argument&) {
        equipPopup = nullptr;  // a layout without the shared popup: identification shows no details
    }
}

void ksmithPanels::OnCreated() {
    // Calls BasePanel directly: going through BlacksmithPanels::OnCreated would bind the children
    // once with that class's table and then again with this one.
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    FindParts();
}

void BlacksmithPanels::Hide() {
    BagSmithyPanel::Hide();
    // Type 0 accepts no piece, so until an operation is set again Selected returns null and
    // Determine does nothing.
    type = 0;
}

void BlacksmithPanels::SelectBtn(int operation) {
    if (ClickInSelect()) Click();
    // Set before UpdateList, since Hint, Accepts and CostOf all read it. A piece selected under
    // the former tab stays selected if the new operation accepts it too.
    type = operation;
    UpdateList();
}

std::string BlacksmithPanels::Hint() const {
    const std::string text = bag::OperationText(type);
    const auto cut = text.find('\n');
    // Shows only what follows the first line break: "A\nB" has its cut at 1 and gives "B". A text
    // without a break is shown whole.
    return cut == std::string::npos ? text : text.substr(cut + 1);
}

// SetType stores any number, so the range is tested before the type reaches the rules.
bool BlacksmithPanels::Accepts(const Bag_Base_VO& item) const { return type >= 1 && type <= 5 && bag::Accepts(type, item); }

crafting::rules::SmithyCost BlacksmithPanels::CostOf(const Bag_Base_VO& item) const { return bag::Cost(type, item, VipLevel()); }

std::shared_ptr<WorkshopOrder> BlacksmithPanels::Order(const std::shared_ptr<Bag_Base_VO>& item, std::string& refusal) {
    switch (type) {
        case 1: {
            // At the top level the confirm does nothing: no order and no refusal text, hence no
            // alert.
            if (item->strengthenLv >= bag::kWeaponTopLevel) return nullptr;
            refusal = bag::Refusal(cost, Gold(), false, HasStack);
            if (!refusal.empty()) return nullptr;
            framework::ProgressHooks::GuideTask(1021);
            return LevelOrder(item, "强化武器", WeaponStep);
        }
        case 2: {
            if (item->Anicount > bag::kBlessTop) return nullptr;
            refusal = bag::Refusal(cost, Gold(), false, HasStack);
            if (!refusal.empty()) return nullptr;
            framework::ProgressHooks::GuideTask(1021);
            framework::ProgressHooks::Welfare(2006);
            auto order = std::make_shared<WorkshopOrder>();
            order->gold = cost.money;
            order->materials = {{cost.needName, cost.need}};
            order->reason = "幸运祝福";
            order->pieces = {item};
            order->grant = [this, item](WorkshopOrder&) {
                // One roll moves Anicount by one at most: from 3 it becomes 4 on Success, 2 on
                // Failure, and stays 3 on NoEffect, which also leaves the list undrawn.
                const bag::Outcome result = bag::RollBlessing(item->Anicount);
                outcome_ = bag::BlessingOutcomeText(result);
                relist_ = result != bag::Outcome::NoEffect;
                if (result == bag::Outcome::Success) item->Anicount += 1;
                if (result == bag::Outcome::Failure) item->Anicount -= 1;
            };
            return order;
        }
        case 3: {
            // Identification orders carry no materials, so gold is all that is checked here; a
            // purse equal to the cost passes.
            if (Gold() < cost.money) {
                refusal = "金币不足";
                return nullptr;
            }
            auto order = std::make_shared<WorkshopOrder>();
            order->gold = cost.money;
            order->reason = "鉴定装备";
            order->pieces = {item};
            order->grant = [this, item](WorkshopOrder&) {
                outcome_ = heroes::rules::EquipPopupsRules::Identify(*item).value_or("");
                // Identification leaves the lock at 1; the piece goes back unlocked.
                item->overLap = item->overLap == 1 ? 0 : 1;
            };
            return order;
        }
        case 4:
        case 5: {
            if (item->strengthenLv > crafting::rules::kClothTopLevel) return nullptr;
            refusal = crafting::rules::ClothRefusal(cost, type, Gold(), HasStack);
            if (!refusal.empty()) return nullptr;
            // Clothes and jewellery share the roll and the level limit; the type only enters the
            // cost, the refusal and this reason.
            auto order = LevelOrder(item, type == 4 ? "强化服饰" : "强化首饰", ClothesStep);
            framework::ProgressHooks::GuideTask(1021);
            return order;
        }
        default: return nullptr;
    }
}

void BlacksmithPanels::Landed(const WorkshopOrder& order) {
    if (type == 3) {
        // Identification ends differently because a success also opens the details popup. The text
        // is compared literally, so it has to match what Identify returns; when equipPopup is
        // null, the alert and the redraw still follow.
        if (outcome_ == "鉴定成功" && equipPopup && !order.pieces.empty()) {
            equipPopup->object()->SetActive(true);
            equipPopup->SetData(order.pieces.front());
        }
        if (!outcome_.empty()) AlertDec::Show(outcome_);
        UpdateList();
        return;
    }
    BagSmithyPanel::Landed(order);
}

// ---- the jewellery shop and the tailor

const Bindings<JewelryPanels>& JewelryPanels::Children() {
    static const Bindings<JewelryPanels> table = ShopTable<JewelryPanels>();
    return table;
}

const Bindings<CouturePanels>& CouturePanels::Children() {
    static const Bindings<CouturePanels> table = ShopTable<CouturePanels>();
    return table;
}

const engine::Properties<JewelryPanels>& JewelryPanels::TemplateProperties() {
    static const auto table = engine::Including<JewelryPanels>(BaseProperties(), {});
    return table;
}

const engine::Properties<CouturePanels>& CouturePanels::TemplateProperties() {
    static const auto table = engine::Including<CouturePanels>(BaseProperties(), {});
    return table;
}

void JewelryPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    CreateParts();
}

void CouturePanels::OnCreated() {
    // Skips JewelryPanels::OnCreated, which would bind the children with the jewellery table
    // first.
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    CreateParts();
}

bool JewelryPanels::Accepts(const Bag_Base_VO& item) const { return bag::JewelleryAccepts(item); }
// The last argument is what separates the two shops' prices: true here, false for the tailor.
crafting::rules::SmithyCost JewelryPanels::CostOf(const Bag_Base_VO& item) const { return bag::ShopCost(item, true); }
bool CouturePanels::Accepts(const Bag_Base_VO& item) const { return bag::TailorAccepts(item); }
crafting::rules::SmithyCost CouturePanels::CostOf(const Bag_Base_VO& item) const { return bag::ShopCost(item, false); }

// CouturePanels inherits this unchanged: its own CostOf has already filled `cost`, and its
// Reason() supplies the text. Both shops roll with ClothesStep.
std::shared_ptr<WorkshopOrder> JewelryPanels::Order(const std::shared_ptr<Bag_Base_VO>& item, std::string& refusal) {
    if (item->strengthenLv > crafting::rules::kClothTopLevel) return nullptr;
    refusal = bag::Refusal(cost, Gold(), true, HasStack);
    if (!refusal.empty()) return nullptr;
    return LevelOrder(item, Reason(), ClothesStep);
}
