/*
 * Shows one gem and lets the player set it into a hero's slot or sell it. SetData stores the gem
 * and Refresh draws it; OnEquip opens a hero list whose rows lead to selectEquip. Ownership is
 * kept in herouid: a hero's id means the gem is set, the account's uid means it lies in the bag.
 * Setting and selling both end in Hide, which also shows the bag screen again. An index of 0 marks
 * a raw stone, which has a quantity instead of a level and slot.
 */
#include "game/heroes/GemEquipPopups.h"

#include <cmath>
#include <string>

#include "engine/TextFormat.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/ShowColor.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagGemItem.h"
#include "game/heroes/Panel_Bag.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/SelectEquipHeroItem.h"
#include "game/heroes/rules/InventoryPopupRules.h"
#include "game/model/Gem_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/ObjectPath.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<GemEquipPopups>& GemEquipPopups::Children() {
    using G = GemEquipPopups;
    static const Bindings<GemEquipPopups> table{
        Bind<&G::baseinfo>("Bg/baseinfo"),
        Bind<&G::base>("Bg/Info/base"),
        Bind<&G::HideAttribute>("Bg/Info/HideAttribute"),
        Bind<&G::SelectEquip>("SelectEquip"),
        OnClick<G>("Bg/Function/Equip", &G::OnEquip, framework::Click),
        OnClick<G>("Bg/Function/Sale", &G::OnSale, framework::Click),
        OnClick<G>("CloseButton", &G::Hide, framework::Click),
    };
    return table;
}

const engine::Properties<GemEquipPopups>& GemEquipPopups::TemplateProperties() {
    static const engine::Properties<GemEquipPopups> table{
        engine::Field<&GemEquipPopups::crtShowGemPath>("crtShowGem"),
        engine::Field<&GemEquipPopups::crtSelectHeroPath>("crtSelectHero"),
        engine::Field<&GemEquipPopups::gemPrefabPath>("gemPrefab"),
        engine::Field<&GemEquipPopups::heroPrefabPath>("heroPrefab"),
    };
    return table;
}

// An empty holder path leaves its reference unset. The bag screen is kept so that Hide can show it
// again.
void GemEquipPopups::OnCreated() {
    BindChildren(*this, Children());
    if (!crtShowGemPath.empty()) crtShowGem = ui::ResolveObjectPath(object(), crtShowGemPath);
    if (!crtSelectHeroPath.empty()) crtSelectHero = ui::ResolveObjectPath(object(), crtSelectHeroPath);
    gemPrefab = framework::LoadTemplate(gemPrefabPath, DisplayText());
    heroPrefab = framework::LoadTemplate(heroPrefabPath, DisplayText());
    bag = UIManager::I()->GetPanel<Panel_Bag>();
}

void GemEquipPopups::SetData(std::shared_ptr<Gem_VO> value) {
    data = std::move(value);
    if (data) Refresh();
}

// Needs a gem in data, which SetData checks before calling. It also closes the hero list, so a
// newly shown gem starts without an open choice.
void GemEquipPopups::Refresh() {
    framework::Clear(crtShowGem.get());
    if (auto* cell = framework::MakeCell<BagGemItem>(gemPrefab, crtShowGem.get())) cell->SetData(data);
    // A raw stone shows its bare name; another gem gets its level added, such as "Lv.3".
    if (baseinfo) baseinfo->SetText(data->index == 0 ? data->name : data->name + "Lv." + std::to_string(data->lv));
    if (HideAttribute) {
        HideAttribute->SetText(data->index == 0 ? std::string("原石")
                                                : "装配位置" + Show_Open_Pos() + " " + std::to_string(data->pos) + "位");
    }
    if (base) base->SetText(Exhibition());
    if (SelectEquip) SelectEquip->SetActive(false);
}

std::string GemEquipPopups::Show_Open_Pos() const {
    static const char* const names[] = {"",     "武器", "衣服", "手镯（左）", "戒指(左)", "项链", "鞋子",
                                        "腰带", "宝石", "勋章", "头盔",       "手镯（右）", "戒指(右)"};
    // Only 1 to 12 name a slot, and this check keeps other values from reading outside the table.
    // Left and right pieces have separate numbers: 3 is the left bracelet, 11 the right one.
    if (!data || data->index < 1 || data->index > 12) return "";
    return names[data->index];
}

std::string GemEquipPopups::Exhibition() const {
    if (!data) return "";
    // For a raw stone exp holds the number of stones.
    if (data->index == 0) return "原石\n数量 * " + std::to_string(data->exp);
    // The factor doubles with each level: level 1 gives 1, level 4 gives 8. A type 1 gem of level
    // 4 therefore shows 8 * 50 = 400 life, and a type 3 gem 8 * 5 = 40 attack.
    const float f = std::pow(2.0f, static_cast<float>(data->lv - 1));
    const auto num = [](float v) { return MVC::ShowColor::TextOf(v); };
    switch (data->type) {
        case 1: return "生命 " + num(f * 50);
        case 2: return "魔法 " + num(f * 50);
        case 3: return "攻击 " + num(f * 5);
        case 4: return "魔攻 " + num(f * 5);
        case 5: return "道术 " + num(f * 5);
        case 6: return "防御 " + num(f * 5);
        case 7: return "魔防 " + num(f * 5);
        // The percentage bonuses of types 8 to 10 grow evenly instead of doubling: at level 4 they
        // show 40%, 12% and 8%.
        case 8: return "暴伤 " + std::to_string(data->lv * 10) + "%";
        case 9: return "命中 " + std::to_string(data->lv * 3) + "%";
        case 10: return "躲避 " + std::to_string(data->lv * 2) + "%";
        default: return "";
    }
}

void GemEquipPopups::OnEquip() {
    // Raw stones belong to no slot, so the hero list does not open for them.
    if (data && data->index > 0) SelectEquipList();
}

void GemEquipPopups::SelectEquipList() {
    if (SelectEquip) SelectEquip->SetActive(true);
    // Rows from an earlier opening are removed first, or each hero would be listed twice.
    framework::Clear(crtSelectHero.get());
    if (!SumSave::CrtAllHero) return;
    for (const auto& hero : *SumSave::CrtAllHero) {
        auto* row = framework::MakeCell<SelectEquipHeroItem>(heroPrefab, crtSelectHero.get());
        // A row that cannot be made ends the whole method, before the guide task is reported.
        if (!row) return;
        row->SetData(hero);
        if (row->button) {
            row->button->onClick.AddListener([this, row] {
                framework::Click();
                selectEquip(row);
            });
        }
    }
    framework::ProgressHooks::GuideTask(1025);
}

void GemEquipPopups::selectEquip(SelectEquipHeroItem* item) {
    if (!item || !item->Data() || !data) return;
    const std::string heroId = item->Data()->HeroID;
    std::vector<std::shared_ptr<Gem_VO>> changed;
    if (SumSave::CrtGems) {
        for (const auto& gem : *SumSave::CrtGems) {
            // Finds the gem already in the target place: same hero, same slot index and same
            // position within the slot. Excluding data itself matters when the chosen gem already
            // sits there, since it would otherwise be released and entered in the list twice.
            if (gem != data && gem->herouid == heroId && gem->index == data->index && gem->pos == data->pos) {
                // The account's uid as owner puts the displaced gem back into the bag.
                gem->herouid = SumSave::UserBase->uid;
                changed.push_back(gem);
            }
        }
    }
    data->herouid = heroId;
    changed.push_back(data);
    // One notification carries the displaced gems and the new one, so both sides of the exchange
    // are handled together.
    SendNotification(NotiList::Refresh_Gems, changed);
    Hide();
}

void GemEquipPopups::OnSale() {
    cloud::PlayerAction action("宝石出售");
    action.Run([&] {
        if (!data) return;
        if (auto refusal = heroes::rules::InventoryPopupRules::GemSaleRefusal(*data)) {
            AlertDec::Show(*refusal);
            return;
        }
        SendNotification(NotiList::Sale_Gem_Only_Equip, data);
        // The amount must agree with the 1 exploit named in the message below.
        SendNotification(NotiList::MilitaryExploits, 1);
        Hide();
        AlertDec::Show("宝石已出售,获得1点战功");
    });
}

// The close button, a completed setting and a sale all come through here, so the bag screen is
// shown again after each of them.
void GemEquipPopups::Hide() {
    if (bag) bag->Show();
    object()->SetActive(false);
}
