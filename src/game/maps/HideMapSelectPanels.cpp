/*
 * Lets the player choose a floor of the hidden realm, then enter its tower fight or sweep it for
 * rewards. The hub shows one child panel at a time over a shared backdrop, and a closing child
 * sends CloseRealizationImage up to it. The entry and floor panels change the same record,
 * SumSave::CrtHideMapSetting, in memory and then send Refresh_HideMap_Setting to have it written.
 * The entry panel runs its day check on Show, because that sets the allowance which separates free
 * from paid entries. Payment and the counted entry run together inside a cloud::PlayerAction.
 */
#include "game/maps/HideMapSelectPanels.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameControllers.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/UIManager.h"
#include "game/framework/Purse.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/rules/Zodiacs.h"
#include "game/maps/AttributeOffect.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/rules/HiddenRealmRules.h"
#include "game/maps/rules/StageRules.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "game/model/anto_setting_vo.h"
#include "ui/Image.h"
#include "ui/Sprite.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = maps::rules;

namespace {

// Returns the shared pointer itself, which may be empty until the record is read; callers test it
// or fall back to floor 1 and zodiac 1.
const std::shared_ptr<HideMapSettingVO>& Realm() { return SumSave::CrtHideMapSetting; }
int Vip() { return SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0; }

bool Affordable(int price) {
    const auto& base = SumSave::UserBase;
    return base && rules::CanPay(base->VIPDiamonds, base->Silver, price);
}

// The best count of the current floor; a floor beyond the stored list has none.
int FloorScore() {
    // The floor number is the index as it stands, with no minus one: with four stored counts,
    // floors 0 to 3 have an entry and floor 4 gives 0.
    const auto& anto = SumSave::user_anto_setting;
    const int floor = Realm() ? Realm()->pos : 1;
    if (!anto || floor < 0 || floor >= static_cast<int>(anto->animal_anto.size())) return 0;
    return anto->animal_anto[static_cast<std::size_t>(floor)];
}

}  // namespace

namespace maps {

int WornMaxAge() {
    std::vector<const Animal_Ring_VO*> worn;
    if (SumSave::CrtAllAnimalRings) {
        // The vector only borrows the rings; SumSave::CrtAllAnimalRings keeps them alive while
        // MaxWornAge reads them.
        for (const auto& ring : *SumSave::CrtAllAnimalRings) worn.push_back(ring.get());
    }
    return rules::MaxWornAge(worn);
}

void DrawRealmFloor(ui::Text* info, ui::Text* need) {
    const int floor = Realm() ? Realm()->pos : 1;
    if (need != nullptr) need->SetText(rules::FloorNeedText(floor));
    if (info != nullptr) info->SetText(rules::FloorInfoText(floor));
}

bool MoveRealmFloor(BasePanel& screen, bool up, int maxAge) {
    if (!Realm()) return false;
    auto& realm = *Realm();
    // Without a hero the level counts as 0. Level and maxAge are conditions for going up only;
    // moving down looks at the floor alone.
    const int level = SumSave::crtHero ? SumSave::crtHero->Lv : 0;
    const rules::FloorMove move = up ? rules::MoveUp(realm.pos, level, maxAge) : rules::MoveDown(realm.pos);
    // Only Moved leaves this switch without returning, so the changed floor, its toast and the
    // write below happen together or not at all.
    switch (move) {
        case rules::FloorMove::Ignored: return false;
        case rules::FloorMove::Refused: AlertDec::Show("提升失败,条件不足"); return false;
        case rules::FloorMove::AtBottom: AlertDec::Show("已经处于最底层"); return false;
        case rules::FloorMove::Moved: break;
    }
    realm.pos += up ? 1 : -1;
    AlertDec::Show(up ? "提升困魔境层级" : "降低困魔境层级");
    screen.SendNotification(NotiList::Refresh_HideMap_Setting, Realm());
    return true;
}

void LoadRealmRecords(BasePanel& screen) {
    // Each record is requested only while its pointer is empty, so calling this again on every
    // Show does not reload what is already there.
    if (!SumSave::user_OffLine) screen.SendNotification(NotiList::ReadOffLineSetting);
    if (!Realm()) screen.SendNotification(NotiList::Read_HideMap_Setting);
}

std::string ZodiacPicture(const char* folder) {
    return std::string(folder) + Common::ZodiacName(Realm() ? Realm()->type : 1) + "图标";
}

}  // namespace maps

// ---- the entry panel ---------------------------------------------------------------------------

const Bindings<GetIntoMap>& GetIntoMap::Children() {
    // Built on the first call and shared by every GetIntoMap: the entries name members, not
    // objects, and BindChildren applies them to one panel.
    static const Bindings<GetIntoMap> table{
        Bind<&GetIntoMap::icon>("icon/icon"),
        Bind<&GetIntoMap::info>("info/Text"),
        Bind<&GetIntoMap::numberInfo>("number/Text"),
        Bind<&GetIntoMap::GetInto>("GetInto", &GetIntoMap::OpenGetIntoBtn, &AudioManager::Click),
        Bind<&GetIntoMap::antoInto>("antoInto", &GetIntoMap::AntoInto, &AudioManager::Click),
    };
    return table;
}

void GetIntoMap::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // This may leave battle null, for example when there is no UIManager yet; Enter looks it up
    // again before it needs it.
    if (UIManager* ui = UIManager::Instance()) battle = ui->GetPanel<Panel_Battle>();
}

void GetIntoMap::Show() {
    BasePanel::Show();
    // The time request goes out ahead of the day check, because a new day stores SumSave::nowTime
    // as the date of the record.
    SendNotification(NotiList::ObtianTime);
    if (!Realm()) SendNotification(NotiList::Read_HideMap_Setting);
    if (!Realm()) return;
    int days = 0;
    try {
        days = GameControllers::SettlementTransport(Realm()->time, 2);
    } catch (const std::invalid_argument& e) {
        // A stored day that is no date starts a new day, so the record is written sound again.
        engine::Log::Warningf("hidden realm: stored day unreadable ({}); a new day starts", e.what());
        // Without OpenDateTime the span stays 0, so an unreadable date is reported as a new day
        // only when a time was obtained.
        days = SumSave::OpenDateTime ? -1 : 0;
    }
    // The day check has to come first: it may reset the entry count and sets max, and
    // RealizationInfo then prints both through ShowTime.
    ResourcesTime(days);
    RealizationInfo();
}

void GetIntoMap::Hide() {
    BasePanel::Hide();
    // Back to the hub: its backdrop goes with the panel.
    SendMessageToAncestor(2, "CloseRealizationImage");
}

void GetIntoMap::ResourcesTime(int spanNumber) {
    // With NoTime the method returns early, so max keeps its earlier value (5 on a fresh panel)
    // and the closed OpenGetInto flag is what EntryKind gets to see.
    const rules::RealmDay day = rules::DayCheck(spanNumber);
    if (day == rules::RealmDay::NoTime) {
        AlertDec::Show("获取网络时间失败,请重试");
        OpenGetInto = false;
        return;
    }
    OpenGetInto = true;
    if (day == rules::RealmDay::NewDay && Realm()) {
        // Date and count change before the single Write. Storing the new date without the reset
        // count would carry yesterday's entries into today.
        Realm()->time = SumSave::nowTime.DateText();
        Realm()->moenyOpen = 0;
        Write();
    }
    max = rules::DailyAllowance(SumSave::MonthlyCard, Vip());
}

void GetIntoMap::Write() { SendNotification(NotiList::Refresh_HideMap_Setting, Realm()); }

void GetIntoMap::OpenGetIntoBtn() {
    if (!Realm()) return;
    // EntryKind weighs the entries used against max; only Free and Paid lead on to Enter, the
    // other two end in a toast.
    switch (rules::EntryKind(SumSave::OpenDateTime, OpenGetInto, Realm()->moenyOpen, max)) {
        case rules::RealmEntry::NoTime: AlertDec::Show("网络链接失败"); return;
        case rules::RealmEntry::Free: OpenPayGetInfo(); return;
        case rules::RealmEntry::Paid: PayGetInfo(); return;
        case rules::RealmEntry::Full: AlertDec::Show("今日进入次数已满"); return;
    }
}

void GetIntoMap::PayGetInfo() {
    // The price travels through the dialog as its data and must stay an int: the callback uses
    // any_cast<int>, which throws on any other type. The player therefore pays exactly the price
    // that was shown.
    const int price = rules::PaidPrice(Vip());
    Alert::Show(
        "付费开启", "消耗" + std::to_string(price) + "元宝进入",
        [this](const std::any& data) { Enter(std::any_cast<int>(data)); }, price, {}, true);
}

void GetIntoMap::OpenPayGetInfo() { Enter(0); }

void GetIntoMap::Enter(int price) {
    if (!Realm()) return;
    if (battle == nullptr) {
        if (UIManager* ui = UIManager::Instance()) battle = ui->GetPanel<Panel_Battle>();
    }
    if (battle == nullptr) {
        engine::Log::Error("hidden realm: no stage battle screen; the entry is not used");
        return;
    }
    // Checked again at this point because the balance may have changed while the confirmation
    // dialog was open.
    if (!Affordable(price)) {
        AlertDec::Show("元宝不足");
        return;
    }
    // The payment, the counted entry and its welfare step are one operation; the fight begins
    // only once they landed. The entry is counted before the fight, so a fight that ends the game
    // still counts.
    bool entered = false;
    // Two answers come out of the action: the outcome tells whether it landed, and entered tells
    // whether the payment was accepted inside it. A refused payment returns early from the body,
    // so a landed action alone does not prove an entry.
    cloud::PlayerAction action("困魔境进入");
    const cloud::Outcome outcome = action.Run([&] {
        entered = false;
        if (!framework::PayYuanbao(*this, price, std::to_string(price) + rules::kRealmPayReason)) return;
        Realm()->moenyOpen += 1;
        Write();
        framework::ProgressHooks::Welfare(2005);
        entered = true;
    });
    if (!outcome.Landed() || !entered) {
        // The count is redrawn from the record, and neither LoadScene nor the battle screen has
        // been touched yet.
        ShowTime();
        return;
    }
    // LoadScene must be set before Open_Map, which ignores its argument and reads the mode from
    // here. ZodiacMaxNumber starts at 0 because Game_Over compares it with the stored best count
    // of the floor.
    SumSave::LoadScene = rules::kDemonTowerMode;
    SumSave::ZodiacMaxNumber = 0;
    // Show comes before Open_Map, since it runs OnCreated on a battle screen that was not built
    // yet, and Open_Map needs the anchors made there.
    battle->Show();
    battle->Open_Map(rules::kDemonTowerMode);
    Hide();
}

void GetIntoMap::AntoInto() {
    if (!Realm()) return;
    // Unlike EntryKind, this check does not take OpenGetInto; the sweep depends on OpenDateTime,
    // the used entries and max.
    const rules::RealmEntry kind = rules::SweepKind(SumSave::OpenDateTime, Realm()->moenyOpen, max);
    if (kind == rules::RealmEntry::NoTime) {
        AlertDec::Show("网络链接失败");
        return;
    }
    if (kind == rules::RealmEntry::Full) {
        AlertDec::Show("今日次数已满");
        return;
    }
    const int price = kind == rules::RealmEntry::Free ? 0 : rules::PaidPrice(Vip());
    Alert::Show(
        "扫荡", rules::SweepOfferText(FloorScore(), price),
        [this](const std::any& data) { AntoGoInto(std::any_cast<int>(data)); }, price, {}, true);
}

void GetIntoMap::AntoGoInto(int price) {
    cloud::PlayerAction action("困魔境扫荡");
    action.Run([&] {
        if (!Realm()) return;
        if (!Affordable(price)) {
            AlertDec::Show("元宝不足");
            return;
        }
        // A refused payment leaves before the rewards are made, so neither the count nor the
        // zodiac moves.
        if (!framework::PayYuanbao(*this, price, std::to_string(price) + rules::kRealmPayReason)) return;
        // The rewards come before the new zodiac is rolled, because CrateZodiac reads the current
        // type. Rolled earlier, the rings would belong to a zodiac the panel did not show.
        const std::string text = obtain_anto_map();
        Realm()->moenyOpen += 1;
        // The upper bound is exclusive, as the index draws elsewhere show with Range(0, size), so
        // this gives 1 to 12.
        Realm()->type = engine::Random::Range(1, 13);
        Write();
        // The text is captured by value because the dialog may open after this body has ended; it
        // waits until the action has landed.
        framework::HeldToasts::WhenLanded([text] { Alert::Show("扫荡收益", text, {}, {}, {}, true); });
    });
    // Drawn from memory, which follows the rows whether the sweep landed or not.
    RealizationInfo();
}

std::string GetIntoMap::obtain_anto_map() {
    // Drops of the idle battle still pending are stored first, so the result lists the sweep's own.
    if (!SumSave::UserConsumables.empty()) SendNotification(NotiList::RefreshConsumables);
    // The ring bag has to be loaded before the loop below, which measures its free room by the
    // size of this list.
    if (!SumSave::BagAnimalRings) SendNotification(NotiList::Read_AnimalRings_Setting);
    const int a = FloorScore();
    const int r = rules::SweepRounds(a);
    Common::CrateStditems::Obtain_Crate(a, r);
    std::string text = "扫荡收益";
    // Rings, the activity drop and skill experience need a best count of at least 50: a floor with
    // 49 gets the crate from Obtain_Crate and nothing from this block.
    if (a >= 50) {
        const int floor = Realm()->pos;
        for (int i = 0; i < r; ++i) {
            // The bag is measured again in every round because each ring sent below may fill it.
            // Once MaxAnimals is reached the remaining rounds give no ring, while the other
            // rewards still follow.
            const std::size_t held = SumSave::BagAnimalRings ? SumSave::BagAnimalRings->size() : 0;
            if (held >= static_cast<std::size_t>(SumSave::MaxAnimals)) break;
            auto ring = Common::CrateStditems::CrateZodiac(Realm()->type, floor, 1);
            text += "\n获得 魂环 * " + Common::ZodiacInfoName(ring->type) + "（魂龄 " + std::to_string(ring->InitialGrow) + ")";
            SendNotification(NotiList::Crate_AnimalRings_Setting, ring);
        }
        if (SumSave::MysqlUser && SumSave::MysqlUser->Dispose.Activity > 1) Common::Addition::DropBag("粽子", r, 3, 1);
        std::vector<std::shared_ptr<SkillVO>> skills;
        if (SumSave::AllHeroSkills) {
            for (const auto& s : *SumSave::AllHeroSkills) {
                // Experience goes to the selected skills below level 10; a skill at 10 is left
                // out.
                if (s && s->isselet > 0 && s->expLv < 10) skills.push_back(s);
            }
        }
        // The receiver gets the address of a local vector, so it must finish with it during this
        // call.
        SendNotification(NotiList::Add_Skill_Exp, &skills);
    }
    if (a > 0) {
        // The pending stacks are listed before RefreshConsumables goes out below, since that
        // notification stores them. A best count of 0 leaves only the heading.
        for (const auto& stack : SumSave::UserConsumables) {
            if (stack) text += "\n材料收益" + stack->name + " * " + std::to_string(stack->number);
        }
    }
    SendNotification(NotiList::RefreshConsumables);
    return text;
}

void GetIntoMap::RealizationInfo() {
    if (!Realm()) return;
    if (icon != nullptr) icon->SetSprite(ui::Sprites::Load(maps::ZodiacPicture("AAANew/Panels/困魔塔/Icon/")));
    if (info != nullptr) info->SetText(rules::RealmInfoText(Realm()->pos, Realm()->type));
    ShowTime();
}

void GetIntoMap::ShowTime() {
    if (numberInfo != nullptr && Realm()) numberInfo->SetText(rules::EntryCountText(Realm()->moenyOpen, max));
}

// ---- the floor panel ---------------------------------------------------------------------------

const Bindings<AttributeUpLv>& AttributeUpLv::Children() {
    static const Bindings<AttributeUpLv> table{
        Bind<&AttributeUpLv::info>("info/Text"),
        Bind<&AttributeUpLv::need>("needinfo/Text"),
        Bind<&AttributeUpLv::Up>("btn/up", &AttributeUpLv::SelectUp, &AudioManager::Click),
        Bind<&AttributeUpLv::Down>("btn/down", &AttributeUpLv::SelectDown, &AudioManager::Click),
    };
    return table;
}

void AttributeUpLv::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}

void AttributeUpLv::Show() {
    BasePanel::Show();
    // The age is taken once per Show and reused for each press of up, so a ring changed elsewhere
    // counts after the panel is shown again.
    maxAge = maps::WornMaxAge();
    maps::DrawRealmFloor(info, need);
}

void AttributeUpLv::Hide() {
    BasePanel::Hide();
    // The panel sits at "Realization/AttributeUpLv", two levels below the hub that registers this
    // method.
    SendMessageToAncestor(2, "CloseRealizationImage");
}

void AttributeUpLv::SelectUp() {
    if (maps::MoveRealmFloor(*this, true, maxAge)) maps::DrawRealmFloor(info, need);
}

void AttributeUpLv::SelectDown() {
    if (maps::MoveRealmFloor(*this, false, maxAge)) maps::DrawRealmFloor(info, need);
}

// ---- the hub -----------------------------------------------------------------------------------

const Bindings<HideMapSelectPanels>& HideMapSelectPanels::Children() {
    // The button lambdas read the panel pointer when clicked, not when the table is built, so they
    // see what BindChildren filled in. A child that was not found is null, and Open ignores it.
    static const Bindings<HideMapSelectPanels> table{
        Bind<&HideMapSelectPanels::bgIcon>("bg/bg"),
        Bind<&HideMapSelectPanels::open>("Function/open", [](HideMapSelectPanels& s) { s.Open(s.GetInto); },
                                         &AudioManager::Click),
        Bind<&HideMapSelectPanels::uplv>("Function/uplv", [](HideMapSelectPanels& s) { s.Open(s.AttributeUp); },
                                         &AudioManager::Click),
        Bind<&HideMapSelectPanels::attribute>("Function/attribute",
                                              [](HideMapSelectPanels& s) { s.Open(s.attributeOffect); },
                                              &AudioManager::Click),
        Bind<&HideMapSelectPanels::RealizationImage>("Realization"),
        Bind<&HideMapSelectPanels::AttributeUp>("Realization/AttributeUpLv"),
        Bind<&HideMapSelectPanels::GetInto>("Realization/GetIntoMap"),
        Bind<&HideMapSelectPanels::attributeOffect>("Realization/AttributeOffect"),
    };
    return table;
}

void HideMapSelectPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // The entry and floor panels call this by name from their Hide, so the string must match
    // theirs.
    RegisterMethod("CloseRealizationImage", [this] { CloseRealizationImage(); });
    maps::LoadRealmRecords(*this);
}

void HideMapSelectPanels::Show() {
    BasePanel::Show();
    maps::LoadRealmRecords(*this);
    // Closes the backdrop along with whatever panel was left under it, so the hub opens bare each
    // time.
    CloseRealizationImage();
    if (bgIcon != nullptr) bgIcon->SetSprite(ui::Sprites::Load(maps::ZodiacPicture("Show/HideMapSelectPanels/Bg/")));
}

void HideMapSelectPanels::Open(BasePanel* panel) {
    if (panel == nullptr) return;
    OpenRealizationImage();
    // One panel over the backdrop at a time.
    for (BasePanel* other : std::initializer_list<BasePanel*>{GetInto, AttributeUp, attributeOffect}) {
        // The others are switched off directly and not through Hide, because their Hide would send
        // CloseRealizationImage and take away the backdrop opened just above.
        if (other != nullptr && other != panel) other->object()->SetActive(false);
    }
    panel->Show();
}

void HideMapSelectPanels::OpenRealizationImage() {
    if (RealizationImage != nullptr) RealizationImage->SetActive(true);
}

void HideMapSelectPanels::CloseRealizationImage() {
    if (RealizationImage != nullptr) RealizationImage->SetActive(false);
}
