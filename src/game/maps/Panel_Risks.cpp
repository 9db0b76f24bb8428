/*
 * Runs one boss fight against the clock and keeps its damage ranking up to date while it lasts.
 * Open_Map clears both sides, places the formation and the boss, draws the ranking, finds the
 * player's own entry and starts the clock; OnFrame then spends that clock in fixed steps. Hits
 * arrive through ShowBossDamage, which adds damage to crt_risk and gold to moeny, and both wait
 * there until a ranking refresh or the end of the fight sends them on. Time running out and
 * Game_Over both end in Hide, which stops the fight before it settles the gold. fighting_ is the
 * switch that the clock and Game_Over obey.
 */
#include "game/maps/Panel_Risks.h"

#include <algorithm>

#include "engine/FixedStep.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/RiskMonsterBattleAttack.h"
#include "game/battle/SkillBar.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/riskplayerBattleAttack.h"
#include "game/battle/rules/SummonRules.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/maps/FieldParts.h"
#include "game/maps/rules/WildMapRules.h"
#include "game/model/MonsterVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserVO.h"
#include "game/model/base_risks_vo.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_risk_list_vo.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = maps::rules;

namespace {

// Rows of the hero column; the places of the shadows below the boss.
constexpr float kRow = 110.0f;
// Local x of a summoned creature; the heroes stand at x 0, so summons form a second column beside
// them.
constexpr float kSummonColumn = 100.0f;
constexpr float kShadowTop = 190.0f;
constexpr float kShadowRow = 130.0f;
constexpr float kShadowColumn = 130.0f;

// Does nothing when there is no AudioManager, so callers need no check of their own.
void Sound(int clip) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(static_cast<ClipEnum>(clip));
}

void Grant(const std::string& item) {
    Common::Addition::DropBag(item, 1, 3, 1);
    AlertDec::Show("获得物品 " + item + "*1");
}

}  // namespace

std::shared_ptr<base_risks_vo> Panel_Risks::SceneIndex;

// The static holds a shared reference that outlives any one screen, so it has to be dropped here
// by hand.
void Panel_Risks::ResetStatics() { SceneIndex.reset(); }

// ---- ranking line

const Bindings<risk_battle_info_item>& risk_battle_info_item::Children() {
    // Built at the first call and shared by every line from then on.
    static const Bindings<risk_battle_info_item> table{Bind<&risk_battle_info_item::base_info>("base_info")};
    return table;
}

void risk_battle_info_item::OnCreated() { BindChildren(*this, Children()); }

// Binds again while base_info is still null, so a Show that comes before OnCreated still reaches
// its text. If the child does not exist the call has no effect.
void risk_battle_info_item::Show(const std::string& text) {
    if (base_info == nullptr) BindChildren(*this, Children());
    if (base_info != nullptr) base_info->SetText(text);
}

// ---- screen

const Bindings<Panel_Risks>& Panel_Risks::Children() {
    static const Bindings<Panel_Risks> table{
        Bind<&Panel_Risks::bossSlider>("battle/info/Slider"),
        Bind<&Panel_Risks::bossSliderInfo>("battle/info/Slider/Text"),
        Bind<&Panel_Risks::CounterInfo>("battle/info/NextLevel/Text"),
        Bind<&Panel_Risks::playerPos>("battle/player"),
        Bind<&Panel_Risks::monsterPos>("battle/monster"),
        Bind<&Panel_Risks::crt_skill_pos>("battle/skill"),
        Bind<&Panel_Risks::crt_map_pos_info>("show_list/crt_map_pos_info"),
        Bind<&Panel_Risks::mapName>("show_list/battle_info_item/base_info"),
    };
    return table;
}

void Panel_Risks::OnCreated() {
    // Show and Open_Map also call this method when the screen is not yet set up. The flag is set
    // before any work, so a repeated or nested call returns at once and nothing is bound or loaded
    // twice.
    if (created_) return;
    created_ = true;
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    const auto need = [this](engine::Object*& member, const char* path) {
        if (member == nullptr) member = maps::ChildOrMade(*object(), path);
    };
    need(playerPos, "battle/player");
    need(monsterPos, "battle/monster");
    need(crt_skill_pos, "battle/skill");
    need(crt_map_pos_info, "show_list/crt_map_pos_info");
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
    heroTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kRiskPlayerTemplate);
    monsterTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kRiskMonsterTemplate);
    skillTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kSkillTemplate);
    lineTemplate_ = engine::Resources::Load<engine::Template>("PanelPrefab/Item/risk_battle_info_item");
    // A missing template is logged and does not stop the setup. The methods that place units or
    // draw lines test their own template and return early, so the screen then opens without those
    // parts.
    if (!heroTemplate_ || !monsterTemplate_ || !lineTemplate_) engine::Log::Error("Panel_Risks: a unit or line template is missing");
    ConfigBattle::Instance();
}

void Panel_Risks::OnDestroyed() {
    // Both lists live in SumSave and outlast this screen, so its units have to be taken out of
    // them when it goes.
    maps::ForgetUnitsOf(*object(), SumSave::battleRiskHealths);
    maps::ForgetUnitsOf(*object(), SumSave::battleRiskMonsterHealths);
}

void Panel_Risks::Show() {
    BasePanel::Show();
    if (!created_) OnCreated();
    // Open_Map looks the boss up in this table, so it is requested as soon as the screen is shown
    // if it is not there yet.
    if (!SumSave::monsters) SendNotification(NotiList::Read_Monster);
}

void Panel_Risks::Hide() {
    BasePanel::Hide();
    // Stopping comes first: EndFight clears fighting_, which also ends the step loop in OnFrame
    // when Hide was called from inside it. Settlement then pays gold that no further step can add
    // to.
    EndFight();
    Settlement();
}

void Panel_Risks::EndFight() {
    fighting_ = false;
    remaining_ = 0.0f;
    // What the fight dealt since the last ranking refresh lands with the end of the fight.
    WriteEntry();
}

void Panel_Risks::WriteEntry() {
    if (crt_risk) SendNotification(NotiList::Refresh_User_Risks, crt_risk);
}

void Panel_Risks::Settlement() {
    if (!SumSave::UserConsumables.empty()) SendNotification(NotiList::RefreshConsumables);
    // The gold of all hits adds up in 64 bits and is cut to the cap before the cast, so the
    // narrowing to int works on a value no larger than the cap.
    if (moeny > 0) {
        // The purse holds at most the gold cap; a larger win is paid up to it.
        const int gold = static_cast<int>(std::min<std::int64_t>(moeny, HeroProxy::GoldCap));
        // Emptied before the payment is sent, so a second Settlement, for example when an already
        // ended fight is closed, finds 0 and pays nothing.
        moeny = 0;
        SendNotification(NotiList::Add_Money, gold);
    }
}

void Panel_Risks::ClearField() {
    for (engine::Object* side : {playerPos, monsterPos}) {
        // Runs from the last child to the first, so a unit that leaves its parent during Clear
        // does not shift the ones still to be visited. Children without a BattleHealth stay.
        for (int i = side->childCount() - 1; i >= 0; --i) {
            if (auto* h = side->GetChild(i)->GetComponent<BattleHealth>()) h->Clear();
        }
    }
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
    // Back to the values of a fresh fight. This has to come before Refreshlocation, because
    // RefreshSkill hands OpenSkillCall to the skill bar.
    OpenSkillCall = true;
    call_pos = 1;
    shadows_ = 0;
}

// A null map changes nothing, not even a running fight. Any other map restarts the screen from a
// cleared field, whether or not a fight was running.
void Panel_Risks::Open_Map(const std::shared_ptr<base_risks_vo>& map) {
    if (!map) return;
    if (!created_) OnCreated();
    SceneIndex = map;
    ClearField();
    MonsterBoss.clear();
    if (SumSave::monsters) {
        // Every record bearing the boss's name is collected, and RefreshBoss draws one of them.
        // With no match, or no monster table, the list stays empty and the fight opens without a
        // boss while its clock still runs.
        for (const auto& m : *SumSave::monsters) {
            if (m->Name == map->risks_boss) MonsterBoss.push_back(rules::WildBossRecord(*m));
        }
    }
    Refreshlocation();
    RefreshBoss();
    if (mapName != nullptr) mapName->SetText(rules::RiskTypeName(map->risks_type));
    RefreshRanking();
    // RefreshRanking changes crt_risk only when the list holds an entry of this player. Without
    // the reset, an entry from the map fought before could stay in place and collect this fight's
    // damage.
    crt_risk.reset();
    if (SumSave::CrtAllRisks) {
        for (const auto& entry : *SumSave::CrtAllRisks) {
            if (entry->uid != SumSave::AccountUid()) continue;
            crt_risk = entry;
            break;
        }
    }
    // ShowBossDamage passes this type to the reward roll, so it is set from the map being opened
    // before the first hit can count.
    if (crt_risk) crt_risk->risk_type = map->risks_type;
    fighting_ = true;
    remaining_ = rules::kWildFightSeconds;
    // Both clocks restart with the fight, so time left over from an earlier one neither shortens
    // the first ranking interval nor runs an extra step.
    accumulator_ = 0.0f;
    tick_.Reset();
    crt_number = 0;
    if (CounterInfo != nullptr) CounterInfo->SetText(rules::WildFightTimeText(remaining_));
}

std::vector<engine::Ref<SkillBattleItem>> Panel_Risks::RefreshSkill() {
    SkillBar::Build how;
    how.button = skillTemplate_.get();
    // Every skill's button goes into the same container, whatever the skill. That container is
    // also listed in clearFirst, so the previous bar does not remain beside the new one.
    how.parent = [this](const SkillVO&) { return crt_skill_pos; };
    how.clearFirst = {crt_skill_pos};
    how.CrateCallSkill = [this](const std::shared_ptr<SkillVO>& skill) { CrateCallSkill(skill); };
    return SkillBar::RefreshSkill(how, OpenSkillCall);
}

void Panel_Risks::Refreshlocation() {
    if (!SumSave::crtHeroMaxs || !heroTemplate_) return;
    // One bar for the whole formation: every hero holds the buttons of the one build.
    const std::vector<engine::Ref<SkillBattleItem>> bar = RefreshSkill();
    // Counts placed heroes, not formation indices, so skipped or failed records leave no gap. With
    // indices 2, 0 and 1 in list order, the first record stands at y 0, the second is skipped and
    // the third stands at y 110.
    int row = 0;
    for (const auto& record : *SumSave::crtHeroMaxs) {
        // An index of 0 or less keeps the hero out of the fight.
        if (record->index <= 0) continue;
        BattleField::Placement where{object(), record->Name + "risk", heroTemplate_.get(), playerPos,
                                     playerPos->position(), 1, bar};
        if (riskplayerBattleAttack* hero = BattleField::PlaceRiskHero(where, record)) {
            hero->object()->SetLocalPosition({0.0f, static_cast<float>(row++) * kRow, 0.0f});
        }
    }
}

void Panel_Risks::RefreshBoss() {
    if (MonsterBoss.empty() || !monsterTemplate_) return;
    // The draw relies on the integer Range leaving out its upper bound, since an index equal to
    // the size would lie past the end. The list is known to hold at least one record here.
    const auto& record =
        MonsterBoss[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(MonsterBoss.size())))];
    engine::Vec3 at = monsterPos->position();
    at.x += engine::Random::Range(-50.0f, 50.0f);
    at.y += engine::Random::Range(-50.0f, 50.0f);
    BattleField::Placement where{object(), record->Name + "risk", monsterTemplate_.get(), monsterPos, at, 1, {}};
    RiskMonsterBattleAttack* boss = BattleField::PlaceRiskEnemy(where, record, std::string());
    if (boss == nullptr) return;
    if (auto* button = boss->GetComponent<ui::Button>()) {
        // Old listeners go first, so a unit object that already carries one does not play the
        // sound twice for a tap.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] { Sound(6); });
    }
    ShowBossSlider(*boss);
}

void Panel_Risks::ShowBossSlider(RiskMonsterBattleAttack& monster) {
    // The bar needs both the unit's data for its limits and the target's current HP. If either is
    // absent it keeps what it last showed.
    if (monster.Data() && monster.target != nullptr) {
        maps::DrawBossBar(bossSlider, bossSliderInfo, *monster.Data(), monster.target->HP);
    }
}

void Panel_Risks::OnFrame() {
    if (!fighting_) return;
    tick_.Add(engine::Time::deltaTime());
    // A long frame is caught up by several steps in one pass. fighting_ is tested before each step
    // because Hide, called below, clears it, and the steps left over must not end the fight a
    // second time.
    while (fighting_ && tick_.Take(engine::kFightStep)) {
        // The step that uses up the last of the time still lands in this branch; the end of the
        // fight comes with the step after it.
        if (remaining_ > 0.0f) {
            if (CounterInfo != nullptr) CounterInfo->SetText(rules::WildFightTimeText(remaining_));
            remaining_ -= engine::kFightStep;
            accumulator_ += engine::kFightStep;
            if (engine::Reached(accumulator_, rules::kWildRankingSeconds)) {
                RefreshRanking();
                accumulator_ = 0.0f;
            }
            continue;
        }
        AlertDec::Show("战斗结束");
        Hide();
    }
}

void Panel_Risks::RefreshRanking() {
    // Written before the read, so the list that comes back can already include this client's
    // damage.
    WriteEntry();
    if (SceneIndex) SendNotification(NotiList::ReadUserRisks, SceneIndex);
    if (!SumSave::CrtAllRisks) return;
    const auto& entries = *SumSave::CrtAllRisks;
    const std::string& uid = SumSave::AccountUid();
    // The player's entry as just read; damage this client has not yet got into its row stays with it.
    for (const auto& entry : entries) {
        if (entry->uid != uid) continue;
        // Carries over only what the row lacks. If the old entry has 1500 damage of which 1200 is
        // stored, and the row reads 1000, the row becomes 1300. The same object is left out
        // because it already holds its damage, and another risk_type because that damage belongs
        // to a different map.
        if (crt_risk && crt_risk != entry && crt_risk->risk_type == entry->risk_type) {
            entry->risk_damage += crt_risk->risk_damage - crt_risk->stored_damage;
            entry->risk_attacked += crt_risk->risk_attacked - crt_risk->stored_attacked;
        }
        crt_risk = entry;
        break;
    }
    const int lines = std::min(rules::kWildRankingLines, static_cast<int>(entries.size()));
    // Empties the container just before the first line is made. Later refreshes find lines in the
    // dictionary and reuse them instead of building them again.
    if (battle_info_itemDic.empty() && crt_map_pos_info != nullptr) crt_map_pos_info->DestroyChildren();
    for (int i = 0; i < lines; ++i) DrawLine(i, entries[static_cast<std::size_t>(i)]);
}

void Panel_Risks::DrawLine(int place, const std::shared_ptr<user_risk_list_vo>& entry) {
    risk_battle_info_item* line = nullptr;
    if (auto it = battle_info_itemDic.find(place); it != battle_info_itemDic.end()) line = it->second.get();
    // Covers both a place that never had a line and one whose reference has gone null; the new
    // line then takes over that place in the dictionary.
    if (line == nullptr) {
        if (!lineTemplate_ || crt_map_pos_info == nullptr) return;
        engine::Object* made = engine::Instantiate(*lineTemplate_, crt_map_pos_info);
        made->SetName("risk_battle_info_item" + std::to_string(place));
        line = made->GetComponent<risk_battle_info_item>();
        if (line == nullptr) return;
        battle_info_itemDic[place] = line;
    }
    // Places count from 0 here and from 1 on the screen.
    line->Show(rules::RankingLine(place + 1, rules::SnapshotName(entry->risk_value), entry->risk_damage));
    if (auto* button = line->GetComponent<ui::Button>()) {
        button->onClick.RemoveAllListeners();
        // Held weakly because a refresh can replace the list: the button does not keep an old
        // entry alive, and a tap after that entry is gone does nothing. Each refresh sets the
        // listener anew for the entry now at this place.
        std::weak_ptr<user_risk_list_vo> shown = entry;
        button->onClick.AddListener([this, shown] {
            if (auto e = shown.lock()) SelectShadow(e);
        });
    }
}

void Panel_Risks::SelectShadow(const std::shared_ptr<user_risk_list_vo>& entry) {
    if (!entry || !monsterTemplate_) return;
    std::shared_ptr<crtMaxHeroVO> record = rules::ShadowRecord(entry->risk_value);
    // A snapshot that cannot be turned into a record is logged and reported to the player, and the
    // fight goes on without a shadow.
    if (!record) {
        engine::Log::Warningf("Panel_Risks: the snapshot of {} does not read: \"{}\"", entry->uid, entry->risk_value);
        AlertDec::Show("该玩家影子数据无法读取");
        return;
    }
    engine::Vec3 at = monsterPos->position();
    at.x += engine::Random::Range(-50.0f, 50.0f);
    at.y += engine::Random::Range(-50.0f, 50.0f);
    BattleField::Placement where{object(), record->Name + "risk", monsterTemplate_.get(), monsterPos, at, 1, {}};
    // Copied before the call below moves the record away, since record is empty afterwards.
    const std::string name = record->Name;
    RiskMonsterBattleAttack* shadow = BattleField::PlaceRiskEnemy(where, std::move(record), name);
    if (shadow == nullptr) return;
    // Below the boss in two columns of two, so none hides another or the boss; a fifth takes the
    // first place again.
    const int slot = shadows_++ % 4;
    const engine::Vec3 local = shadow->object()->localPosition();
    // The random offset survives in x, while y is replaced. The third shadow has slot 2, so column
    // 0 and row 1: x unchanged and y 190 + 130 = 320. The fourth has slot 3 and stands 130 further
    // left at the same height.
    shadow->object()->SetLocalPosition(
        {local.x - static_cast<float>(slot % 2) * kShadowColumn, kShadowTop + static_cast<float>(slot / 2) * kShadowRow, 0.0f});
    if (auto* button = shadow->GetComponent<ui::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] { Sound(6); });
    }
}

void Panel_Risks::ShowBossDamage(double damage) {
    const std::int64_t d = rules::WholeDamage(damage);
    // Hits that come to less than 2 whole points earn nothing and are not added to the total, and
    // neither is any hit while the player has no entry.
    if (d < 2 || !crt_risk) return;
    const int activity = SumSave::MysqlUser ? SumSave::MysqlUser->Dispose.Activity : 0;
    // The roll is given the damage total as it stood before this hit; the hit is added only at the
    // end of the method. Without a loaded user the activity counts as 0.
    const rules::WildHit hit = rules::RollWildHit(crt_risk->risk_type, d, crt_risk->risk_damage, crt_number, activity);
    if (!hit.token.empty()) Grant(hit.token);
    if (hit.gold > 0) {
        AlertDec::Show("获得金币 " + std::to_string(hit.gold));
        // Gold is only noted here and paid by Settlement, whereas items are granted at once.
        moeny += hit.gold;
    }
    if (!hit.material.empty()) Grant(hit.material);
    crt_risk->risk_damage += d;
}

void Panel_Risks::Game_Over() {
    // Hide clears fighting_, so a further call after the end shows no second notice and settles
    // nothing again.
    if (!fighting_) return;
    Alert::Show("阵亡通知", "角色已阵亡");
    Sound(7);
    AlertDec::Show("战斗结束");
    Hide();
}

void Panel_Risks::CrateCallSkill(const std::shared_ptr<SkillVO>& skill) {
    if (!heroTemplate_) return;
    auto record = maps::FormationSummon(*skill, battle::rules::SummonFormula::LevelFactor, false, true);
    engine::Vec3 at = playerPos->position();
    at.x += 50.0f;
    at.y += static_cast<float>(call_pos) * 50.0f;
    BattleField::Placement where{object(), skill->magName + "risk", heroTemplate_.get(), playerPos, at, 1, {}};
    if (riskplayerBattleAttack* creature = BattleField::PlaceRiskHero(where, record)) {
        // Replaces the position given at placement. call_pos flips between 1 and -1, so summons
        // alternate between y 0 and y 110 in the second column, and a third one takes the first
        // one's spot.
        creature->object()->SetLocalPosition({kSummonColumn, static_cast<float>(call_pos > 0 ? 0 : 1) * kRow, 0.0f});
    }
    // Flips even when no creature was placed, so the next summon uses the other spot.
    call_pos = -call_pos;
}
