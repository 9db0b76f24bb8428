/*
 * Runs a stage fight on one screen: it places heroes, pets and monsters, counts kills towards the
 * boss, brings waves on a timer and settles the gains. SumSave::LoadScene holds the mode and must
 * be set before Open_Map, which rebuilds the field through Console. OnFrame then drives the wave
 * clock, the potions, the idle record and the countdown of timed modes. Kills come in through
 * RefreshPos, and Game_Over either restarts the stage or pays out a timed fight and returns to
 * stage 1. The unit lists in SumSave are shared with other battles, so this screen picks out its
 * own by parent object.
 */
#include "game/maps/Panel_Battle.h"

#include <algorithm>

#include "engine/FixedStep.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/SkillBar.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/StageKit.h"
#include "game/battle/playerBattleAttack.h"
#include "game/battle/rules/BattleMapList.h"
#include "game/battle/rules/HangRules.h"
#include "game/battle/rules/PetArrowRules.h"
#include "game/battle/rules/SummonRules.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/framework/Purse.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/rules/Zodiacs.h"
#include "game/maps/FieldParts.h"
#include "game/maps/rules/MapQuota.h"
#include "game/maps/rules/StageRules.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/Reference.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/WingVO.h"
#include "game/model/anto_setting_vo.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/usermilitaryexploitstaskVO.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = maps::rules;

namespace {


// Without a realm record the tower counts as floor 1.
int Tower() { return SumSave::CrtHideMapSetting ? SumSave::CrtHideMapSetting->pos : 1; }
int StartNumber() { return SumSave::BattleState ? SumSave::BattleState->Number : 0; }

}  // namespace

// Stage 1 is free, and each further stage adds 500: index 3 costs (3 - 1) * 500 = 1000 gold. The
// check against Money only gives an early refusal; ChargeGold below decides.
bool Panel_Battle::Enter(Panel_Battle& screen, int index) {
    const int cost = (index - 1) * 500;
    if (!SumSave::UserBase || SumSave::UserBase->Money < cost) {
        AlertDec::Show("金币不足");
        return false;
    }
    // The fight begins only once its gold was taken: a write that failed ("网络链接失败") or that
    // the stored gold did not cover keeps the player out.
    if (!framework::ChargeGold(screen, cost)) return false;
    // LoadScene comes first because Open_Map takes the mode from it and not from its argument.
    SumSave::LoadScene = index;
    screen.Show();
    screen.Open_Map(index);
    return true;
}

// True while a stage screen is in front and its mode is one that keeps the idle record; front_ is
// set in Show and cleared in Hide.
bool Panel_Battle::RecordsIdle() { return front_.get() != nullptr && battle::rules::KeepsHang(SumSave::LoadScene); }

engine::Object* Panel_Battle::Child(const std::string& path) { return maps::ChildOrMade(*object(), path); }

ui::Text* Panel_Battle::TextAt(const std::string& path) {
    engine::Object* o = Child(path);
    auto* text = o->GetComponent<ui::Text>();
    return text != nullptr ? text : o->AddComponent<ui::Text>();
}

const Bindings<Panel_Battle>& Panel_Battle::Children() {
    static const Bindings<Panel_Battle> table{
        Bind<&Panel_Battle::crt_pos>("bg/pos"),
        Bind<&Panel_Battle::skill_Pos1>("bg/skill/1"),
        Bind<&Panel_Battle::skill_Pos2>("bg/skill/2"),
        Bind<&Panel_Battle::PetSkillPos>("bg/petSkill"),
        Bind<&Panel_Battle::base_Lift>("bg/rect_base/base_Left"),
        Bind<&Panel_Battle::base_Right>("bg/rect_base/base_Right"),
        Bind<&Panel_Battle::HideMask>("HideMask"),
        Bind<&Panel_Battle::bgMap>("bg"),
        Bind<&Panel_Battle::CounterInfo>("bg/info/NextLevel/Text"),
        Bind<&Panel_Battle::WaitTimeInfo>("bg/info/info/Text"),
        Bind<&Panel_Battle::TimeInfo>("bg/setting/TimeInfo"),
        Bind<&Panel_Battle::showtimeText>("bg/info/showtime"),
        Bind<&Panel_Battle::arrow_Info>("bg/Auxiliary_list/Arrow_info_item/base_info"),
        Bind<&Panel_Battle::bossSlider>("bg/info/Slider"),
        Bind<&Panel_Battle::bossSliderInfo>("bg/info/Slider/Text"),
        OnClick<Panel_Battle>("bg/Auxiliary_list/Arrow_info_item",
                              [](Panel_Battle& s) {
                                  s.ClickSound();
                                  s.Select_Arrow_Number();
                              }),
        OnClick<Panel_Battle>("bg/setting/battle_setting",
                              [](Panel_Battle& s) {
                                  s.ClickSound();
                                  s.HangUpSelet();
                              }),
        OnClick<Panel_Battle>("bg/potions/5",
                              [](Panel_Battle& s) {
                                  if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(ClipEnum::回城);
                                  s.Hide();
                              }),
    };
    return table;
}

void Panel_Battle::OnCreated() {
    // Show calls this too when the screen was not created yet, so a second run must not bind, load
    // templates or start the waves again.
    if (created_) return;
    created_ = true;
    // The potion slots stand on the anchor of their kind, else on the first one.
    potions.anchor = [this](int kind) -> engine::Object* {
        // Tries the slot's own kind and then kind 1; null comes back only when neither has an
        // anchor.
        for (int k : {kind, 1}) {
            auto it = keyValuePairs.find(k);
            if (it != keyValuePairs.end() && it->second != nullptr) return it->second;
        }
        return nullptr;
    };
    potions.click = [this] { ClickSound(); };
    // Kills reported by the potion slots go straight onto KillNumber and redraw the floor line
    // without passing through CountKill.
    potions.scroll = [this](int kills) {
        KillNumber += kills;
        ShowMapBg(false);
    };
    potions.showLog = [this] {
        for (const std::string& line : SumSave::BattleInfo) show_info(line);
    };
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // A screen built without its template makes the parts it needs.
    const auto need = [this](engine::Object*& member, const char* path) {
        if (member == nullptr) member = Child(path);
    };
    need(crt_pos, "bg/pos");
    need(skill_Pos1, "bg/skill/1");
    need(skill_Pos2, "bg/skill/2");
    need(PetSkillPos, "bg/petSkill");
    need(base_Lift, "bg/rect_base/base_Left");
    need(base_Right, "bg/rect_base/base_Right");
    need(HideMask, "HideMask");
    HangSelect = object()->Find("HangSelect");
    if (CounterInfo == nullptr) CounterInfo = TextAt("bg/info/NextLevel/Text");
    if (WaitTimeInfo == nullptr) WaitTimeInfo = TextAt("bg/info/info/Text");
    if (TimeInfo == nullptr) TimeInfo = TextAt("bg/setting/TimeInfo");
    if (showtimeText == nullptr) showtimeText = TextAt("bg/info/showtime");
    if (arrow_Info == nullptr) arrow_Info = TextAt("bg/Auxiliary_list/Arrow_info_item/base_info");
    // The bar stays hidden until RefreshBoss has placed a boss and fills it.
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
    // The potion anchors: the first of a kind wins; kind 5 is the way back.
    for (int kind = 1; kind <= 5; ++kind) {
        engine::Object* anchor = Child("bg/potions/" + std::to_string(kind));
        keyValuePairs.emplace(kind, anchor);
    }
    engine::Object* launcher = Child("bg/arrows");
    Arrow = launcher->GetComponent<ArrowHit>();
    // The launcher object may lack the component, in which case it is added, so Arrow is set from
    // here on.
    if (Arrow == nullptr) Arrow = launcher->AddComponent<ArrowHit>();
    Arrow->crt = launcher;

    heroTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kPlayerTemplate);
    monsterTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kMonsterTemplate);
    skillTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kSkillTemplate);
    RegisterMethod("Select_Arrow_Number", [this] { Select_Arrow_Number(); });

    ConfigBattle::Instance();
    SumSave::WorldBossDamage = 0;
    if (requestsPotionSettings_ && !SumSave::CrtBattleSetting) SendNotification(NotiList::Read_Battle_Setting);
    // The kill count does not have to start at zero: BattleState can carry a number over, and
    // Insance_Clear and RefreshBossState return to the same value.
    KillNumber = StartNumber();
    waveStarted_ = false;
    BeginWaveRoutine(SumSave::WaitTime);
    // Places the first heroes and monsters at once, without waiting for the wave clock started
    // above.
    Console();
}

void Panel_Battle::OnDestroyed() {
    // The shared lists hold bare pointers, so the units under this screen must leave them before
    // they are gone; units of other battles stay listed.
    maps::ForgetUnitsOf(*object(), SumSave::battleHealths);
    maps::ForgetUnitsOf(*object(), SumSave::battleMonsterHealths);
}

void Panel_Battle::Show() {
    BasePanel::Show();
    if (!created_) OnCreated();
    // 15 puts the screen in front, and Hide sets -1; the canvas order and HideMask switch together
    // while the fight itself goes on.
    if (auto* canvas = GetComponent<ui::Canvas>()) canvas->SetSortingOrder(15);
    if (HideMask != nullptr) HideMask->SetActive(false);
    // Marks this as the stage in front, which lets OnFrame step the idle record; the record
    // restarts so that the time spent hidden is left out.
    front_ = this;
    hang_.Restart();
    // Refresh_Setting: the potion slots, then the exploit-task line.
    GetBattleSettingList();
    if (SumSave::crtTask && !SumSave::crtTask->target.empty() && TimeInfo != nullptr) {
        TimeInfo->SetText("击杀" + SumSave::crtTask->target + "BOSS*1");
    }
}

void Panel_Battle::Hide() {
    // Below the main canvas, whose background and screens then cover the fight going on.
    if (auto* canvas = GetComponent<ui::Canvas>()) canvas->SetSortingOrder(-1);
    if (HideMask != nullptr) HideMask->SetActive(true);
    // Cleared only while it still points here, because another stage screen may have come to the
    // front in the meantime.
    if (front_.get() == this) front_ = nullptr;
    // Gains so far are settled on leaving; the wave clock is not stopped, so later waves keep
    // settling through BeginWaveRoutine.
    Settlement();
}

// The argument is unused: the mode is read from SumSave::LoadScene, which callers must set first.
// A timed mode starts with the full arrow stock, and the world boss mode with its damage at zero.
void Panel_Battle::Open_Map(int) {
    Console();
    if (rules::TimedMode(SumSave::LoadScene)) arrow_bullet = battle::rules::kArrowStock;
    if (SumSave::LoadScene == rules::kWorldBossMode) SumSave::WorldBossDamage = 0;
}

void Panel_Battle::Console() {
    // The order matters: the old field is cleared, the monster pool is chosen for the mode, and
    // only then does Refreshlocation place units, drawing its monsters from that pool.
    Insance_Clear();
    GetUserMonsterList();
    Refreshlocation();
    if (!SumSave::user_OffLine) SendNotification(NotiList::ReadOffLineSetting);
    ReadOffLineSetting();
    // A countdown already running is left alone, so reopening the same timed fight does not give
    // it more time. The direct CountDownStep shows the full time at once instead of a second
    // later.
    if (rules::TimedMode(SumSave::LoadScene) && !BOSSTimes) {
        BOSSTimes = true;
        span_ = rules::kTimedModeSeconds;
        countTick_.Reset();
        CountDownStep();
    }
}

void Panel_Battle::Insance_Clear() {
    for (engine::Object* row : {skill_Pos1, skill_Pos2, PetSkillPos}) row->DestroyChildren();
    // Goes backwards, so a child that leaves the parent while being cleared shifts only positions
    // already visited.
    for (int i = crt_pos->childCount() - 1; i >= 0; --i) {
        if (auto* h = crt_pos->GetChild(i)->GetComponent<BattleHealth>()) h->Clear();
    }
    // Allows a boss again. Together with the reset floor and kill count this puts the stage back
    // at its beginning before the background is drawn.
    BossBatttle = true;
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
    mapCount = 0;
    KillNumber = StartNumber();
    BattleMapList::Map();
    if (showtimeText != nullptr) showtimeText->SetText("");
    ShowMapBg(true);
}

// Builds the two pools the field draws from: MonsterAttribute for the waves and MonsterBoss for
// RefreshBoss. The mode decides which races count, and a boss race of 0 means the mode takes no
// boss from the monster table.
void Panel_Battle::GetUserMonsterList() {
    const int mode = SumSave::LoadScene;
    const rules::StageRaces races = rules::RacesOf(mode);
    BattleMapList::Map();
    MonsterAttribute.clear();
    MonsterBoss.clear();
    if (SumSave::monsters) {
        const int sign = SumSave::CrtHideMapSetting ? SumSave::CrtHideMapSetting->type : 0;
        const std::string zodiac = Common::ZodiacInfoName(sign);
        for (const auto& m : *SumSave::monsters) {
            // In the tower only monsters whose Raceing equals the current floor pass; of its
            // bosses, only the one named after the realm's current zodiac is kept further down.
            if (mode == rules::kDemonTowerMode && m->Raceing != Tower()) continue;
            if (m->Race == races.ordinary) MonsterAttribute.push_back(rules::StageMonsterRecord(*m, false, mode));
            if (races.boss != 0 && m->Race == races.boss && !(mode == rules::kDemonTowerMode && m->Name != zodiac)) {
                MonsterBoss.push_back(rules::StageMonsterRecord(*m, true, mode));
            }
        }
    }
    // The world boss record itself joins the pool, not one made by StageMonsterRecord as for the
    // others.
    if (mode == rules::kWorldBossMode && SumSave::WorldBoss) MonsterBoss.push_back(SumSave::WorldBoss);
}

std::vector<engine::Ref<SkillBattleItem>> Panel_Battle::RefreshSkill(const std::string& uid, int n) {
    // The first placed hero uses row 1 and any later one row 2. The callback lets a summoning
    // skill in that row call CrateCallSkill on this screen.
    const auto how = SkillBar::HeroRow(skillTemplate_.get(), uid, n == 1 ? skill_Pos1 : skill_Pos2,
                                       [this](const std::shared_ptr<SkillVO>& skill) { CrateCallSkill(skill); });
    return SkillBar::RefreshSkill(how, OpenSkillCall);
}

void Panel_Battle::Refreshlocation() {
    if (SumSave::crtHeroMaxs && heroTemplate_) {
        int n = 0;
        for (const auto& record : *SumSave::crtHeroMaxs) {
            // Records with an index below 1 are skipped before n is raised, so indexes 0, 1 and 2
            // give two heroes, numbered 1 and 2.
            if (record->index < 1) continue;
            n += 1;
            BattleField::Placement where{object(), "player", heroTemplate_.get(), crt_pos, crt_pos->position(), 1,
                                         RefreshSkill(record->uid, n)};
            BattleField::PlaceHeroSide(where, record);
        }
    }
    InstancePet();
    Obtain_Monster();
}

void Panel_Battle::InstancePet() {
    if (!SumSave::CrtAllPetMaxs || SumSave::CrtAllPetMaxs->empty() || !heroTemplate_) return;
    for (const auto& record : *SumSave::CrtAllPetMaxs) {
        // Only pets with a position above 0 take the field.
        if (!record || record->PetPos <= 0) continue;
        BattleField::Placement where{object(), "pet", heroTemplate_.get(), crt_pos, crt_pos->position(), 1, {}};
        record->monsterTypes = MonsterTypes::Pet;
        if (playerBattleAttack* unit = BattleField::PlaceHeroSide(where, record)) unit->skills = PetRefreshSkill(*record);
    }
}

std::vector<engine::Ref<SkillBattleItem>> Panel_Battle::PetRefreshSkill(const crtMaxHeroVO& record) {
    // The row is emptied before it is filled, so a refill does not add to the old icons.
    PetSkillPos->DestroyChildren();
    return SkillBar::PetRefreshSkill(skillTemplate_.get(), PetSkillPos, record, true);
}

void Panel_Battle::ReadOffLineSetting() {
    // Without the settings record both values stay as they were, so a failed read does not change
    // the waves.
    if (!SumSave::user_OffLine) return;
    SumSave::WaitTime = rules::WaveWait(SumSave::user_OffLine->RefreshTime);
    SceneMaxRefresh = SumSave::user_OffLine->RefreshNumber;
}

void Panel_Battle::HangUpSelet() {
    if (HangSelect != nullptr) HangSelect->SetActive(true);
}

void Panel_Battle::OnFrame() {
    const float dt = engine::Time::deltaTime();
    tick_.Add(dt);
    // Frame time is collected and spent in fixed steps: a long frame runs several steps and a
    // short one perhaps none, which keeps the wave clock independent of the frame rate.
    while (tick_.Take(engine::kFightStep)) {
        WaveStep();
        AutoPotions();
    }
    // Only the screen in front feeds the idle record; a hidden stage still runs its waves above.
    if (front_.get() == this && battle::rules::KeepsHang(SumSave::LoadScene) && SumSave::UserBase) {
        hang_.Step(dt, SumSave::LoadScene);
    }
    if (BOSSTimes) {
        countTick_.Add(dt);
        // BOSSTimes is tested again on each pass because CountDownStep can end the fight, and
        // seconds left over from it must not count against the next one.
        while (BOSSTimes && countTick_.Take(1.0f)) {
            CountDownStep();
        }
    }
}

void Panel_Battle::BeginWaveRoutine(float time) {
    // Despite its name this counts waves: WaveStep raises it once per wave, so gains are settled
    // on every tenth wave and not only when the screen is left.
    if (bag_Consumables_number >= 10) {
        Settlement();
        bag_Consumables_number = 0;
    }
    waveTime_ = time;
    second_ = 0.0f;
    waveStarted_ = true;
}

void Panel_Battle::WaveStep() {
    if (!waveStarted_) return;
    // While time is left, a step only moves the clock and, once a second has gathered, tries to
    // grow the arrow stock and fires; the wave part below is reached when the time has run out.
    if (engine::Remains(waveTime_)) {
        if (CounterInfo != nullptr) CounterInfo->SetText(rules::WaveText(waveTime_));
        waveTime_ -= engine::kFightStep;
        second_ += engine::kFightStep;
        if (engine::Reached(second_, 1.0f)) {
            if (battle::rules::GrowArrowStock(arrow_bullet)) {
                ShowArrowCounter();
                second_ = 0.0f;
                sum_battle_time += 1;
                // sum_battle_time rises only when the arrow stock grew, so the task is reported at
                // counts 60, 120 and so on.
                if (sum_battle_time % 60 == 0) battle::Trackers::WelfareTask(2007);
            }
            AntoOpenSoul();
        }
        return;
    }
    bag_Consumables_number += 1;
    ++waves_;
    ProduceMonster();
    BeginWaveRoutine(SumSave::WaitTime);
    // Spends this same step on the new countdown, so its text appears without a gap. WaitTime must
    // be above zero here: with no time left, the call would bring another wave and enter itself
    // again.
    WaveStep();
}

void Panel_Battle::ProduceMonster() {
    // A count of 600 ends the fight before the wave is placed.
    if (SumSave::ZodiacMaxNumber >= 600) Game_Over();
    Obtain_Monster();
}

void Panel_Battle::AttachClick(MonsterBattleAttack& monster) {
    auto* button = monster.GetComponent<ui::Button>();
    // A monster whose button is switched off gets no click, while one without a button component
    // is still connected through SetMonsterClick.
    if (button != nullptr && !button->enabled()) return;
    maps::SetMonsterClick(monster, [this](MonsterBattleAttack& m) {
        ClickSound();
        SelectMonster(m);
    });
}

void Panel_Battle::Obtain_Monster() {
    // Ten of this stage's own monsters make a full field; the menu's battle behind it shares the
    // list, and its monsters must not keep the stage from bringing its waves.
    if (maps::CountUnitsOf(*object(), SumSave::battleMonsterHealths) >= 10 || MonsterAttribute.empty() ||
        !monsterTemplate_) {
        return;
    }
    std::vector<rules::Spot> standing = StandingSpots();
    for (int n = 0; n < SceneMaxRefresh; ++n) {
        // A full field takes no more: each monster stands on a cell of its own.
        const std::vector<rules::Spot> free = rules::FreeSpots(SpawnGrid(), standing);
        if (free.empty()) break;
        const auto& record =
            MonsterAttribute[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(MonsterAttribute.size())))];
        const rules::Spot spot = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
        // The chosen cell is noted at once, so the next monster of this wave does not draw it as
        // well.
        standing.push_back(spot);
        BattleField::Placement where{object(), "monster", monsterTemplate_.get(), crt_pos, {spot.x, spot.y, 0.0f}, 1, {}};
        if (MonsterBattleAttack* unit = BattleField::PlaceMonster(where, record, true)) AttachClick(*unit);
    }
}

std::vector<rules::Spot> Panel_Battle::SpawnGrid() const {
    // The two marker objects span the field; moving them changes where waves and bosses can stand.
    const engine::Vec3 a = base_Lift->position();
    const engine::Vec3 b = base_Right->position();
    return rules::SpawnGrid({a.x, a.y}, {b.x, b.y});
}

std::vector<rules::Spot> Panel_Battle::StandingSpots() const {
    std::vector<rules::Spot> standing;
    for (BattleHealth* h : SumSave::battleMonsterHealths) {
        // The list is shared, so monsters of another battle are left out and do not block cells
        // here.
        if (h == nullptr || !h->object()->IsChildOf(object())) continue;
        const engine::Vec3 p = h->object()->position();
        standing.push_back({p.x, p.y});
    }
    return standing;
}

// Handles one kill. CountKill works on a copy of the floor and kill count, which is written back
// before anything else reads it, and its result tells whether a boss is due and whether the floor
// changed.
void Panel_Battle::RefreshPos(MonsterBattleAttack& battle) {
    const std::shared_ptr<crtMaxHeroVO> r = battle.Data();
    const int mode = SumSave::LoadScene;
    ++kills_;
    rules::StageFloor floor{mapCount, KillNumber};
    const rules::KillStep step = rules::CountKill(floor, SumSave::baseMapNumber, StartNumber(),
                                                  static_cast<int>(BattleMapList::List.size()), mode);
    mapCount = floor.mapCount;
    KillNumber = floor.killNumber;
    if (step.spawnBoss) RefreshBoss();
    if (r && (r->monsterTypes == MonsterTypes::Zodiac || r->monsterTypes == MonsterTypes::Boss)) {
        // Runs after the counts were written back, so the reset wins: the kill of a boss does not
        // itself count towards the next one.
        RefreshBossState();
        // The chance in percent equals the mode number: Range(0, 100) gives 0 to 99, so in stage 8
        // the draws 0 to 7 succeed, 8 in 100. Stages below 8 give nothing.
        if (r->monsterTypes == MonsterTypes::Boss && mode >= 8 && engine::Random::Range(0, 100) < mode) {
            SendNotification(NotiList::MilitaryExploits, 1);
        }
    }
    ShowMapBg(step.floorChanged);
    hang_.Kill();
    battle::Trackers::GuideKill(battle);
    battle::Trackers::WelfareTask(2010);
}

void Panel_Battle::RefreshBoss() {
    // BossBatttle being true means that a boss may come. It turns false only once a pool and a
    // template exist, so a call that can place nothing does not use up the chance;
    // RefreshBossState sets it again after the kill.
    if (!BossBatttle || MonsterBoss.empty() || !monsterTemplate_) return;
    BossBatttle = false;
    const auto& record =
        MonsterBoss[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(MonsterBoss.size())))];
    // The boss takes a free cell, else the far corner of the field.
    const std::vector<rules::Spot> free = rules::FreeSpots(SpawnGrid(), StandingSpots());
    const engine::Vec3 at = free.empty() ? base_Right->position() : engine::Vec3{free.back().x, free.back().y, 0.0f};
    BattleField::Placement where{object(), "monster", monsterTemplate_.get(), crt_pos, at, 1, {}};
    if (MonsterBattleAttack* boss = BattleField::PlaceMonster(where, record, true)) {
        AttachClick(*boss);
        ShowBossSlider(*boss);
    }
}

// Returns the stage to its first floor and opening kill count, and allows the next boss.
void Panel_Battle::RefreshBossState() {
    mapCount = 0;
    KillNumber = StartNumber();
    BossBatttle = true;
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
    ShowMapBg(false);
}

void Panel_Battle::ShowBossSlider(MonsterBattleAttack& monster) {
    // The record and the live health are separate objects, and the bar needs both: the record
    // describes the boss and target holds its current HP.
    if (monster.Data() && monster.target != nullptr) {
        maps::DrawBossBar(bossSlider, bossSliderInfo, *monster.Data(), monster.target->HP);
    }
}

void Panel_Battle::ShowprogressState() {
    if (SumSave::crtTask && TimeInfo != nullptr) {
        TimeInfo->SetText("战功任务 击杀" + SumSave::crtTask->target + " Boss " +
                          std::to_string(SumSave::crtTask->progressState) + "/1");
    }
}

std::string Panel_Battle::FloorName() const {
    return battle::rules::FloorName(BattleMapList::List, mapCount, SumSave::LoadScene);
}

void Panel_Battle::ShowMapBg(bool exist) {
    if (BattleMapList::List.empty() || exist) BattleMapList::Map();
    // The tower and the world boss have a fixed floor, so mapCount is overwritten on every redraw,
    // counted from zero: tower floor 5 becomes 4. Without a world boss it is 0.
    if (SumSave::LoadScene == rules::kDemonTowerMode) mapCount = Tower() - 1;
    if (SumSave::LoadScene == rules::kWorldBossMode) mapCount = SumSave::WorldBoss ? SumSave::WorldBoss->PetPos - 1 : 0;
    const std::string name = FloorName();
    if (bgMap != nullptr) bgMap->SetSpritePath(battle::rules::FloorBackground(name));
    if (WaitTimeInfo != nullptr) {
        WaitTimeInfo->SetText(rules::FloorLine(name, mapCount, battle::rules::FloorCount(BattleMapList::List), KillNumber,
                                               SumSave::baseMapNumber));
    }
}

void Panel_Battle::show_info(const std::string& text) {
    if (text.empty()) return;
    engine::Object* lines = Child("bg/battle_info");
    engine::Object* prototype = linePrototype_.get();
    if (prototype == nullptr) {
        // The pattern for log lines is built on first use and kept inactive, so it does not show
        // up as a line itself; battle_info_item::Take supplies the visible ones.
        prototype = engine::Object::Create("battle_info-prototype", object());
        prototype->SetActive(false);
        prototype->AddComponent<ui::RectTransform>()->SetSize({260, 20});
        prototype->AddComponent<ui::Text>();
        prototype->AddComponent<battle_info_item>();
        linePrototype_ = prototype;
    }
    battle_info_item* line = battle_info_item::Take(*prototype, lines);
    // Moves the line behind its siblings, so the newest text comes last even if Take returned a
    // line used before.
    line->object()->SetAsLastSibling();
    line->show_info(text);
}

void Panel_Battle::CrateCallSkill(const std::shared_ptr<SkillVO>& skill) {
    if (!heroTemplate_) return;
    // The same flag that makes OnCreated request the potion settings also selects the damage
    // formula for summons.
    const auto formula = requestsPotionSettings_ ? battle::rules::SummonFormula::LevelFactor
                                                 : battle::rules::SummonFormula::SkillDamage;
    auto record = maps::FormationSummon(*skill, formula, true, false);
    engine::Vec3 at = crt_pos->position();
    // The beast stands 120 units to the right of the anchor the heroes are placed at.
    at.x += 120.0f;
    BattleField::Placement where{object(), "SummonBeast", heroTemplate_.get(), crt_pos, at, 1, {}};
    BattleField::PlaceHeroSide(where, record);
}

void Panel_Battle::Settlement() { maps::SettleStageGains(*this); }

void Panel_Battle::CountDownStep() {
    if (!BOSSTimes) return;
    // The remaining time is shown first and lowered afterwards. A span of 3 shows 3, 2 and 1 one
    // second apart, and the next call finds 0 and ends the fight.
    if (span_ <= 0) {
        Game_Over();
        return;
    }
    if (showtimeText != nullptr) showtimeText->SetText(rules::CountdownText(span_));
    span_ -= 1;
}

void Panel_Battle::Game_Over() {
    ++gameOvers_;
    // The map battle's quota clocks are its own: a stage game over leaves them as they are.
    Alert::Show("战斗结束", "重新开始", {}, {}, {}, true);
    // The mode is copied because LoadScene is set to 1 further down. An untimed stage simply
    // reopens in the same mode.
    const int mode = SumSave::LoadScene;
    if (!rules::TimedMode(mode)) {
        Open_Map(mode);
        return;
    }
    if (mode == rules::kWorldBossMode && SumSave::WorldBossDamage > 0) {
        // The damage is copied before the reward runs, so the payout uses one fixed figure.
        const std::int64_t d = SumSave::WorldBossDamage;
        const std::optional<std::string> report = maps::RunWorldBossReward("世界boss奖励", [&] {
            std::string text = maps::PayWorldBossReward(*this, d);
            Settlement();
            return text;
        });
        if (report) Alert::Show("世界boss", *report, {}, {}, {}, true);
    }
    // The tower's next floor kind, its best count and the fight's gains land together, or all stay
    // as they were (the best count to be written by the next fight's end).
    cloud::PlayerAction settle("关卡结算");
    // Both values are handed over before the body changes them, which is what allows them to stay
    // as they were if the action does not land.
    settle.SaveRecord(SumSave::user_anto_setting).Save(SumSave::ZodiacMaxNumber);
    settle.Run([&] {
        if (mode == rules::kDemonTowerMode && SumSave::CrtHideMapSetting) {
            auto& hide = *SumSave::CrtHideMapSetting;
            hide.type = engine::Random::Range(1, 13);
            SendNotification(NotiList::Refresh_HideMap_Setting, SumSave::CrtHideMapSetting);
            auto& anto = SumSave::user_anto_setting;
            // The best count only rises: with 120 stored, a fight of 150 writes 150 and clears the
            // running count, while a fight of 100 leaves the entry alone. A floor outside the list
            // is not recorded.
            if (anto && hide.pos >= 0 && static_cast<std::size_t>(hide.pos) < anto->animal_anto.size() &&
                anto->animal_anto[static_cast<std::size_t>(hide.pos)] < SumSave::ZodiacMaxNumber) {
                anto->animal_anto[static_cast<std::size_t>(hide.pos)] = SumSave::ZodiacMaxNumber;
                SendNotification(NotiList::Refresh_anto_setting);
                SumSave::ZodiacMaxNumber = 0;
            }
        }
        Settlement();
    });
    // Must come before Open_Map(1), which reads the mode from here; otherwise the timed fight
    // would be opened again.
    SumSave::LoadScene = 1;
    // The countdown ends with its fight, so it cannot end the next one.
    BOSSTimes = false;
    if (showtimeText != nullptr) showtimeText->SetText("");
    Open_Map(1);
}

void Panel_Battle::ClickSound() {
    if (!clickSounds_) return;
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(ClipEnum::购买物品);
}

// ---- potion slots

void Panel_Battle::GetBattleSettingList() { potions.GetBattleSettingList(); }

void Panel_Battle::SelectSetting(BattleSettingItem& settingItem, int type) { potions.SelectSetting(settingItem, type); }

void Panel_Battle::AntoSelectSetting(int replyType, int type) { potions.AntoSelectSetting(replyType, type); }

void Panel_Battle::AutoPotions() { potions.AutoPotions(); }

// ---- soul arrows

void Panel_Battle::ShowArrowCounter() {
    // Call this after each change to the stock; nothing else redraws the counter.
    if (arrow_Info != nullptr) arrow_Info->SetText(battle::rules::ArrowCounterText(arrow_bullet, arrow_multiple));
}

void Panel_Battle::SelectMonster(MonsterBattleAttack& monster) {
    // The routine gets an engine::Ref and not a plain pointer, because the monster may be gone
    // before the volley ends.
    StartRoutine(arrow_multiple_pos(engine::Ref<MonsterBattleAttack>(&monster)));
    if (arrow_bullet < 990) battle::Trackers::GuideTask(1006);
}

engine::Routine Panel_Battle::arrow_multiple_pos(engine::Ref<MonsterBattleAttack> monster) {
    for (int i = 0; i < arrow_multiple; ++i) {
        // The stock is tested for each arrow: a volley of 3 with 2 left shoots two and passes over
        // the third.
        if (arrow_bullet <= 0) continue;
        // The arrow is taken before the wait, so another volley running at the same time cannot
        // spend it again. It stays spent when the target disappears within that tenth of a second.
        arrow_bullet -= 1;
        ShowArrowCounter();
        co_await engine::WaitForSeconds{0.1f};
        if (MonsterBattleAttack* m = monster.get(); m != nullptr && Arrow != nullptr) Arrow->Receive(*m);
    }
}

void Panel_Battle::AntoOpenSoul() {
    // Only at this field's monsters: an arrow never flies to the menu's battle behind the stage.
    std::vector<BattleHealth*> list;
    for (BattleHealth* h : SumSave::battleMonsterHealths) {
        if (h != nullptr && h->object()->IsChildOf(object())) list.push_back(h);
    }
    if (list.empty()) return;
    for (BattleHealth* h : list) {
        auto* m = h->GetComponent<MonsterBattleAttack>();
        // The first monster of a kind other than Nothing is preferred, bosses among them; only
        // when there is none does a random monster of this field become the target.
        if (m != nullptr && m->Data() && m->Data()->monsterTypes != MonsterTypes::Nothing) {
            SelectMonster(*m);
            return;
        }
    }
    BattleHealth* h = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    if (auto* m = h->GetComponent<MonsterBattleAttack>()) SelectMonster(*m);
}

// Changes the size of later volleys only; arrow_Info shows it at the next ShowArrowCounter.
void Panel_Battle::Select_Arrow_Number() { arrow_multiple = battle::rules::NextVolleySize(arrow_multiple); }
