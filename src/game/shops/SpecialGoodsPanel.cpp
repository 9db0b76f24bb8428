/*
 * Runs the special-goods hub and its two pages. The hub takes a gold fee before it opens the
 * purchase page, and creates each page on first use. The purchase page draws a random list from
 * the pool in SumSave::Crt_Specials and sells one random piece at a time; the recycling page
 * trades bag pieces for random rewards and may send pieces back for the pool. Both pages put their
 * request into an order object, send it as a notification and read the result flags from the same
 * object on the next line, so the handler has to finish before SendNotification returns.
 */
#include "game/shops/SpecialGoodsPanel.h"

#include <algorithm>

#include "engine/Guid.h"
#include "engine/Random.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/framework/Purse.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/SpecialGoodsOrder.h"
#include "game/model/SpecialGoods_InfoVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/specialgoods_VO.h"
#include "game/shops/rules/SpecialGoodsRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace goods = shops::rules::specialgoods;

namespace {

// The page name is appended to this prefix: "Purchase" gives PanelPrefab/SpecialGoods/Purchase.
constexpr const char* kPages = "PanelPrefab/SpecialGoods/";
// Indexed by gem type minus one, so type 1 is the first name and type 8 the last. Adding a name
// also means widening the type draw in CrateGems.
constexpr std::array<std::string_view, 8> kGemNames{"白晶", "红宝石", "蓝宝石", "祖母绿", "海蓝宝", "碧玺", "猫眼", "粉晶"};

// Creates an empty pool on first use, so callers need no null check. The reference points into the
// current Crt_Specials object; call Pool() again after a notification instead of keeping it,
// because the pool object may have been replaced.
std::vector<std::shared_ptr<Bag_Base_VO>>& Pool() {
    if (!SumSave::Crt_Specials) SumSave::Crt_Specials = std::make_shared<specialgoods_VO>();
    return SumSave::Crt_Specials->specialgoods_list;
}

// The static empty list lets this return a reference even before the catalogue is loaded, and
// loops over it then simply do nothing.
const std::vector<std::shared_ptr<StditemsVO>>& Catalogue() {
    static const std::vector<std::shared_ptr<StditemsVO>> none;
    return SumSave::AllDbStditems ? *SumSave::AllDbStditems : none;
}

// Takes the first catalogue row with this name, and gives an empty string when there is none.
std::string LooksOf(const std::string& name) {
    for (const auto& row : Catalogue()) {
        if (row && row->Name == name) return row->Looks;
    }
    return {};
}

// Range excludes its upper bound, as the index draws in this file rely on, so index runs from 1 to
// 12 and type from 1 to 8. Without a loaded user both owner ids stay empty.
std::shared_ptr<Gem_VO> CrateGems(int lv) {
    auto gem = std::make_shared<Gem_VO>();
    const std::string uid = SumSave::UserBase ? SumSave::UserBase->uid : std::string();
    gem->useruid = uid;
    gem->herouid = uid;
    gem->uid = engine::Guid::NewText();
    gem->index = engine::Random::Range(1, 13);
    const int draw = engine::Random::Range(0, 100);
    // The draw runs from 0 to 99: 0 gives pos 3, the nine values 1 to 9 give pos 2, and the other
    // ninety give pos 1.
    gem->pos = draw == 0 ? 3 : draw < 10 ? 2 : 1;
    gem->type = engine::Random::Range(1, 9);
    gem->name = std::string(kGemNames[static_cast<std::size_t>(gem->type - 1)]);
    gem->lv = lv;
    gem->exp = 1;
    return gem;
}

}  // namespace

// ---- the cell ------------------------------------------------------------------------------------

const Bindings<SpecialGoodsItem>& SpecialGoodsItem::Children() {
    using C = SpecialGoodsItem;
    static const Bindings<C> table{Bind<&C::Name>("Name"), Bind<&C::Icon>("Icon"), Bind<&C::Mask>("Mask")};
    return table;
}

// The button sits on the cell's own object, not on a child, so it can't be part of the Children
// table.
void SpecialGoodsItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

// Binding comes first because the child pointers are null until then and the null checks would
// silently skip the name and picture. Close resets the mark, so a cell that is given a new piece
// starts unmarked. A null piece leaves the old name and picture in place.
void SpecialGoodsItem::SetData(std::shared_ptr<Bag_Base_VO> piece) {
    BindOnce();
    data_ = std::move(piece);
    if (!data_) return;
    if (Name) Name->SetText(data_->Name);
    Close();
    if (Icon) Icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, "show_zeph_" + data_->Looks));
}

void SpecialGoodsItem::Open() {
    BindOnce();
    if (Mask) Mask->object()->SetActive(true);
}

void SpecialGoodsItem::Close() {
    BindOnce();
    if (Mask) Mask->object()->SetActive(false);
}

// The mask's active flag is the only record of the mark. Being const, this can't bind the cell, so
// a cell that was not bound yet reports false.
bool SpecialGoodsItem::State() const { return Mask && Mask->object()->activeSelf(); }

// ---- the purchase page -------------------------------------------------------------------------

const Bindings<SpecialGoods_Purchase>& SpecialGoods_Purchase::Children() {
    using C = SpecialGoods_Purchase;
    static const Bindings<C> table{
        Bind<&C::purchase>("Content/BuyBtn", &C::PurchaseEvent, &AudioManager::Click),
        Bind<&C::refresh>("Content/refresh", &C::RefreshList, &AudioManager::Click),
        Bind<&C::container>("Content/GoodsList/Viewport/Content"),
        Bind<&C::base_info>("Content/base_info"),
    };
    return table;
}

// realPools holds row indexes into Catalogue(), computed once here, so it fits only as long as the
// catalogue keeps its order. Without SpecialGoods_InfoVO_ the base level counts as 0.
void SpecialGoods_Purchase::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    cell_ = framework::LoadTemplate(SpecialGoodsItem::kTemplatePath, "SpecialGoods_Purchase");
    const int baseLv = SumSave::SpecialGoods_InfoVO_ ? SumSave::SpecialGoods_InfoVO_->baseLv : 0;
    realPools = goods::RealPools(Catalogue(), baseLv);
}

void SpecialGoods_Purchase::Show() {
    BasePanel::Show();
    RefreshList();
}

// Dropping the selection makes a confirmation answered after the page has closed do nothing, since
// Confirm returns on a null CurSelectItem.
void SpecialGoods_Purchase::Hide() {
    BasePanel::Hide();
    CurSelectItem = nullptr;
}

// Adds kRefill random catalogue pieces per round, each with a quality from 1 to 6, while the pool
// holds kRefillBelow pieces or fewer. With no eligible catalogue rows the pool stays as it is. The
// loop condition calls Pool() afresh, so it judges the pool as the notification left it.
void SpecialGoods_Purchase::Refill() {
    // A refill that lost to another client's write takes that client's pool; one more round at most.
    for (int round = 0; round < 2 && Pool().size() <= goods::kRefillBelow && !realPools.empty(); ++round) {
        for (int i = 0; i < goods::kRefill; ++i) {
            const auto& row = Catalogue()[realPools[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(realPools.size())))]];
            Pool().push_back(Common::CrateStditems::CrateStditem(row->show_name, engine::Random::Range(1, 7), false, 0,
                                                                 false));
        }
        SendNotification(NotiList::SpecialGoods_Refresh);
    }
}

// Draws up to kListSize pieces for sale. poolTexts_ is keyed by the address of the copies held in
// equips, so the two must be cleared and filled together; an old key could otherwise match a new
// copy at the same address.
void SpecialGoods_Purchase::Obtain_Equip() {
    realPools_number = 0;
    equips.clear();
    poolTexts_.clear();
    // The list is drawn from the pool without taking the pieces out: the stored pool keeps them
    // until one is bought, and another player may draw the same piece (the first buyer has it).
    std::vector<std::shared_ptr<Bag_Base_VO>> left;
    // Rebuilds the candidates from the pool, leaving out pieces whose text is already in this
    // list. Two pool pieces with equal text therefore count as one once either is drawn.
    auto refill = [&] {
        Refill();
        left.clear();
        for (const auto& piece : Pool()) {
            const bool drawn = std::any_of(poolTexts_.begin(), poolTexts_.end(),
                                           [&](const auto& e) { return e.second == piece->GetPropertyValue(); });
            if (piece && !drawn) left.push_back(piece);
        }
    };
    refill();
    for (std::size_t i = 0; i < goods::kListSize; ++i) {
        // Draws shrink left but not the pool, and Refill tests the pool. This call may thus add no
        // new pieces and just rebuild the candidates.
        if (left.size() <= goods::kRefillBelow) refill();
        std::shared_ptr<Bag_Base_VO> chosen;
        // Every drawn candidate is erased, chosen or not, so an unnamed piece is passed over and
        // the loop ends when the candidates run out. The list then stays shorter than kListSize.
        while (!left.empty() && !chosen) {
            const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
            if (!left[at]->Name.empty()) chosen = left[at];
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (!chosen) break;
        // Works on a copy, because show_name is overwritten with the catalogue looks and the
        // stored piece must keep its own. The text is taken from the stored piece, so the purchase
        // can still find it in the pool.
        auto shown = std::make_shared<Bag_Base_VO>(*chosen);
        if (goods::TopQuality(*shown)) ++realPools_number;
        shown->show_name = LooksOf(shown->Name);
        poolTexts_[shown.get()] = chosen->GetPropertyValue();
        equips.push_back(shown);
    }
}

// Starts a new list with the purchase count at 0, which also brings the price back to the first
// step. The cell pointers in specialGoods and CurSelectItem are dropped before the container is
// cleared, as they would point at removed cells.
void SpecialGoods_Purchase::RefreshList() {
    Obtain_Equip();
    specialGoods.clear();
    curPurchaseCount = 0;
    CurSelectItem = nullptr;
    framework::Clear(container);
    std::size_t index = 0;
    // Picks from a copy of equips in random order, so the cells don't show the order of the draw.
    // Taking pieces out of the copy leaves equips whole, which keeps the addresses used by
    // poolTexts_ alive.
    auto pieces = equips;
    while (!pieces.empty()) {
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pieces.size())));
        auto* cell = framework::MakeListCell<SpecialGoodsItem>(cell_, container, index++);
        if (!cell) break;
        cell->SetData(pieces[at]);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(at));
        specialGoods.push_back(cell);
    }
    UpdateInfo();
}

void SpecialGoods_Purchase::UpdateInfo() {
    if (base_info) base_info->SetText(goods::BaseInfo(realPools_number, curPurchaseCount));
}

// The piece is picked before the question is asked, but the dialog names only the price. If the
// list is redrawn before the answer, CurSelectItem is null and Confirm does nothing.
void SpecialGoods_Purchase::PurchaseEvent() {
    if (specialGoods.empty()) return;
    CurSelectItem = specialGoods[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(specialGoods.size())))];
    const int price = goods::Price(curPurchaseCount);
    Alert::Show("购买奇货", "本次购买将花费：" + std::to_string(price) + "元宝", [this](const std::any&) { Confirm(); });
}

void SpecialGoods_Purchase::Confirm() {
    if (!CurSelectItem || !SumSave::UserBase) return;
    SpecialGoodsItem* cell = CurSelectItem;
    const int price = goods::Price(curPurchaseCount);
    if (!goods::Affords(SumSave::UserBase->VIPDiamonds, SumSave::UserBase->Silver, price)) {
        AlertDec::Show("元宝不足");
        return;
    }
    // The order carries the pool text beside the piece, because the displayed copy has a changed
    // show_name and would not match the stored entry.
    auto order = std::make_shared<SpecialGoodsPurchase>();
    order->piece = std::make_shared<Bag_Base_VO>(*cell->Data());
    order->poolText = poolTexts_[cell->Data().get()];
    order->price = price;
    SendNotification(NotiList::SpecialGoods_Buy, order);
    // With neither flag set nothing has changed, so the cell stays for sale at the same price.
    // With sold alone the cell is marked and leaves the list, but no purchase is counted and the
    // price doesn't rise.
    if (!order->bought && !order->sold) return;
    specialGoods.erase(std::find(specialGoods.begin(), specialGoods.end(), cell));
    // Undoes the count made in Obtain_Equip, so the info line shows the top pieces still left.
    if (goods::TopQuality(*cell->Data())) --realPools_number;
    cell->Open();
    if (order->bought) {
        ++curPurchaseCount;
        Alert::Show("奇货奖励", "恭喜获得 " + cell->Data()->Name);
        framework::ProgressHooks::Welfare(2011);
    }
    // A new list is drawn once every price step in kPrices was used or no cell is left. This has
    // to stay the last use of cell, since the redraw clears the container.
    if (curPurchaseCount >= static_cast<int>(goods::kPrices.size()) || specialGoods.empty()) RefreshList();
    UpdateInfo();
}

// ---- the recycling page ------------------------------------------------------------------------

const Bindings<SpecialGoods_Recycle>& SpecialGoods_Recycle::Children() {
    using C = SpecialGoods_Recycle;
    // Both buttons run the same method: one passes the chosen pieces, the other the whole list.
    static const Bindings<C> table{
        Bind<&C::recycle>("Content/Recycle", [](C& page) { page.handle_Recycle(page.deletes); }, &AudioManager::Click),
        Bind<&C::oneRecycle>("Content/OneRecycle", [](C& page) { page.handle_Recycle(page.RecycleList); },
                             &AudioManager::Click),
        Bind<&C::container>("Content/GoodsList/Viewport/Content"),
        Bind<&C::baseinfo>("Content/baseinfo"),
    };
    return table;
}

void SpecialGoods_Recycle::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    cell_ = framework::LoadTemplate(SpecialGoodsItem::kTemplatePath, "SpecialGoods_Recycle");
}

void SpecialGoods_Recycle::Show() {
    BasePanel::Show();
    if (baseinfo && SumSave::SpecialGoods_InfoVO_) baseinfo->SetText(goods::RecycleRules(*SumSave::SpecialGoods_InfoVO_));
    // Get_List builds new, unmarked cells, so the old choice has to go as well or pieces without a
    // mark would still be recycled.
    deletes.clear();
    Get_List();
}

void SpecialGoods_Recycle::Get_List() {
    framework::Clear(container);
    RecycleList.clear();
    if (!SumSave::CrtAllBag || !SumSave::SpecialGoods_InfoVO_) return;
    std::size_t index = 0;
    for (const auto& piece : *SumSave::CrtAllBag) {
        if (!piece || !goods::Recyclable(*piece, *SumSave::SpecialGoods_InfoVO_)) continue;
        // The list shares the bag's own objects instead of copying them, so a choice is recognised
        // by identity and two equal pieces can be chosen separately.
        RecycleList.push_back(piece);
        auto* cell = framework::MakeListCell<SpecialGoodsItem>(cell_, container, index++);
        if (!cell) return;
        cell->SetData(piece);
        // Attached after SetData, because the button pointer is set while the cell is bound.
        if (cell->button) cell->button->onClick.AddListener([this, cell] { Select_SpecialGoods(*cell); });
    }
}

// The mark and the deletes list have to change together: the mark decides which way the press
// goes, and deletes is what gets recycled.
void SpecialGoods_Recycle::Select_SpecialGoods(SpecialGoodsItem& item) {
    if (!item.Data()) return;
    if (item.State()) {
        item.Close();
        std::erase(deletes, item.Data());
        AlertDec::Show(item.Data()->Name + " 取消回收列表");
    } else {
        item.Open();
        deletes.push_back(item.Data());
        AlertDec::Show(item.Data()->Name + " 加入回收列表");
    }
}

void SpecialGoods_Recycle::handle_Recycle(const std::vector<std::shared_ptr<Bag_Base_VO>>& pieces) {
    if (pieces.empty()) {
        AlertDec::Show("请选择回收的装备");
        return;
    }
    std::vector<std::string> books;
    const auto& skills = SumSave::ZodiacSkillList;
    // Leaves out the last three skills: with 12 entries the first 9 are used, with 3 or fewer
    // none. Writing i + 3 < size avoids the unsigned wrap-around that size - 3 would have on a
    // short list.
    for (std::size_t i = 0; i + 3 < skills.size(); ++i) books.emplace_back(skills[i]);
    // Rolled once, from the number of pieces and not their kind; the order and the result message
    // both use this roll, so they agree.
    const goods::RecycleRewards rewards = goods::RollRecycle(pieces.size(), books);

    auto order = std::make_shared<SpecialGoodsRecycle>();
    order->pieces = pieces;
    order->exp = rewards.exp;
    order->gold = rewards.gold;
    order->silver = rewards.silver;
    for (const auto& stack : rewards.stacks) {
        auto entry = std::make_shared<Bag_Consumables_VO>();
        entry->name = stack.name;
        entry->number = stack.number;
        entry->stdMode = std::string(goods::StackKind(stack.type));
        entry->antoUse = stack.type == 1 ? 2 : 1;
        order->stacks.push_back(entry);
    }
    std::vector<std::string> gemLines;
    for (const int lv : rewards.gemLevels) {
        order->gems.push_back(CrateGems(lv));
        gemLines.push_back("获得宝石 " + order->gems.back()->name + " * 1");
    }
    // The pool size is tested once for the whole batch, not per piece. A positive quality creates
    // a new piece of the same name with that quality, otherwise a plain copy goes back. The pieces
    // only travel in the order; the pool isn't changed here.
    if (Pool().size() <= goods::kReturnUpTo) {
        for (const auto& piece : pieces) {
            const int quality = goods::ReturnQuality();
            order->back.push_back(quality > 0
                                      ? Common::CrateStditems::CrateStditem(piece->Name, quality, false, 0, false)
                                      : std::make_shared<Bag_Base_VO>(*piece));
        }
    }
    SendNotification(NotiList::SpecialGoods_Recycle, order);
    // An order that was not carried out keeps the list and the choice, so the player can press
    // again.
    if (!order->done) return;
    Alert::Show("奇货收益", goods::RecycleResult(rewards, gemLines));
    // pieces refers to deletes or RecycleList itself, and Show clears both, so nothing may read it
    // after this call.
    Show();
}

// ---- the hub -----------------------------------------------------------------------------------

const Bindings<SpecialGoodsPanel>& SpecialGoodsPanel::Children() {
    using C = SpecialGoodsPanel;
    // The names passed here serve both as keys of childPanels and as the last part of the template
    // path.
    static const Bindings<C> table{
        Bind<&C::Purchase>("Content/Function/Purchase", [](C& hub) { hub.GetPanel("Purchase"); }, &AudioManager::Click),
        Bind<&C::Recycle>("Content/Function/Recycle", [](C& hub) { hub.GetPanel("Recycle"); }, &AudioManager::Click),
        Bind<&C::Widget>("Content/Widget"),
        OnClick<C>("Content/CloseButton", [](C& hub) { hub.Hide(); }, &AudioManager::Click),
    };
    return table;
}

void SpecialGoodsPanel::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    if (auto* mask = Find<ui::Button>("Mask")) mask->onClick.AddListener([this] { Hide(); });
}

void SpecialGoodsPanel::Show() {
    BasePanel::Show();
    SendNotification(NotiList::SpecialGoods_Read);
}

// Only the purchase page asks first, and only while show_info is set. With the question switched
// off the fee is still charged, since that happens in Open_SpecialGoods. The name is captured by
// value because the answer arrives after this call has returned.
void SpecialGoodsPanel::GetPanel(const std::string& panelName) {
    if (panelName == "Purchase" && show_info) {
        Alert::Show("开启珍宝鉴赏", "每次开启需消耗金币5w", [this, panelName](const std::any&) { Open_SpecialGoods(panelName); },
                    {}, [this](const std::any&) { select_showinfo(); }, false);
        return;
    }
    Open_SpecialGoods(panelName);
}

// The fee is due each time the purchase page is opened, also when the page already exists. The 5w
// in the messages is fixed text and has to follow any change of kOpenPrice.
void SpecialGoodsPanel::Open_SpecialGoods(const std::string& panelName) {
    if (panelName == "Purchase") {
        if (!SumSave::UserBase || SumSave::UserBase->Money < goods::kOpenPrice) {
            AlertDec::Show("金币不足5w");
            return;
        }
        // The page opens only once its fee was taken: a write that failed opens nothing.
        if (!framework::ChargeGold(*this, goods::kOpenPrice)) return;
        AlertDec::Show("消耗金币 * " + std::to_string(goods::kOpenPrice));
    }
    for (auto& [name, page] : childPanels) {
        if (name != panelName && page) page->Hide();
    }
    // A page made earlier is shown again, so its Show has to renew what it displays.
    if (auto it = childPanels.find(panelName); it != childPanels.end() && it->second) {
        it->second->Show();
        return;
    }
    auto prefab = framework::LoadTemplate(kPages + panelName, "SpecialGoodsPanel");
    if (!prefab || !Widget) return;
    engine::Object* made = engine::Instantiate(*prefab, Widget);
    BasePanel* page = nullptr;
    // The template carries one of the two page types; holding it as BasePanel lets childPanels
    // treat both alike.
    if (auto* p = made->GetComponent<SpecialGoods_Purchase>()) page = p;
    if (auto* r = made->GetComponent<SpecialGoods_Recycle>()) page = r;
    if (!page) return;
    childPanels[panelName] = page;
    page->Show();
}
