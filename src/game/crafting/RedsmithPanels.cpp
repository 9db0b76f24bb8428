#include "game/crafting/RedsmithPanels.h"

#include <algorithm>
#include <stdexcept>

#include "game/cloud/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/EquipPopups.h"
#include "game/heroes/ScreenParts.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/ObjectPath.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using Common::Addition;
using Common::CrateStditems;
using Common::SumSave;
using MVC::NotiList;

namespace {

void Click() { AudioManager::Play(ClipEnum::购买物品); }

void SetShown(ui::Button* button, bool shown) {
    if (button) button->object()->SetActive(shown);
}

bool HasStack(const std::string& name, int number) {
    if (!SumSave::CrtAllConsumables) return false;
    const auto& stacks = *SumSave::CrtAllConsumables;
    return std::any_of(stacks.begin(), stacks.end(),
                       [&](const auto& s) { return s && s->name == name && s->number >= number; });
}

// Queues the take of a material and stores it at once.
void Spend(MVC::BaseMono& screen, const std::string& name, int number) {
    Addition::DropBag(name, -number, 3, 1);
    screen.SendNotification(NotiList::RefreshConsumables);
}

bool AchievementsOpen() { return SumSave::OpenBoolData && SumSave::OpenBoolData->cj == 1; }

}  // namespace

namespace {

// A tab's press.
std::function<void(RedsmithPanels&)> TabOf(ui::Button* RedsmithPanels::*tab, const char* switchName) {
    return [tab, switchName](RedsmithPanels& screen) { screen.PressTab(screen.*tab, switchName); };
}

}  // namespace

const Bindings<RedsmithPanels>& RedsmithPanels::Children() {
    using R = RedsmithPanels;
    static const Bindings<R> table{
        Bind<&R::Realization>(kRealization),
        Bind<&R::base_dec>(kBaseDec),
        Bind<&R::strengthen>("Bg/GameObject/qvbtnlist/strengthen", TabOf(&R::strengthen, nullptr), Click),
        Bind<&R::ys>("Bg/GameObject/qvbtnlist/ys", TabOf(&R::ys, nullptr), Click),
        Bind<&R::sg>("Bg/GameObject/qvbtnlist/sg", TabOf(&R::sg, nullptr), Click),
        Bind<&R::yplz>("Bg/GameObject/qvbtnlist/yplz", TabOf(&R::yplz, nullptr), Click),
        Bind<&R::zf>("Bg/GameObject/qvbtnlist/zf", TabOf(&R::zf, nullptr), Click),
        Bind<&R::szhc>("Bg/GameObject/qvbtnlist/szhc", TabOf(&R::szhc, "szhc"), Click),
        Bind<&R::zbhc>("Bg/GameObject/qvbtnlist/zbhc", TabOf(&R::zbhc, "zbhc"), Click),
        Bind<&R::closeRealization>(kMask, &R::CloseRealization, Click),
        Bind<&R::Suit>(kSuit, &R::SelectSuit, Click),
        Bind<&R::cloth>(kCloth, TabOf(&R::cloth, nullptr), Click),
        Bind<&R::jewlery>(kJewlery, TabOf(&R::jewlery, nullptr), Click),
        Bind<&R::zbhcImage>(kZbhcImage),
        OnClick<R>(kZbhcClose, &R::CloseZbhc, Click),
        Bind<&R::determine>(kDetermine, &R::Determine, Click),
        Bind<&R::determineAuto>(kDetermineAuto, &R::StartAutoDetermine, Click),
        Bind<&R::synthesis>(kSynthesis, &R::Synthesis, Click),
        Bind<&R::xyf>(kXyf, &R::addXYF, Click),
        Bind<&R::tmz>(kTmz, &R::addTMZ, Click),
        Bind<&R::info>(kInfo),
        Bind<&R::icon>(kIcon),
        Bind<&R::childTitle>(kChildTitle),
    };
    return table;
}

const engine::Properties<RedsmithPanels>& RedsmithPanels::TemplateProperties() {
    static const engine::Properties<RedsmithPanels> table{
        engine::Field<&RedsmithPanels::containerPath>("container"),
        engine::Field<&RedsmithPanels::itemPrefabPath>("itemPrefab"),
    };
    return table;
}

void RedsmithPanels::SetType(int value) {
    type = value;
    if (value != 0 && childTitle) childTitle->SetText(std::string(crafting::EnumName(value)));
}

void RedsmithPanels::OnCreated() {
    BasePanel::OnCreated();
    // The four-slot and fashion catalogues belong to operations 7 and 9, which fill them.
    BindChildren(*this, Children());
    baseInfo = info;
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    itemPrefab = heroes_ui::LoadTemplate(itemPrefabPath, DisplayText());
    if (Realization) Realization->SetActive(false);
    CenterObject = object()->parent();
    if (MaskBtn) MaskBtn->onClick.AddListener([this] { 本项功能逻辑(); });
    // The close button leaves the smithy the same way as the mask.
    if (closeButton) closeButton->onClick.AddListener([this] { 本项功能逻辑(); });
    try {
        if (UIManager* screens = UIManager::Existing()) equipPopup = screens->GetPanel<EquipPopups>();
    } catch (const std::invalid_argument&) {
        equipPopup = nullptr;  // a layout without the shared popup: identification shows no details
    }
}

void RedsmithPanels::PressTab(ui::Button* button, const char* switchName) {
    if (switchName) {
        称号中心::Instance().ReadOpenBool();
        const auto& open = SumSave::OpenBoolData;
        const int value = !open ? 0 : std::string_view(switchName) == "szhc" ? open->szhc : open->zbhc;
        if (value == 0) {
            AlertDec::Show("功能暂未开放");
            return;
        }
    }
    SelectBtn(button);
}

void RedsmithPanels::SelectSuit() {
    SetType(3);
    Show();
}

void RedsmithPanels::CloseZbhc() {
    if (engine::Object* holder = FindChild("Realization/zbhcImage")) holder->SetActive(false);
}

void RedsmithPanels::SelectBtn(ui::Button* button) {
    const std::pair<ui::Button*, int> tabs[] = {{strengthen, 1}, {zf, 2}, {cloth, 4}, {jewlery, 5}, {ys, 6},
                                                {sg, 7},         {yplz, 8}, {szhc, 9}, {zbhc, 10}};
    for (const auto& [b, value] : tabs) {
        if (b && b == button) {
            SetType(value);
            break;
        }
    }
    Show();
}

void RedsmithPanels::Show() {
    BasePanel::Show();
    if (type > 0) UpdateList();
}

void RedsmithPanels::Hide() {
    BasePanel::Hide();
    heroes_ui::Clear(icon.get());
    if (Realization) Realization->SetActive(false);
    type = 0;
    StopAuto();
}

void RedsmithPanels::OnHidden() {
    // Hiding ends the routine with the object; the button must not stay disabled.
    StopAuto();
}

void RedsmithPanels::UpdateList() {
    if (Realization) Realization->SetActive(true);
    SetShown(synthesis, false);
    SetShown(xyf, false);
    SetShown(tmz, false);
    SetShown(determineAuto, false);
    if (base_dec) base_dec->SetText("");
    // The operation's name gives way to its hint at once; the hint stays until a cost replaces it.
    if (info) info->SetText(std::string(crafting::OperationHint(type)));
    if (type == 1) SetShown(determineAuto, true);
    if (type == 9) SetShown(synthesis, true);
    if (type == 10) {
        SetShown(xyf, true);
        SetShown(tmz, true);
    }

    // The cells go now; the selected record is kept to find its new cell.
    const std::shared_ptr<Bag_Base_VO> before = crtBag ? crtBag->Data() : nullptr;
    heroes_ui::Clear(container.get());
    heroes_ui::Clear(icon.get());
    crtBag = nullptr;
    BagItem* match = nullptr;
    for (const auto& item : SumSave::CrtAllEquip) {
        if (!item || !crafting::Accepts(type, *item)) continue;
        BagItem* cell = heroes_ui::MakeCell<BagItem>(itemPrefab, container.get());
        if (!cell) break;
        cell->SetData(item);
        if (cell->button) {
            cell->button->onClick.AddListener([this, cell] {
                Click();
                Select(cell);
            });
        }
        if (!before) continue;
        const bool same = crafting::ReselectsByRecord(type) ? item == before : item->Name == before->Name;
        if (same) match = cell;
    }
    if (match) {
        Select(match);
    } else if (before) {
        // Nothing listed matches the item chosen before: its selection and cost go with it, so
        // that a confirm cannot act on an item this operation does not offer.
        DropSelection();
    }
}

void RedsmithPanels::DropSelection() {
    crtBag = nullptr;
    cost = {};
    heroes_ui::Clear(icon.get());
    if (info) info->SetText(std::string(crafting::OperationHint(type)));
}

void RedsmithPanels::Select(BagItem* cell) {
    if (!cell || !cell->Data()) return;
    heroes_ui::Clear(icon.get());
    if (BagItem* previous = crtBag.get(); previous && !previous->destroyed()) previous->SetSelected(false);
    crtBag = cell;
    cell->SetSelected(true);
    if (icon) {
        engine::Object* copy = engine::Instantiate(*cell->object(), icon.get());
        // The copy leaves the list's layout: it fills the holder instead of the cell's place.
        if (auto* rect = copy->GetComponent<ui::RectTransform>()) {
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
        }
        if (auto* shown = copy->GetComponent<BagItem>()) {
            shown->SetData(cell->Data());
            shown->SetSelected(false);
        }
    }
    ShowNeed();
}

void RedsmithPanels::ShowNeed() {
    cost = {};
    const std::shared_ptr<Bag_Base_VO> item = crtBag ? crtBag->Data() : nullptr;
    if (item && type == 1) cost = crafting::StrengthenCost(*item);
    if (item && type == 2) cost = crafting::BlessCost(*item);
    // The costs of operations 3 to 10 come with those operations.
    if (info) info->SetText(cost.text);
}

std::shared_ptr<Bag_Base_VO> RedsmithPanels::CheckedSelection() {
    const std::shared_ptr<Bag_Base_VO> item = crtBag && !crtBag->destroyed() ? crtBag->Data() : nullptr;
    if (!item) return nullptr;
    const auto& worn = SumSave::CrtAllEquip;
    const bool stillWorn = std::find(worn.begin(), worn.end(), item) != worn.end();
    if (!stillWorn || !crafting::Accepts(type, *item)) {
        DropSelection();
        return nullptr;
    }
    return item;
}

void RedsmithPanels::Determine() {
    const std::shared_ptr<Bag_Base_VO> item = CheckedSelection();
    if (!item) return;
    // The price is worked out again from the item as it stands, and the pane shows it, so that
    // what is checked and charged is always what the player sees.
    ShowNeed();
    if (type == 1) {
        DetermineStrengthen(item);
    } else if (type == 2) {
        DetermineBless(item);
    } else {
        // Identification, refining, slots, fashion and synthesis are not offered by this smithy yet.
        AlertDec::Show("功能暂未开放");
    }
}

void RedsmithPanels::DetermineStrengthen(const std::shared_ptr<Bag_Base_VO>& item) {
    if (item->strengthenLv > 9) return;
    const auto& account = SumSave::UserBase;
    if (!account) return;
    const std::string refusal =
        crafting::StrengthenRefusal(cost, *item, account->Money, account->MilitaryExploits, HasStack);
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return;
    }
    if (!cost.needList.empty()) Spend(*this, cost.needList[0], cost.needNum[0]);
    Spend(*this, cost.needName, cost.need);
    // Checked against the balance above, so the price fits the 32-bit amount of the notification.
    SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
    if (crafting::NeedsExploits(*item)) account->MilitaryExploits -= cost.boss;
    SendNotification(NotiList::MilitaryExploits);

    const crafting::StrengthenOutcome outcome = crafting::RollStrengthen(item->strengthenLv);
    AlertDec::Show(crafting::OutcomeText(outcome));
    if (outcome == crafting::StrengthenOutcome::Success) item->strengthenLv += 1;
    if (outcome != crafting::StrengthenOutcome::NoEffect) {
        SendNotification(NotiList::RefreshEquip, item);
        UpdateList();
    }
    CountAchievement("我要点强化");
}

void RedsmithPanels::DetermineBless(const std::shared_ptr<Bag_Base_VO>& item) {
    const auto& account = SumSave::UserBase;
    if (!account) return;
    const std::string refusal = crafting::BlessRefusal(cost, *item, account->Money, account->Silver, HasStack);
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return;
    }
    Spend(*this, cost.needName, cost.need);
    SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
    if (cost.Silver != 0) SendNotification(NotiList::silverCoin, -cost.Silver);

    BagItem* cell = crtBag.get();
    const crafting::BlessOutcome outcome = crafting::RollBless(*item, SumSave::UserSilverCount);
    AlertDec::Show(crafting::OutcomeText(outcome));
    switch (outcome) {
        case crafting::BlessOutcome::Jump:
            CountAchievement("幸运终结者");
            item->Anicount = 2;
            SumSave::UserSilverCount -= crafting::kSilverPointsJump;
            称号中心::Instance().AddSliverCount(0);
            SendNotification(NotiList::RefreshEquip, item);
            Select(cell);
            return;
        case crafting::BlessOutcome::Success: item->Anicount += 1; break;
        case crafting::BlessOutcome::Curse: item->Anicount -= 1; break;
        case crafting::BlessOutcome::NoEffect: break;
    }
    if (outcome != crafting::BlessOutcome::NoEffect) {
        SendNotification(NotiList::RefreshEquip, item);
        Select(cell);
    }
    CountAchievement("我要点幸运");
}

void RedsmithPanels::CountAchievement(const char* name) {
    if (AchievementsOpen() && CrateStditems::Obtian_Achieve(name, 1)) SendNotification(NotiList::Refresh_achieve, 0);
}

void RedsmithPanels::StartAutoDetermine() {
    const std::shared_ptr<Bag_Base_VO> item = crtBag ? crtBag->Data() : nullptr;
    if (autoRunning_ || !item) return;
    autoRunning_ = true;
    if (determineAuto) determineAuto->SetInteractable(false);
    autoHandle_ = StartRoutine(autoDetermine(item->strengthenLv));
    if (!autoHandle_) StopAuto();
}

engine::Routine RedsmithPanels::autoDetermine(int from) {
    // Counts runs, not levels: 10 minus the start level confirms, whatever each achieves.
    for (int i = from; i <= 9; ++i) {
        Determine();
        co_await engine::WaitForSeconds{kAutoStep};
    }
    autoRunning_ = false;
    if (determineAuto) determineAuto->SetInteractable(true);
}

void RedsmithPanels::StopAuto() {
    if (autoHandle_ && IsRunning(autoHandle_)) StopRoutine(autoHandle_);
    autoHandle_ = {};
    autoRunning_ = false;
    if (determineAuto) determineAuto->SetInteractable(true);
}

void RedsmithPanels::CloseRealization() {
    if (Realization) Realization->SetActive(false);
}

void RedsmithPanels::本项功能逻辑() {
    if (engine::Object* parent = CenterObject.get()) parent->SetActive(false);
    if (object()->activeSelf()) object()->SetActive(false);
}

// The guide's hook for a bare task id (1021) counts nothing.
void RedsmithPanels::CheckGuideTask() {}
