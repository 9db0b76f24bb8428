/*
 * Drives a battle unit frame by frame. OnFrame first ages the pending whitenings, then takes a
 * turn through OnAuto when the movement controller reports one, looks for a new target when the
 * old one is gone, and last shows the frame colour and label. SetData has to run before the
 * refresh, because it stores the record and binds the components the refresh writes to. Targets
 * come from unit lists shared in SumSave, which OnField narrows to the units of the same screen.
 * Turns and searches wait until a record is set.
 */
#include "game/battle/BattleAttack.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/PlayMovementController.h"
#include "game/framework/ShowColor.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
namespace {

// Hangs a picture built from a template under the given image. A missing parent or a template that
// does not load gives an empty reference, so a caller that tests its reference first tries again
// at the next refresh.
engine::Ref<ui::Image> MakePicture(const std::string& path, ui::Image* under) {
    if (under == nullptr) return {};
    auto tpl = engine::Resources::Load<engine::Template>(path);
    if (!tpl) return {};
    engine::Object* made = engine::Instantiate(*tpl, under->object());
    return made->GetComponent<ui::Image>();
}

}  // namespace

BattleHealth* BattleAttack::Nearest(const std::vector<BattleHealth*>& list) const {
    const engine::Vec3 from = object()->position();
    BattleHealth* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (BattleHealth* h : list) {
        const engine::Vec3 p = h->object()->position();
        const float dx = p.x - from.x;
        const float dy = p.y - from.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        // The null test accepts the first entry whatever its distance, so a list with entries
        // never yields null and Find_Terget can use the result unchecked. The strict comparison
        // keeps the earlier entry: offsets (3,4) and (5,0) are both 5 away, and the one listed
        // first stays.
        if (best == nullptr || d < bestDistance) {
            best = h;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<BattleHealth*>& BattleAttack::OnField(std::vector<BattleHealth*>& list) {
    engine::Object* own = screen.get();
    if (own == nullptr) return list;
    // A unit without an acting component or without a screen counts as standing here, so only a
    // unit known to belong to another screen is filtered out.
    const auto elsewhere = [own](BattleHealth* h) {
        const auto* unit = h->GetComponent<BattleAttack>();
        engine::Object* field = unit != nullptr ? unit->screen.get() : nullptr;
        return field != nullptr && field != own;
    };
    if (std::none_of(list.begin(), list.end(), elsewhere)) return list;
    // The address of the list picks the buffer: the heroes' list uses heroField_, another list
    // uses monsterField_. The returned copy lasts only until the next filtering into the same
    // buffer, so it must not be kept across calls.
    std::vector<BattleHealth*>& field = &list == &SumSave::battleHealths ? heroField_ : monsterField_;
    field.clear();
    std::copy_if(list.begin(), list.end(), std::back_inserter(field), [&](BattleHealth* h) { return !elsewhere(h); });
    return field;
}

std::string BattleAttack::PoolName() const { return data ? data->Name : std::string(); }

// Needs a record and a bound health, both of which SetData provides; neither is tested here.
int BattleAttack::RefreshHeroSide(int speedBarMax) {
    const crtMaxHeroVO& r = *data;
    target->maxHP = static_cast<double>(r.MaxHP);
    target->HP = target->maxHP;
    target->maxMP = r.MaxMP;
    target->MP = target->maxMP;
    if (Speed != nullptr) Speed->SetMaxValue(static_cast<float>(speedBarMax));
    if (Name != nullptr) Name->SetText(r.Name + MVC::ShowColor::Red(" Lv." + std::to_string(r.Lv)));
    if (r.monsterTypes == MonsterTypes::Call) {
        // The picture is created under the icon, so the icon is made transparent and stays in
        // place as its parent.
        if (icon != nullptr) icon->SetAlpha(0.0f);
        if (!targetIcon) targetIcon = MakePicture("Show_Icon/BattlePlayer/" + r.show_name, icon);
    }
    // A Call unit passes through here as well: it gets the sprite path of its Type on the
    // transparent icon and returns no regeneration.
    if (r.monsterTypes != MonsterTypes::Pet) {
        if (icon != nullptr) icon->SetSpritePath("Show_Icon/BattlePlayer/" + std::to_string(r.Type));
        return 0;
    }
    if (icon != nullptr) icon->SetAlpha(0.0f);
    int heal = 0;
    if (SumSave::crtHeroMaxs) {
        // The pet builds on the best regeneration among the heroes, not on their sum: heroes with
        // 12 and 30 and a pet with 5 give 35. Without hero totals only the pet's own value counts.
        for (const auto& hero : *SumSave::crtHeroMaxs) heal = std::max(heal, hero->HPHeal);
    }
    if (!targetIcon) targetIcon = MakePicture("Show/petPrefabs/Pet00" + std::to_string(r.PetPos), icon);
    if (ui::Image* picture = targetIcon.get()) {
        if (auto* rect = picture->GetComponent<ui::RectTransform>()) rect->SetSizeDelta({100.0f, 100.0f});
    }
    return heal + r.HPHeal;
}

void BattleAttack::SetData(std::shared_ptr<crtMaxHeroVO> record) {
    data = std::move(record);
    // A null record leaves the unit without data: OnFrame then takes no turn and seeks no target,
    // and the life count stays as it was.
    if (!data) return;
    // Poison entries that remember the earlier count stop matching from here on. An entry made in
    // life 3 is skipped once the object is placed again as life 4.
    ++life_;
    // A unit placed under a parent that is not shown yet has not run its creation hook.
    if (target == nullptr) BindParts();
    if (play_move == nullptr) play_move = GetComponent<PlayMovementController>();
    if (play_move != nullptr) play_move->Instantiate(*this, true);
}

void BattleAttack::OnCreated() {
    BindParts();
    // The names must match the strings used for invoking and cancelling, such as the one in
    // newValueClear.
    RegisterMethod("newValueClear", [this] { newValueClear(); });
    RegisterMethod("StateMonsterRepeating", [this] { StateMonsterRepeating(); });
}

const Bindings<BattleAttack>& BattleAttack::Children() {
    // Built at the first call and shared by the units; it holds member pointers rather than
    // widgets, so one table serves them all.
    static const Bindings<BattleAttack> table{
        Bind<&BattleAttack::icon>("icon"),
        Bind<&BattleAttack::Name>("nameinfo"),
        Bind<&BattleAttack::Speed>("SliderSpeed"),
        Bind<&BattleAttack::damageInfo>("damageInfo"),
    };
    return table;
}

// Can run twice for one object, from SetData and later from OnCreated; the second run looks the
// same parts up again.
void BattleAttack::BindParts() {
    target = GetComponent<BattleHealth>();
    play_move = GetComponent<PlayMovementController>();
    frame = GetComponent<ui::Image>();
    BindChildren(*this, Children());
}

bool BattleAttack::HeroSide() const {
    // A unit without a record counts as not on the hero side, so a target search would send it
    // after the heroes.
    if (!data) return false;
    const MonsterTypes kind = data->monsterTypes;
    return kind == MonsterTypes::player || kind == MonsterTypes::Call || kind == MonsterTypes::Pet;
}

bool BattleAttack::HasScreen(int depth) const { return screen.get() != nullptr || object()->Ancestor(depth) != nullptr; }

battle::BattleScreen* BattleAttack::Screen(int depth) const {
    return battle::FindBattleScreen(screen.get(), *object(), depth);
}

void BattleAttack::OnAuto() {
    // Only notes the colour; ShowStepped paints it at the next motion step, and the whitening
    // started below turns it back.
    frameRed_ = true;
    if (play_move != nullptr) play_move->anto_State();
    StartWhiten();
}

void BattleAttack::StartWhiten() {
    if (whiteningCount_ == static_cast<int>(whitening_.size())) {
        // Several whitenings due at once look like one: keep the latest.
        whitening_[static_cast<std::size_t>(whiteningCount_ - 1)] = {0.0f, engine::Time::frameCount()};
        return;
    }
    // Entries are appended, so they stay in order of their start. The frame number lets
    // RunWhitening leave out the time of the frame in which the entry was made.
    whitening_[static_cast<std::size_t>(whiteningCount_++)] = {0.0f, engine::Time::frameCount()};
}

void BattleAttack::RunWhitening() {
    const std::int64_t now = engine::Time::frameCount();
    const float dt = engine::Time::deltaTime();
    int kept = 0;
    for (int i = 0; i < whiteningCount_; ++i) {
        Whiten w = whitening_[static_cast<std::size_t>(i)];
        // Time counts from the frame after the start. With 0.25 s frames, a whitening started in
        // frame 10 has 0.25 s in frame 11 and ends in frame 12.
        if (now > w.armed) w.elapsed += dt;
        if (w.elapsed >= 0.5f) {
            // The first whitening to end turns the frame white even if a later turn has reddened
            // it since: turns at 0 s and 0.3 s whiten it at 0.5 s and again at 0.8 s.
            frameRed_ = false;
            continue;
        }
        // Unfinished entries move down in place. The write index never passes the read index, so
        // no unread entry is overwritten.
        whitening_[static_cast<std::size_t>(kept++)] = w;
    }
    whiteningCount_ = kept;
}

void BattleAttack::OnFrame() {
    // Runs before the turn, so a turn taken in this same frame still ends up red.
    RunWhitening();
    if (data) {
        if (play_move != nullptr && play_move->Battle_state) OnAuto();
        BattleHealth* t = Terget.get();
        // Checked after the turn, so a target that fell during it is replaced in the same frame.
        // While no living, active target is found, the search repeats each frame.
        if (t == nullptr || t->HP <= 0.0f || !t->object()->activeInHierarchy()) Find_Terget();
    }
    ShowStepped();
}

void BattleAttack::ShowStepped() {
    // Between motion steps the noted colour stays pending and a newer one replaces it, so only the
    // last colour before a step is painted.
    if (!engine::Time::motionStepBegan()) return;
    if (frame != nullptr && frameRed_) {
        frame->SetColor(*frameRed_ ? ui::Color{1.0f, 0.0f, 0.0f, 1.0f} : ui::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    frameRed_.reset();
    if (data) RedrawLabel();
}

void BattleAttack::Find_Terget() {
    if (HeroSide()) {
        const std::vector<BattleHealth*>& monsters = OnField(SumSave::battleMonsterHealths);
        if (monsters.empty()) {
            // With no monster on the field a hero-side unit goes through its turn step instead,
            // and its previous target reference stays as it was.
            OnAuto();
            return;
        }
        BattleHealth* nearest = Nearest(monsters);
        Terget = nearest;
        if (auto* m = nearest->GetComponent<MonsterBattleAttack>()) m->LockTerget();
    } else {
        const std::vector<BattleHealth*>& heroes = OnField(SumSave::battleHealths);
        // The battle is lost only when heroes had been set up and none is left on this field.
        // Without a screen or hero totals the search goes on, finds nothing and ends in a
        // whitening.
        if (heroes.empty() && HasScreen(3) && SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty()) {
            if (battle::BattleScreen* s = Screen(4)) s->Game_Over();
            return;
        }
        Terget = Nearest(heroes);
    }
    if (!Terget) {
        StartWhiten();
    } else if (play_move != nullptr) {
        // The controller keeps its own target pointer, so it has to follow each successful search.
        play_move->target = Terget.get();
    }
}

void BattleAttack::RedrawLabel() {
    if (damageInfo == nullptr || target == nullptr) return;
    // Whole numbers are compared, so HP falling from 99.7 to 99.2 does not rebuild the label. The
    // -1 stands for no shield and keeps that case apart from a shield of 0.4, which truncates to
    // 0.
    const std::array<long long, 5> shown{static_cast<long long>(target->add_hp > 0.0f ? target->add_hp : -1.0f),
                                         static_cast<long long>(target->HP), static_cast<long long>(target->maxHP),
                                         static_cast<long long>(target->MP), static_cast<long long>(target->maxMP)};
    if (shown == labelShown_) return;
    labelShown_ = shown;
    // Built in one reused buffer: the label changes with every hit and every regeneration.
    std::string& text = labelBuffer_;
    text.clear();
    if (target->add_hp > 0.0f) fmt::format_to(std::back_inserter(text), "<color=red>[盾{}]</color>", target->add_hp);
    fmt::format_to(std::back_inserter(text), "{}/{}<color=blue>", shown[1], shown[2]);
    // Units without MP get no second line; the colour tag opened above is closed either way.
    if (target->maxMP > 0.0f) fmt::format_to(std::back_inserter(text), "\n{}/{}", shown[3], shown[4]);
    text += "</color>";
    damageInfo->SetText(text);
}

void BattleAttack::Show_Info(const std::string& dec) {
    // Without a battle screen the text is dropped.
    if (battle::BattleScreen* s = Screen(4)) s->show_info(dec);
}

// Ends the poison this unit casts: values, poisoned set and repeating tick go together, so a
// reused object starts without them. BattleHealth calls it when a monster dies.
void BattleAttack::newValueClear() {
    newValueDef = 0.0f;
    newValueHP = 0.0f;
    Def = 0;
    tempAttack.reset();
    CancelInvoke("StateMonsterRepeating");
}

void BattleAttack::StateMonsterRepeating() {
    if (!tempAttack || tempAttack->empty()) {
        CancelInvoke("StateMonsterRepeating");
        return;
    }
    // A poisoned monster that died (or came back from the pool as another) takes no more ticks.
    const std::vector<Poisoned> entries = *tempAttack;
    // Walks a copy, because a tick can kill, and what follows a death may change or reset
    // tempAttack during the loop.
    for (const Poisoned& e : entries) {
        MonsterBattleAttack* m = e.monster.get();
        // The reference covers a destroyed monster, the life count one that was placed again, and
        // the HP test one that has fallen but is not pooled yet. Skipped entries stay in the set.
        if (m == nullptr || m->life() != e.life || m->target == nullptr || m->target->HP <= 0.0f) continue;
        m->StateMonster(e.value, newValueDef, newValueHP);
    }
}
