/*
 * Runs the smithy's ten operations on worn equipment, with the number in type choosing the
 * operation. A tab sets type, and Show rebuilds the list of worn pieces that operation accepts;
 * Select marks a cell and ShowNeed works out its cost. Determine checks the selection again,
 * recomputes the cost and calls the matching Determine method inside one PlayerAction, where the
 * price is paid, the record changed and the notifications sent. The selected cell and the cost
 * have to describe the same piece, so they are renewed or dropped together. Fashion synthesis
 * stands apart, with its own confirm and its own action.
 */
#include "game/crafting/RedsmithPanels.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/rules/EquipPopupsRules.h"
#include "game/crafting/rules/FashionRules.h"
#include "game/crafting/rules/SlotRules.h"
#include "game/crafting/rules/SmithyOperations.h"
#include "game/heroes/EquipPopups.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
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

// One stack has to hold the whole amount; numbers are not added up, so two stacks of 3 do not meet
// a need of 5.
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

// The gold, then the main material, of a cost: the toast of the first shortage, "" when met.
std::string GoldThenMaterial(const crafting::rules::SmithyCost& cost, std::int64_t gold) {
    if (gold < cost.money) return "金币不足";
    if (!HasStack(cost.needName, cost.need)) return cost.needName + "不足";
    return {};
}

// Shows a refusal when there is one.
bool Refused(const std::string& refusal) {
    if (refusal.empty()) return false;
    AlertDec::Show(refusal);
    return true;
}

bool AchievementsOpen() { return SumSave::OpenBoolData && SumSave::OpenBoolData->cj == 1; }

}  // namespace

namespace {

// A tab's press.
std::function<void(RedsmithPanels&)> TabOf(ui::Button* RedsmithPanels::*tab, const char* switchName) {
    // The binding table is built once for the class, before a particular screen's buttons are
    // known, so the press carries a pointer to the member and reads the button from the screen at
    // the time of the click.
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
        OnClick<R>(kWorkshop, &R::OpenWorkshop, Click),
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
    if (value != 0 && childTitle) childTitle->SetText(std::string(crafting::rules::EnumName(value)));
}

// Prepares the shared catalogues and then the screen's own widgets. The catalogues live in SumSave
// and are built while still empty, so a screen created later finds them filled; BecomeCatalogue
// reads FourDic and DetermineFashion reads FashionDic. BindChildren has to run before info,
// Realization and the other widget fields are used.
void RedsmithPanels::OnCreated() {
    BasePanel::OnCreated();
    // The special slots' catalogue: the first record of each stage name; the advanced fashions
    // by number, likewise.
    if (SumSave::FourDic.empty() && SumSave::AllDBtz) {
        const auto& names = crafting::rules::SlotCatalogueNames();
        for (const auto& record : *SumSave::AllDBtz) {
            if (!record || SumSave::FourDic.contains(record->Name)) continue;
            if (std::find(names.begin(), names.end(), record->Name) != names.end()) {
                SumSave::FourDic.insert(record->Name, record);
            }
        }
    }
    if (SumSave::FashionDic.empty() && SumSave::AllDbStditems) {
        for (const auto& entry : *SumSave::AllDbStditems) {
            const int number = entry ? crafting::rules::FashionNumber(entry->show_name) : 0;
            if (number > 0 && !SumSave::FashionDic.contains(number)) SumSave::FashionDic.insert(number, entry);
        }
    }
    BindChildren(*this, Children());
    baseInfo = info;
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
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

// Tabs without a switch name open at once. For the others the switches are read afresh before the
// check, and missing data counts as closed. A name other than szhc is looked up as zbhc, so a
// third switched tab would need its own case.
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

// Identification is entered through the Suit button, which is why type 3 has no row in SelectBtn's
// table.
void RedsmithPanels::SelectSuit() {
    SetType(3);
    Show();
}

void RedsmithPanels::CloseZbhc() {
    if (engine::Object* holder = FindChild("Realization/zbhcImage")) holder->SetActive(false);
}

// Charms are put in but not yet paid: the count sits in cost.needNum[0] and DetermineSynthesis
// spends it. A cost without needNum has no place for charms, so it gets the same refusal as an
// empty selection.
void RedsmithPanels::addXYF() {
    if (!crtBag || cost.needNum.empty()) {
        AlertDec::Show("还未选择装备");
        return;
    }
    int& charms = cost.needNum[0];
    if (charms >= crafting::rules::kMaxCharms) {
        AlertDec::Show("幸运符已配满");
        return;
    }
    charms = std::min(charms + 1, crafting::rules::kMaxCharms);
    ShowInfoZBHC();
}

void RedsmithPanels::ShowInfoZBHC() {
    if (base_dec) base_dec->SetText(crafting::rules::CharmText(cost.needNum.empty() ? 0 : cost.needNum[0]));
}

// Lists the bag pieces that can serve as the second item for the selected piece. The holder is
// opened and cleared before the check, so without a selection the player sees an empty list and
// the toast.
void RedsmithPanels::addTMZ() {
    if (engine::Object* holder = FindChild("Realization/zbhcImage")) holder->SetActive(true);
    framework::Clear(zbhcImage.get());
    const std::shared_ptr<Bag_Base_VO> worn = crtBag ? crtBag->Data() : nullptr;
    if (!worn) {
        AlertDec::Show("请先放入身上装备");
        return;
    }
    if (!SumSave::CrtAllBag) return;
    for (const auto& piece : *SumSave::CrtAllBag) {
        if (!piece || !crafting::rules::SynthesisPartner(*worn, *piece)) continue;
        BagItem* cell = framework::MakeCell<BagItem>(itemPrefab, zbhcImage.get());
        if (!cell) break;
        cell->SetData(piece);
        if (!cell->button) continue;
        // The pick is kept as the bag record, since the cells are cleared when the list is built
        // again; DetermineSynthesis looks that record up in the bag.
        cell->button->onClick.AddListener([this, cell, piece] {
            Click();
            if (cell->icon) cell->icon->SetColor(ui::colors::kRed);
            zbhcIndex = piece;
        });
    }
}

// Compares the pressed button with the bound ones to find its operation. A button that matches
// none, or a null one, leaves type as it was and just shows the screen again.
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
    // After Hide type is 0, so a plain showing draws no list until an operation has been chosen.
    if (type > 0) UpdateList();
}

void RedsmithPanels::Hide() {
    BasePanel::Hide();
    framework::Clear(icon.get());
    if (Realization) Realization->SetActive(false);
    type = 0;
    StopAuto();
}

void RedsmithPanels::OnHidden() {
    // Hiding ends the routine with the object; the button must not stay disabled.
    StopAuto();
}

// Redraws the pane for the current type. The optional buttons are switched off first and then on
// for the type that uses them, so none carries over from the previous tab. The list comes from the
// worn pieces that Accepts lets through, and the earlier choice is selected again if it is still
// there, which also renews the cost.
void RedsmithPanels::UpdateList() {
    if (Realization) Realization->SetActive(true);
    SetShown(synthesis, false);
    SetShown(xyf, false);
    SetShown(tmz, false);
    SetShown(determineAuto, false);
    if (base_dec) base_dec->SetText("");
    // The operation's name gives way to its hint at once; the hint stays until a cost replaces it.
    if (info) info->SetText(std::string(crafting::rules::OperationHint(type)));
    if (type == 1) SetShown(determineAuto, true);
    if (type == 9) SetShown(synthesis, true);
    if (type == 10) {
        SetShown(xyf, true);
        SetShown(tmz, true);
    }

    // The cells go now; the selected record is kept to find its new cell.
    const std::shared_ptr<Bag_Base_VO> before = crtBag ? crtBag->Data() : nullptr;
    framework::Clear(container.get());
    framework::Clear(icon.get());
    crtBag = nullptr;
    BagItem* match = nullptr;
    for (const auto& item : SumSave::CrtAllEquip) {
        if (!item || !crafting::rules::Accepts(type, *item)) continue;
        BagItem* cell = framework::MakeCell<BagItem>(itemPrefab, container.get());
        if (!cell) break;
        cell->SetData(item);
        if (cell->button) {
            cell->button->onClick.AddListener([this, cell] {
                Click();
                Select(cell);
            });
        }
        if (!before) continue;
        // Some operations must find the very record again, because two heroes may wear pieces of
        // one name; for the rest the name is enough, and with several of that name the last one
        // listed is taken.
        const bool same = crafting::rules::ReselectsByRecord(type) ? item == before : item->Name == before->Name;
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

// An empty cost also empties needNum, so charms cannot be added until a new piece is chosen, and
// with no cell CheckedSelection gives Determine nothing to act on.
void RedsmithPanels::DropSelection() {
    crtBag = nullptr;
    cost = {};
    framework::Clear(icon.get());
    if (info) info->SetText(std::string(crafting::rules::OperationHint(type)));
}

// Makes a cell the selected piece, shows a copy of it in the icon holder and works out its cost.
// Operations that leave the list as it is call this again on the same cell to refresh the texts
// and the copy.
void RedsmithPanels::Select(BagItem* cell) {
    if (!cell || !cell->Data()) return;
    framework::Clear(icon.get());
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
            // The original was marked before it was copied, so the copy gets the record and loses
            // the mark.
            shown->SetData(cell->Data());
            shown->SetSelected(false);
        }
    }
    ShowNeed();
    if (type == 6 && base_dec) base_dec->SetText(crafting::rules::ElementText(*cell->Data()));
    if (type == 9) {
        const Bag_Base_VO& piece = *cell->Data();
        if (base_dec) base_dec->SetText(crafting::rules::FashionBonusText(piece));
        if (piece.StdMode == "fashion" && piece.reserved > 0) SetShown(synthesis, true);
    }
    if (type == 10) ShowInfoZBHC();
}

// Starts from an empty cost so that a type without a rule, or no selection, leaves nothing of the
// previous price behind. For synthesis the charm count inside needNum is replaced too, which is
// why Determine saves it around this call.
void RedsmithPanels::ShowNeed() {
    cost = {};
    const std::shared_ptr<Bag_Base_VO> item = crtBag ? crtBag->Data() : nullptr;
    if (item && type == 1) cost = crafting::rules::StrengthenCost(*item);
    if (item && type == 2) cost = crafting::rules::BlessCost(*item);
    if (item && type == 3) {
        cost = crafting::rules::IdentifyCost(*item, SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0);
    }
    if (item && (type == 4 || type == 5)) cost = crafting::rules::ClothCost(*item, type);
    if (item && type == 6) cost = crafting::rules::RefineCost(*item);
    if (item && type == 7) cost = crafting::rules::FourSlotCost(*item);
    if (item && type == 8) cost = crafting::rules::PearlTagCost(*item);
    if (item && type == 9) cost = crafting::rules::FashionCost(*item);
    if (item && type == 10) cost = crafting::rules::SynthesisCost(*item);
    if (info) info->SetText(cost.text);
}

// Compares records by identity, not by name, so a piece taken off since the list was built no
// longer counts even if another of that name is worn. The type is checked too, because a previous
// operation may have changed the piece.
std::shared_ptr<Bag_Base_VO> RedsmithPanels::CheckedSelection() {
    const std::shared_ptr<Bag_Base_VO> item = crtBag && !crtBag->destroyed() ? crtBag->Data() : nullptr;
    if (!item) return nullptr;
    const auto& worn = SumSave::CrtAllEquip;
    const bool stillWorn = std::find(worn.begin(), worn.end(), item) != worn.end();
    if (!stillWorn || !crafting::rules::Accepts(type, *item)) {
        DropSelection();
        return nullptr;
    }
    return item;
}

// Carries out the current operation once. The result tells whether the action landed, which is not
// the same as a lucky roll; autoDetermine stops on false. False also comes back when there is no
// valid selection.
bool RedsmithPanels::Determine() {
    const std::shared_ptr<Bag_Base_VO> item = CheckedSelection();
    if (!item) return false;
    // The price is worked out again from the item as it stands, and the pane shows it, so that
    // what is checked and charged is always what the player sees; the charms put in stay.
    const int charms = type == 10 && !cost.needNum.empty() ? cost.needNum[0] : 0;
    ShowNeed();
    // With 2 charms put in, ShowNeed has just rebuilt the cost with the rule's own starting count,
    // and the 2 is written back here.
    if (type == 10 && !cost.needNum.empty()) cost.needNum[0] = charms;
    // What the operation pays and what it changes on the piece land together or not at all.
    cloud::PlayerAction action("红色铁匠");
    // The Determine methods change item in memory, so the record is handed to the action before it
    // runs and can be put back if the action fails.
    action.SaveRecord(item);
    const cloud::Outcome outcome = action.Run([&] {
        switch (type) {
            case 1: DetermineStrengthen(item); break;
            case 2: DetermineBless(item); break;
            case 3: DetermineIdentify(item); break;
            case 4:
            case 5: DetermineCloth(item); break;
            case 6: DetermineRefine(item); break;
            case 7: DetermineFourSlot(item); break;
            case 8: DeterminePearlTag(item); break;
            case 9: DetermineFashion(item); break;
            case 10: DetermineSynthesis(item); break;
            default: break;
        }
    });
    // On failure the cell gets item back as well: BecomeCatalogue may have given it the
    // replacement record, and UpdateList finds the earlier choice through the cell.
    if (outcome.Landed()) return true;
    // The rows and memory are as before: the pane and the list show them again.
    if (crtBag && !crtBag->destroyed()) crtBag->SetData(item);
    UpdateList();
    ShowNeed();
    return false;
}

void RedsmithPanels::DetermineIdentify(const std::shared_ptr<Bag_Base_VO>& item) {
    const auto& account = SumSave::UserBase;
    if (!account) return;
    if (account->Money < cost.money) {
        AlertDec::Show("金币不足");
        return;
    }
    SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
    const std::optional<std::string> toast = heroes::rules::EquipPopupsRules::Identify(*item);
    // Identify leaves the lock flag at 1; the lock switch turns it to 0 and writes the worn list,
    // before the popup shows the piece as it is now stored.
    SendNotification(NotiList::Lock_On, item);
    // The toast is optional, and the details popup opens just for this success text, so a change
    // to the wording in the rules has to be made here too.
    if (toast && *toast == "鉴定成功" && equipPopup) {
        equipPopup->object()->SetActive(true);
        equipPopup->SetData(item);
    }
    if (toast) AlertDec::Show(*toast);
    SetType(3);
    framework::Clear(icon.get());
    Show();
}

void RedsmithPanels::DetermineCloth(const std::shared_ptr<Bag_Base_VO>& item) {
    const int level = item->strengthenLv;
    if (level > crafting::rules::kClothTopLevel) return;
    const auto& account = SumSave::UserBase;
    if (!account) return;
    const std::string refusal = crafting::rules::ClothRefusal(cost, type, account->Money, HasStack);
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return;
    }
    Spend(*this, cost.needName, cost.need);
    SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
    // The payment is out before the roll, so the outcomes all cost the same. Level 4 goes to 5 on
    // success and on failure to whatever LevelAfterClothFailure gives for 4; NoEffect returns with
    // the piece untouched.
    const crafting::rules::ClothOutcome outcome = crafting::rules::RollCloth(level);
    AlertDec::Show(crafting::rules::ClothOutcomeText(outcome, level));
    if (outcome == crafting::rules::ClothOutcome::NoEffect) return;
    item->strengthenLv =
        outcome == crafting::rules::ClothOutcome::Success ? level + 1 : crafting::rules::LevelAfterClothFailure(level);
    SendNotification(NotiList::RefreshEquip, item);
    UpdateList();
}

void RedsmithPanels::DetermineRefine(const std::shared_ptr<Bag_Base_VO>& item) {
    if (const char* refusal = crafting::rules::RefineItemRefusal(*item)) {
        AlertDec::Show(refusal);
        return;
    }
    const auto& account = SumSave::UserBase;
    if (!account || Refused(GoldThenMaterial(cost, account->Money))) return;
    Spend(*this, cost.needName, cost.need);
    SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
    crafting::rules::Refine(*item);
    AlertDec::Show("洗炼完成");
    SendNotification(NotiList::RefreshEquip, item);
    // The list itself needs no rebuilding; selecting the cell again is enough to show the new
    // elements and cost.
    Select(crtBag.get());
    CountAchievement("我要点元素");
}

// Uses up a second item from the bag, the main material and optional charms for a try at the next
// quality. The checks for material, second item and charms come before the first Spend, so a
// refusal takes nothing.
void RedsmithPanels::DetermineSynthesis(const std::shared_ptr<Bag_Base_VO>& item) {
    if (item->quality > crafting::rules::kSynthesisGrade) return;
    if (!HasStack(cost.needName, cost.need)) {
        AlertDec::Show(cost.needName + "不足");
        return;
    }
    // The second item must still lie in the bag: one sold or worn since it was chosen is gone.
    const auto& bag = SumSave::CrtAllBag;
    const std::shared_ptr<Bag_Base_VO> second = zbhcIndex;
    if (!second || !bag || std::find(bag->begin(), bag->end(), second) == bag->end()) {
        zbhcIndex = nullptr;
        AlertDec::Show("请先放入同名装备一件");
        return;
    }
    const int charms = cost.needNum.empty() ? 0 : cost.needNum[0];
    if (charms >= 1) {
        if (!HasStack(cost.needList[0], charms)) {
            AlertDec::Show(cost.needList[0] + "不足");
            return;
        }
        Spend(*this, cost.needList[0], charms);
    }
    Spend(*this, cost.needName, cost.need);
    // The second item is consumed whether the roll succeeds or fails, so the choice is forgotten
    // before either branch.
    zbhcIndex = nullptr;
    if (crafting::rules::RollSynthesis(charms)) {
        AlertDec::Show("合成成功,装备等级+1,自动存入背包");
        // A piece of quality 1 comes back as a new record of quality 2 with the strengthening
        // level of the old one. It goes to the bag, so the hero is left without the worn piece.
        std::shared_ptr<Bag_Base_VO> made = CrateStditems::CrateStditem(item->Name, item->quality + 1, false, 0, true);
        made->overLap = 1;
        made->strengthenLv = item->strengthenLv;
        // Each step is stored as it is taken, so a write that fails leaves a piece too many, never
        // one too few: the worn piece goes to the bag (both lists in one write), the new piece is
        // added, then the worn piece and the second item leave the bag together.
        SendNotification(NotiList::TakeEquip, item);
        SendNotification(NotiList::CrateEquip, made);
        SendNotification(NotiList::Sale_Equips, std::vector<std::shared_ptr<Bag_Base_VO>>{item, second});
    } else {
        AlertDec::Show("合成失败,再试一次");
        SendNotification(NotiList::Sale_Equips, std::vector<std::shared_ptr<Bag_Base_VO>>{second});
        SendNotification(NotiList::RefreshEquip, item);
    }
    UpdateList();
}

// Levels from 10 up are left alone, so further confirms of an automatic run change nothing once
// the piece has reached 10.
void RedsmithPanels::DetermineStrengthen(const std::shared_ptr<Bag_Base_VO>& item) {
    if (item->strengthenLv > 9) return;
    const auto& account = SumSave::UserBase;
    if (!account) return;
    const std::string refusal =
        crafting::rules::StrengthenRefusal(cost, *item, account->Money, account->MilitaryExploits, HasStack);
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return;
    }
    if (!cost.needList.empty()) Spend(*this, cost.needList[0], cost.needNum[0]);
    Spend(*this, cost.needName, cost.need);
    // Checked against the balance above, so the price fits the 32-bit amount of the notification.
    SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
    // Asked before the roll, because NeedsExploits looks at the piece and its level may change
    // below.
    if (crafting::rules::NeedsExploits(*item)) SendNotification(NotiList::MilitaryExploits, -static_cast<int>(cost.boss));

    const crafting::rules::StrengthenOutcome outcome = crafting::rules::RollStrengthen(item->strengthenLv);
    AlertDec::Show(crafting::rules::OutcomeText(outcome));
    if (outcome == crafting::rules::StrengthenOutcome::Success) item->strengthenLv += 1;
    if (outcome != crafting::rules::StrengthenOutcome::NoEffect) {
        SendNotification(NotiList::RefreshEquip, item);
        UpdateList();
    }
    CountAchievement("我要点强化");
}

void RedsmithPanels::DetermineBless(const std::shared_ptr<Bag_Base_VO>& item) {
    const auto& account = SumSave::UserBase;
    if (!account) return;
    const std::string refusal = crafting::rules::BlessRefusal(cost, *item, account->Money, account->Silver, HasStack);
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return;
    }
    Spend(*this, cost.needName, cost.need);
    SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
    if (cost.Silver != 0) SendNotification(NotiList::silverCoin, -cost.Silver);

    BagItem* cell = crtBag.get();
    const crafting::rules::BlessOutcome outcome = crafting::rules::RollBless(*item, SumSave::UserSilverCount);
    AlertDec::Show(crafting::rules::OutcomeText(outcome));
    // Jump sets Anicount to 2 outright, while Success and Curse move it by one: from 1 they give 2
    // and 0. Jump leaves on its own path, where it counts a different achievement and also spends
    // silver points.
    switch (outcome) {
        case crafting::rules::BlessOutcome::Jump:
            CountAchievement("幸运终结者");
            item->Anicount = 2;
            称号中心::Instance().SpendSilverPoints(crafting::rules::kSilverPointsJump);
            SendNotification(NotiList::RefreshEquip, item);
            Select(cell);
            return;
        case crafting::rules::BlessOutcome::Success: item->Anicount += 1; break;
        case crafting::rules::BlessOutcome::Curse: item->Anicount -= 1; break;
        case crafting::rules::BlessOutcome::NoEffect: break;
    }
    if (outcome != crafting::rules::BlessOutcome::NoEffect) {
        SendNotification(NotiList::RefreshEquip, item);
        Select(cell);
    }
    CountAchievement("我要点幸运");
}

// Two operations share this tab. A piece with 影之刃 in its name turns into a random advanced fashion
// for the main material and gold; other pieces stay the same record, take a second material as
// well and get two new bonus codes.
void RedsmithPanels::DetermineFashion(const std::shared_ptr<Bag_Base_VO>& item) {
    const auto& account = SumSave::UserBase;
    if (!account || Refused(GoldThenMaterial(cost, account->Money))) return;
    if (item->Name.find("影之刃") != std::string::npos) {
        // Without the catalogue of advanced fashions there is nothing to become: nothing is spent.
        const auto& dic = SumSave::FashionDic;
        if (std::none_of(dic.begin(), dic.end(), [](const auto& e) { return e.second != nullptr; })) {
            AlertDec::Show("功能暂未开放");
            return;
        }
        Spend(*this, cost.needName, cost.need);
        SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
        // Uniform over the fashion numbers, 1 to 13 with the whole catalogue.
        std::vector<int> numbers;
        for (const auto& [number, entry] : SumSave::FashionDic) {
            if (entry) numbers.push_back(number);
        }
        // Sorting makes an index stand for the same fashion whatever order the dictionary iterates
        // in. The draw relies on Range leaving out its upper bound: with 13 numbers the index runs
        // from 0 to 12.
        std::sort(numbers.begin(), numbers.end());
        const int k = numbers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(numbers.size())))];
        crafting::rules::BecomeFashion(*item, *SumSave::FashionDic.at(k));
    } else {
        // GoldThenMaterial has covered the gold and the main material, so once this check passes
        // the whole price is there before any of it is taken.
        if (cost.needList.empty() || !HasStack(cost.needList[0], cost.needNum[0])) {
            AlertDec::Show((cost.needList.empty() ? std::string("神之碎片") : cost.needList[0]) + "不足");
            return;
        }
        Addition::DropBag(cost.needName, -cost.need, 3, 1);
        Addition::DropBag(cost.needList[0], -cost.needNum[0], 3, 1);
        SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
        SendNotification(NotiList::RefreshConsumables);
        item->baoji = crafting::rules::DrawBonusCode();
        item->attackReduction = crafting::rules::DrawBonusCode();
    }
    AlertDec::Show("升级完成");
    SendNotification(NotiList::RefreshEquip, item);
    UpdateList();
}

void RedsmithPanels::Synthesis() {
    // Clearing first keeps a second press from adding to the needs of the first. ConfirmSynthesis
    // relies on the needs gathered here when the player agrees to the price.
    dic.clear();
    NeedConsumables("金币", 5000000);
    NeedConsumables("Boss点", 500);
    NeedConsumables("时装碎片", 100);
    NeedConsumables("神之碎片", 100);
    std::vector<std::pair<std::string, int>> costs(dic.begin(), dic.end());
    Alert::Show("合成", crafting::rules::FashionSynthesisText(costs), [this](const std::any&) { ConfirmSynthesis(); });
}

// Works out which fashions can still be made, then pays and draws one. The list of entries is
// complete before payment and an empty one ends the call, so the draw inside the action has
// something to pick from. The held pieces are passed on as plain pointers for the length of this
// call.
void RedsmithPanels::ConfirmSynthesis() {
    std::vector<const Bag_Base_VO*> held;
    for (const auto* list : {SumSave::CrtAllHouse ? &*SumSave::CrtAllHouse : nullptr,
                             SumSave::CrtAllBag ? &*SumSave::CrtAllBag : nullptr}) {
        if (!list) continue;
        for (const auto& piece : *list) held.push_back(piece.get());
    }
    const std::shared_ptr<Bag_Base_VO> selected = crtBag && !crtBag->destroyed() ? crtBag->Data() : nullptr;
    if (selected) {
        held.push_back(selected.get());
    } else {
        for (const auto& piece : SumSave::CrtAllEquip) held.push_back(piece.get());
    }
    // Only fashions the catalogue can make are offered, so a payment always yields one.
    std::vector<std::shared_ptr<StditemsVO>> entries;
    if (SumSave::AllDbStditems) {
        for (const int k : crafting::rules::SynthesisCandidates(held)) {
            const auto& all = *SumSave::AllDbStditems;
            const auto it = std::find_if(all.begin(), all.end(),
                                         [k](const auto& e) { return e && e->Reserved == k && e->StdMode == "fashion"; });
            if (it != all.end()) entries.push_back(*it);
        }
    }
    if (entries.empty()) {
        AlertDec::Show("时装已全部获取");
        return;
    }
    std::shared_ptr<Bag_Base_VO> made;
    cloud::PlayerAction action("时装合成");
    const cloud::Outcome outcome = action.Run([&] {
        // Set back at the start and tested after the run together with Landed, so the success
        // alert needs both a stored action and a piece made in it.
        made = nullptr;
        if (!RefreshConsumables()) {
            AlertDec::Show("材料不足");
            return;
        }
        const auto& entry = entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
        made = CrateStditems::CrateStditem(entry->Name, 1, false, 0, false);
        made->overLap = 1;
        SendNotification(NotiList::CrateEquip, made);
    });
    if (outcome.Landed() && made) Alert::Show("合成成功", "获得时装" + made->Name);
}

// Raises a special-slot piece by one step. A deified piece gains a level and pays with four kinds
// of fragment; another piece becomes the next stage in the catalogue and pays with one material.
// In both branches the refusals come before the first take.
void RedsmithPanels::DetermineFourSlot(const std::shared_ptr<Bag_Base_VO>& item) {
    const bool deified = crafting::rules::IsDeified(item->Name);
    if (deified) {
        称号中心::Instance().ReadOpenBool();
        if (!SumSave::OpenBoolData || SumSave::OpenBoolData->fssg == 0) {
            AlertDec::Show("功能暂未开放");
            return;
        }
    }
    std::vector<const Bag_Base_VO*> worn;
    for (const auto& piece : SumSave::CrtAllEquip) worn.push_back(piece.get());
    if (const std::string gap = crafting::rules::DeifyGapRefusal(*item, worn); !gap.empty()) {
        AlertDec::Show(gap);
        return;
    }
    if (item->strengthenLv >= crafting::rules::kDeifyTopLevel) {
        AlertDec::Show("已达最大等级");
        return;
    }
    const auto& account = SumSave::UserBase;
    if (!account) return;
    if (account->Money < cost.money) {
        AlertDec::Show("金币不足");
        return;
    }
    if (account->MilitaryExploits < cost.boss) {
        AlertDec::Show("BOSS点不足");
        return;
    }
    if (deified) {
        // Every stack of the four kinds that reaches the need counts: exactly one of each passes.
        const auto& kinds = crafting::rules::DeifyFragments();
        int reaching = 0;
        if (SumSave::CrtAllConsumables) {
            for (const auto& stack : *SumSave::CrtAllConsumables) {
                const bool kind = stack && std::find(kinds.begin(), kinds.end(), stack->name) != kinds.end();
                if (kind && stack->number >= cost.need) ++reaching;
            }
        }
        if (reaching != 4) {
            AlertDec::Show("四格材料碎片不足");
            return;
        }
        for (const std::string& fragment : crafting::rules::DeifyFragments()) Addition::DropBag(fragment, -cost.need, 3, 1);
    } else {
        // A piece in no chain, or whose next stage the catalogue lacks, has no step to buy.
        const std::string next = crafting::rules::NextStage(item->Name);
        if (next.empty() || SumSave::FourDic.find(next) == SumSave::FourDic.end()) {
            AlertDec::Show("已达最大等级");
            return;
        }
        if (!HasStack(cost.needName, cost.need)) {
            AlertDec::Show(cost.needName + "不足");
            return;
        }
        Addition::DropBag(cost.needName, -cost.need, 3, 1);
    }
    SendNotification(NotiList::MilitaryExploits, -static_cast<int>(cost.boss));
    SendNotification(NotiList::Add_Money, -static_cast<int>(cost.money));
    SendNotification(NotiList::RefreshConsumables);
    if (deified) {
        // Quality follows from the new level by whole division: level 9 gives 9 / 10 + 1 = 1,
        // level 10 gives 2 and level 19 still gives 2.
        const int level = item->strengthenLv + 1;
        item->strengthenLv = level;
        item->quality = level / 10 + 1;
        SendNotification(NotiList::RefreshEquip, item);
    } else {
        // A name in no chain, or a stage the catalogue lacks, keeps the piece as it is.
        const std::string next = crafting::rules::NextStage(item->Name);
        // BecomeCatalogue sends its own refresh when it replaces the piece, so the refresh here
        // covers just the cases where the record stays.
        if (next.empty() || !BecomeCatalogue(item, next)) SendNotification(NotiList::RefreshEquip, item);
    }
    AlertDec::Show("强化成功,四格等级+1");
    UpdateList();
}

// Upgrades a Dragon piece or a waist piece to its next grade; other modes return without a toast.
// Both pay silver, and the Dragon piece also pays exploits and a material.
void RedsmithPanels::DeterminePearlTag(const std::shared_ptr<Bag_Base_VO>& item) {
    const auto& account = SumSave::UserBase;
    if (!account) return;
    const bool pearl = item->StdMode == "Dragon";
    if (!pearl && item->StdMode != "waist") return;
    // The top grade is read from the name. The Dragon test wants the mark in brackets, [神], while
    // the waist test takes the bare character anywhere in the name.
    if (pearl && item->Name.find("[神]") != std::string::npos) {
        AlertDec::Show("已达到顶级神珠");
        return;
    }
    if (!pearl && item->Name.find("神") != std::string::npos) {
        AlertDec::Show("已达到顶级神牌");
        return;
    }
    if (account->Silver < cost.Silver) {
        AlertDec::Show("元宝不足");
        return;
    }
    if (pearl) {
        if (account->MilitaryExploits < cost.boss) {
            AlertDec::Show("Boss点不足");
            return;
        }
        if (!HasStack(cost.needName, cost.need)) {
            AlertDec::Show(cost.needName + "不足");
            return;
        }
        Addition::DropBag(cost.needName, -cost.need, 3, 1);
        SendNotification(NotiList::MilitaryExploits, -static_cast<int>(cost.boss));
    }
    if (cost.Silver != 0) SendNotification(NotiList::silverCoin, -cost.Silver);
    if (pearl) SendNotification(NotiList::RefreshConsumables);
    AlertDec::Show(pearl ? "强化成功,龙珠等级+1" : "强化成功,腰牌等级+1");
    if (!BecomeCatalogue(item, crafting::rules::NextGrade(*item))) SendNotification(NotiList::RefreshEquip, item);
    UpdateList();
}

// Puts a copy of the catalogue record in the worn list at the place of the old piece. Wearer and
// uid come from the old piece, the other values from the catalogue. False means the worn list is
// unchanged and no refresh was sent, which the callers then do themselves.
bool RedsmithPanels::BecomeCatalogue(const std::shared_ptr<Bag_Base_VO>& item, const std::string& name) {
    const auto found = SumSave::FourDic.find(name);
    if (found == SumSave::FourDic.end() || !found->second) {
        engine::Log::Warningf("{} is not in the special-item catalogue: {} stays as it is", name, item->Name);
        return false;
    }
    // A copy, so that two pieces of one stage never share a record with each other or with the
    // catalogue, and with the wearer of the piece it replaces, so that the worn list keeps it.
    auto next = std::make_shared<Bag_Base_VO>(*found->second);
    next->HeroUid = item->HeroUid;
    next->uid = item->uid;
    // The selected piece itself: the first of its name may be another hero's.
    auto& worn = SumSave::CrtAllEquip;
    const auto at = std::find(worn.begin(), worn.end(), item);
    if (at == worn.end()) return false;
    *at = next;
    // The cell must carry the new record, because UpdateList reads the earlier choice from it and
    // would otherwise look for the old one.
    if (crtBag) crtBag->SetData(next);
    SendNotification(NotiList::RefreshEquip, next);
    return true;
}

// With achievements closed nothing is counted, since the second call is not reached; the refresh
// goes out just when that call returns true.
void RedsmithPanels::CountAchievement(const char* name) {
    if (AchievementsOpen() && CrateStditems::Obtian_Achieve(name, 1)) SendNotification(NotiList::Refresh_achieve, 0);
}

// Starts a run of confirms on the selected piece. The flag and the disabled button keep a second
// run from starting beside the first; if no routine could be started, StopAuto gives the button
// back.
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
        // From level 6 the loop makes up to four tries, for i at 6, 7, 8 and 9, with a pause of
        // kAutoStep after each. The level may rise or stay between them, and the price is worked
        // out again inside Determine.
        if (!Determine()) break;  // a failed step ends the run
        co_await engine::WaitForSeconds{kAutoStep};
    }
    autoRunning_ = false;
    if (determineAuto) determineAuto->SetInteractable(true);
}

// Used on hiding and when no routine could be started. The handle is checked first because the
// routine may have ended already; the flag and the button are reset in either case.
void RedsmithPanels::StopAuto() {
    if (autoHandle_ && IsRunning(autoHandle_)) StopRoutine(autoHandle_);
    autoHandle_ = {};
    autoRunning_ = false;
    if (determineAuto) determineAuto->SetInteractable(true);
}

void RedsmithPanels::CloseRealization() {
    if (Realization) Realization->SetActive(false);
}

// Hides the smithy and the parent that RedsmithEntry switched on. The screen's own flag is cleared
// too, so that the next opening is a real change from hidden to shown for the screen itself.
void RedsmithPanels::本项功能逻辑() {
    if (engine::Object* parent = CenterObject.get()) parent->SetActive(false);
    if (object()->activeSelf()) object()->SetActive(false);
}

// The smithy closes before the workshop opens, so the two screens do not lie over each other.
void RedsmithPanels::OpenWorkshop() {
    本项功能逻辑();
    UIManager::I()->TogglePanel(Panels::SynthesisPanels, true);
}

// The guide's hook for a bare task id (1021) counts nothing.
void RedsmithPanels::CheckGuideTask() {}
