/*
 * Runs one battle scene from setup to settlement: it seats heroes, pets and monsters on fixed
 * anchors, sends monsters in timed waves, counts kills towards the next floor or a boss, and
 * settles the gains on leaving. OnCreated wires the children and prepares the lists; the first
 * OnFrame starts the fight, and later frames feed tickers that drive waves, potions, the log panel
 * and the countdown. A kill comes back through RefreshPos, which frees the anchor for a later
 * wave. Mode, records and the lists of units are shared through SumSave, and left_ stops the frame
 * work once Leave has run.
 */
#include "game/maps/BattleCanvas.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/FixedStep.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/HangBook.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/SkillBar.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/StageKit.h"
#include "game/battle/playerBattleAttack.h"
#include "game/battle/rules/BattleMapList.h"
#include "game/battle/rules/SummonRules.h"
#include "game/framework/Alert.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/heroes/rules/Addition.h"
#include "game/maps/FieldParts.h"
#include "game/maps/rules/StageRules.h"
#include "game/maps/rules/WorldBossRules.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/Reference.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/usermilitaryexploitstaskVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = maps::rules;

namespace {

// Seconds of frame time between two hang records, so five minutes; OnFrame measures it with
// hangTick_.
constexpr float kHangPeriod = 300.0f;
constexpr const char* kScene = "Battle";
constexpr float kInfoLineWidth = 420.0f;
constexpr float kInfoLineHeight = 24.0f;

// Indexed by sign number minus one, so sign 3 is 寅虎. GetUserMonsterList compares these texts with
// catalogue names, so a changed spelling or order would pick the wrong demon tower boss or none.
const char* const kZodiacInfos[] = {"子鼠", "丑牛", "寅虎", "卯兔", "辰龙", "巳蛇",
                                    "午马", "未羊", "申猴", "酉鸡", "戌狗", "亥猪"};

// Towers count from 1, and tower 1 stands in while no setting is loaded. ShowMapBg subtracts one
// to get its zero-based floor index.
int Tower() { return SumSave::CrtHideMapSetting ? SumSave::CrtHideMapSetting->pos : 1; }
// The kill count a new floor or a new timed round begins with; zero when there is no battle state.
int StartNumber() { return SumSave::BattleState ? SumSave::BattleState->Number : 0; }

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(ClipEnum::购买物品);
}

void ClearPools() {
    if (ObjectPoolManager* pools = ObjectPoolManager::instance.get()) pools->ClearAll();
}

// A unit stands on its anchor: a pooled one comes back under the anchor of its last placement,
// and the anchors may not have their final place yet when the scene sets up.
void Seat(engine::Component* unit, engine::Object* anchor) {
    // Refreshlocation and InstancePet hand in the result of a placement unchecked, so a null unit
    // is passed over here.
    if (unit == nullptr) return;
    unit->object()->SetParent(anchor, false);
    unit->object()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// The order is the potion kind: entry 0 belongs to kind 1 and pos1, entry 3 to kind 4 and pos4.
// OnCreated walks both arrays in step, so they must stay aligned.
constexpr const char* kPotionSlots[] = {
    "BattlePanel/Function/ReplyFunction/HP/Text", "BattlePanel/Function/ReplyFunction/MP/Text",
    "BattlePanel/Function/ReplyFunction/moment/Text", "BattlePanel/Function/ReplyFunction/auxiliary/Text"};
constexpr const char* kInfoPanel = "BattlePanel/Function/Show_Battle_Info";
constexpr const char* kInfoLinesPath = "BattlePanel/Function/Show_Battle_Info/Viewport/Content";
constexpr const char* kBattleTab = "BattlePanel/Function/Function/battleInfo";
constexpr const char* kReplyTab = "BattlePanel/Function/Function/replyInfo";

std::string Anchor(const char* group, int n) { return std::string("BattlePanel/Function/") + group + "/" + std::to_string(n); }

}  // namespace

// Built on the first call and kept for later ones. Members still null after binding are either
// made in OnCreated or, like the texts, the boss bar and bgMap, checked for null wherever they are
// used.
const Bindings<BattleCanvas>& BattleCanvas::Children() {
    static const Bindings<BattleCanvas> table{
        Bind<&BattleCanvas::PlayerPos2>(Anchor("PlayerPos", 2)),
        Bind<&BattleCanvas::PlayerPos3>(Anchor("PlayerPos", 3)),
        Bind<&BattleCanvas::PlayerPos4>(Anchor("PlayerPos", 4)),
        Bind<&BattleCanvas::PetSkillPos>("BattlePanel/info/petSkill"),
        Bind<&BattleCanvas::SkillPos1>("BattlePanel/info/Show_Skill/1"),
        Bind<&BattleCanvas::SkillPos5>("BattlePanel/info/Show_Skill/5"),
        Bind<&BattleCanvas::bgMap>("BattlePanel"),
        Bind<&BattleCanvas::CounterInfo>("BattlePanel/info/NextLevel/Text"),
        Bind<&BattleCanvas::WaitTimeInfo>("BattlePanel/info/info/Text"),
        Bind<&BattleCanvas::TimeInfo>("BattlePanel/info/showtime"),
        Bind<&BattleCanvas::hangInfo>("BattlePanel/info/hangtime"),
        Bind<&BattleCanvas::bossSlider>("BattlePanel/info/Slider"),
        Bind<&BattleCanvas::bossSliderInfo>("BattlePanel/info/Slider/Text"),
        Bind<&BattleCanvas::pos1>(kPotionSlots[0]),
        Bind<&BattleCanvas::pos2>(kPotionSlots[1]),
        Bind<&BattleCanvas::pos3>(kPotionSlots[2]),
        Bind<&BattleCanvas::pos4>(kPotionSlots[3]),
        Bind<&BattleCanvas::InfoBg>(kInfoPanel),
        Bind<&BattleCanvas::crtInfo>(kInfoLinesPath),
        Bind<&BattleCanvas::battleInfo>(kBattleTab),
        Bind<&BattleCanvas::replyInfo>(kReplyTab),
    };
    return table;
}

// The created_ guard keeps a repeated call from adding second tab listeners and listing each
// monster anchor twice. The order inside counts: the anchors exist before map is built from them,
// the potion callbacks are set before GetBattleSettingList runs, and the catalogue is requested
// before GetUserMonsterList filters it.
void BattleCanvas::OnCreated() {
    if (created_) return;
    created_ = true;
    // The close button of the scene leaves it (BasePanel wires it to Hide).
    BasePanel::OnCreated();
    instance = this;
    // Emptied before anything is placed, so the scene does not begin with units pooled by an
    // earlier fight.
    ClearPools();
    ConfigBattle::Instance();
    SumSave::WorldBossDamage = 0;
    BindChildren(*this, Children());
    // Takes the member by reference and fills it only when binding left it null, so an object laid
    // out in the scene wins over a made one.
    const auto need = [this](engine::Object*& member, const std::string& path) {
        if (member == nullptr) member = maps::ChildOrMade(*object(), path);
    };
    need(PlayerPos2, Anchor("PlayerPos", 2));
    need(PlayerPos3, Anchor("PlayerPos", 3));
    need(PlayerPos4, Anchor("PlayerPos", 4));
    need(PetSkillPos, "BattlePanel/info/petSkill");
    need(SkillPos1, "BattlePanel/info/Show_Skill/1");
    need(SkillPos5, "BattlePanel/info/Show_Skill/5");
    // Anchors 1 to 9 go in by number, and map is built from this list below. FreeAnchor therefore
    // hands out the lowest free number first, and boss and ordinary monsters together can hold
    // nine anchors at most.
    for (int n = 1; n <= 9; ++n) MonsterPos.push_back(maps::ChildOrMade(*object(), Anchor("MonsterPos", n)));
    engine::Object** slots[] = {&pos1, &pos2, &pos3, &pos4};
    for (int k = 0; k < 4; ++k) need(*slots[k], kPotionSlots[k]);
    need(crtInfo, kInfoLinesPath);
    if (InfoBg == nullptr) InfoBg = maps::ChildOrMade(*object(), kInfoPanel)->GetOrAddComponent<ui::Image>();
    if (battleInfo == nullptr) battleInfo = maps::ChildOrMade(*object(), kBattleTab)->GetOrAddComponent<ui::Button>();
    if (replyInfo == nullptr) replyInfo = maps::ChildOrMade(*object(), kReplyTab)->GetOrAddComponent<ui::Button>();
    // Kinds count from 1, and a kind outside 1 to 4 gets null. The array is built on each call, so
    // it reads the current pos members.
    potions.anchor = [this](int kind) -> engine::Object* {
        engine::Object* at[] = {pos1, pos2, pos3, pos4};
        return kind >= 1 && kind <= 4 ? at[kind - 1] : nullptr;
    };
    potions.click = ClickSound;
    // The extra kills only move the counter shown. The floor itself changes at the next kill, when
    // RefreshPos compares the sum with the limit.
    potions.scroll = [this](int kills) {
        KillNumber += kills;
        ShowMapBg(false);
    };
    potions.showLog = [this] { ShowBattleInfo(); };
    potions.countTest = false;
    potions.logLines = true;

    SumSave::BattleInfo = {};
    SumSave::ReplyInfo = {};
    battleSettingItems.clear();
    if (TimeInfo != nullptr) TimeInfo->SetText("");
    ShowprogressState();
    if (!SumSave::CrtBattleSetting) SendNotification(NotiList::Read_Battle_Setting);
    ShowMapBg(true);
    InfoBg->object()->SetActive(false);
    for (ui::Button* tab : {battleInfo, replyInfo}) {
        // The tab is captured by value because the loop variable is gone by the time of a click;
        // SelectShowInfo needs it to know which list to open.
        tab->onClick.AddListener([this, tab] {
            ClickSound();
            SelectShowInfo(tab);
        });
    }
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
    if (!SumSave::monsters) SendNotification(NotiList::Read_Monster);
    engine::Object* launcher = maps::ChildOrMade(*object(), "BattlePanel/Function/arrows");
    Arrow = launcher->GetComponent<ArrowHit>();
    if (Arrow == nullptr) Arrow = launcher->AddComponent<ArrowHit>();
    Arrow->crt = launcher;
    // The flag says whether a monster holds the anchor; all start free.
    for (engine::Object* anchor : MonsterPos) map.emplace_back(anchor, false);

    heroTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kPlayerTemplate);
    monsterTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kMonsterTemplate);
    skillTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kSkillTemplate);
    GetUserMonsterList();
    GetBattleSettingList();

    // The fight starts on the scene's first frame: while the scene is still being loaded it is not
    // active, and the unit pools would hand a unit placed now out again to the next placement.
}

// Called by the first OnFrame. started_ is set first so the next frame does not start the fight
// again, and the wave countdown begins after ReadOffLineSetting because that call settles
// WaitTime. CountDownStep runs once directly so the full time shows at once instead of a second
// later. AntoHang, with no kills counted yet, fills or empties the hang line.
void BattleCanvas::StartFight() {
    started_ = true;
    Refreshlocation();
    if (!SumSave::user_OffLine) SendNotification(NotiList::ReadOffLineSetting);
    ReadOffLineSetting();
    BeginWaveRoutine(SumSave::WaitTime);
    if (rules::TimedMode(SumSave::LoadScene)) {
        counting_ = true;
        span_ = rules::kTimedModeSeconds;
        CountDownStep();
    }
    // The entry counts when the fight starts; its booking at the end stores it.
    if (SumSave::LoadScene == rules::kWorldBossMode && SumSave::WorldBoss) SumSave::WorldBoss->GoWorldBossNumber += 1;
    AntoHang();
}

// The shared lists hold plain pointers to units under this scene; left in, they would dangle for
// whoever walks the lists next, as AntoOpenSoul does. The instance pointer is cleared only while
// it still names this scene, so one set by a newer scene survives.
void BattleCanvas::OnDestroyed() {
    maps::ForgetUnitsOf(*object(), SumSave::battleHealths);
    maps::ForgetUnitsOf(*object(), SumSave::battleMonsterHealths);
    if (instance.get() == this) instance = nullptr;
}

// Sorts the monster catalogue into the ordinary monsters and the bosses that may appear in the
// current mode. Both lists are rebuilt from empty and may stay empty, in which case PlaceMonster
// and RefreshBoss place nothing.
void BattleCanvas::GetUserMonsterList() {
    const int mode = SumSave::LoadScene;
    const rules::StageRaces races = rules::RacesOf(mode);
    MonsterAttribute.clear();
    MonsterBoss.clear();
    if (SumSave::monsters) {
        const int sign = SumSave::CrtHideMapSetting ? SumSave::CrtHideMapSetting->type : 0;
        const std::string zodiac = sign >= 1 && sign <= 12 ? kZodiacInfos[sign - 1] : "";
        for (const auto& m : *SumSave::monsters) {
            if (mode == rules::kDemonTowerMode && m->Raceing != Tower()) continue;
            // In the demon tower only the boss named after the current sign counts. A boss of
            // another sign fails this test and, unless its race is also the ordinary one, is
            // dropped by the next check.
            const bool boss = races.boss != 0 && m->Race == races.boss &&
                              !(mode == rules::kDemonTowerMode && m->Name != zodiac);
            if (m->Race != races.ordinary && !boss) continue;
            auto record = rules::StageMonsterRecord(*m, boss, mode);
            // The scene names its monsters by their catalogue name, on their cards too.
            record->Name = m->Name;
            record->show_name = m->Name;
            (boss ? MonsterBoss : MonsterAttribute).push_back(record);
        }
    }
    // This mode takes no boss from the catalogue, so those gathered above are discarded. Without a
    // shared record the list stays empty and RefreshBoss returns early.
    if (mode == rules::kWorldBossMode) {
        MonsterBoss.clear();
        if (SumSave::WorldBoss) {
            // The fight's copy of the shared record, pictured by its kind.
            auto boss = std::make_shared<crtMaxHeroVO>(*SumSave::WorldBoss);
            if (boss->icon.empty()) boss->icon = rules::WorldBossKindName(boss->PetPos);
            boss->show_name = boss->Name;
            MonsterBoss.push_back(boss);
        }
    }
}

// The first hero's skills go to the row at SkillPos1, any later hero's to SkillPos5. The callback
// lets a summoning skill place its unit through CrateCallSkill.
std::vector<engine::Ref<SkillBattleItem>> BattleCanvas::RefreshSkill(const std::string& uid, int n) {
    const auto how = SkillBar::HeroRow(skillTemplate_.get(), uid, n == 1 ? SkillPos1 : SkillPos5,
                                       [this](const std::shared_ptr<SkillVO>& skill) { CrateCallSkill(skill); });
    return SkillBar::RefreshSkill(how, OpenSkillCall);
}

// Fills the field once at the start of the fight. Records with an index below 1 are not in the
// line-up and do not use up a number, so the first hero that counts stands at PlayerPos3 and the
// following ones at PlayerPos4.
void BattleCanvas::Refreshlocation() {
    if (SumSave::crtHeroMaxs && heroTemplate_) {
        if (SumSave::crtHeroMaxs->size() > 1) SkillPos5->SetActive(true);
        int n = 0;
        for (const auto& record : *SumSave::crtHeroMaxs) {
            if (record->index < 1) continue;
            n += 1;
            engine::Object* anchor = n == 1 ? PlayerPos3 : PlayerPos4;
            BattleField::Placement where{object(), "player", heroTemplate_.get(), anchor, anchor->position(), 1,
                                         RefreshSkill(record->uid, n)};
            Seat(BattleField::PlaceHeroSide(where, record), anchor);
        }
    }
    // The world boss stands from the start, with its bar; its guards come around it.
    if (SumSave::LoadScene == rules::kWorldBossMode) RefreshBoss();
    // These come after the world boss, which thus finds an anchor free before the ordinary
    // monsters take theirs.
    for (int i = 0; i < SceneMaxRefresh; ++i) PlaceMonster();
    InstancePet();
}

// Pets go through the same hero-side placement as heroes, marked as Pet beforehand. A record
// without a positive PetPos is skipped; the skill row is built only once a unit exists to own it.
void BattleCanvas::InstancePet() {
    if (!SumSave::CrtAllPetMaxs || !heroTemplate_) return;
    for (const auto& record : *SumSave::CrtAllPetMaxs) {
        if (!record || record->PetPos <= 0) continue;
        record->monsterTypes = MonsterTypes::Pet;
        BattleField::Placement where{object(), "pet", heroTemplate_.get(), PlayerPos2, PlayerPos2->position(), 1, {}};
        playerBattleAttack* unit = BattleField::PlaceHeroSide(where, record);
        Seat(unit, PlayerPos2);
        if (unit != nullptr) unit->skills = PetRefreshSkill(*record);
    }
}

std::vector<engine::Ref<SkillBattleItem>> BattleCanvas::PetRefreshSkill(const crtMaxHeroVO& record) {
    // The scene is fresh: nothing to clear first, and the button keeps its template's label.
    return SkillBar::PetRefreshSkill(skillTemplate_.get(), PetSkillPos, record, false);
}

// Null means every anchor is taken; callers then skip the placement, so a full field simply gets
// no new monster.
engine::Object* BattleCanvas::FreeAnchor() {
    for (auto& [anchor, taken] : map) {
        if (!taken) return anchor;
    }
    return nullptr;
}

// Both spawning methods call this for each unit they place, so a click makes the monster the
// arrow's target through SelectMonster.
void BattleCanvas::AttachClick(MonsterBattleAttack& monster) {
    maps::SetMonsterClick(monster, [this](MonsterBattleAttack& m) {
        ClickSound();
        SelectMonster(m);
    })->SetEnabled(true);
}

// Places one random ordinary monster on the lowest free anchor. The anchor is marked taken only
// after the unit exists, so a failed placement does not block it.
void BattleCanvas::PlaceMonster() {
    engine::Object* anchor = FreeAnchor();
    if (anchor == nullptr || MonsterAttribute.empty() || !monsterTemplate_) return;
    // The upper bound of Range is exclusive, so size() gives valid indices from 0 to size() - 1;
    // the empty list was ruled out above.
    const auto& record = MonsterAttribute[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(MonsterAttribute.size())))];
    BattleField::Placement where{object(), "monster", monsterTemplate_.get(), anchor, anchor->position(), 1, {}};
    MonsterBattleAttack* unit = BattleField::PlaceMonster(where, record, true);
    if (unit == nullptr) return;
    Seat(unit, anchor);
    // RefreshPos finds the anchor to free through this pointer. Without it the anchor would stay
    // taken for the rest of the fight.
    unit->pos = anchor;
    AttachClick(*unit);
    for (auto& entry : map) {
        if (entry.first == anchor) entry.second = true;
    }
}

// Places a random boss if BossBatttle still allows one. The flag drops only after a successful
// placement, so when no anchor was free a later call can try again.
void BattleCanvas::RefreshBoss() {
    if (!BossBatttle || MonsterBoss.empty() || !monsterTemplate_) return;
    engine::Object* anchor = FreeAnchor();
    if (anchor == nullptr) return;
    const auto& record =
        MonsterBoss[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(MonsterBoss.size())))];
    BattleField::Placement where{object(), "monster", monsterTemplate_.get(), anchor, anchor->position(), 1, {}};
    MonsterBattleAttack* boss = BattleField::PlaceMonster(where, record, true);
    if (boss == nullptr) return;
    Seat(boss, anchor);
    boss->pos = anchor;
    AttachClick(*boss);
    BossBatttle = false;
    ShowBossSlider(record->Name, record->MaxHP, record->MaxHP);
    for (auto& entry : map) {
        if (entry.first == anchor) entry.second = true;
    }
}

// Shows the bar with the boss's name and hit points. RefreshBoss calls it with full health, and
// the overload taking a unit passes the current value on.
void BattleCanvas::ShowBossSlider(const std::string& name, long long hp, long long maxhp) {
    if (bossSlider == nullptr) return;
    bossSlider->object()->SetActive(true);
    if (bossSliderInfo != nullptr) bossSliderInfo->SetText(name + std::to_string(hp) + "/" + std::to_string(maxhp));
    // The maximum first, so a value above the bar's old maximum is not cut to it.
    bossSlider->SetMaxValue(static_cast<float>(maxhp));
    bossSlider->SetValue(static_cast<float>(hp));
}

// Shares the TimeInfo text with the countdown, which overwrites this line in a timed mode. Without
// a task the text stays as it was.
void BattleCanvas::ShowprogressState() {
    if (SumSave::crtTask && TimeInfo != nullptr) {
        TimeInfo->SetText("战功任务 击杀" + SumSave::crtTask->target + " Boss " +
                          std::to_string(SumSave::crtTask->progressState) + "/1");
    }
}

// Refreshes the floor line, and with exist set also reloads the floor list and changes the
// background. Kill updates pass false and leave both alone, except that an empty list is still
// loaded. In the demon tower and world boss modes mapCount is derived anew on each call, so tower
// 4 gives index 3.
void BattleCanvas::ShowMapBg(bool exist) {
    const int mode = SumSave::LoadScene;
    if (exist || BattleMapList::List.empty()) BattleMapList::Map();
    if (mode == rules::kDemonTowerMode) mapCount = Tower() - 1;
    // A world boss not read yet shows the first floor.
    if (mode == rules::kWorldBossMode) mapCount = SumSave::WorldBoss ? std::max(0, SumSave::WorldBoss->PetPos - 1) : 0;
    const std::string name = battle::rules::FloorName(BattleMapList::List, mapCount, mode);
    if (mode == rules::kWorldBossMode && WaitTimeInfo != nullptr) {
        // The fight is the boss's, not a floor's; the kills still count to the boss's arrival.
        WaitTimeInfo->SetText(rules::WorldBossTitle(SumSave::WorldBoss.get()) + " (" + std::to_string(KillNumber) + "/" +
                              std::to_string(SumSave::baseMapNumber) + ")");
    } else if (WaitTimeInfo != nullptr) {
        WaitTimeInfo->SetText(rules::FloorLine(name, mapCount, battle::rules::FloorCount(BattleMapList::List), KillNumber,
                                               SumSave::baseMapNumber));
    }
    if (exist && bgMap != nullptr) bgMap->SetSpritePath(battle::rules::FloorBackground(name));
}

// Handles one kill: frees the anchor, counts the kill for the floor and for the hang record, then
// decides whether the floor is done. A null or unknown anchor frees nothing, but the kill still
// counts.
void BattleCanvas::RefreshPos(engine::Object* pos) {
    for (auto& entry : map) {
        if (entry.first == pos) entry.second = false;
    }
    KillNumber += 1;
    MonsterNumber += 1;
    battle::Trackers::WelfareTask(2010);
    if (KillNumber < SumSave::baseMapNumber) {
        ShowMapBg(false);
        return;
    }
    const int floors = static_cast<int>(BattleMapList::List.size());
    if (rules::TimedMode(SumSave::LoadScene)) {
        // A timed mode stays on its floor: the count restarts and the boss is due, with no surplus
        // carried over.
        KillNumber = StartNumber();
        RefreshBoss();
        ShowMapBg(false);
    } else if (mapCount + 1 < floors) {
        // Surplus kills carry over. With a limit of 30, a start number of 5 and 32 kills, the next
        // floor begins at 32 - 30 + 5 = 7.
        KillNumber = KillNumber - SumSave::baseMapNumber + StartNumber();
        mapCount += 1;
        ShowMapBg(true);
    } else {
        // On the last floor the count is not reset, so each further kill asks for the boss again;
        // BossBatttle keeps a second one from being placed.
        RefreshBoss();
        ShowMapBg(false);
    }
}

void BattleCanvas::RefreshPos(MonsterBattleAttack& unit) {
    RefreshPos(unit.pos.get());
    battle::Trackers::GuideKill(unit);
}

// Ordinary monsters, typed Nothing, leave the bar untouched. Health below zero is shown as 0.
void BattleCanvas::ShowBossSlider(MonsterBattleAttack& unit) {
    if (!unit.Data() || unit.target == nullptr) return;
    const crtMaxHeroVO& r = *unit.Data();
    if (r.monsterTypes == MonsterTypes::Nothing) return;
    ShowBossSlider(r.Name, static_cast<long long>(std::max(0.0, unit.target->HP)), r.MaxHP);
}

// The summoned unit shares PlayerPos4 with the later heroes. Without a template or a skill nothing
// is summoned.
void BattleCanvas::CrateCallSkill(const std::shared_ptr<SkillVO>& skill) {
    if (!heroTemplate_ || !skill) return;
    auto record = maps::FormationSummon(*skill, battle::rules::SummonFormula::LevelFactor, true, false);
    BattleField::Placement where{object(), "SummonBeast", heroTemplate_.get(), PlayerPos4, PlayerPos4->position(), 1, {}};
    BattleField::PlaceHeroSide(where, record);
}

// Works out the wave interval and the monsters per wave. The player's own interval applies from
// level 6 of EquityNumberLv, and WaitTime never ends below two seconds: a RefreshTime of 0 gives 1
// and is raised to 2, while 4 gives 5.
void BattleCanvas::ReadOffLineSetting() {
    const int vip = SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0;
    if (vip >= 6 && SumSave::user_OffLine) SumSave::WaitTime = static_cast<float>(SumSave::user_OffLine->RefreshTime + 1);
    SumSave::WaitTime = std::max(SumSave::WaitTime, 2.0f);
    const int lv = SumSave::crtHero ? SumSave::crtHero->Lv : 1;
    // Two monsters plus one for every 20 hero levels, up to three more: level 19 gives 2, level 45
    // gives 4, level 60 and above 5. An active monthly card replaces the result with the player's
    // own number.
    SceneMaxRefresh = std::min(lv / 20, 3) + 2;
    if (SumSave::MonthlyCard > 0 && SumSave::user_OffLine) SceneMaxRefresh = SumSave::user_OffLine->RefreshNumber;
}

// Advances everything timed. The first frame only starts the fight, so its delta time, which may
// include loading, is not counted. Each step may end in Hide, hence left_ is checked again before
// the next piece of work.
void BattleCanvas::OnFrame() {
    if (left_) return;
    if (!started_) {
        StartFight();
        return;
    }
    const float dt = engine::Time::deltaTime();
    tick_.Add(dt);
    while (!left_ && tick_.Take(engine::kFightStep)) {
        WaveStep();
        if (!left_) potions.AutoPotions();
        // The open tab follows its list.
        if (!left_ && OpenInfoShow) ShowBattleInfo();
    }
    if (counting_) {
        countTick_.Add(dt);
        while (counting_ && !left_ && countTick_.Take(1.0f)) {
            CountDownStep();
        }
    }
    hangTick_.Add(dt);
    if (!left_ && hangTick_.Take(kHangPeriod)) {
        AntoHang();
    }
    soulTick_.Add(dt);
    // The interval is read on every frame, so a changed arrowCd takes effect at once; zero or less
    // turns automatic targeting off.
    if (!left_ && SumSave::arrowCd > 0.0f && soulTick_.Reached(SumSave::arrowCd)) {
        soulTick_.Reset();
        AntoOpenSoul();
    }
}

// Starts the countdown to the next wave. The tenth wave since the last settlement triggers
// Settlement first, so a long fight books its gains in portions.
void BattleCanvas::BeginWaveRoutine(float time) {
    if (bag_Consumables_number >= 10) {
        Settlement();
        bag_Consumables_number = 0;
    }
    waveTime_ = time;
    waveStarted_ = true;
}

// Runs once per fight step: it shows and lowers the countdown, or sends the wave when the time is
// up. ProduceMonster can leave the scene, and then no new countdown may begin.
void BattleCanvas::WaveStep() {
    if (!waveStarted_) return;
    if (engine::Remains(waveTime_)) {
        if (CounterInfo != nullptr) CounterInfo->SetText(rules::WaveText(waveTime_));
        waveTime_ -= engine::kFightStep;
        return;
    }
    bag_Consumables_number += 1;
    ++waves_;
    ProduceMonster();
    if (!left_) BeginWaveRoutine(SumSave::WaitTime);
}

void BattleCanvas::ProduceMonster() {
    // At 600 the run is over and the scene closes instead of sending a wave; Leave sets the
    // counter back to zero.
    if (SumSave::ZodiacMaxNumber >= 600) {
        Hide();
        return;
    }
    for (int i = 0; i < SceneMaxRefresh; ++i) PlaceMonster();
}

// Called once at the start and then every second. The text is written before the second is taken
// off, so the last one shown is 00:00:01 and the following call leaves the scene.
void BattleCanvas::CountDownStep() {
    if (span_ <= 0) {
        counting_ = false;
        Hide();
        return;
    }
    if (TimeInfo != nullptr) {
        // Hours, minutes and seconds: 3725 gives 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5,
        // so 01:02:05.
        TimeInfo->SetText(fmt::format("{:02}:{:02}:{:02}", span_ / 3600, span_ % 3600 / 60, span_ % 60));
    }
    span_ -= 1;
}

void BattleCanvas::AntoHang() {
    if (rules::TimedMode(SumSave::LoadScene)) {
        if (hangInfo != nullptr) hangInfo->SetText("");
        return;
    }
    // One record takes at most 1000 kills. The counter is cleared right after, so of 1200 kills
    // the other 200 are not carried into the next period.
    const int kills = std::min(MonsterNumber, 1000);
    MonsterNumber = 0;
    const std::string line = RecordHangRate(SumSave::LoadScene, kills);
    if (hangInfo != nullptr) hangInfo->SetText(line);
}

std::string BattleCanvas::RecordHangRate(int region, int kills) { return battle::HangBook::Record(region, kills); }

// Chooses the arrow's target without a click: the first monster of a special type, otherwise a
// random one. The shared list may hold units of other scenes, so only those under this scene's
// object are considered.
void BattleCanvas::AntoOpenSoul() {
    MonsterBattleAttack* pick = nullptr;
    std::vector<MonsterBattleAttack*> mine;
    for (BattleHealth* h : SumSave::battleMonsterHealths) {
        if (h == nullptr || !h->object()->IsChildOf(object())) continue;
        auto* m = h->GetComponent<MonsterBattleAttack>();
        if (m == nullptr || !m->Data()) continue;
        mine.push_back(m);
        if (pick == nullptr && m->Data()->monsterTypes != MonsterTypes::Nothing) pick = m;
    }
    if (pick == nullptr && !mine.empty()) {
        pick = mine[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(mine.size())))];
    }
    if (pick != nullptr) SelectMonster(*pick);
}

// A monster that is no longer active in the scene, such as one gone back to its pool, is not
// passed to the arrow.
void BattleCanvas::SelectMonster(MonsterBattleAttack& monster) {
    if (Arrow != nullptr && monster.object()->activeInHierarchy()) Arrow->Receive(monster);
}

void BattleCanvas::Settlement() { maps::SettleStageGains(*this); }

// Books the damage d, then hands out the skill books, fragments, special materials, ore and
// exploits that the rules grant for it, and returns the text for the report. Leave runs it inside
// RunWorldBossReward and only for damage above zero.
std::string BattleCanvas::LeavingReward(std::int64_t d) {
    SendNotification(NotiList::Refresh_MySql_WorldBoss, d);
    const int kind = SumSave::WorldBoss ? SumSave::WorldBoss->PetPos : 0;
    const rules::WorldBossReward r = rules::LeavingReward(d, kind);
    auto book = std::make_shared<Bag_Consumables_VO>();
    book->name = r.book;
    book->stdMode = "Skill";
    book->number = r.books;
    SumSave::UserConsumables.push_back(book);
    // Not every reward includes a fragment; an empty name means there is none to drop.
    if (!r.fragment.empty()) Common::Addition::DropBag(r.fragment, r.fragments, 3, 1);
    auto special = std::make_shared<Bag_Consumables_VO>();
    special->name = r.special;
    special->stdMode = "Material";
    special->number = r.specials;
    SumSave::UserConsumables.push_back(special);
    Common::Addition::DropBag("初矿", r.ore, 3, 1);
    SendNotification(NotiList::MilitaryExploits, r.exploits);
    return r.text;
}

// The way out for the close button, the end of the countdown and the wave limit. It settles before
// asking for the unload, while the scene's objects still exist.
void BattleCanvas::Hide() {
    if (left_) return;
    Leave();
    SendNotification(NotiList::UNLOAD_LEVEL, std::string(kScene));
}

// Quitting the game in the middle of a fight books it and settles as leaving the scene would.
void BattleCanvas::OnAppQuit() {
    if (!left_) Leave();
}

// Ends the fight exactly once: left_ is set before anything else, so Hide and OnAppQuit cannot
// settle it a second time. The mode is copied first because LoadScene is reset further down.
void BattleCanvas::Leave() {
    left_ = true;
    counting_ = false;
    const int m = SumSave::LoadScene;
    SumSave::ZodiacMaxNumber = 0;
    if (m == rules::kDemonTowerMode && SumSave::CrtHideMapSetting) {
        // Draws the sign for the next demon tower visit. The upper bound is exclusive, so the
        // result is 1 to 12, matching kZodiacInfos.
        SumSave::CrtHideMapSetting->type = engine::Random::Range(1, 13);
        SendNotification(NotiList::Refresh_HideMap_Setting, SumSave::CrtHideMapSetting);
    }
    if (m == rules::kWorldBossMode) {
        // Every fight is booked, one without damage too: it used an entry.
        const std::int64_t d = SumSave::WorldBossDamage;
        if (d > 0) {
            // The booked fight, its reward and the settlement of the gains: one operation.
            const std::optional<std::string> report = maps::RunWorldBossReward("世界boss奖励", [&] {
                std::string text = LeavingReward(d);
                Settlement();
                return text;
            });
            // The report appears only if the whole operation returned a text.
            if (report) Alert::Show("世界boss", *report, {}, {}, {}, true);
        } else {
            SendNotification(NotiList::Refresh_MySql_WorldBoss, d);
            Alert::Show("世界boss", rules::NoDamageResult(), {}, {}, {}, true);
        }
    }
    SumSave::LoadScene = 0;
    ClearPools();
    // Waves settle in tens, so leaving after 17 waves needs this call for the last seven.
    Settlement();
}

// ---- potion slots

void BattleCanvas::GetBattleSettingList() { potions.GetBattleSettingList(); }

void BattleCanvas::SelectSetting(BattleSettingItem& settingItem, int type) { potions.SelectSetting(settingItem, type); }

void BattleCanvas::AntoSelectSetting(int ReplyType, int type) { potions.AntoSelectSetting(ReplyType, type); }

// ---- the log panel

int BattleCanvas::InfoLines() const { return crtInfo != nullptr ? crtInfo->childCount() : 0; }

// Removes up to n lines from the top. A negative n, as when the panel is not full, removes
// nothing. Old history lines are at the top, so keptLines_ shrinks by the same count, but not
// below zero.
void BattleCanvas::RemoveOldestLines(int n) {
    int removed = 0;
    for (; removed < n && InfoLines() > 0; ++removed) crtInfo->GetChild(0)->Destroy();
    keptLines_ = std::max(0, keptLines_ - removed);
}

void BattleCanvas::AddInfoLine(const std::string& text) {
    engine::Object* line = engine::Object::Create("line", crtInfo);
    line->AddComponent<ui::RectTransform>()->SetSize({kInfoLineWidth, kInfoLineHeight});
    auto* label = line->AddComponent<ui::Text>();
    label->SetFontSize(18);
    label->SetAlignment(ui::TextAnchor::MiddleLeft);
    label->SetRichText(true);
    label->SetText(text);
}

// Either tab toggles the panel, so pressing the other tab while it is open closes it. On closing,
// both lists are emptied and the lines left on screen become history; ShowInfo then returns at
// once.
void BattleCanvas::SelectShowInfo(ui::Button* button) {
    OpenInfoShow = !OpenInfoShow;
    if (!OpenInfoShow) {
        RemoveOldestLines(InfoLines() - kInfoLines);
        SumSave::ReplyInfo.clear();
        SumSave::BattleInfo.clear();
        // The lines kept are history now: the emptied lists start after them.
        keptLines_ = InfoLines();
    }
    InfoBg->object()->SetActive(OpenInfoShow);
    if (button == battleInfo) ShowInfo(SumSave::BattleInfo, 1);
    if (button == replyInfo) ShowInfo(SumSave::ReplyInfo, 2);
}

// Brings the panel in line with the list. For the list already shown it trims and appends only;
// for the other one it rebuilds everything. The rule kept is that the children are keptLines_
// history lines followed by the lines of the list from its first entry on.
void BattleCanvas::ShowInfo(std::vector<std::string>& list, int index) {
    if (!OpenInfoShow || crtInfo == nullptr) return;
    if (index == infoIndex) {
        // The oldest lines go first: the history lines, then those of the list's first entries.
        const int over = InfoLines() - kInfoLines;
        if (over > 0) {
            // Computed before RemoveOldestLines, which lowers keptLines_. With 5 lines too many
            // and 3 of history, the other 2 belong to the list, so its first two entries are
            // erased as well.
            const int ofList = std::max(0, over - keptLines_);
            RemoveOldestLines(over);
            list.erase(list.begin(), list.begin() + std::min<long>(ofList, static_cast<long>(list.size())));
        }
        // The children beyond the history show how many entries already have a line, so appending
        // starts there: 10 lines with 4 of history means entries 0 to 5 are shown and 6 is next.
        for (std::size_t i = static_cast<std::size_t>(InfoLines() - keptLines_); i < list.size(); ++i) AddInfoLine(list[i]);
    } else {
        crtInfo->DestroyChildren();
        keptLines_ = 0;
        for (const std::string& line : list) AddInfoLine(line);
    }
    infoIndex = index;
}

// Refreshes whichever list was opened last; OnFrame calls it on each fight step while the panel is
// open.
void BattleCanvas::ShowBattleInfo() {
    if (infoIndex == 1) ShowInfo(SumSave::BattleInfo, 1);
    if (infoIndex == 2) ShowInfo(SumSave::ReplyInfo, 2);
}
