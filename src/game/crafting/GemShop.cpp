/*
 * Turns ore and gold into raw stones, cuts stones into gems and feeds stones to gems already set
 * into equipment. The page shows one of its three views at a time and rebuilds the lists from
 * SumSave when they are opened. Refining, cutting and feeding share one route: the page runs its
 * checks, fills a WorkshopOrder with the price, the gem records and a grant callback, and Pay
 * sends it and reads the result back from the same order. Widgets have to be bound before anything
 * is shown, which SetData and Show see to.
 */
#include "game/crafting/GemShop.h"

#include <algorithm>
#include <any>

#include "game/crafting/rules/GemRules.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/heroes/BagGemItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/WorkshopOrder.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/ObjectPath.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using Common::SumSave;
using MVC::NotiList;
namespace gems = crafting::rules::gems;

namespace {

// Adds up the stacks of that name, so ore spread over two stacks of 30 and 20 counts as 50. Null
// entries are skipped and a missing list gives 0.
std::int64_t Held(const std::string& name) {
    std::int64_t held = 0;
    if (!SumSave::CrtAllConsumables) return 0;
    for (const auto& s : *SumSave::CrtAllConsumables) {
        if (s && s->name == name) held += s->number;
    }
    return held;
}

// The list is a copy but the records in it are shared: changing a gem changes the player's own,
// while entries added to or removed from SumSave during an order don't disturb a loop over the
// copy.
std::vector<std::shared_ptr<Gem_VO>> PlayerGems() {
    return SumSave::CrtGems ? *SumSave::CrtGems : std::vector<std::shared_ptr<Gem_VO>>{};
}

// Sends the order; false (with the refusal shown) unless it landed.
bool Pay(MVC::BaseMono& screen, const std::shared_ptr<WorkshopOrder>& order) {
    // The order is read right after the notification, so its handler has to fill in paid and
    // refusal before returning.
    screen.SendNotification(NotiList::Workshop_Pay, order);
    if (!order->refusal.empty()) AlertDec::Show(order->refusal);
    return order->paid;
}

}  // namespace

// ---- the upgrade cell

const Bindings<Gem_Up_Item>& Gem_Up_Item::Children() {
    using C = Gem_Up_Item;
    static const Bindings<C> table{
        Bind<&C::item_name>("item_name"),
        Bind<&C::item_pos>("item_pos"),
        Bind<&C::item_ascription>("item_ascription"),
        Bind<&C::item_exp>("item_exp"),
        Bind<&C::item_value>("item_value"),
        Bind<&C::item_up>("item_up", &C::UpLv, framework::Click),
    };
    return table;
}

// Binding comes first because GetList writes to widgets that are null until then. A null value is
// stored, but GetList then returns at once and the old texts stay.
void Gem_Up_Item::SetData(std::shared_ptr<Gem_VO> value) {
    BindOnce();
    data = std::move(value);
    GetList();
}

void Gem_Up_Item::GetList() {
    if (!data) return;
    if (item_name) item_name->SetText(data->name + "Lv." + std::to_string(data->lv));
    if (item_pos) item_pos->SetText(gems::SlotName(data->index) + " " + std::to_string(data->pos) + "位");
    std::string owner = "未知英雄";  // a gem whose hero is gone
    if (SumSave::CrtAllHero) {
        for (const auto& hero : *SumSave::CrtAllHero) {
            if (hero && hero->HeroID == data->herouid) {
                owner = hero->Name;
                break;
            }
        }
    }
    if (item_ascription) item_ascription->SetText(owner);
    if (item_exp) item_exp->SetText(gems::ExpText(*data));
    if (item_value) item_value->SetText(gems::BonusText(data->type, data->lv));
}

void Gem_Up_Item::UpLv() {
    if (!data) return;
    if (data->lv > gems::kTopLevel - 1) {
        AlertDec::Show("已满级");
        return;
    }
    std::shared_ptr<Gem_VO> stack;
    // A raw stone stack has index 0 and uses exp as its count, so the search wants the same name
    // with at least one stone left. The first match is used, and without one the press does
    // nothing.
    for (const auto& gem : PlayerGems()) {
        if (gem && gem->index == 0 && gem->name == data->name && gem->exp >= 1) {
            stack = gem;
            break;
        }
    }
    if (!stack) return;
    auto order = std::make_shared<WorkshopOrder>();
    order->reason = "宝石升级";
    order->gems = {data, stack};
    order->grant = [gem = data, stack](WorkshopOrder&) { gems::Feed(*gem, *stack); };
    if (Pay(*this, order)) GetList();
}

// ---- the page

const Bindings<GemShop>& GemShop::Children() {
    using G = GemShop;
    static const Bindings<G> table{
        Bind<&G::refine>("refine/refine", &G::ShowConsole, framework::Click),
        Bind<&G::extraction>("extraction/extraction", &G::Extraction, framework::Click),
        Bind<&G::uplv>("uplv", &G::GemUpLv, framework::Click),
        Bind<&G::Input>("Console/InputField"),
        Bind<&G::ConsoleImage>("Console"),
        Bind<&G::extractionImage>("extractionList"),
        Bind<&G::uplvlistImage>("uplvlist"),
        Bind<&G::determine>("Console/determine", &G::Determine, framework::Click),
        Bind<&G::toggle>("Console/Toggle", &G::SelecToggle),
        Bind<&G::info>("Console/dec"),
    };
    return table;
}

const engine::Properties<GemShop>& GemShop::TemplateProperties() {
    static const engine::Properties<GemShop> table{
        engine::Field<&GemShop::crtGemPath>("crt_gem"),
        engine::Field<&GemShop::crtGemUpPath>("crt_gem_up"),
        engine::Field<&GemShop::gemItemPath>("gemItem"),
        engine::Field<&GemShop::gemUpItemPath>("gemUpItem"),
    };
    return table;
}

void GemShop::Instace() {
    // OnCreated and Show both come through here; a second pass would hook the listeners onto the
    // buttons again.
    if (bound_) return;
    bound_ = true;
    BindChildren(*this, Children());
    if (!crtGemPath.empty()) crt_gem = ui::ResolveObjectPath(object(), crtGemPath);
    if (!crtGemUpPath.empty()) crt_gem_up = ui::ResolveObjectPath(object(), crtGemUpPath);
    gemItem = framework::LoadTemplate(gemItemPath, "GemShop");
    gemUpItem = framework::LoadTemplate(gemUpItemPath, "GemShop");
    // Brings select_type and the hint in line with the toggle's starting state, before the player
    // has touched it.
    SelecToggle(toggle && toggle->isOn());
}

void GemShop::Show() {
    Instace();
    for (engine::Object* view : {ConsoleImage.get(), extractionImage.get(), uplvlistImage.get()}) {
        if (view) view->SetActive(false);
    }
}

void GemShop::ShowConsole() {
    Show();
    if (ConsoleImage) ConsoleImage->SetActive(true);
}

void GemShop::SelecToggle(bool on) {
    select_type = on;
    if (info) info->SetText(gems::ModeText(on));
}

void GemShop::Determine() {
    if (!SumSave::UserBase) return;
    int count = 0;
    if (std::string why = gems::CountRefusal(Input ? Input->text() : std::string(), count); !why.empty()) {
        AlertDec::Show(why);
        return;
    }
    framework::ProgressHooks::GuideTask(1023);
    framework::ProgressHooks::Welfare(2004);
    // Price and yield both use this copy of the mode, so they belong to the same choice.
    const bool sure = select_type;
    const gems::RefineCost cost = gems::Cost(count, sure);
    if (std::string why = gems::Refusal(cost, SumSave::UserBase->Money, Held(gems::kOre)); !why.empty()) {
        AlertDec::Show(why);
        return;
    }
    auto order = std::make_shared<WorkshopOrder>();
    order->gold = cost.gold;
    order->materials = {{gems::kOre, static_cast<int>(cost.ore)}};
    order->reason = "宝石提炼";
    for (const auto& gem : PlayerGems()) {
        if (gem && gem->index == 0) order->gems.push_back(gem);
    }
    int stones = 0;
    // stones is captured by reference to hand the count to the alert below; the grant therefore
    // has to run before Pay returns.
    order->grant = [count, sure, &stones](WorkshopOrder& o) {
        stones = gems::StonesOf(count, sure);
        std::vector<std::shared_ptr<Gem_VO>> drawn;
        for (int i = 0; i < stones; ++i) drawn.push_back(gems::NewStone(SumSave::AccountUid()));
        std::vector<std::shared_ptr<Gem_VO>> changed;
        o.newGems = gems::Merge(drawn, o.gems, changed);
        o.gems = changed;  // only the stacks that grew are written
    };
    if (!Pay(*this, order)) return;
    Alert::Show("提炼", "本次提炼获得 " + std::to_string(stones) + " 原石");
}

void GemShop::Extraction() {
    Show();
    if (extractionImage) extractionImage->SetActive(true);
    framework::Clear(crt_gem.get());
    // Counts cells rather than gems: if the entries at 0, 3 and 4 qualify, they take places 0, 1
    // and 2.
    std::size_t place = 0;
    for (const auto& gem : PlayerGems()) {
        if (!gem || gem->index != 0 || gem->exp <= 0) continue;
        BagGemItem* cell = framework::MakeListCell<BagGemItem>(gemItem, crt_gem.get(), place++);
        if (!cell) break;
        cell->SetData(gem);
        if (cell->button) {
            cell->button->onClick.AddListener([this, cell] {
                framework::Click();
                SelectGem(cell);
            });
        }
    }
}

void GemShop::SelectGem(BagGemItem* item) {
    if (!item || !item->Data()) return;
    // The alert keeps the record, not the cell, which a rebuild of the list may clear before the
    // answer comes. The price of 10 in the text is written out, while GemExtraction charges
    // kCutExploits, so the two change together.
    const auto stack = item->Data();
    Alert::Show("萃取", "选定" + stack->name + "原石进行萃取\n萃取消耗10点战功/次\n100%成功",
                [this, stack](const std::any&) { GemExtraction(stack); });
}

void GemShop::GemExtraction(const std::shared_ptr<Gem_VO>& stack) {
    // Checked again here because the answer can come after the stack has changed.
    if (!SumSave::UserBase || !stack || stack->exp <= 0) return;
    if (SumSave::UserBase->MilitaryExploits < gems::kCutExploits) {
        AlertDec::Show("战功不足");
        return;
    }
    framework::ProgressHooks::GuideTask(1024);
    auto order = std::make_shared<WorkshopOrder>();
    order->exploits = gems::kCutExploits;
    order->reason = "宝石萃取";
    order->gems = {stack};
    order->grant = [stack](WorkshopOrder& o) {
        // A stack of 3 becomes 2 and yields one gem; a stack of 1 drops to 0 and is left out when
        // Extraction rebuilds the list.
        stack->exp -= 1;
        o.newGems = {gems::Cut(*stack)};
    };
    if (!Pay(*this, order)) return;
    AlertDec::Show("恭喜获得新的宝石");
    Extraction();
}

void GemShop::GemUpLv() {
    Show();
    if (uplvlistImage) uplvlistImage->SetActive(true);
    framework::Clear(crt_gem_up.get());
    const std::string owner = SumSave::AccountUid();
    std::size_t place = 0;
    for (const auto& gem : PlayerGems()) {
        // Gems under the account's own uid, such as newly drawn stones, belong to no hero and have
        // no equipment to show.
        if (!gem || gem->herouid == owner) continue;
        Gem_Up_Item* cell = framework::MakeListCell<Gem_Up_Item>(gemUpItem, crt_gem_up.get(), place++);
        if (!cell) break;
        cell->SetData(gem);
    }
}
