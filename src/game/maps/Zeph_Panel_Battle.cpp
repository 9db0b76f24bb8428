/*
 * Runs the idle battle of one map. Console builds the field: it clears the old units, collects the
 * map's monster records, places the heroes and a first wave, then fills the info lines. OnFrame
 * ticks Monster_State, which brings waves through Obtain_Monster and Spawn or counts down a
 * summoned boss's time. A kill comes back through RefreshPos, which frees room for the next wave
 * and updates the map record; Settlement stores the gains, and Open_Map settles and then builds
 * anew. SceneIndex, the current map's record, ties these together and can be null.
 */
#include "game/maps/Zeph_Panel_Battle.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/SkillBar.h"
#include "game/battle/SkillEffects.h"
#include "game/battle/playerBattleAttack.h"
#include "game/battle/rules/HangRules.h"
#include "game/battle/rules/SummonRules.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameControllers.h"
#include "game/framework/NotiList.h"
#include "game/framework/ScreenInFront.h"
#include "game/heroes/rules/AddLv.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/maps/FieldParts.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/rules/MapQuota.h"
#include "game/maps/zeph_battle_info_item.h"
#include "game/model/HeroVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/Reference.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/db_map_lists.h"
#include "game/model/user_pet_vo.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/framework/ShowColor.h"
#include "game/framework/Purse.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

bool Tycoon() { return SumSave::isShen || SumSave::isXShen; }

// The map's switch on the service hall's auto-map page (on when never set, or when the map list
// does not hold the map).
bool AutoMapSwitchOn(int mapIndex) {
    // An empty entry is kept as -1 instead of being dropped, so that a position in this list
    // equals the position in db_map_lists, from which the preference key is made.
    std::vector<int> indexes;
    if (SumSave::db_map_lists) {
        for (const auto& entry : *SumSave::db_map_lists) indexes.push_back(entry ? entry->map_index : -1);
    }
    const int position = maps::rules::AutoMapPosition(indexes, mapIndex);
    return position < 0 || engine::Preferences::GetInt(maps::rules::AutoMapKey(position), 1) == 1;
}

// A countdown that reached its end shows 0.0, not -0.0.
std::string Tenths(float seconds) { return fmt::format("{:.1f}", std::max(0.0f, seconds)); }

// The field's layout: heroes in one column of rows, their summons in the next column, the five
// spawn anchors as five rows of monster slots to the right. Units are 84 x 104; a card's name and
// HP stand a little above and below it, so the rows leave them room.
constexpr float kRow = 110.0f;
constexpr float kSlot = 88.0f;
constexpr int kSlotsPerRow = 5;
constexpr int kRows = 5;
constexpr float kSummonColumn = 100.0f;

// Centres a formation of three on the parent: i of 0, 1 and 2 gives y of -110, 0 and 110. A fourth
// hero would follow at 220.
engine::Vec3 HeroRow(int i) { return {0.0f, static_cast<float>(i - 1) * kRow, 0.0f}; }

// A cell of the monster grid (five rows of five), in the monster parent's coordinates.
engine::Vec3 Cell(int row, int column) {
    // Row 2, column 3 gives x = 44 + 3 * 88 = 308 and y = 52 + 2 * 110 = 272.
    return {44.0f + kSlot * static_cast<float>(column), 52.0f + kRow * static_cast<float>(row), 0.0f};
}

// Puts a monster on the first free cell of its anchor's row, else of the nearest row with one,
// so that no two living monsters share a cell; with every cell taken, on its row's first cell.
void TakeFreeCell(engine::Object& unit, engine::Object& monsterParent) {
    engine::Object* anchor = unit.parent();
    if (anchor == nullptr) return;
    // Cells are measured from the monster parent, but the unit's local position from its anchor.
    // The anchor's offset is kept here and taken off again when the unit is placed.
    const engine::Vec3 origin = anchor == &monsterParent ? engine::Vec3{} : anchor->localPosition();
    // OnCreated puts anchor i at y = i * 110, so the division gives the row back: 330 becomes row
    // 3. The clamp keeps any other offset inside the grid.
    const int home = std::clamp(static_cast<int>(std::lround(origin.y / kRow)), 0, kRows - 1);
    std::vector<engine::Vec3> taken;
    const auto collect = [&](engine::Object& holder, engine::Vec3 offset) {
        for (int i = 0; i < holder.childCount(); ++i) {
            engine::Object* other = holder.GetChild(i);
            if (other == &unit || !other->activeSelf() || other->GetComponent<MonsterBattleAttack>() == nullptr) continue;
            // A unit on its way back to the pool (killed, or cleared by a restart) gives its cell up.
            if (const auto* health = other->GetComponent<BattleHealth>(); health != nullptr && health->Pooling()) continue;
            const engine::Vec3 q = other->localPosition();
            taken.push_back({q.x + offset.x, q.y + offset.y, 0.0f});
        }
    };
    // Monsters can stand directly under the parent or under an anchor. The first call passes over
    // the anchors, which carry no attack component, and the loop then looks inside each of them
    // with its offset added.
    collect(monsterParent, {});
    for (int i = 0; i < monsterParent.childCount(); ++i) {
        engine::Object* a = monsterParent.GetChild(i);
        if (a->GetComponent<MonsterBattleAttack>() == nullptr) collect(*a, a->localPosition());
    }
    const auto isFree = [&](const engine::Vec3& c) {
        return std::none_of(taken.begin(), taken.end(), [&](const engine::Vec3& q) {
            // Positions went through float additions, so two that differ by less than one unit on
            // both axes count as the same cell.
            return std::abs(q.x - c.x) < 1.0f && std::abs(q.y - c.y) < 1.0f;
        });
    };
    engine::Vec3 cell = Cell(home, 0);
    bool found = false;
    // The search spreads out from the home row, upper index last: from row 1 it tries 1, 0, 2, 3,
    // 4, and rows outside the grid are passed over. In each row the leftmost free column wins.
    for (int d = 0; d < kRows && !found; ++d) {
        for (int row : {home - d, home + d}) {
            if (row < 0 || row >= kRows || found || (d == 0 && row != home)) continue;
            for (int column = 0; column < kSlotsPerRow && !found; ++column) {
                if (isFree(Cell(row, column))) {
                    cell = Cell(row, column);
                    found = true;
                }
            }
        }
    }
    unit.SetLocalPosition({cell.x - origin.x, cell.y - origin.y, 0.0f});
}

}  // namespace

void Zeph_Panel_Battle::Notice(const std::string& text) {
    // The idle battle goes on under every screen; its news is for a player looking at it, and goes
    // once another screen opens over the fight.
    if (framework::ScreenInFront(object())) AlertDec::ShowNews(text, object());
}

engine::Object* Zeph_Panel_Battle::Child(const std::string& path) { return maps::ChildOrMade(*object(), path); }

void Zeph_Panel_Battle::OnCreated() {
    BasePanel::OnCreated();
    // The parents got through Child are used unchecked from here on. The widgets below are looked
    // up with Find, may be absent, and are tested for null before use.
    playerParent = Child("battle/player");
    monsterParent = Child("battle/monster");
    lineContainer = Child("show_list/Scroll View/Viewport/Content");
    skillRow = Child("crt_skill_pos");
    if (engine::Object* text = object()->Find("battle/info/NextLevel/Text")) countdown = text->GetComponent<ui::Text>();
    if (engine::Object* bar = object()->Find("show_list/Boss_Progress")) bossProgress = bar->GetComponent<ui::Slider>();
    if (engine::Object* button = object()->Find("show_list/BossRefresh")) {
        bossRefreshImage = button->GetComponent<ui::Image>();
        if (auto* b = button->GetComponent<ui::Button>()) {
            b->onClick.AddListener([this] {
                Alert::Show("召唤Boss", "请确认是否召唤boss", [this](const std::any&) { Select_BossRefresh(); }, {}, {}, true);
            });
        }
    }
    if (engine::Object* bar = object()->Find("battle/EXPSlider")) {
        expSlider = bar->GetComponent<ui::Slider>();
        if (engine::Object* text = bar->Find("expinfo")) expInfo = text->GetComponent<ui::Text>();
    }
    if (engine::Object* bar = object()->Find("battle/info/Slider")) {
        bossSlider = bar->GetComponent<ui::Slider>();
        if (engine::Object* text = bar->Find("Text")) bossSliderInfo = text->GetComponent<ui::Text>();
        bar->SetActive(false);
    }
    heroTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kPlayerTemplate);
    monsterTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kMonsterTemplate);
    skillTemplate_ = engine::Resources::Load<engine::Template>(BattleField::kSkillTemplate);
    lineTemplate_ = engine::Resources::Load<engine::Template>("PanelPrefab/Battle/zeph_battle_info_item");
    // Anchor i and monster_pos[i] belong together: the one holds the units, the other their count.
    // Both lists must keep the same length, because SelectPos picks an index from the counts that
    // Spawn uses on the anchors.
    for (int i = 0; i < 5; ++i) {
        engine::Object* anchor = engine::Object::Create("pos_item", monsterParent);
        anchor->AddComponent<pos_item>();
        anchor->SetLocalPosition({0.0f, static_cast<float>(i) * kRow, 0.0f});
        anchors.push_back(anchor);
        monster_pos.push_back(0);
    }
    SumSave::IsOpenAutoMap2 = true;
    ConfigBattle::Instance();
    RegisterMethod("Show", [this] { Show(); });
    shown_ = this;
}

void Zeph_Panel_Battle::ResetStatics() {
    SceneIndex.reset();
    indexMap = 0;
    temp = false;
    shown_ = nullptr;
}

// Lets code without a panel at hand refresh the heroes. It reaches the panel created last, and
// does nothing when that one is gone or ResetStatics has run.
void Zeph_Panel_Battle::UpdateShownBattle() {
    if (Zeph_Panel_Battle* view = shown_.get()) view->UpdateBattle();
}

void Zeph_Panel_Battle::Show() {
    BasePanel::Show();
    // The monster table is asked for before Console, since GetUserMonsterList finds no records
    // without it and the field would stay without monsters.
    if (!SumSave::monsters || SumSave::monsters->empty()) SendNotification("读取敌人数据");
    Console();
}

// The order matters. Clearing sets the monster counts to zero, which Spawn then counts up from,
// and the records must be collected before Refreshlocation, because its last step already draws a
// wave from them.
void Zeph_Panel_Battle::Console() {
    Insance_Clear();
    GetUserMonsterList();
    Refreshlocation();
    if (!SumSave::user_OffLine) SendNotification(NotiList::ReadOffLineSetting);
    ReadOffLineSetting();
    Get_Pos_Show_Monster();
    UpdateEXP();
}

// Restarts the field on the current SceneIndex. Settlement comes before Console so that what the
// ended fight collected is handed over before the field is cleared, and BossBatttle is raised so
// that a boss may come again.
void Zeph_Panel_Battle::Open_Map() {
    if (SceneIndex) SceneIndex->open_maxmap = SumSave::isye;
    SumSave::isTiao = true;
    BossBatttle = true;
    Settlement();
    Console();
}

bool Zeph_Panel_Battle::InstanceSceneIndex() { return maps::EnsureSceneIndex(SceneIndex, indexMap); }

// The time since the map's start, capped by the map's own periods. A null argument means the
// current map, and with no map at all the result is 0. AntoMap passes a candidate to judge a map
// before it jumps there.
int Zeph_Panel_Battle::Obtain_number(const user_map_setting_state_vo* state) const {
    const user_map_setting_state_vo* s = state != nullptr ? state : SceneIndex.get();
    if (s == nullptr) return 0;
    const int e = GameControllers::SettlementNowTransport(s->map_time, 1);
    return maps::rules::CapElapsed(e, s->monster_times, Tycoon());
}

// Chooses the kind to spawn next, as an index into monster_names; a negative result means nothing
// is due. The counts are gathered in the order of the names, and a kind without an info line
// counts as 0, so that the indexes still match.
int Zeph_Panel_Battle::Obtain_State() {
    if (!SceneIndex) return -1;
    std::vector<int> onField;
    for (const std::string& name : SceneIndex->monster_names) {
        auto it = battle_info_itemDic.find(name);
        zeph_battle_info_item* line = it != battle_info_itemDic.end() ? it->second.get() : nullptr;
        onField.push_back(line != nullptr ? line->Crtnumber() : 0);
    }
    return maps::rules::ObtainState(*SceneIndex, Obtain_number(), SumSave::isye, onField);
}

// Splits the map's kinds into common monsters and bosses, type 3 being a boss and a missing type a
// common one. Obtain_Monster relies on this split: a kind it cannot find among the common records
// sends it to RefreshBoss.
void Zeph_Panel_Battle::GetUserMonsterList() {
    MonsterAttribute.clear();
    MonsterBoss.clear();
    if (!InstanceSceneIndex() || !SumSave::monsters) return;
    const auto& kinds = SceneIndex->monster_names;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const bool boss = i < SceneIndex->monster_types.size() && SceneIndex->monster_types[i] == 3;
        for (const auto& m : *SumSave::monsters) {
            if (m->Name != kinds[i]) continue;
            (boss ? MonsterBoss : MonsterAttribute).push_back(maps::rules::MonsterRecord(*m, boss));
        }
    }
}

std::vector<engine::Ref<SkillBattleItem>> Zeph_Panel_Battle::RefreshSkill() {
    SkillBar::Build how;
    how.button = skillTemplate_.get();
    how.parent = [this](const SkillVO&) { return skillRow; };
    how.clearFirst = {skillRow};
    how.CrateCallSkill = [this](const std::shared_ptr<SkillVO>& skill) { CrateCallSkill(skill); };
    return SkillBar::RefreshSkill(how, OpenSkillCall);
}

void Zeph_Panel_Battle::Refreshlocation() {
    if (SumSave::crtHeroMaxs && heroTemplate_) {
        // One bar for the whole formation: every hero holds the buttons of the last build.
        const std::vector<engine::Ref<SkillBattleItem>> bar = RefreshSkill();
        int row = 0;
        for (const auto& record : *SumSave::crtHeroMaxs) {
            // A record with an index of 0 or less is not deployed. It uses up no row, so indexes
            // of 1, 0 and 2 fill rows 0 and 1 without a gap.
            if (record->index <= 0) continue;
            BattleField::Placement where{object(), record->Name, heroTemplate_.get(), playerParent,
                                         playerParent->position(), 1, bar};
            if (playerBattleAttack* hero = BattleField::PlaceHeroSide(where, record)) {
                hero->object()->SetLocalPosition(HeroRow(row++));
            }
        }
    }
    Obtain_Monster();
}

void Zeph_Panel_Battle::Insance_Clear() {
    // The walk goes backwards so that a unit which leaves its parent when cleared does not make
    // the loop skip the next one. The anchors and the monster parent are walked the same way.
    for (int i = playerParent->childCount() - 1; i >= 0; --i) {
        if (auto* h = playerParent->GetChild(i)->GetComponent<BattleHealth>()) h->Clear();
    }
    // -1 stands for no timed boss fight, and Monster_State tests for exactly this value. Without
    // it a restart after the time ran out would count on below zero and restart again at the next
    // tick.
    boss_open_time = -1.0f;
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
    // The total on the field and the counts per anchor go to zero together with the units. Counts
    // left over would make later waves too small or send them past anchors that are empty.
    crtRefresh = 0;
    reset_state = true;
    Show_Boss_State(-1);
    for (std::size_t a = 0; a < anchors.size(); ++a) {
        for (int i = anchors[a]->childCount() - 1; i >= 0; --i) {
            if (auto* h = anchors[a]->GetChild(i)->GetComponent<BattleHealth>()) h->Clear();
        }
        monster_pos[a] = 0;
    }
    // Monsters that found every anchor full stand under the parent itself; they go too.
    for (int i = monsterParent->childCount() - 1; i >= 0; --i) {
        if (auto* h = monsterParent->GetChild(i)->GetComponent<BattleHealth>()) h->Clear();
    }
}

void Zeph_Panel_Battle::ReadOffLineSetting() {
    if (!SumSave::user_OffLine) return;
    // One second is added and the result held to at least 2: a RefreshTime of 0 gives 2 seconds
    // between waves, and 4 gives 5. Without stored settings both values stay as they were.
    SumSave::WaitTime = std::max(2.0f, static_cast<float>(SumSave::user_OffLine->RefreshTime + 1));
    SceneMaxRefresh = SumSave::user_OffLine->RefreshNumber;
}

void Zeph_Panel_Battle::Get_Pos_Show_Monster() {
    if (!InstanceSceneIndex()) return;
    // A raised tempNameBool spares the title for one rebuild and is used up by it; the next
    // rebuild writes the map's name again.
    if (tempNameBool) {
        tempNameBool = false;
    } else if (engine::Object* title = object()->Find("show_list/battle_info_item/base_info")) {
        if (auto* text = title->GetComponent<ui::Text>()) text->SetText(SceneIndex->map_name);
    }
    battle_info_itemDic.clear();
    lineContainer->DestroyChildren();
    if (!lineTemplate_) return;
    // The time is measured once for the whole list, so all lines are drawn for the same moment.
    const int e = Obtain_number();
    for (std::size_t i = 0; i < SceneIndex->monster_names.size(); ++i) {
        auto* line = engine::Instantiate(*lineTemplate_, lineContainer)->GetComponent<zeph_battle_info_item>();
        if (line == nullptr) continue;
        line->screen = object();
        line->SetData(SceneIndex);
        line->show(static_cast<int>(i), e);
        battle_info_itemDic.insert_or_assign(SceneIndex->monster_names[i], line);
    }
}

void Zeph_Panel_Battle::ShowMonsterStates(const std::string& name) {
    auto it = battle_info_itemDic.find(name);
    if (it == battle_info_itemDic.end()) return;
    if (zeph_battle_info_item* line = it->second.get()) line->State(Obtain_number());
}

int Zeph_Panel_Battle::SelectPos() { return maps::rules::SelectPos(monster_pos); }

void Zeph_Panel_Battle::InstancePos() {
    for (std::size_t a = 0; a < anchors.size(); ++a) {
        int count = 0;
        bool first = true;
        for (int i = anchors[a]->childCount() - 1; i >= 0; --i) {
            engine::Object* child = anchors[a]->GetChild(i);
            auto* unit = child->GetComponent<MonsterBattleAttack>();
            if (unit == nullptr || !child->activeInHierarchy() || unit->base_pos == 1 || unit->base_pos == 99) continue;
            unit->base_pos = first ? 1 : 0;
            first = false;
            ++count;
        }
        monster_pos[a] = count;
    }
}

// Places one monster and counts it. The anchor comes from SelectPos, and when that finds none the
// unit goes under the monster parent itself. A base_pos other than 0 is taken as given, as with 1
// for the map's boss and 99 for a summoned one; 0 lets the method decide.
engine::Object* Zeph_Panel_Battle::Spawn(const std::shared_ptr<crtMaxHeroVO>& record, const engine::Template& unit,
                                         float spread, int base_pos) {
    const int a = SelectPos();
    engine::Object* parent = a >= 0 ? anchors[static_cast<std::size_t>(a)] : monsterParent;
    engine::Vec3 at = monsterParent->position();
    // The random offset is only where the unit is first put; TakeFreeCell then moves it to a cell
    // of the grid.
    at.x += engine::Random::Range(-spread, spread);
    at.y += engine::Random::Range(-spread, spread);
    // The first monster of an empty anchor gets 1 and later ones get 0. This has to be read before
    // the anchor's count goes up below.
    const int pos = base_pos != 0 ? base_pos : (a >= 0 && monster_pos[static_cast<std::size_t>(a)] == 0 ? 1 : 0);
    BattleField::Placement where{object(), record->Name, &unit, parent, at, pos, {}};
    MonsterBattleAttack* placed = BattleField::PlaceMonster(where, record, SumSave::isye);
    if (placed != nullptr) TakeFreeCell(*placed->object(), *monsterParent);
    if (a >= 0) monster_pos[static_cast<std::size_t>(a)] += 1;
    // RefreshPos takes this back at a kill, and Obtain_Monster reads it to see how much room is
    // left.
    crtRefresh += 1;
    return placed != nullptr ? placed->object() : nullptr;
}

void Zeph_Panel_Battle::Obtain_Monster() {
    if (!InstanceSceneIndex() || MonsterAttribute.empty() || !monsterTemplate_) return;
    // A wave is limited by the room left and by its own size: with room for 3 and a wave size of
    // 5, three come. On a full field the result is 0 or less and the loop does not run.
    const int k = std::min(MaxRefresh - crtRefresh, SceneMaxRefresh);
    for (int n = 0; n < k; ++n) {
        // The choice is made anew for each monster, so one wave can mix several kinds and can run
        // out of them halfway.
        const int i = Obtain_State();
        if (i < 0) {
            // BossBatttle is false while the map's boss is out. The wave then ends in silence, so
            // the fight is neither announced as over nor left by a jump.
            if (!BossBatttle) return;
            if (!SumSave::IsOpenAutoMap2) {
                Notice("当前怪物已清空,请切换地图或等待刷新");
                return;
            }
            Notice("当前怪物已清空,地图跳转中，请稍等");
            // A jump rebuilds the field, the records and the first wave of the new map from inside
            // this call. The method must return afterwards, because k was worked out for the old
            // field.
            AntoMap();
            return;
        }
        const std::string& kind = SceneIndex->monster_names[static_cast<std::size_t>(i)];
        auto record = std::find_if(MonsterAttribute.begin(), MonsterAttribute.end(),
                                   [&](const auto& r) { return r->Name == kind; });
        if (record == MonsterAttribute.end()) {
            RefreshBoss();
            return;
        }
        Spawn(*record, *monsterTemplate_, 250.0f, 0);
        ShowMonsterStates((*record)->Name);
    }
    InstancePos();
}

// Brings the map's own boss, one at a time: BossBatttle goes down here and comes up again at its
// death or at a restart.
void Zeph_Panel_Battle::RefreshBoss() {
    if (!BossBatttle || !SumSave::isye || !SceneIndex) return;
    // reset_state goes down with each boss and comes up at the end of reset_map. If that was cut
    // short, the next boss is refused with a message until the field is cleared.
    if (!reset_state) {
        AlertDec::Show("网络连接中断，请重试");
        return;
    }
    if (MonsterBoss.empty() || !monsterTemplate_) return;
    std::shared_ptr<crtMaxHeroVO> record =
        MonsterBoss[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(MonsterBoss.size())))];
    BossBatttle = false;
    reset_state = false;
    // One boss in a hundred is replaced by its golden form.
    if (engine::Random::Range(0, 100) == 0) record = Obtian_Super_Boss(*record, 99);
    const int a = Obtain_number();
    const auto& s = *SceneIndex;
    for (std::size_t i = 0; i < s.monster_names.size(); ++i) {
        if (s.monster_names[i] != record->Name) continue;
        const int period = i < s.monster_times.size() ? s.monster_times[i] : 0;
        // Whole periods only: 7000 elapsed with a period of 3000 and 1 monster per period earns 2,
        // so a count of 2 already stops the spawn. A period of 0 earns nothing and is kept out of
        // the division.
        const int earned = period == 0 ? 0 : (a / period) * (i < s.monster_numbers.size() ? s.monster_numbers[i] : 0);
        if ((i < s.crt_numbers.size() ? s.crt_numbers[i] : 0) >= earned) return;
    }
    engine::Object* unit = Spawn(record, *monsterTemplate_, 50.0f, 1);
    ShowMonsterStates(record->Name);
    if (auto* boss = unit != nullptr ? unit->GetComponent<MonsterBattleAttack>() : nullptr) ShowBossSlider(*boss);
    // The map's clock is restarted only for a boss that really stands on the field.
    if (unit != nullptr) reset_map(record->Name);
}

// Builds the golden form as a new record, so the one in MonsterBoss stays unchanged for later
// draws. What is not set here keeps the record type's defaults.
std::shared_ptr<crtMaxHeroVO> Zeph_Panel_Battle::Obtian_Super_Boss(const crtMaxHeroVO& b, int age) const {
    const int i = SceneIndex ? SceneIndex->index : 0;
    // Fractions are cut off: a DamageMin of 333 gives 432.9, so 432, and 932 with the fixed 500
    // added.
    const auto times = [](int v, float f) { return static_cast<int>(static_cast<float>(v) * f); };
    auto r = std::make_shared<crtMaxHeroVO>();
    r->DamageMin = times(b.DamageMin, 1.3f) + 500;
    r->Damage = times(b.Damage, 1.3f) + 500;
    // The defences also grow with the map: a DefMin of 100 on map 5 becomes (100 + 20 * 5) * 2 =
    // 400.
    r->DefMin = (b.DefMin + 20 * i) * 2;
    r->Def = (b.Def + 50 * i) * 2;
    r->MagicDefMin = (b.MagicDefMin + 20 * i) * 2;
    r->MagicDef = (b.MagicDef + 50 * i) * 2;
    r->MagicAttack = times(b.MagicAttack, 1.25f);
    r->MagicAttackMin = times(b.MagicAttackMin, 1.25f);
    r->AttackSpeed = 60;
    r->CritRate = b.CritRate + 10;
    r->CritDamage = times(b.CritDamage, 1.2f);
    r->Hit = times(b.Hit, 1.2f) + 10;
    r->MaxHP = b.MaxHP * 10;
    r->Lv = b.Lv;
    r->Exp = b.Exp;
    r->icon = b.icon;
    r->MaxMP = b.MaxMP;
    // The two names change places. RefreshPos hands show_name to the achievement, so for a golden
    // boss that is the base record's Name.
    r->Name = b.show_name;
    r->show_name = b.Name;
    r->monsterTypes = MonsterTypes::Boss;
    // RefreshPos knows a golden boss by an Age of 99, while the slider puts its tag on any Age
    // from 1 up.
    r->Age = age;
    return r;
}

void Zeph_Panel_Battle::RefreshBossState() {
    BossBatttle = true;
    if (bossSlider != nullptr) bossSlider->object()->SetActive(false);
}

void Zeph_Panel_Battle::ShowBossSlider(MonsterBattleAttack& monster) {
    const auto& r = monster.Data();
    if (!r || bossSlider == nullptr || monster.target == nullptr) return;
    bossSlider->object()->SetActive(true);
    const auto hp = static_cast<std::int64_t>(monster.target->HP);
    bossSlider->SetMaxValue(static_cast<float>(r->MaxHP));
    bossSlider->SetValue(static_cast<float>(hp));
    if (bossSliderInfo != nullptr) {
        bossSliderInfo->SetText((r->Age >= 1 ? MVC::ShowColor::Red("[黄金级]") : std::string()) + r->Name +
                                std::to_string(hp) + "/" + std::to_string(r->MaxHP));
    }
}

// Restarts the map's period when its boss appears: the clock moves on, all kill counts go to zero
// and the lines are drawn again. The time is asked for first, because both branches work from
// nowTime.
void Zeph_Panel_Battle::reset_map(const std::string& bossName) {
    SendNotification(NotiList::ObtianTime);
    auto& s = *SceneIndex;
    if (Tycoon() && !maps::rules::BossQuotaUsed(s, bossName, Obtain_number())) {
        // The clock keeps its surplus beyond one boss period and lags at most 8 hours.
        const auto start = engine::DateTime::Parse(s.map_time);
        const std::int64_t e = start ? std::max<std::int64_t>(0, SumSave::nowTime.ToUnixSeconds() - start->ToUnixSeconds()) : 0;
        const int period = s.monster_times.empty() ? 0 : s.monster_times.back();
        // With a period of 3600 and 5000 s elapsed the start moves by 3600 and 1400 s stay earned.
        // With 40000 s elapsed it moves by 3600 + 11200 = 14800, which leaves 25200, the 8 hours
        // less one period. A start that could not be parsed is left alone.
        if (start) s.map_time = start->AddSeconds(period + std::max<std::int64_t>(0, e - 28800)).ToString();
    } else {
        // Here the surplus is given up: the next period begins now.
        s.map_time = SumSave::nowTime.ToString();
    }
    // Measured only after map_time has moved, so the lines show the new period and not the
    // finished one.
    const int e2 = Obtain_number();
    s.crt_numbers.assign(s.monster_names.size(), 0);
    for (const std::string& name : s.monster_names) {
        auto it = battle_info_itemDic.find(name);
        if (it == battle_info_itemDic.end()) continue;
        if (zeph_battle_info_item* line = it->second.get()) line->Clear(e2);
    }
    if (SumSave::isye) SendNotification(NotiList::RefreshMapSetting);
    // Reached only when the notification came back without an exception; this is what lets
    // RefreshBoss bring the next boss.
    reset_state = true;
}

void Zeph_Panel_Battle::CrateCallSkill(const std::shared_ptr<SkillVO>& skill) {
    if (!heroTemplate_) return;
    // Every hero record is applied in turn to the one creature: the last hero's values stand.
    std::vector<const crtMaxHeroVO*> heroes;
    if (SumSave::crtHeroMaxs) {
        for (const auto& hero : *SumSave::crtHeroMaxs) heroes.push_back(hero.get());
    }
    auto record = battle::rules::SummonRecord(*skill, heroes, battle::rules::SummonFormula::LevelFactor, false, true);
    engine::Vec3 at = playerParent->position();
    at.x += 150.0f;
    at.y += static_cast<float>(call_pos) * 50.0f;
    BattleField::Placement where{object(), skill->magName, heroTemplate_.get(), playerParent, at, 1, {}};
    if (playerBattleAttack* creature = BattleField::PlaceHeroSide(where, record)) {
        // Beside the hero rows: row 1 is the top one.
        creature->object()->SetLocalPosition({kSummonColumn, static_cast<float>(-call_pos) * kRow, 0.0f});
    }
    // call_pos picks the row for the next creature. A skill with a ZodiacNumber steps through 1,
    // 0, -1 and back to 1, which are the heights of hero rows 0, 1 and 2; other skills switch
    // between the two signs.
    if (skill->ZodiacNumber > 0) {
        call_pos = call_pos <= -1 ? 1 : call_pos - 1;
    } else {
        call_pos = -call_pos;
    }
}

void Zeph_Panel_Battle::OnFrame() {
    // A raised temp asks for a restart. It is lowered before the restart, so one request gives one
    // restart.
    if (temp) {
        temp = false;
        Open_Map();
    }
    const int region = SceneIndex ? SceneIndex->index : 0;
    if (battle::rules::KeepsHang(region) && SumSave::UserBase) {
        // The hang runs on true frame time in each frame, while the waves below wait for a motion
        // step.
        hang_.Step(engine::Time::deltaTime(), region, !Panel_Battle::RecordsIdle());
    }
    // The waves' clock ticks a tenth of a second in the first frame of each motion step, so the
    // countdown and the monsters it brings change the screen with the moving numbers.
    if (!engine::Time::motionStepBegan()) return;
    Monster_State();
}

// One tick of a tenth of a second. A timed boss fight takes the whole tick and holds back the
// waves; otherwise the wave clock runs.
void Zeph_Panel_Battle::Monster_State() {
    // Counts waves, not items: the tenth wave brings it to 10, and the next tick settles. The
    // count is cleared after Settlement, so one that throws is tried again at the next tick.
    if (bag_Consumables_number > 9) {
        Settlement();
        bag_Consumables_number = 0;
    }
    if (boss_open_time != -1.0f) {
        boss_open_time -= 0.1f;
        if (countdown != nullptr) countdown->SetText("Boss战剩余时间 " + Tenths(boss_open_time) + "s");
        if (boss_open_time <= 0.0f) {
            Notice("Boss战时间已到，自动刷新地图");
            // The restart also ends the timed fight, since clearing the field sets boss_open_time
            // back to -1.
            Open_Map();
        }
        return;
    }
    if (crt_time <= 0.0f) {
        bag_Consumables_number += 1;
        ++waves_;
        // The clock is refilled and then lowered in the same tick, so a WaitTime of 5 is first
        // shown as 4.9.
        crt_time = SumSave::WaitTime;
        Obtain_Monster();
    }
    crt_time -= 0.1f;
    if (countdown != nullptr) countdown->SetText("下一波刷新 " + Tenths(crt_time) + "s");
    valuetime += 0.1f;
    // About every 100 seconds of wave time the clock is read again and the map record sent. Timed
    // boss fights do not count towards it, as they return above.
    if (valuetime >= 100.0f) {
        SendNotification(NotiList::ObtianTime);
        valuetime = 0.0f;
        if (SumSave::isye) SendNotification(NotiList::RefreshMapSetting);
    }
}

// The way back for a killed monster. Each kill frees a place and raises the map's count; a boss
// kill goes on to the rewards and settles at once, while common kills wait for the tenth wave.
void Zeph_Panel_Battle::RefreshPos(MonsterBattleAttack& unit) {
    // The copied pointer keeps the record alive to the end of the method, whatever becomes of the
    // unit on the way.
    const std::shared_ptr<crtMaxHeroVO> r = unit.Data();
    if (!r) return;
    UpdateEXP();
    crtRefresh -= 1;
    ++kills_;
    hang_.Kill();
    show_info(r->Name);
    if (r->monsterTypes != MonsterTypes::Boss) return;
    const int mapIndex = SceneIndex ? SceneIndex->index : 0;
    const std::shared_ptr<user_pet_vo> pet =
        SumSave::crt_pets && !SumSave::crt_pets->empty() ? SumSave::crt_pets->front() : nullptr;
    // The second pet value sets the lowest map that counts, three maps for each step: at 2, only
    // bosses from map 6 up add to the summon progress.
    if (pet && pet->pet_needs_state.size() > 2 && mapIndex >= 3 * pet->pet_needs_state[1]) Show_Boss_State(1);
    RefreshBossState();
    SendNotification(NotiList::ObtianTime);
    const int index = SceneIndex ? SceneIndex->index : 0;
    // On map 7 the base of 1 or 2 grows by 7 / 3 = 2, so the kill brings 3 or 4 points.
    const int points = (Tycoon() ? 2 : 1) + index / 3;
    SendNotification(NotiList::MilitaryExploits, points);
    Notice("战斗地图已肃清,获得boss点" + std::to_string(points));
    const int activity = SumSave::MysqlUser ? SumSave::MysqlUser->Dispose.Activity : 0;
    if (activity >= 2 && index >= 3) {
        const std::string item = activity == 2 ? "月饼" : activity == 3 ? "小旗帜" : std::to_string(activity);
        // The amount is 1 on map 3 and grows by one with each further map; the test above keeps it
        // from falling to 0 or less.
        Common::Addition::DropBag(item, index - 2, 3, 1);
    }
    if (SumSave::OpenBoolData && SumSave::OpenBoolData->cj == 1 &&
        Common::CrateStditems::Obtian_Achieve(r->show_name, 1)) {
        SendNotification("刷新成就", 0);
    }
    if (r->Age == 99) {
        // Ends the countdown of a summoned golden boss. Left running, it would hold back the waves
        // and restart the map when it ran out.
        boss_open_time = -1.0f;
        if (pet && pet->pet_needs_state.size() > 2 && pet->pet_needs_state[1] <= 4) {
            Notice("恭喜您,击杀黄金级Boss,获得一点宠物经验");
            pet->pet_exp += 1;
            // The price is read again for each level, so experience enough for several levels is
            // spent in one go and the rest is kept. Each level also raises the first pet value by
            // 20.
            while (pet->pet_exp >= AddLv::Pet_Lv(pet->pet_lv)) {
                pet->pet_exp -= AddLv::Pet_Lv(pet->pet_lv);
                pet->pet_lv += 1;
                pet->pet_needs_state[0] += 20;
            }
            SendNotification(NotiList::Refresh_Pet, pet);
        }
    }
    Settlement();
}

// Keeps the summon progress, the pet's third value. A state of -1 only draws what is stored;
// another state adds one point, stops at 100 and sends the pet on for storing.
void Zeph_Panel_Battle::Show_Boss_State(int state) {
    const std::shared_ptr<user_pet_vo> pet =
        SumSave::crt_pets && !SumSave::crt_pets->empty() ? SumSave::crt_pets->front() : nullptr;
    if (!pet || pet->pet_needs_state.size() < 3) return;
    // A reference, so the changes below go straight into the pet's record.
    int& progress = pet->pet_needs_state[2];
    const ui::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const ui::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    if (state == -1) {
        if (bossRefreshImage != nullptr) bossRefreshImage->SetColor(progress >= 100 ? yellow : white);
    } else {
        progress += 1;
        if (progress >= 100) {
            progress = 100;
            if (bossRefreshImage != nullptr) bossRefreshImage->SetColor(yellow);
        }
        // The full progress is written too, so it is there after a restart.
        SendNotification(NotiList::Refresh_Pet, pet);
    }
    if (bossProgress != nullptr) {
        bossProgress->SetMaxValue(100.0f);
        bossProgress->SetValue(static_cast<float>(progress));
    }
}

void Zeph_Panel_Battle::Select_BossRefresh() {
    if (MonsterBoss.empty() || !monsterTemplate_) return;
    std::shared_ptr<crtMaxHeroVO> record =
        MonsterBoss[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(MonsterBoss.size())))];
    const std::shared_ptr<user_pet_vo> pet =
        SumSave::crt_pets && !SumSave::crt_pets->empty() ? SumSave::crt_pets->front() : nullptr;
    // Decided once, before the payment: paying sets the progress to 0, so a test made afterwards
    // would take a golden summon for a common one.
    const bool golden = pet && pet->pet_needs_state.size() > 2 && pet->pet_needs_state[2] >= 100;
    // The summon's price (the pet's full progress, or a scroll) is one operation: the boss comes
    // only once it was stored, so a write that fails calls nothing and takes nothing.
    bool paid = false;
    cloud::PlayerAction summon("召唤Boss");
    const bool landed = summon.Run([&] {
        // Lowered at the start of the body, so that if it runs more than once only the last run
        // decides.
        paid = false;
        if (golden) {
            // Each golden summon moves the lowest map for new progress up by three: from 2 to 3
            // means from map 6 to map 9.
            pet->pet_needs_state[1] += 1;
            pet->pet_needs_state[2] = 0;
            SendNotification(NotiList::Refresh_Pet, pet);
        } else {
            const std::string scroll = "Boss召唤卷";
            bool held = false;
            if (SumSave::CrtAllConsumables) {
                for (const auto& stack : *SumSave::CrtAllConsumables) held = held || (stack->name == scroll && stack->number > 0);
            }
            if (!held) {
                AlertDec::Show(scroll + "不足,召唤失败");
                return;
            }
            AlertDec::Show("消耗" + scroll + " * 1");
            Common::Addition::DropBag(scroll, -1, 3, 1);
            SendNotification(NotiList::RefreshConsumables);
        }
        paid = true;
    }).Landed();
    // Both tests are needed: a missing scroll leaves the body early without an error, so the
    // action can land although nothing was paid.
    if (!landed || !paid) return;
    if (golden) {
        Show_Boss_State(-1);
        record = Obtian_Super_Boss(*record, 99);
        // Gives the golden boss 300 seconds. While they run Monster_State brings no waves, and at
        // the end it restarts the map.
        boss_open_time = 300.0f;
    }
    Spawn(record, *monsterTemplate_, 50.0f, 99);
}

void Zeph_Panel_Battle::UpdateEXP() {
    if (!SumSave::crtHero || expSlider == nullptr) return;
    const std::int64_t shown = SumSave::crtHero->Exp + (SumSave::Reference ? SumSave::Reference->expValue : 0);
    try {
        const std::int64_t needed = AddLv::LV(SumSave::crtHero->Lv);
        expSlider->SetMaxValue(1.0f);
        // The bar shows a share from 0 to 1, so 50 of 200 stands at 0.25. A requirement of 0
        // leaves it empty and avoids the division.
        expSlider->SetValue(needed > 0 ? static_cast<float>(shown) / static_cast<float>(needed) : 0.0f);
        if (expInfo != nullptr) expInfo->SetText(std::to_string(shown) + "/" + std::to_string(needed));
    } catch (const std::exception&) {
        // A level the table does not know leaves the bar as it was.
    }
}

void Zeph_Panel_Battle::show_info(const std::string& name) {
    if (!SceneIndex) return;
    auto& s = *SceneIndex;
    // A record with fewer counts than kinds is filled up with zeros, so the loop below can write
    // at any index of a name.
    if (s.crt_numbers.size() < s.monster_names.size()) s.crt_numbers.resize(s.monster_names.size(), 0);
    // The last kind is not counted here; its period is the one reset_map uses for the boss. With
    // four kinds only the first three counts can rise. Writing i + 1 also keeps an empty list from
    // wrapping round below zero.
    for (std::size_t i = 0; i + 1 < s.monster_names.size(); ++i) {
        if (s.monster_names[i] == name) s.crt_numbers[i] += 1;
    }
    auto it = battle_info_itemDic.find(name);
    if (it != battle_info_itemDic.end()) {
        if (zeph_battle_info_item* line = it->second.get()) line->Clear(Obtain_number());
    }
    // Marks the map record as changed, so the next Settlement sends it and lowers the mark again.
    s.instance = true;
}

// Hands over what the fight has collected. It is called after every ten waves, at a boss kill and
// before each restart, so it has to cope with having little or nothing new to store.
void Zeph_Panel_Battle::Settlement() {
    ++settlements_;
    // One operation: what the fight collected lands whole or stays pending for the next one.
    cloud::PlayerAction settle("挂机结算");
    settle.SaveRecord(SceneIndex);
    settle.Run([this] {
        if (!SumSave::UserConsumables.empty()) SendNotification(NotiList::RefreshConsumables);
        SendNotification(NotiList::Add_Exp, std::int64_t{0});
        maps::SettleGoldAndEquipment(*this);
        if (SceneIndex && SceneIndex->instance) {
            if (SumSave::isye) SendNotification(NotiList::RefreshMapSetting);
            // Lowered only after the notification has returned; an exception there leaves the mark
            // up for the next settlement.
            SceneIndex->instance = false;
        }
    });
}

void Zeph_Panel_Battle::Game_Over() {
    // A restart places the deployed heroes only. With none, the monsters would call for the next
    // restart at once and the field would restart for ever inside one frame: it waits instead,
    // and the formation's next change (or the next message) starts it again.
    const bool anyDeployed = SumSave::crtHeroMaxs &&
                             std::any_of(SumSave::crtHeroMaxs->begin(), SumSave::crtHeroMaxs->end(),
                                         [](const auto& record) { return record && record->index > 0; });
    if (!anyDeployed) return;
    ++deaths_;
    Notice("角色已阵亡，自动重新开始");
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(ClipEnum::男角色死亡);
    // A jump that succeeds has already opened its new map, so the method must return here or the
    // field would be built twice. The map named in the test is never left by a death.
    if (SumSave::isye && SumSave::IsOpenAutoMap2 && SceneIndex && SceneIndex->map_name != "骷髅洞" && AntoMap()) return;
    // No map to jump to: the heroes fight on here instead of waiting for the next message.
    Open_Map();
}

// Looks for the next map that is switched on, open and within its quota, pays for it and starts
// it. True means the field was already rebuilt on the new map; false means nothing changed and the
// caller must go on by itself.
bool Zeph_Panel_Battle::AntoMap() {
    // The jump's own start may find its new map empty (open for the jump, not yet for spawning):
    // it waits there for the next wave instead of jumping on, so one trigger pays one jump.
    if (jumping_ || !SceneIndex || !SumSave::user_map_setting) return false;
    const auto& maps = *SumSave::user_map_setting;
    std::size_t current = maps.size();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        if (maps[i]->index == SceneIndex->index) current = i;
    }
    if (current == maps.size()) return false;
    // Goes once round the list from the map after the current one and leaves the current one out:
    // with four maps and position 2 it tries 3, 0 and 1.
    for (std::size_t step = 1; step < maps.size(); ++step) {
        const auto& candidate = maps[(current + step) % maps.size()];
        // A target is switched on both on the map hub (stored with the map) and on the hall's page.
        if (candidate->antomap != 1 || !AutoMapSwitchOn(candidate->index)) continue;
        if (!Common::CrateStditems::MapState(*candidate)) continue;
        if (!maps::rules::JumpQuotaOpen(*candidate, Obtain_number(candidate.get()))) continue;
        const int cost = candidate->crt_needs.size() > 2 ? candidate->crt_needs[2] : 0;
        // The first map that passes the tests decides. If the gold does not reach for it the
        // search ends, even if a cheaper map follows. A map without a third need costs nothing.
        if (!SumSave::UserBase || SumSave::UserBase->Money < cost) return false;
        // The jump is paid before it is made: gold that was not taken leaves the heroes here.
        if (!framework::ChargeGold(*this, cost)) return false;
        // Set before Open_Map, because Console reads the map to build from SceneIndex.
        SceneIndex = candidate;
        Notice("自动战斗开启，自动跳图中");
        jumping_ = true;
        try {
            Open_Map();
        } catch (...) {
            // A guard left raised by an exception would refuse all later jumps, so it is lowered
            // before the exception goes on.
            jumping_ = false;
            throw;
        }
        jumping_ = false;
        return true;
    }
    return false;
}

// Gives the heroes already on the field their changed values without a restart, so the waves and
// monsters stay. It places nobody: a newly deployed hero appears only when the field is built
// again.
void Zeph_Panel_Battle::UpdateBattle() {
    if (!SumSave::crtHeroMaxs) return;
    const std::vector<engine::Ref<SkillBattleItem>> bar = RefreshSkill();
    for (const auto& record : *SumSave::crtHeroMaxs) {
        // The list of health parts is shared by all battles, so a hero is matched by name and must
        // also stand under this panel.
        for (BattleHealth* h : SumSave::battleHealths) {
            auto* unit = h->GetComponent<playerBattleAttack>();
            // A stage's heroes keep their own bar.
            if (unit == nullptr || !unit->Data() || unit->Data()->Name != record->Name || !h->object()->IsChildOf(object())) continue;
            unit->UpdateBattle(record);
            // RefreshSkill has just rebuilt the bar, so each hero must take the new buttons in
            // place of those it held before.
            unit->skills = bar;
        }
    }
}
