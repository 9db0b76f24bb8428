/*
 * Draws the bag next to the equipment of one hero. SumSave holds the data; the screen itself keeps
 * the chosen tab in showInfoNumber, the page in nextNumber and the hero in select_hero_index.
 * Show_Bag turns tab and page into a list of cells, whose clicks open the matching popup.
 * Show_List_Equip fills the slots, which must have reported themselves through
 * Equip_Instance_Value beforehand, and goes on to wing, rings and attributes. Actions such as
 * joining the formation or recycling send notifications and then redraw from SumSave.
 */
#include "game/heroes/Panel_Bag.h"

#include <algorithm>
#include <string>

#include "engine/Resources.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/ArrayHelper.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/UIManager.h"
#include "game/heroes/rules/AddLv.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/heroes/BagPanels.h"
#include "game/heroes/BagGemItem.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/EquipPopups.h"
#include "game/heroes/EquipUIItem.h"
#include "game/heroes/GemEquipPopups.h"
#include "game/heroes/InfoItem.h"
#include "game/heroes/InventoryPopup.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/Panel_BagRules.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/MilitaryExploitsVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/WingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ObjectPath.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<Panel_Bag>& Panel_Bag::Children() {
    using P = Panel_Bag;
    // Static, so one table serves all instances of the screen. That is why the lambdas in it take
    // the screen as a parameter and capture nothing.
    static const Bindings<Panel_Bag> table{
        Bind<&P::inventoryPopup>("InventoryPopup"),
        OnClick("base_bag/UpFunction/equip", &P::OpenEquip, framework::Click),
        OnClick("base_bag/UpFunction/Material", &P::OpenMaterial, framework::Click),
        OnClick("base_bag/UpFunction/gem", &P::OpenGem, framework::Click),
        OnClick("base_bag/UpFunction/ZodiacBaseMaterial", &P::OpenZodiacBaseMaterial, framework::Click),
        OnClick("base_bag/DownFunction/Sale", &P::OpenSale, framework::Click),
        OnClick("base_bag/DownFunction/NextPage", &P::SelectNextPage, framework::Click),
        Bind<&P::formationText>("base_hero/HeroEquip/Formation/Text"),
        OnClick("base_hero/HeroEquip/Formation", &P::Select_Formation, framework::Click),
        // The screen's own bag button (a ShowPanelButton opens the sheet) shows the equipment tab:
        // the sheet over this screen is for wearing and taking off.
        OnClick<P>("base_bag/DownFunction/BagPanelsBtn", [](P&) {
            if (auto* sheet = UIManager::I()->GetPanel<BagPanels>()) sheet->OpenEquip();
        }),
        Bind<&P::pageInfo>("base_bag/DownFunction/info"),
        Bind<&P::countText>("base_bag/UpFunction/Text"),
        Bind<&P::heroName>("base_hero/HeroEquip/Name"),
        Bind<&P::typeImage>("base_hero/type"),
        OnClick("base_hero/type", &P::SelectPlayer, framework::Click),
        Bind<&P::battleMark>("base_hero/type/battle"),
        Bind<&P::exploitsText>("base_hero/HeroEquip/MilitaryExploits"),
        Bind<&P::lvText>("base_hero/HeroLv"),
        Bind<&P::powerText>("base_hero/Power"),
        Bind<&P::attribute, ui::Image>("Attribute"),
        OnClick<P>(
            "Attribute/WhiteMask",
            [](P& screen) {
                if (screen.attribute) screen.attribute->SetActive(false);
            },
            framework::Click),
        Bind<&P::attrLvText>("Attribute/Lv/Text"),
        Bind<&P::attrSlider>("Attribute/Lv/Slider"),
    };
    return table;
}

const engine::Properties<Panel_Bag>& Panel_Bag::TemplateProperties() {
    using P = Panel_Bag;
    // The quoted names are the template's field names, which differ from the members: "container"
    // fills containerPath. At this stage they are only paths or template names; OnCreated turns
    // them into objects and templates.
    static const engine::Properties<Panel_Bag> table{
        engine::Field<&P::containerPath>("container"),
        engine::Field<&P::equipPrefabPath>("equipPrefab"),
        engine::Field<&P::consumablePrefabPath>("consumablePrefab"),
        engine::Field<&P::gemPrefabPath>("gemPrefab"),
        engine::Field<&P::attributeHolderPath>("crt_info_attribute"),
        engine::Field<&P::rowPrefabPath>("rowPrefab"),
        engine::Field<&P::crtWingPath>("crtWing"),
        engine::Field<&P::crtAgePath>("crtAge"),
        engine::Field<&P::checkAttributePath>("CheckAttribute"),
        engine::Field<&P::transHeroPath>("TransHero"),
    };
    return table;
}

Panel_Bag::Panel_Bag() {
    // Registered before the slots below this screen are created, whatever order their creation
    // hooks run in.
    RegisterMethod("Equip_Instance_Value", [this](const std::any& arg) {
        // The argument has to be exactly an EquipUIItem*; with another type any_cast returns null
        // and the message is dropped.
        if (const auto* item = std::any_cast<EquipUIItem*>(&arg)) Equip_Instance_Value(*item);
    });
    // InventoryPopup::Hide sends this message, so closing the popup redraws the stacks.
    RegisterMethod("GetConsumables", [this] { GetConsumables(); });
}

void Panel_Bag::OnCreated() {
    BasePanel::OnCreated();
    // An empty path gives null, so an object the template does not name is simply absent and the
    // code using it has to check.
    const auto obj = [this](const std::string& path) -> engine::Object* {
        return path.empty() ? nullptr : ui::ResolveObjectPath(object(), path);
    };
    container = obj(containerPath);
    crt_info_attribute = obj(attributeHolderPath);
    crtWing = obj(crtWingPath);
    crtAge = obj(crtAgePath);
    equipPrefab = framework::LoadTemplate(equipPrefabPath, DisplayText());
    consumablePrefab = framework::LoadTemplate(consumablePrefabPath, DisplayText());
    gemPrefab = framework::LoadTemplate(gemPrefabPath, DisplayText());
    rowPrefab = framework::LoadTemplate(rowPrefabPath, DisplayText());
    BindChildren(*this, Children());
    // This button and the hero switch below are optional: without a path, an object or a Button
    // component on it, no listener is added.
    if (auto* b = checkAttributePath.empty() ? nullptr : obj(checkAttributePath)) {
        if (auto* button = b->GetComponent<ui::Button>()) {
            button->onClick.AddListener([this] {
                framework::Click();
                if (attribute) attribute->SetActive(true);
                Show_Info_Attribute();
            });
        }
    }
    if (auto* b = transHeroPath.empty() ? nullptr : obj(transHeroPath)) {
        if (auto* button = b->GetComponent<ui::Button>()) {
            button->onClick.AddListener([this] {
                framework::Click();
                SelectPlayer();
            });
        }
    }
    // The power updates are sent before totalPower is read below; in the other order the screen
    // would start with the total from before them.
    for (const char* name : {NotiList::UpdatePetPower, NotiList::UpdateSkillPower, NotiList::UpdateSpecialPropPower,
                             NotiList::UpdateAnimalRingPower, NotiList::UpdateHeroPower}) {
        SendNotification(name);
    }
    SetPowerValue(SumSave::totalPower);
}

// UserBase is dereferenced unchecked here, so it must be loaded before a list is drawn. The result
// is both the page limit and, times 60, the capacity shown next to the item count.
int Panel_Bag::Pages() {
    const auto& user = *SumSave::UserBase;
    return heroes::rules::Panel_BagRules::Pages(user.BagPage, user.EquityNumberLv);
}

std::shared_ptr<HeroVO> Panel_Bag::ShownHero() const {
    // The empty case has to leave first: with no heroes the upper bound below would be -1, and
    // std::clamp is undefined when the upper bound is less than the lower one.
    if (!SumSave::CrtAllHero || SumSave::CrtAllHero->empty()) return nullptr;
    // An index left over from a longer list falls back to the last hero: index 5 with three heroes
    // gives 2.
    const auto i = static_cast<std::size_t>(std::clamp<int>(select_hero_index, 0, static_cast<int>(SumSave::CrtAllHero->size()) - 1));
    return (*SumSave::CrtAllHero)[i];
}

std::shared_ptr<crtMaxHeroVO> Panel_Bag::Shown() const {
    if (!SumSave::crtHeroMaxs || SumSave::crtHeroMaxs->empty()) return nullptr;
    // The totals refresh keeps one record while the switch steps over every hero: the shown hero's
    // own record when there is one, else the record at the index, else the first.
    if (auto hero = ShownHero()) {
        for (const auto& r : *SumSave::crtHeroMaxs) {
            if (r->uid == hero->HeroID) return r;
        }
    }
    // With a single record and index 2, the test 2 < 1 fails and the first record is returned. It
    // may belong to another hero, which is why Show and SelectPlayer prefer the id and level from
    // ShownHero().
    const auto i = static_cast<std::size_t>(select_hero_index);
    return i < SumSave::crtHeroMaxs->size() ? (*SumSave::crtHeroMaxs)[i] : SumSave::crtHeroMaxs->front();
}

void Panel_Bag::Show() {
    BasePanel::Show();
    Show_Bag();
    const auto hero = ShownHero();
    const auto r = Shown();
    // Either source is enough. Where hero is null the condition guarantees r, so the conditional
    // expressions here and at the level text do not dereference null.
    if (hero || r) Show_List_Equip(hero ? hero->HeroID : r->uid);
    // The cast makes to_string print a whole number.
    if (powerText) powerText->SetText(std::to_string(static_cast<std::int64_t>(PowerValue())));
    if (lvText && (hero || r)) lvText->SetText("等级：" + std::to_string(hero ? hero->Lv : r->Lv));
}

void Panel_Bag::Equip_Instance_Value(EquipUIItem* item) {
    if (!item) return;
    // Slots are keyed by object name, and Show_List_Equip looks them up by the same names, so
    // renaming a slot object breaks its link. If two slots share a name, the first one reported is
    // kept.
    key_equips.try_emplace(item->object()->name(), item);
}

void Panel_Bag::Show_List_Equip(const std::string& uid) {
    auto r = Shown();
    // Without a battle record nothing is touched, so names and slots keep what they showed before.
    if (!r) return;
    // The hero side names the hero of the switch (the hero screen's first hero at the start),
    // with the formation flag the formation dialog reads; the battle record may be another's.
    auto hero = ShownHero();
    if (heroName) heroName->SetText(hero ? hero->Name : r->Name);
    const int type = hero ? hero->Type : r->Type;
    if (typeImage) typeImage->SetSpritePath("AAANew/Panels/Bag/type" + std::to_string(type));
    // Zero means the hero is not in the formation: it hides the battle mark, and the same number
    // picks the formation label.
    const int flag = hero ? hero->SelectPos : r->index;
    if (battleMark) battleMark->object()->SetActive(flag != 0);
    if (formationText) formationText->SetText(heroes::rules::Panel_BagRules::FormationLabel(flag));
    if (exploitsText) {
        const int lv = SumSave::MilitaryExploits ? SumSave::MilitaryExploits->lv : 0;
        exploitsText->SetText(std::to_string(lv) + "阶 " + std::to_string(SumSave::UserBase->MilitaryExploits));
    }
    // Every slot is reset first, because the loop below only visits pieces that are worn; a piece
    // taken off would otherwise stay visible.
    for (auto& [name, slot] : key_equips) slot->Initialize();
    // Rings, pants and specials have several slots under one StdMode, so these counters hand out
    // the slots in list order: the first ring goes to LeftRing, the second to RightRing, and a
    // third is counted but not shown.
    int rings = 0, pants = 0, specials = 0;
    static const char* const ringSlots[] = {"LeftRing", "RightRing"};
    static const char* const pantsSlots[] = {"LeftPants", "RightPants"};
    static const char* const specialSlots[] = {"Special1", "Special2", "Special3"};
    const auto place = [this](const std::string& key, const std::shared_ptr<Bag_Base_VO>& item) {
        // A key without a reported slot is skipped silently, so a piece of an unknown kind does
        // not stop the others from being placed.
        if (auto it = key_equips.find(key); it != key_equips.end()) it->second->SetData(item);
    };
    for (const auto& item : SumSave::CrtAllEquip) {
        if (item->HeroUid != uid) continue;
        if (item->StdMode == "Ring") {
            if (rings < 2) place(ringSlots[rings], item);
            ++rings;
        } else if (item->StdMode == "Pants") {
            if (pants < 2) place(pantsSlots[pants], item);
            ++pants;
        } else if (item->StdMode == "Special") {
            if (specials < 3) place(specialSlots[specials], item);
            ++specials;
        } else {
            // For the remaining kinds the StdMode is itself the name of the slot object.
            place(item->StdMode, item);
        }
    }
    GetWing();
    GetAge();
    // The attribute sheet is refilled only while it is open; opening it through its button fills
    // it as well.
    if (attribute && attribute->activeSelf()) Show_Info_Attribute();
}

void Panel_Bag::GetWing() {
    // Cleared before the checks, so the previous hero's wing disappears even when this hero has
    // none.
    framework::Clear(crtWing.get());
    auto r = Shown();
    if (!r || !SumSave::CrtAllWing || !crtWing) return;
    for (const auto& wing : *SumSave::CrtAllWing) {
        if (wing->heroid != r->uid) continue;
        // Cleared again for each match, so if several wings carry this hero's id only the last one
        // stays. The wing's name completes the sprite path: "3" gives "Show/wing/wing003".
        framework::Clear(crtWing.get());
        engine::Object* pic = engine::Object::Create("wing", crtWing.get());
        pic->AddComponent<ui::RectTransform>()->SetSizeDelta({200, 120});
        pic->AddComponent<ui::Image>()->SetSpritePath("Show/wing/wing00" + wing->name);
    }
}

void Panel_Bag::GetAge() {
    framework::Clear(crtAge.get());
    auto r = Shown();
    if (!r || !SumSave::CrtAllAnimalRings || !crtAge) return;
    // Sorted as a copy, so the saved ring list keeps its order. The sort is stable, and rings with
    // equal InitialGrow stay in their saved order.
    auto rings = *SumSave::CrtAllAnimalRings;
    std::stable_sort(rings.begin(), rings.end(), [](const auto& a, const auto& b) { return a->InitialGrow > b->InitialGrow; });
    int k = 0;
    for (const auto& ring : rings) {
        if (ring->HeroID != r->uid) continue;
        const int digits = static_cast<int>(std::to_string(std::max(0, ring->InitialGrow)).size());
        // The picture number is the digit count less one, but at least 1: 5 and 10 both give 1,
        // 100 gives 2, 1000 gives 3. Negative values were raised to 0 before and give 1.
        const int n = std::max(1, digits - 1);
        engine::Object* pic = engine::Object::Create("ring", crtAge.get());
        // The ring with the highest InitialGrow comes first and is drawn at 330, the next at 290,
        // then 250. k advances only for this hero's rings, so those of others leave no gap.
        const float size = static_cast<float>(330 - 40 * k);
        pic->AddComponent<ui::RectTransform>()->SetSizeDelta({size, size});
        pic->AddComponent<ui::Image>()->SetSpritePath("Show/AnimalRingPrefabs/Animal00" + std::to_string(n));
        ++k;
    }
}

void Panel_Bag::Show_Info_Attribute() {
    auto r = Shown();
    if (!r) return;
    const std::int64_t need = AddLv::LV(r->Lv);
    if (attrLvText) {
        attrLvText->SetText(std::to_string(r->Lv) + "级(" + std::to_string(r->Exp) + "/" + std::to_string(need) + ")");
    }
    if (attrSlider) {
        // The maximum goes in before the value, so the experience is set against the range of the
        // present level and not the one shown before.
        attrSlider->SetMaxValue(static_cast<float>(need));
        attrSlider->SetValueWithoutNotify(static_cast<float>(r->Exp));
    }
    framework::Clear(crt_info_attribute.get());
    // Joins a lower and an upper value for display: 3 and 8 become "3 - 8".
    const auto range = [](int lo, int hi) { return std::to_string(lo) + " - " + std::to_string(hi); };
    // Rows 7 to 15 show other values than the attribute names at their positions; they carry the
    // labels the hero screen gives the same values.
    const std::pair<std::string, std::string> rows[16] = {
        {"生命", std::to_string(r->MaxHP)},
        {"魔法", std::to_string(r->MaxMP)},
        {"防御", range(r->DefMin, r->Def)},
        {"魔防", range(r->MagicDefMin, r->MagicDef)},
        {"攻击", range(r->DamageMin, r->Damage)},
        {"魔攻", range(r->MagicAttackMin, r->MagicAttack)},
        {"道术", range(r->TaoismMin, r->Taoism)},
        {"年龄", std::to_string(r->Age) + "年"},
        {"精准度", std::to_string(r->Hit)},
        {"敏捷度", std::to_string(r->Dodge)},
        {"暴击几率", std::to_string(r->CritRate) + "%"},
        {"暴击伤害", std::to_string(r->CritDamage) + "%"},
        {"幸运", std::to_string(r->Lucky)},
        {"攻击速度", std::to_string(r->AttackSpeed)},
        {"攻击伤害", std::to_string(r->Double)},
        {"战斗爆率增加", std::to_string(r->Drop) + "%"},
    };
    for (const auto& [label, value] : rows) {
        if (auto* row = framework::MakeCell<InfoItem>(rowPrefab, crt_info_attribute.get())) row->Show(value, std::string_view(label));
    }
}

void Panel_Bag::Dec() {
    // nextNumber counts from 0 while the text counts from 1: page 0 of three reads "1/3".
    if (pageInfo) pageInfo->SetText(std::to_string(nextNumber + 1) + "/" + std::to_string(Pages()));
}

void Panel_Bag::Show_Bag() {
    // showInfoNumber runs from 1 to 4 and the tab index from 0, hence the subtraction: 3 marks the
    // gem tab at index 2. The order of these paths has to follow the numbers set by the Open
    // methods.
    framework::MarkTabs(object(),
                        {"base_bag/UpFunction/equip", "base_bag/UpFunction/Material", "base_bag/UpFunction/gem",
                         "base_bag/UpFunction/ZodiacBaseMaterial"},
                        static_cast<std::size_t>(showInfoNumber - 1));
    Dec();
    nextNumber = 0;
    switch (showInfoNumber) {
        case 1: GetUseBagList(); break;
        // Tabs 2 and 4 draw from the same consumables list; GetConsumables tells them apart by
        // showInfoNumber.
        case 2:
        case 4: GetConsumables(); break;
        case 3: GetGems(); break;
        default: break;
    }
}

void Panel_Bag::GetUseBagList() {
    framework::Clear(container.get());
    const int n = SumSave::CrtAllBag ? static_cast<int>(SumSave::CrtAllBag->size()) : 0;
    if (countText) countText->SetText(std::to_string(n) + "/" + std::to_string(Pages() * 60));
    if (n == 0) return;
    // No copy is made here, unlike in GetAge: the saved bag list itself is put in order by
    // StdMode, and other readers of CrtAllBag see that order too.
    ArrayHelper::OrderDescding(*SumSave::CrtAllBag, [](const std::shared_ptr<Bag_Base_VO>& b) { return b->StdMode; });
    Dec();
    if (nextNumber * 60 >= n) return;
    const int s = nextNumber * 55;
    if (s >= n) return;
    for (int i = s; i < n; ++i) {
        auto item = (*SumSave::CrtAllBag)[static_cast<std::size_t>(i)];
        BagItem* cell = framework::MakeListCell<BagItem>(equipPrefab, container.get(), static_cast<std::size_t>(i));
        if (!cell) return;
        cell->SetData(item);
        if (cell->button) {
            // The listener keeps the piece itself and not its index, so a later reordering of the
            // bag cannot make the click open a different piece.
            cell->button->onClick.AddListener([this, item] {
                framework::Click();
                ShowEquip(item);
            });
        }
    }
}

void Panel_Bag::GetConsumables() {
    framework::Clear(container.get());
    const int n = SumSave::CrtAllConsumables ? static_cast<int>(SumSave::CrtAllConsumables->size()) : 0;
    // Counts every saved stack, including the empty ones and those of the other material tab that
    // the loop skips.
    if (countText) countText->SetText(std::to_string(n) + "/" + std::to_string(Pages() * 60));
    if (n == 0) return;
    ArrayHelper::OrderDescding(*SumSave::CrtAllConsumables,
                               [](const std::shared_ptr<Bag_Consumables_VO>& c) { return c->stdMode; });
    Dec();
    if (nextNumber * 60 >= n) return;
    for (std::size_t i = 0; i < SumSave::CrtAllConsumables->size(); ++i) {
        const auto& stack = (*SumSave::CrtAllConsumables)[i];
        if (stack->number <= 0) continue;
        const bool soulRing = stack->stdMode == "ZodiacBaseMaterial1";
        // Skips the stack when tab and kind disagree: tab 4 takes only "ZodiacBaseMaterial1", and
        // any other tab takes everything except that.
        if ((showInfoNumber == 4) != soulRing) continue;
        BagConsumableItem* cell = framework::MakeListCell<BagConsumableItem>(consumablePrefab, container.get(), i);
        if (!cell) return;
        cell->SetData(stack);
        if (cell->button) {
            cell->button->onClick.AddListener([this, cell] {
                framework::Click();
                Select(cell);
            });
        }
    }
}

void Panel_Bag::GetGems() {
    framework::Clear(container.get());
    if (!SumSave::CrtGems) return;
    std::vector<std::shared_ptr<Gem_VO>> inBag;
    for (const auto& gem : *SumSave::CrtGems) {
        // A gem counts as lying in the bag when its herouid is the player's own uid; one that
        // carries a different id is left out.
        if (gem->herouid == SumSave::UserBase->uid) inBag.push_back(gem);
    }
    const std::size_t from = static_cast<std::size_t>(nextNumber) * 55;
    for (std::size_t i = from; i < inBag.size() && i < from + 55; ++i) {
        auto gem = inBag[i];
        // Tested after the range was chosen, so a gem without exp still uses up one of the 55
        // places and fewer cells may appear.
        if (gem->exp <= 0) continue;
        BagGemItem* cell = framework::MakeListCell<BagGemItem>(gemPrefab, container.get(), i);
        if (!cell) return;
        cell->SetData(gem);
        if (cell->button) {
            cell->button->onClick.AddListener([this, cell] {
                framework::Click();
                Select(cell);
            });
        }
    }
}

void Panel_Bag::ShowEquip(const std::shared_ptr<Bag_Base_VO>& it) {
    EquipPopups* popup = UIManager::I()->GetPanel<EquipPopups>();
    popup->object()->SetActive(true);
    popup->SetData(it);
}

void Panel_Bag::Select(BagConsumableItem* item) {
    if (!item || !inventoryPopup) return;
    // InventoryPopup::SetData fills the popup but does not make it visible, so it is activated
    // here.
    inventoryPopup->object()->SetActive(true);
    inventoryPopup->SetData(item->Data());
}

void Panel_Bag::Select(BagGemItem* item) {
    if (!item) return;
    GemEquipPopups* popup = UIManager::I()->GetPanel<GemEquipPopups>();
    popup->object()->SetActive(true);
    popup->SetData(item->Data());
}

void Panel_Bag::Select(BagItem* item) {
    if (item) ShowEquip(item->Data());
}

void Panel_Bag::SelectPlayer() {
    const int heroes = SumSave::CrtAllHero ? static_cast<int>(SumSave::CrtAllHero->size()) : 0;
    // Steps through the heroes and wraps round: with three the index goes 0, 1, 2, 0. With none,
    // the comparison is against -1 and the index stays 0.
    select_hero_index = select_hero_index >= heroes - 1 ? 0 : select_hero_index + 1;
    auto r = Shown();
    if (!r) return;
    auto hero = ShownHero();
    Show_List_Equip(hero ? hero->HeroID : r->uid);
    if (lvText) lvText->SetText("等级：" + std::to_string(hero ? hero->Lv : r->Lv));
}

int Panel_Bag::FormationCount() const {
    // Counted on the heroes themselves: the battle records exist only for the heroes the totals
    // refresh built, while every hero carries its formation flag.
    int count = 0;
    if (SumSave::CrtAllHero) {
        for (const auto& h : *SumSave::CrtAllHero) count += h->SelectPos > 0 ? 1 : 0;
    }
    return count;
}

void Panel_Bag::Select_Formation() {
    auto hero = ShownHero();
    if (!hero) return;
    // The hero's current flag decides which question is asked. The change itself waits for the
    // dialog's callback, so CrateHero and RemoveHero look up the hero and count the formation
    // again.
    if (hero->SelectPos <= 0) {
        Alert::Show("上阵角色", "确认上阵该角色?", [this](const std::any&) { CrateHero(); });
    } else {
        Alert::Show("下阵角色", "确认下阵该角色?", [this](const std::any&) { RemoveHero(); });
    }
}

void Panel_Bag::CrateHero() {
    if (auto refusal = heroes::rules::Panel_BagRules::JoinRefusal(FormationCount())) {
        AlertDec::Show(*refusal);
        return;
    }
    auto hero = ShownHero();
    if (!hero) return;
    // RemoveHero sends this same notification with the same payload, so nothing in the message
    // says whether the hero joins or leaves. Show() afterwards refreshes the label and the battle
    // mark.
    SendNotification(NotiList::SelectPos, hero);
    AlertDec::Show("已上阵");
    Show();
}

void Panel_Bag::RemoveHero() {
    // The formation is counted before the change, so the rule sees a number that still includes
    // the hero about to leave.
    if (auto refusal = heroes::rules::Panel_BagRules::LeaveRefusal(FormationCount())) {
        AlertDec::Show(*refusal);
        return;
    }
    auto hero = ShownHero();
    if (!hero) return;
    SendNotification(NotiList::SelectPos, hero);
    AlertDec::Show("已取消上阵");
    Show();
}

void Panel_Bag::OpenEquip() {
    showInfoNumber = 1;
    Show_Bag();
}
void Panel_Bag::OpenMaterial() {
    showInfoNumber = 2;
    Show_Bag();
}
void Panel_Bag::OpenGem() {
    showInfoNumber = 3;
    Show_Bag();
}
void Panel_Bag::OpenZodiacBaseMaterial() {
    showInfoNumber = 4;
    Show_Bag();
}

void Panel_Bag::SelectNextPage() {
    // Paging works on the equipment and material tabs; on the other two the button does nothing.
    if (showInfoNumber != 1 && showInfoNumber != 2) return;
    // The last page leads back to the first: with three pages nextNumber goes 0, 1, 2, 0. The list
    // is then drawn directly, since Show_Bag would set the page back to 0.
    nextNumber = nextNumber + 1 < Pages() ? nextNumber + 1 : 0;
    if (showInfoNumber == 1) {
        GetUseBagList();
    } else {
        GetConsumables();
    }
}

void Panel_Bag::OpenSale() {
    Alert::Show("回收", "请确认是否回收未锁定物品", [this](const std::any&) { Confirm(); });
}

void Panel_Bag::Confirm() {
    cloud::PlayerAction action("背包确认");
    action.Run([&] {
        // The pieces and their price are worked out together, before the first notification can
        // change the bag. A missing bag gives an empty Recycle, and the steps below still run.
        const heroes::rules::Panel_BagRules::Recycle r =
            SumSave::CrtAllBag ? heroes::rules::Panel_BagRules::RecycleOf(*SumSave::CrtAllBag) : heroes::rules::Panel_BagRules::Recycle{};
        SendNotification(NotiList::Sale_Equips, r.sold);
        SendNotification(NotiList::Add_Money, r.gold);
        Show_Bag();
        AlertDec::Show("回收完成");
        const int n = SumSave::CrtAllBag ? static_cast<int>(SumSave::CrtAllBag->size()) : 0;
        // Written again after Show_Bag, which puts the number of consumable stacks here on the
        // material tabs and leaves the text alone on the gem tab.
        if (countText) countText->SetText(std::to_string(n) + "/" + std::to_string(Pages() * 60));
        // Progress is reported once the recycling has gone through, even if there was nothing to
        // sell.
        framework::ProgressHooks::GuideTask(1015);
        framework::ProgressHooks::Welfare(2002);
    });
}
