/*
 * Carries the working parts of a stage battle screen: potion slots with their cool-down, timed log
 * lines, and arrows that damage a monster on arrival. A slot works directly on its bag record, and
 * its OnFrame turns elapsed time into fixed steps. ArrowHit launches pooled arrows, Arrow flies
 * and applies the hit, and a killing hit is reported through Trackers. Lines and arrows go back to
 * the pool under the key they were taken with, so both ends must use the same string.
 */
#include "game/battle/StageKit.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/FixedStep.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/rules/DamageList.h"
#include "game/battle/rules/PetArrowRules.h"
#include "game/battle/rules/PotionRules.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/framework/ProgressHooks.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/Reference.h"
#include "game/model/SumSave.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using Common::SumSave;

namespace battle {

void Trackers::GuideKill(MonsterBattleAttack& m) {
    if (m.Data()) framework::ProgressHooks::GuideKill(*m.Data());
}
void Trackers::GuideTask(int task) { framework::ProgressHooks::GuideTask(task); }
void Trackers::WelfareTask(int task) { framework::ProgressHooks::Welfare(task); }

}  // namespace battle

namespace {


// Null both when the child is missing and when it lacks the component, so callers test one
// pointer.
template <class T>
T* ChildOf(engine::Object* o, const char* name) {
    engine::Object* c = o->Find(name);
    return c != nullptr ? c->GetComponent<T>() : nullptr;
}

ui::Text* MakeText(engine::Object* parent, const char* name, ui::Vec2 at) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* rect = o->AddComponent<ui::RectTransform>();
    rect->SetSize({60, 18});
    rect->SetAnchoredPosition(at);
    auto* text = o->AddComponent<ui::Text>();
    text->SetText("");
    return text;
}

}  // namespace

void BattleSettingItem::OnCreated() { Bind(); }

// Fills just the members still null, so it can run from the creation hook and again from Create
// without replacing a widget already set.
void BattleSettingItem::Bind() {
    if (icon == nullptr) icon = ChildOf<ui::Image>(object(), "icon");
    if (info == nullptr) info = ChildOf<ui::Text>(object(), "info");
    if (time == nullptr) time = ChildOf<ui::Text>(object(), "time");
    if (number == nullptr) number = ChildOf<ui::Text>(object(), "number");
}

BattleSettingItem* BattleSettingItem::Create(engine::Object* parent) {
    // The slot's template draws it as a bag cell (picture, count, threshold, cool-down); a build
    // without the template still gets a working slot.
    if (auto prefab = engine::Resources::Load<engine::Template>(kTemplatePath)) {
        engine::Object* made = engine::Instantiate(*prefab, parent);
        made->SetName("BattleSettingItem");
        if (auto* item = made->GetComponent<BattleSettingItem>()) {
            item->Bind();
            return item;
        }
        // A template without the component is of no use as a slot, so its object is removed before
        // the plain one is built.
        made->Destroy();
    }
    engine::Object* o = engine::Object::Create("BattleSettingItem", parent);
    o->AddComponent<ui::RectTransform>()->SetSize({60, 60});
    engine::Object* pic = engine::Object::Create("icon", o);
    pic->AddComponent<ui::RectTransform>()->SetSize({56, 56});
    pic->AddComponent<ui::Image>();
    MakeText(o, "info", {0, 22});
    MakeText(o, "time", {0, 0});
    MakeText(o, "number", {0, -22});
    auto* item = o->GetComponent<BattleSettingItem>();
    if (item == nullptr) item = o->AddComponent<BattleSettingItem>();
    // The component may have been added after the children, or its hook may have run earlier;
    // binding here makes the widgets available to the caller either way.
    item->Bind();
    return item;
}

// A null record empties the slot's data and leaves the widgets as they were.
void BattleSettingItem::SetData(std::shared_ptr<Bag_Consumables_VO> record) {
    data_ = std::move(record);
    if (!data_) return;
    if (time != nullptr) time->SetText("");
    if (number != nullptr) number->SetText(std::to_string(data_->number));
    battle::rules::SetUser(*data_);
    if (icon != nullptr) {
        // Undoes the grey of a slot that ran out; with a count of 0 the present colour stays.
        if (data_->number > 0) icon->SetColor({1, 1, 1, 1});
        icon->SetSpritePath("Show_Icon/icon/show_zeph_" + data_->name);
    }
}

// Sets the threshold and makes the record ready, which Use requires before it does anything.
void BattleSettingItem::Instance(int antoUse) {
    if (!data_) return;
    data_->antoUse = antoUse;
    data_->isCoding = true;
    if (info != nullptr) info->SetText(std::to_string(antoUse));
}

// Clearing isCoding first blocks a second use until OnFrame ends the cool-down. The count is taken
// from the bag record itself, so no separate write back is needed.
void BattleSettingItem::Use() {
    if (!data_ || !data_->isCoding) return;
    data_->isCoding = false;
    cd = data_->CD;
    data_->list = true;
    data_->number -= 1;
    if (number != nullptr) number->SetText(std::to_string(data_->number));
    // The countdown's first step runs at once: the value falls, the text follows 0.1 s later.
    counting_ = true;
    // Drops time left over from an earlier countdown, which would otherwise shorten the first
    // step.
    waited_.Reset();
    // A CD of 0.3 falls to 0.2 here; OnFrame then shows 0.2 and 0.1 and ends on its third step,
    // once Remains finds nothing left.
    if (engine::Remains(cd)) cd -= engine::kFightStep;
}

void BattleSettingItem::OnFrame() {
    if (!counting_) return;
    waited_.Add(engine::Time::deltaTime());
    // One long frame can take several steps, so a low frame rate does not stretch the cool-down.
    while (counting_ && waited_.Take(engine::kFightStep)) {
        if (time != nullptr) time->SetText(fmt::format("{:.1f}s", std::max(0.0f, cd)));
        if (engine::Remains(cd)) {
            cd -= engine::kFightStep;
            continue;
        }
        counting_ = false;
        if (time != nullptr) time->SetText("");
        // SetData may have put a null record in the slot while the countdown ran.
        if (!data_) return;
        // A used-up potion turns grey and stays not ready, so Use keeps refusing it; with stock
        // left the slot opens again.
        if (data_->number <= 0) {
            if (icon != nullptr) icon->SetColor({0.5f, 0.5f, 0.5f, 1});
        } else {
            data_->isCoding = true;
        }
    }
}

void battle_info_item::OnCreated() {
    info_value = GetComponent<ui::Text>();
    if (info_value == nullptr) info_value = object()->AddComponent<ui::Text>();
}

void battle_info_item::show_info(const std::string& text) {
    // The text may be set before the creation hook has run, so the widget is fetched here on
    // demand.
    if (info_value == nullptr) OnCreated();
    info_value->SetText(text);
    // Zero starts the 30 seconds again, also for a line that is reused while still showing.
    shown_ = 0.0f;
}

void battle_info_item::OnFrame() {
    // A negative value marks a line with no time running; it keeps a returned line from being
    // pushed to the pool again.
    if (shown_ < 0.0f) return;
    shown_ += engine::Time::deltaTime();
    if (!engine::Reached(shown_, 30.0f)) return;
    shown_ = -1.0f;
    if (ObjectPoolManager* pools = ObjectPoolManager::instance.get()) {
        pools->PushObjectToPool("battle_info", object());
    } else {
        object()->SetActive(false);
    }
}

// Makes the pool manager on first need and relies on its component setting
// ObjectPoolManager::instance as it is added, since the pointer is used right after.
battle_info_item* battle_info_item::Take(engine::Object& prototype, engine::Object* parent) {
    ObjectPoolManager* pools = ObjectPoolManager::instance.get();
    if (pools == nullptr) {
        engine::Object::Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
        pools = ObjectPoolManager::instance.get();
    }
    engine::Object* o = pools->GetObjectFormPool("battle_info", prototype, parent->position(), {}, parent);
    o->SetActive(true);
    auto* line = o->GetComponent<battle_info_item>();
    // The prototype need not carry the component; a line without one gets it here.
    return line != nullptr ? line : o->AddComponent<battle_info_item>();
}

void Arrow::Receive(MonsterBattleAttack& monster) {
    target = &monster;
    number = 0;
}

void Arrow::OnFrame() {
    MonsterBattleAttack* t = target.get();
    if (t == nullptr) return;
    const engine::Vec3 from = object()->position();
    const engine::Vec3 to = t->object()->position();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= 50.0f) {
        // Hit reads the target, so it must run before the target is cleared. Clearing it
        // afterwards also makes a later OnDestroyed do nothing.
        Hit();
        target = nullptr;
        if (ObjectPoolManager* pools = ObjectPoolManager::instance.get()) {
            pools->PushObjectToPool("bullet", object());
        } else {
            object()->SetActive(false);
        }
        return;
    }
    // The move is capped at the distance so a long frame cannot overshoot: at 0.1 s a frame it
    // would be 60 units, but 55 away it is 55. The distance is above 50 here, so the division is
    // sound.
    const float move = std::min(distance, 600.0f * engine::Time::deltaTime());
    object()->SetPosition({from.x + dx / distance * move, from.y + dy / distance * move, 0.0f});
}

// An arrow destroyed in mid-flight still deals its damage; one that has already hit has no target
// and a count of 1.
void Arrow::OnDestroyed() { Hit(); }

void Arrow::Hit() {
    MonsterBattleAttack* t = target.get();
    if (SumSave::LoadScene < 1 || t == nullptr || number > 0) return;
    // Counted before the damage goes out, so anything TakeDamage sets off cannot make the same
    // arrow hit twice.
    number = 1;
    BattleHealth* health = t->target;
    if (health == nullptr) return;
    const int damage = SumSave::Reference ? SumSave::Reference->Damage : 10;
    // Judged on the HP before the hit, so it must come ahead of TakeDamage. Without a Reference
    // record the damage is 10.
    if (battle::rules::ArrowKills(health->HP, damage)) {
        battle::Trackers::GuideKill(*t);
        battle::Trackers::WelfareTask(2010);
    }
    if (health->HP > 0) health->TakeDamage(static_cast<double>(damage), *t, static_cast<int>(DamageList::神魂伤害), "");
}

void ArrowHit::OnCreated() {
    if (!SumSave::CrtAllHero) return;
    for (const auto& hero : *SumSave::CrtAllHero) {
        // The picture follows the Type of the hero in position 1: Type 2 gives "bullet-2". With
        // several such heroes the last one counts, and with none the default stays.
        if (hero && hero->SelectPos == 1) sprite = "Show/bullet/bullet-" + std::to_string(hero->Type);
    }
}

void ArrowHit::Receive(MonsterBattleAttack& monster) {
    engine::Object* parent = crt != nullptr ? crt : object();
    ObjectPoolManager* pools = ObjectPoolManager::instance.get();
    if (pools == nullptr) {
        engine::Object::Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
        pools = ObjectPoolManager::instance.get();
    }
    engine::Object* prototype = prototype_.get();
    // The prototype is built once and kept inactive under the launcher, so it never flies itself;
    // it is built again if the kept reference has gone null.
    if (prototype == nullptr) {
        prototype = engine::Object::Create("bullet-prototype", object());
        prototype_ = prototype;
        prototype->SetActive(false);
        prototype->AddComponent<ui::RectTransform>()->SetSize({72, 24});
        prototype->AddComponent<ui::Image>();
        prototype->AddComponent<Arrow>();
    }
    // Taking the monster's y puts the arrow level with its target, so it begins by flying
    // sideways.
    const engine::Vec3 at{parent->position().x, monster.object()->position().y, 0.0f};
    engine::Object* o = pools->GetObjectFormPool("bullet", *prototype, at, {}, parent);
    // The prototype is inactive, so an object made from it is switched on explicitly.
    o->SetActive(true);
    if (auto* image = o->GetComponent<ui::Image>()) image->SetSpritePath(sprite);
    auto* arrow = o->GetComponent<Arrow>();
    if (arrow == nullptr) arrow = o->AddComponent<Arrow>();
    arrow->target = &monster;
    // A pooled arrow still has the count of its last hit; without this reset Hit would ignore the
    // new launch.
    arrow->number = 0;
    ++launched_;
}
