/*
 * Lets the player assign heroes to the two battle slots. SelectBtnPos remembers the slot and lists
 * the free heroes, and a tap on a row leads to Select, which requests the change and redraws
 * labels and list. The slot must be chosen first, because index supplies the number that goes into
 * the request.
 */
#include "game/heroes/GoToBattle.h"

#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/SelectEquipHeroItem.h"
#include "game/heroes/rules/GoToBattleRules.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<GoToBattle>& GoToBattle::Children() {
    using G = GoToBattle;
    static const Bindings<GoToBattle> table{
        Bind<&G::First>("Battle/First", [](G& s) { s.SelectBtnPos(1); }, framework::Click),
        Bind<&G::Second>("Battle/Second", [](G& s) { s.SelectBtnPos(2); }, framework::Click),
        Bind<&G::FirstInfo>("Battle/First/info"),
        Bind<&G::SecondInfo>("Battle/Second/info"),
        Bind<&G::crt>("List/crt"),
    };
    return table;
}

void GoToBattle::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    rowTemplate_ = framework::LoadTemplate("PanelPrefab/Item/SelectEquipHeroItem", "GoToBattle");
}

// Refreshes the two slot labels only; the hero rows come from GetList.
void GoToBattle::Show() {
    BasePanel::Show();
    if (!SumSave::CrtAllHero) return;
    if (FirstInfo != nullptr) FirstInfo->SetText(heroes::rules::GoToBattleRules::SlotLabel(*SumSave::CrtAllHero, 1));
    if (SecondInfo != nullptr) SecondInfo->SetText(heroes::rules::GoToBattleRules::SlotLabel(*SumSave::CrtAllHero, 2));
}

void GoToBattle::SelectBtnPos(int slot) {
    index = slot;
    AlertDec::Show(heroes::rules::GoToBattleRules::SlotToast(slot));
    GetList();
}

void GoToBattle::GetList() {
    framework::Clear(crt);
    if (!SumSave::CrtAllHero) return;
    std::size_t i = 0;
    for (const auto& hero : *SumSave::CrtAllHero) {
        // A SelectPos of 0 means not in battle. The counter moves only for listed heroes, so if
        // the second of three is in battle, the others get positions 0 and 1 without a gap.
        if (!hero || hero->SelectPos != 0) continue;
        auto* row = framework::MakeListCell<SelectEquipHeroItem>(rowTemplate_, crt, i++);
        if (row == nullptr) continue;
        row->SetData(hero);
        if (row->button != nullptr) {
            row->button->onClick.AddListener([this, row] {
                framework::Click();
                Select(*row);
            });
        }
    }
}

void GoToBattle::Select(SelectEquipHeroItem& row) {
    if (index == 0) {
        AlertDec::Show("请选择替换位置");
        return;
    }
    const std::shared_ptr<HeroVO> hero = row.Data();
    if (!hero) return;
    // The hero record changes only once its row is stored: the request carries the slot.
    auto request = std::make_shared<HeroVO>(*hero);
    // Only the copy gets the new slot, so the hero's own record still shows the old one if the
    // request fails.
    request->SelectPos = index;
    SendNotification(NotiList::SetBattleSlot, request);
    // Success is read from the original record, which matches index only after the operation has
    // updated it.
    if (hero->SelectPos == index) AlertDec::Show("更换阵型成功");
    Show();
    GetList();
}
