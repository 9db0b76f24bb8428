/*
 * Runs the office hall, where a player spends bag materials on skill caps, ring levels, pet
 * attributes and class changes, or views the ranking. Opening an entry activates one page and
 * calls its Show, which fills a list from the shared SumSave data. On the paying pages a click on
 * a cell stores it in crtItem, and the page's button then acts on that cell. Costs are checked
 * first; spending and change then run inside one cloud::PlayerAction, and the page is redrawn only
 * if it landed. Rebuilding a list drops the selection.
 */
#include "game/service/OfficeHall.h"

#include <algorithm>

#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/PetLvVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserPetVO.h"
#include "game/model/rank_vo.h"
#include "game/service/PetItem.h"
#include "game/service/SkillItem.h"
#include "game/service/rank_item.h"
#include "game/service/rules/OfficeHallRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace office = service::rules::office;

namespace {

// The count of the first stack of that name (0 without one).
int Held(const std::string& name) {
    if (!SumSave::CrtAllConsumables) return 0;
    for (const auto& s : *SumSave::CrtAllConsumables) {
        // Stacks are not added up: with a stack of 3 followed by one of 5 the answer is 3.
        if (s && s->name == name) return s->number;
    }
    return 0;
}

// The first stack of that name holding `n` at least.
bool Covers(const std::string& name, std::int64_t n) {
    if (!SumSave::CrtAllConsumables) return false;
    // One stack has to hold the whole amount: stacks of 3 and 4 do not cover 5.
    return std::any_of(SumSave::CrtAllConsumables->begin(), SumSave::CrtAllConsumables->end(),
                       [&](const auto& s) { return s && s->name == name && s->number >= n; });
}

// Queues the spending of `n` of a material and stores the bag.
void Spend(MVC::BaseMono& sender, const std::string& name, int n) {
    // UserConsumables is shared, so whatever an earlier action left there is cleared before this
    // spending is queued.
    SumSave::UserConsumables.clear();
    // The amount goes in negative: n = 20 becomes -20. Callers do this inside PlayerAction::Run,
    // so the payment and the change it pays for belong to the same action.
    Common::Addition::DropBag(name, -n, 3, 1);
    sender.SendNotification(NotiList::RefreshConsumables);
}

ui::Text* TextAt(MVC::BaseMono& owner, const char* path) { return owner.Find<ui::Text>(path); }

}  // namespace

// ---- entry cell ----------------------------------------------------------------------------------

const engine::Properties<HallItem>& HallItem::TemplateProperties() {
    // The page number comes from the template's "index" property. OfficeHall::Open compares it
    // with positions in kPages, so a cell with index 2 opens "PetUpLv".
    static const engine::Properties<HallItem> table{engine::Field<&HallItem::index>("index")};
    return table;
}

void HallItem::OnCreated() { icon = object()->GetComponent<ui::Image>(); }

// ---- level cap -----------------------------------------------------------------------------------

void SkillUpLv::OnCreated() {
    // Show calls OnCreated too. Without this flag the button would gain another listener at each
    // Show, and one click would run ConferSkillUpLv several times.
    if (created_) return;
    created_ = true;
    crt = object()->Find("List/Viewport/Content");
    UpLv = Find<ui::Button>("Function/Button");
    info = TextAt(*this, "Function/needinfo");
    if (UpLv) UpLv->onClick.AddListener([this] { ConferSkillUpLv(); });
    cell_ = framework::LoadTemplate("PanelPrefab/Item/SkillItem", "SkillUpLv");
}

void SkillUpLv::Show() {
    OnCreated();
    if (info) info->SetText("请选择技能");
    GetList();
}

void SkillUpLv::GetList() {
    framework::Clear(crt);
    // The selection points at one of the cells just cleared, so it must not outlive them.
    crtItem = nullptr;
    if (!SumSave::AllHeroSkills) return;
    std::size_t index = 0;
    for (const auto& skill : *SumSave::AllHeroSkills) {
        if (!skill || !office::CapListed(*skill)) continue;
        // The index counts only listed skills, so cells stand at consecutive positions even where
        // skills were skipped.
        auto* cell = framework::MakeListCell<SkillItem>(cell_, crt, index++);
        if (!cell) return;
        cell->SetData(skill);
        // The cell is captured by pointer; that holds because the listener sits on the cell's own
        // button.
        if (cell->button) cell->button->onClick.AddListener([this, cell] { Select(*cell); });
    }
}

// Takes the price and the stock at the moment of the click; ConferSkillUpLv later compares these
// two fields. A cost of 10 with 4 pages held is shown as "10 / 4".
void SkillUpLv::Select(SkillItem& cell) {
    if (!cell.Data()) return;
    crtItem = &cell;
    neednumber = office::CapCost(*cell.Data());
    maxnumber = Held("书页");
    if (info) info->SetText(cell.Data()->magName + " 提升 消耗书页 " + std::to_string(neednumber) + " / " + std::to_string(maxnumber));
}

void SkillUpLv::ConferSkillUpLv() {
    // The selection is tested before the numbers, because neednumber and maxnumber keep the last
    // skill's values after the list has been rebuilt.
    if (!crtItem || !crtItem->Data()) {
        AlertDec::Show("请选择技能");
        return;
    }
    if (maxnumber < neednumber) {
        AlertDec::Show("书页不足");
        return;
    }
    // Skill and cost are taken out of the page's fields first, so the action and the message after
    // it work on what was checked above, whatever happens to the selection meanwhile.
    const auto skill = crtItem->Data();
    const int cost = neednumber;
    cloud::PlayerAction raise("技能上限");
    const auto outcome = raise.Run([&] {
        Spend(*this, "书页", cost);
        // The cap is raised before RefreshSkill is sent, so its receivers get the skill with the
        // new cap.
        skill->maxUpgradeLv += 1;
        SendNotification(NotiList::RefreshSkill, skill);
    });
    // When the action did not land, selection and text stay as they are and the player can press
    // again.
    if (!outcome.Landed()) return;
    AlertDec::Show(skill->magName + " 提升成功,请前往书店提升经验等级 ");
    crtItem = nullptr;
    if (info) info->SetText("请选择技能");
    // The raised skill has to pass CapListed anew, so the list is built again and the selection
    // given up.
    GetList();
}

// ---- special rings -------------------------------------------------------------------------------

void SpecialUpLv::OnCreated() {
    if (created_) return;
    created_ = true;
    crt = object()->Find("List/Viewport/Content");
    icon = Find<ui::Image>("Function/icon");
    transfer = Find<ui::Button>("Function/Button");
    info = TextAt(*this, "Function/needinfo");
    if (transfer) transfer->onClick.AddListener([this] { SelectEquip(); });
    cell_ = framework::LoadTemplate("PanelPrefab/Item/BagItem", "SpecialUpLv");
}

void SpecialUpLv::Show() {
    OnCreated();
    GetList();
}

void SpecialUpLv::GetList() {
    framework::Clear(crt);
    crtItem = nullptr;
    if (!SumSave::CrtAllBag) return;
    std::size_t index = 0;
    for (const auto& piece : *SumSave::CrtAllBag) {
        // Only bag pieces with the StdMode "Special" are offered here, and the index counts just
        // those.
        if (!piece || piece->StdMode != "Special") continue;
        auto* cell = framework::MakeListCell<BagItem>(cell_, crt, index++);
        if (!cell) return;
        cell->SetData(piece);
        if (cell->button) cell->button->onClick.AddListener([this, cell] { Select(*cell); });
    }
}

void SpecialUpLv::Select(BagItem& cell) {
    if (!cell.Data()) return;
    crtItem = &cell;
    // Emptied before anything else, so that a ring above level 8 leaves no fragment name behind
    // from the ring chosen earlier. SelectEquip stops when needStr is empty.
    needStr.clear();
    const auto& ring = *cell.Data();
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, "show_zeph_" + ring.Name));
    if (info) info->SetText(office::RingInfo(ring.strengthenLv, ring.Looks));
    if (ring.strengthenLv > 8) return;
    needStr = office::RingFragment(ring.Looks);
}

void SpecialUpLv::SelectEquip() {
    if (!crtItem || !crtItem->Data()) {
        AlertDec::Show("请选择升级特戒");
        return;
    }
    const auto ring = crtItem->Data();
    // Has to come before the lookup in kRingNeeds, whose index is the ring's level; this test
    // keeps that index below kRingTop.
    if (ring->strengthenLv >= office::kRingTop) {
        AlertDec::Show("已满级");
        return;
    }
    if (needStr.empty()) return;
    // The price is looked up by the current level, not the one aimed at: going from 2 to 3 costs
    // kRingNeeds[2]. A negative level counts as 0.
    const int need = office::kRingNeeds[static_cast<std::size_t>(std::max(ring->strengthenLv, 0))];
    if (!Covers(needStr, need)) return;
    // Read before the spending, so the information line reports the stock from before the payment:
    // with 12 held and 5 paid it says 12.
    const int held = Held(needStr);
    cloud::PlayerAction upgrade("特戒升级");
    // The ring is handed to the action before Run, while it still has its old level.
    upgrade.SaveRecord(ring);
    const auto outcome = upgrade.Run([&] {
        Spend(*this, needStr, need);
        // Raised before the message is put together, so the text names the level just reached.
        ring->strengthenLv += 1;
        const std::string hero = SumSave::crtHero ? SumSave::crtHero->Name : std::string();
        SendNotification(NotiList::Information, (SumSave::UserBase ? SumSave::UserBase->uid : std::string()) + " " +
                                                    engine::DeviceClock::LocalNow().ToString() + " " + hero + " 升级 " +
                                                    std::to_string(ring->strengthenLv) + " " + ring->Name + " " +
                                                    std::to_string(held));
        SendNotification(NotiList::RefreshEquip, ring);
    });
    if (!outcome.Landed()) return;
    // Choosing the same cell again refreshes the text for the new level and sets needStr afresh
    // for the next upgrade.
    Select(*crtItem);
}

// ---- pet upgrade ---------------------------------------------------------------------------------

const Bindings<PetUpLvItem>& PetUpLvItem::Children() {
    static const Bindings<PetUpLvItem> table{
        Bind<&PetUpLvItem::info>("Text"),
        Bind<&PetUpLvItem::need>("need"),
    };
    return table;
}

void PetUpLvItem::OnBound() {
    // The button sits on the row's own object rather than on a named child, so it is fetched here
    // and not through Children.
    button = object()->GetComponent<ui::Button>();
    if (need) need->SetText("");
}

void PetUpLvItem::Show(int type, int lv, int max) {
    // Rows are filled right after they are made, so the texts must be bound before they are used.
    BindOnce();
    index = type;
    if (info) info->SetText(office::AttributeRow(type, lv, max));
}

// Shows the pending points alone, without the stored ones: after three counted clicks the row
// reads "+3".
void PetUpLvItem::NeedInfo(int value) {
    BindOnce();
    if (need) need->SetText("+" + std::to_string(value));
}

// Both pointers hold a record from the start and Select replaces them with new ones, so the
// methods below dereference them without a null test.
PetUpLv::PetUpLv() : CrtPetLv(std::make_shared<PetLvVO>()), needPetLv(std::make_shared<PetLvVO>()) {}

void PetUpLv::OnCreated() {
    if (created_) return;
    created_ = true;
    crt = object()->Find("List/Viewport/Content");
    HeroCrt = object()->Find("Function/list/rows");
    icon = object()->Find("Function/icon");
    transfer = Find<ui::Button>("Function/Button");
    select = object()->Find("Function/list");
    needinfo = TextAt(*this, "Function/needinfo");
    info = TextAt(*this, "Function/info");
    if (transfer) transfer->onClick.AddListener([this] { SelectTransfer(); });
    cell_ = framework::LoadTemplate("PanelPrefab/Item/PetItem", "PetUpLv");
    row_ = framework::LoadTemplate("PanelPrefab/Item/PetUpLvItem", "PetUpLv");
}

void PetUpLv::Show() {
    OnCreated();
    GetList();
    // GetList has dropped the selection, so the last pet's texts are blanked and the attribute
    // rows stay hidden until Select shows them again.
    if (info) info->SetText("");
    if (needinfo) needinfo->SetText("");
    if (select) select->SetActive(false);
}

void PetUpLv::GetList() {
    framework::Clear(crt);
    crtItem = nullptr;
    std::size_t index = 0;
    if (!SumSave::CrtAllPet) return;
    for (const auto& pet : *SumSave::CrtAllPet) {
        if (!pet) continue;
        auto* cell = framework::MakeListCell<PetItem>(cell_, crt, index++);
        if (!cell) return;
        cell->SetData(pet);
        // PetItem keeps no button field, so the button is looked up on the cell's object.
        if (auto* b = cell->object()->GetComponent<ui::Button>()) b->onClick.AddListener([this, cell] { Select(*cell); });
    }
}

void PetUpLv::Select(PetItem& cell) {
    const auto pet = cell.Data();
    if (!pet) return;
    crtItem = &cell;
    // Fresh records for each choice: pending points of the pet chosen before must not be charged
    // or credited to this one.
    CrtPetLv = std::make_shared<PetLvVO>();
    needPetLv = std::make_shared<PetLvVO>();
    needNumber = 0;
    MaxNumber = 0;
    if (icon) {
        framework::Clear(icon);
        if (auto picture = framework::LoadTemplate(PetItem::kPicturePath + std::to_string(pet->type), "PetUpLv")) {
            engine::Instantiate(*picture, icon);
        }
    }
    if (SumSave::crtPetUpLvList) {
        for (const auto& up : *SumSave::crtPetUpLvList) {
            // A copy, so nothing this page does to CrtPetLv reaches the stored list. A pet without
            // an entry keeps the default record made above; if several entries match, the last one
            // counts.
            if (up && up->uid == pet->uid) CrtPetLv = std::make_shared<PetLvVO>(*up);
        }
    }
    // Must be set before Info, which prints it beside the cost.
    MaxNumber = Held(office::PetFragment(pet->type));
    Info();
    if (select) select->SetActive(true);
    framework::Clear(HeroCrt);
    const int limit = office::PetLimit(pet->Lv);
    for (int i = 1; i <= 5; ++i) {
        // Attributes are numbered from 1 and cells from 0, so attribute 3 stands at position 2.
        auto* row = framework::MakeListCell<PetUpLvItem>(row_, HeroCrt, static_cast<std::size_t>(i - 1));
        if (!row) return;
        row->Show(i, office::Attribute(*CrtPetLv, i), limit);
        if (row->button) row->button->onClick.AddListener([this, row] { SelectUpLittle(*row); });
    }
}

// Adds a pending point to the clicked attribute and works out the price again. Only needPetLv
// changes; nothing is paid or stored before SelectTransfer.
void PetUpLv::SelectUpLittle(PetUpLvItem& row) {
    if (!crtItem || !crtItem->Data()) return;
    if (row.index >= 1 && row.index <= 5) {
        // Attribute returns a reference, so the increment below lands in needPetLv itself.
        int& pending = office::Attribute(*needPetLv, row.index);
        if (pending < office::PetLimit(crtItem->Data()->Lv)) ++pending;
        row.NeedInfo(pending);
    }
    // Worked out anew from both records at each click instead of added up, because the price
    // depends on the stored points as well as the pending ones.
    needNumber = office::PetCost(*CrtPetLv, *needPetLv);
    Info();
}

// Writes both texts from the current records and counters, so it has to run after they change. A
// cost of 6 with 20 fragments held ends in "6/20".
void PetUpLv::Info() {
    if (!crtItem || !crtItem->Data()) return;
    const int type = crtItem->Data()->type;
    if (info) info->SetText(office::PetInfo(type, *CrtPetLv, *needPetLv));
    if (needinfo) {
        needinfo->SetText("消耗" + office::PetFragment(type) + " " + std::to_string(needNumber) + "/" + std::to_string(MaxNumber));
    }
}

void PetUpLv::SelectTransfer() {
    if (!crtItem || !crtItem->Data()) {
        AlertDec::Show("请选择宠物");
        return;
    }
    // Select leaves the cost at 0 until a row is clicked, so pressing the button straight away
    // sends no empty upgrade.
    if (needNumber == 0) return;
    if (MaxNumber < needNumber) {
        AlertDec::Show("碎片数量不足");
        return;
    }
    const auto pet = crtItem->Data();
    // The sum is built in a copy, which leaves CrtPetLv untouched if the action fails: 4 stored
    // and 3 pending points give 7 in the record.
    auto record = std::make_shared<PetLvVO>(*CrtPetLv);
    // A pet upgraded for the first time starts from a default record, so its uid is set here.
    record->uid = pet->uid;
    for (int i = 1; i <= 5; ++i) office::Attribute(*record, i) += office::Attribute(*needPetLv, i);
    // The narrowing loses nothing: the cost is no greater than MaxNumber, which is an int.
    const int cost = static_cast<int>(needNumber);
    cloud::PlayerAction upgrade("宠物升级");
    upgrade.Save(SumSave::crtPetUpLvList);
    const auto outcome = upgrade.Run([&] {
        SendNotification(NotiList::PetUpLv, record);
        Spend(*this, office::PetFragment(pet->type), cost);
        // Sent last, after the new record and the spending have both been passed on.
        SendNotification(NotiList::Refresh_PetLv);
    });
    if (!outcome.Landed()) return;
    AlertDec::Show("属性提升成功");
    // Reads the stored points and the fragment count again and starts with no pending points, so
    // the next press cannot buy the same ones twice.
    Select(*crtItem);
}

// ---- class transfer ------------------------------------------------------------------------------

const Bindings<TransferItem>& TransferItem::Children() {
    static const Bindings<TransferItem> table{
        Bind<&TransferItem::icon>("icon"),
        Bind<&TransferItem::info>("info"),
    };
    return table;
}

void TransferItem::OnBound() { button = object()->GetComponent<ui::Button>(); }

void TransferItem::SetData(std::shared_ptr<HeroVO> hero) {
    BindOnce();
    data_ = std::move(hero);
    // A null hero leaves the row blank, and Transfer::Select ignores a click on it.
    if (!data_) return;
    if (icon) icon->SetSpritePath("Show/HeroStages/" + office::ClassLabel(data_->Type));
    if (info) info->SetText(data_->Name + "Lv." + std::to_string(data_->Lv));
}

const Bindings<TransferHeroItem>& TransferHeroItem::Children() {
    static const Bindings<TransferHeroItem> table{Bind<&TransferHeroItem::info>("info")};
    return table;
}

void TransferHeroItem::OnBound() { button = object()->GetComponent<ui::Button>(); }

void TransferHeroItem::Show(int type) {
    BindOnce();
    index = type;
    if (info) info->SetText(office::ClassLabel(type));
}

void Transfer::OnCreated() {
    if (created_) return;
    created_ = true;
    crt = object()->Find("List/Viewport/Content");
    HeroCrt = object()->Find("select/rows");
    select = object()->Find("select");
    transfer = Find<ui::Button>("transfer");
    if (transfer) transfer->onClick.AddListener([this] { SelectTransfer(); });
    if (auto* close = Find<ui::Button>("select/CloseButton")) {
        close->onClick.AddListener([this] {
            // Closing only hides the class choice; the hero in crtItem stays chosen.
            if (select) select->SetActive(false);
        });
    }
    hero_ = framework::LoadTemplate("PanelPrefab/Item/TransferItem", "Transfer");
    class_ = framework::LoadTemplate("PanelPrefab/Item/TransferHeroItem", "Transfer");
}

// Also runs after a landed change, when it hides the class choice and rebuilds the hero rows with
// the new class picture.
void Transfer::Show() {
    OnCreated();
    if (select) select->SetActive(false);
    GetList();
}

void Transfer::GetList() {
    framework::Clear(crt);
    crtItem = nullptr;
    if (!SumSave::CrtAllHero) return;
    std::size_t index = 0;
    for (const auto& hero : *SumSave::CrtAllHero) {
        auto* row = framework::MakeListCell<TransferItem>(hero_, crt, index++);
        if (!row) return;
        row->SetData(hero);
        if (row->button) row->button->onClick.AddListener([this, row] { Select(*row); });
    }
}

void Transfer::Select(TransferItem& row) {
    if (!row.Data()) return;
    crtItem = &row;
    AlertDec::Show("当前转职角色" + MVC::ShowColor::Red(row.Data()->Name));
}

void Transfer::SelectTransfer() {
    if (!crtItem || !crtItem->Data()) {
        AlertDec::Show("请选择更换职业");
        return;
    }
    if (select) select->SetActive(true);
    // The class rows are made anew at each press, so the earlier ones are removed first.
    framework::Clear(HeroCrt);
    for (int type = 1; type <= 3; ++type) {
        auto* row = framework::MakeListCell<TransferHeroItem>(class_, HeroCrt, static_cast<std::size_t>(type - 1));
        if (!row) return;
        row->Show(type);
        if (row->button) row->button->onClick.AddListener([this, row] { SelectHero(*row); });
    }
}

void Transfer::SelectHero(TransferHeroItem& row) {
    if (!crtItem || !crtItem->Data()) return;
    // The hero's present class is turned down before any price is shown.
    if (row.index == crtItem->Data()->Type) {
        AlertDec::Show("当前选中角色");
        return;
    }
    const int price = office::TransferPrice(SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0);
    // Copied out of the row because the dialog is answered later, when the class rows may have
    // been cleared.
    const int type = row.index;
    Alert::Show("转职",
                "更换职业会" + MVC::ShowColor::Red("重置技能") + "\n转职费用 + " + MVC::ShowColor::Red(price) + " 金条",
                [this, type](const std::any&) { Confirm(type); });
}

// Runs when the dialog is answered. Selection, price and gold bars are read again, since they may
// have changed while it was open.
void Transfer::Confirm(int type) {
    if (!crtItem || !crtItem->Data()) return;
    const int price = office::TransferPrice(SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0);
    // A player without any gold-bar stack is refused even when the price is 0.
    if (!Covers("金条", price)) {
        AlertDec::Show("金条不足");
        return;
    }
    const auto hero = crtItem->Data();
    cloud::PlayerAction change("官府转职");
    const auto outcome = change.Run([&] {
        // A free change skips the spending, so no entry with an amount of 0 is queued.
        if (price > 0) Spend(*this, "金条", price);
        engine::Log::Infof("class transfer to {}", type);
        // Set before the notification, so its receivers see the hero with the new class.
        hero->Type = type;
        SendNotification(NotiList::Transfer, hero);
    });
    if (!outcome.Landed()) return;
    Show();
}

// ---- ranking ------------------------------------------------------------------------------------

void Ranking::OnCreated() {
    if (created_) return;
    created_ = true;
    crt = object()->Find("List/Viewport/Content");
    row_ = framework::LoadTemplate(rank_item::kTemplatePath, "Ranking");
}

void Ranking::Show() {
    OnCreated();
    // The ranks are asked for before the list is drawn; GetList shows what user_ranks holds at
    // that moment.
    SendNotification(NotiList::Read_User_Ranks);
    GetList();
}

void Ranking::GetList() {
    framework::Clear(crt);
    if (!SumSave::user_ranks) return;
    std::size_t place = 0;
    for (const auto& entry : SumSave::user_ranks->lists) {
        auto* row = framework::MakeListCell<rank_item>(row_, crt, place);
        if (!row) return;
        row->SetData(entry);
        // Cells count from 0 but shown places from 1: the first row is made at position 0, then
        // the increment gives it place 1.
        row->Show_index(static_cast<int>(++place));
    }
}

// ---- the hall ------------------------------------------------------------------------------------

const Bindings<OfficeHall>& OfficeHall::Children() {
    using C = OfficeHall;
    static const Bindings<C> table{
        OnClick<C>("Content/CloseButton", [](C& hall) { hall.Hide(); }, &AudioManager::Click),
    };
    return table;
}

void OfficeHall::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    if (engine::Object* entries = object()->Find("Content/Entries")) {
        for (engine::Object* child : entries->Children()) {
            auto* cell = child->GetComponent<HallItem>();
            auto* button = child->GetComponent<ui::Button>();
            // Children lacking either part are passed over, so decoration among the entries does
            // no harm.
            if (!cell || !button) continue;
            button->onClick.AddListener([this, cell] {
                AudioManager::Click();
                // Remembered so that the next Show opens the same page again.
                crtHallItem = cell;
                Open(cell->index);
            });
        }
    }
}

void OfficeHall::Show() {
    BasePanel::Show();
    // Before any entry has been clicked this opens page 0, the skill cap.
    Open(crtHallItem ? crtHallItem->index : 0);
}

// Shows the page at that position of kPages and hides the others. An index outside the array
// matches none, so all pages found are hidden.
void OfficeHall::Open(int index) {
    engine::Object* pages = object()->Find("Content/Pages");
    if (!pages) return;
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        engine::Object* page = pages->Find(kPages[i]);
        if (!page) continue;
        const bool open = static_cast<int>(i) == index;
        page->SetActive(open);
        if (!open) continue;
        // The page's kind is found by its component, so only the open page is refilled and no
        // switch over the index is needed.
        if (auto* p = page->GetComponent<SkillUpLv>()) p->Show();
        if (auto* p = page->GetComponent<SpecialUpLv>()) p->Show();
        if (auto* p = page->GetComponent<PetUpLv>()) p->Show();
        if (auto* p = page->GetComponent<Transfer>()) p->Show();
        if (auto* p = page->GetComponent<Ranking>()) p->Show();
    }
    // These paths stand in the order of kPages; changing one order without the other would mark
    // the wrong tab. The clamp keeps a negative index from turning into a huge unsigned one.
    framework::MarkTabs(object(), {"Content/Entries/技能上限", "Content/Entries/特戒升级", "Content/Entries/宠物升级",
                                   "Content/Entries/转职", "Content/Entries/排行榜"},
                        static_cast<std::size_t>(std::max(index, 0)));
}
