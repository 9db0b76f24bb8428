/*
 * Runs a wild-map battle on a timer: Console clears the field and rebuilds it, then a countdown
 * places at most one monster per wave and settles the gains after every tenth wave. OnFrame drives
 * both, turning frame time into steps of 0.1 seconds and rebuilding when `temp` is set. SceneIndex
 * holds the map state: with the elapsed time it decides which monster is due, show_info raises its
 * counts, and Settlement asks for them to be saved. The monster records must be read before a
 * wave, as Obtain_Monster looks its monster up in them.
 */
#include "game/maps/Panel_Risk.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/playerBattleAttack.h"
#include "game/battle/rules/SummonRules.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/framework/Alert.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameControllers.h"
#include "game/framework/NotiList.h"
#include "game/maps/FieldParts.h"
#include "game/maps/rules/MapQuota.h"
#include "game/maps/zeph_battle_info_item.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/Reference.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/model/usermilitaryexploitstaskVO.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

// Returns the child at the path or makes it, so the three parents taken from it are used later
// without a null check. The texts and the slider come from Find and are checked at their use.
engine::Object* Panel_Risk::Child(const std::string& path) { return maps::ChildOrMade(*object(), path); }

void Panel_Risk::OnCreated() {
    BasePanel::OnCreated();
    playerParent = Child("battle/player");
    monsterParent = Child("battle/monster");
    lineContainer = Child("show_list/Scroll View/Viewport/Content");
    if (engine::Object* text = object()->Find("battle/info/NextLevel/Text")) countdown = text->GetComponent<ui::Text>();
    if (engine::Object* text = object()->Find("task/Text")) taskInfo = text->GetComponent<ui::Text>();
    if (engine::Object* bar = object()->Find("battle/info/Slider")) {
        bossSlider = bar->GetComponent<ui::Slider>();
        if (engine::Object* text = bar->Find("Text")) bossSliderInfo = text->GetComponent<ui::Text>();
    }
    heroTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kPlayerTemplate);
    monsterTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kMonsterTemplate);
    lineTemplate_ = engine::Resources::Load<engine::Template>("PanelPrefab/Battle/zeph_battle_info_item");
    ConfigBattle::Instance();
    // Creating this screen clears the world-boss damage, and the sweep in Panel_Map is refused
    // while it is 0.
    SumSave::WorldBossDamage = 0;
    if (!SumSave::CrtBattleSetting) SendNotification(NotiList::Read_Battle_Setting);
    // The screen's timed routines stop, and the wave routine starts.
    routine_ = true;
    routineLeft_ = SumSave::WaitTime;
    step_ = 0.1f;
}

void Panel_Risk::ResetStatics() {
    SceneIndex.reset();
    indexMap = 0;
    temp = false;
}

void Panel_Risk::Show() {
    BasePanel::Show();
    if (!SumSave::monsters || SumSave::monsters->empty()) SendNotification("读取敌人数据");
    Console();
}

void Panel_Risk::OnHidden() {
    BasePanel::OnHidden();
    // Hiding ends the screen's timed routines; showing it again does not start them.
    routine_ = false;
}

void Panel_Risk::OnFrame() {
    // Tested ahead of `routine_`, so a requested rebuild is carried out even when the waves are
    // stopped. Clearing the flag first makes one request cause one rebuild.
    if (temp) {
        temp = false;
        Console();
    }
    if (!routine_) return;
    step_ -= engine::Time::deltaTime();
    if (step_ > 0.0f) return;
    // Set back to a full step with nothing carried over: a frame of 0.25 seconds makes one step,
    // and the countdown falls by 0.1 only.
    step_ = 0.1f;
    WaveStep();
}

void Panel_Risk::WaveStep() {
    if (countdown != nullptr) {
        countdown->SetText("下一波刷新 " + fmt::format("{:.1f}", std::max(0.0f, routineLeft_)) + "s");
    }
    routineLeft_ -= 0.1f;
    if (routineLeft_ > 0.0f) return;
    bag_Consumables_number += 1;
    ++waves_;
    // The monster comes before the settlement: on the tenth wave the count reaches 10, the monster
    // is placed, then the gains are settled and the count returns to 0.
    Obtain_Monster();
    // A new routine: it settles first when more than nine waves went by.
    if (bag_Consumables_number > 9) {
        Settlement();
        bag_Consumables_number = 0;
    }
    routineLeft_ = SumSave::WaitTime;
}

// The field has to be emptied first, since Insance_Clear clears the units under both parents and
// would take newly placed heroes along with the old ones.
void Panel_Risk::Console() {
    Insance_Clear();
    GetUserMonsterList();
    Refreshlocation();
    Get_Pos_Show_Monster();
}

bool Panel_Risk::InstanceSceneIndex() { return maps::EnsureSceneIndex(SceneIndex, indexMap); }

int Panel_Risk::Obtain_number() const {
    if (!SceneIndex) return 0;
    const int e = GameControllers::SettlementNowTransport(SceneIndex->map_time, 1);
    return maps::rules::CapElapsed(e, SceneIndex->monster_times, SumSave::isShen || SumSave::isXShen);
}

void Panel_Risk::GetUserMonsterList() {
    // Emptied before the check, so records of an earlier mode do not outlive a missing monster
    // list.
    MonsterAttribute.clear();
    MonsterBoss.clear();
    if (!SumSave::monsters) return;
    // The hidden-realm setting names no zodiac, so the demon tower's boss records stay empty here.
    maps::rules::RiskRecords records = maps::rules::RiskMonsterRecords(*SumSave::monsters, SumSave::LoadScene, {});
    MonsterAttribute = std::move(records.ordinary);
    MonsterBoss = std::move(records.bosses);
}

void Panel_Risk::Refreshlocation() {
    if (!SumSave::crtHeroMaxs || !heroTemplate_) return;
    for (const auto& record : *SumSave::crtHeroMaxs) {
        if (record->index <= 0) continue;
        BattleField::Placement where{object(), "player", heroTemplate_.get(), playerParent, playerParent->position(), 0, {}};
        BattleField::PlaceHeroSide(where, record);
    }
}

void Panel_Risk::Insance_Clear() {
    // Counts down, so a child that leaves the parent on Clear does not shift those still to come.
    // Children without a BattleHealth are left alone.
    for (int i = playerParent->childCount() - 1; i >= 0; --i) {
        if (auto* h = playerParent->GetChild(i)->GetComponent<BattleHealth>()) h->Clear();
    }
    for (int i = monsterParent->childCount() - 1; i >= 0; --i) {
        if (auto* h = monsterParent->GetChild(i)->GetComponent<BattleHealth>()) h->Clear();
    }
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
}

void Panel_Risk::Get_Pos_Show_Monster() {
    if (!InstanceSceneIndex()) return;
    battle_info_itemDic.clear();
    lineContainer->DestroyChildren();
    if (!lineTemplate_) return;
    // One reading serves all lines. Each line starts with this time divided by its period plus
    // one: 100 with a period of 9 gives 10. The added one keeps the divisor from being 0 when a
    // period is 0 or absent.
    const int e = Obtain_number();
    const auto& s = *SceneIndex;
    for (std::size_t i = 0; i < s.monster_names.size(); ++i) {
        auto* line = engine::Instantiate(*lineTemplate_, lineContainer)->GetComponent<zeph_battle_info_item>();
        if (line == nullptr) continue;
        line->screen = object();
        line->SetData(SceneIndex);
        // Divided by the period here and again by the line's own text.
        line->show(static_cast<int>(i), e / ((i < s.monster_times.size() ? s.monster_times[i] : 0) + 1));
        // For a name listed twice the later line stays in the lookup, so Obtain_Monster updates
        // only that one.
        battle_info_itemDic.insert_or_assign(s.monster_names[i], line);
    }
}

void Panel_Risk::Obtain_Monster() {
    // Game_Over rebuilds the field and returns here, so this wave still goes on to place its
    // monster.
    if (SumSave::ZodiacMaxNumber >= 600) Game_Over();
    SceneMaxRefresh = 1;
    if (!InstanceSceneIndex() || !monsterTemplate_) return;
    // A negative result ends the wave without a monster; otherwise it is a position in
    // monster_names.
    const int i = maps::rules::RiskObtainState(*SceneIndex, Obtain_number());
    if (i < 0) return;
    const std::string& kind = SceneIndex->monster_names[static_cast<std::size_t>(i)];
    auto record = std::find_if(MonsterAttribute.begin(), MonsterAttribute.end(),
                               [&](const auto& r) { return r->Name == kind; });
    if (record == MonsterAttribute.end()) return;
    engine::Vec3 at = monsterParent->position();
    at.x += engine::Random::Range(-50.0f, 50.0f);
    at.y += engine::Random::Range(-50.0f, 50.0f);
    BattleField::Placement where{object(), "monster", monsterTemplate_.get(), monsterParent, at, 0, {}};
    MonsterBattleAttack* unit = BattleField::PlaceMonster(where, *record, false);
    if (unit != nullptr) {
        if (auto* button = unit->object()->GetComponent<ui::Button>()) {
            button->onClick.AddListener([] {});
            button->SetEnabled(true);
        }
    }
    auto it = battle_info_itemDic.find((*record)->Name);
    if (it != battle_info_itemDic.end() && it->second) it->second->State(Obtain_number());
}

void Panel_Risk::Settlement() {
    if (!SumSave::UserConsumables.empty()) SendNotification(NotiList::RefreshConsumables);
    if (SumSave::Reference && SumSave::Reference->expValue > 0) {
        const std::int64_t rate = SumSave::BattleState ? SumSave::BattleState->exp : 0;
        // The rate is a percentage on top: 1000 gathered at a rate of 50 sends 1000 * 150 / 100 =
        // 1500. Without a BattleState the amount goes out unchanged. It is zeroed afterwards so
        // the next settlement does not pay it again.
        SendNotification(NotiList::Add_Exp, SumSave::Reference->expValue * (rate + 100) / 100);
        SumSave::Reference->expValue = 0;
    }
    maps::SettleGoldAndEquipment(*this);
    // show_info sets this flag when it counts, so the map setting is sent only after a change.
    if (SceneIndex && SceneIndex->instance) {
        SendNotification(NotiList::RefreshMapSetting);
        SceneIndex->instance = false;
    }
}

void Panel_Risk::Game_Over() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(ClipEnum::男角色死亡);
    Alert::Show("战斗结束", "重新开始", {}, {}, {}, true);
    Console();
}

// Hides the boss bar for a zodiac or boss unit. Only a boss can also bring a military exploit, and
// only in a mode above 7; the mode number is the bound of the draw as well, so a higher mode makes
// it likelier.
void Panel_Risk::RefreshPos(MonsterBattleAttack& unit) {
    const std::shared_ptr<crtMaxHeroVO> r = unit.Data();
    if (!r) return;
    if (r->monsterTypes == MonsterTypes::Zodiac || r->monsterTypes == MonsterTypes::Boss) RefreshBossState();
    if (r->monsterTypes == MonsterTypes::Boss && SumSave::LoadScene > 7 &&
        engine::Random::Range(0, 100) < SumSave::LoadScene) {
        SendNotification(NotiList::MilitaryExploits, 1);
    }
}

void Panel_Risk::show_info(const std::string& name) {
    if (!SceneIndex) return;
    auto& s = *SceneIndex;
    // Counts run parallel to the names, so a shorter list is filled with zeros before it is
    // indexed.
    if (s.crt_numbers.size() < s.monster_names.size()) s.crt_numbers.resize(s.monster_names.size(), 0);
    for (std::size_t i = 0; i < s.monster_names.size(); ++i) {
        // Each slot of that name is raised: for names A, B, A one call with A turns 0, 0, 0 into
        // 1, 0, 1.
        if (s.monster_names[i] == name) s.crt_numbers[i] += 1;
    }
    s.instance = true;
}

void Panel_Risk::RefreshBossState() {
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
}

void Panel_Risk::ShowBossSlider(MonsterBattleAttack& monster) {
    const auto& r = monster.Data();
    if (!r || bossSlider == nullptr || monster.target == nullptr) return;
    // Current health comes from the target, the maximum from the record.
    const auto hp = static_cast<std::int64_t>(monster.target->HP);
    if (bossSliderInfo != nullptr) bossSliderInfo->SetText(r->Name + std::to_string(hp) + "/" + std::to_string(r->MaxHP));
    bossSlider->SetValue(static_cast<float>(hp));
    bossSlider->SetMaxValue(static_cast<float>(r->MaxHP));
}

void Panel_Risk::ShowprogressState() {
    const auto& task = SumSave::crtTask;
    if (!task || taskInfo == nullptr) return;
    taskInfo->SetText("战功任务 击杀" + task->target + " Boss " + std::to_string(task->progressState) + "/1");
}

// Places a summoned unit built from the skill and the heroes whose uid equals its HeroUid. `skill`
// is read without a check and must not be null; the hero pointers are kept for this call only.
void Panel_Risk::CrateCallSkill(const std::shared_ptr<SkillVO>& skill) {
    if (!heroTemplate_) return;
    std::vector<const crtMaxHeroVO*> heroes;
    if (SumSave::crtHeroMaxs) {
        for (const auto& hero : *SumSave::crtHeroMaxs) {
            if (hero->uid == skill->HeroUid) heroes.push_back(hero.get());
        }
    }
    auto record = battle::rules::SummonRecord(*skill, heroes, battle::rules::SummonFormula::SkillDamage, true, false);
    engine::Vec3 at = playerParent->position();
    at.x -= 50.0f;
    BattleField::Placement where{object(), "SummonBeast", heroTemplate_.get(), playerParent, at, 0, {}};
    BattleField::PlaceHeroSide(where, record);
}
