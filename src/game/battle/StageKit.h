#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/FixedStep.h"
#include "engine/Object.h"
#include "game/framework/BaseMono.h"

class Bag_Consumables_VO;
class MonsterBattleAttack;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The pieces the stage battle screens carry alike: potion slots, soul arrows, and the hook table
// through which a kill reaches the novice-guide and welfare trackers.
namespace battle {

// The kill and task reports of the stage pieces, through the framework's progress hooks.
struct Trackers {
    static void GuideKill(MonsterBattleAttack& m);
    static void GuideTask(int task);
    static void WelfareTask(int task);
};

}  // namespace battle

// One potion slot: the bag record it shows (the record itself, so the bag's count is the slot's),
// its threshold, its count and its cool-down in steps of 0.1 s.
class BattleSettingItem : public MVC::BaseMono {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Item/BattleSettingItem";
    ui::Image* icon = nullptr;
    ui::Text* info = nullptr;
    ui::Text* time = nullptr;
    ui::Text* number = nullptr;
    float cd = 0.0f;

    void OnCreated() override;
    void OnFrame() override;

    const std::shared_ptr<Bag_Consumables_VO>& Data() const { return data_; }
    void SetData(std::shared_ptr<Bag_Consumables_VO> record);
    void Instance(int antoUse);
    // One potion used: not ready, one fewer, the cool-down starts. Nothing while not ready.
    void Use();
    bool CountingDown() const { return counting_; }

    // A slot object with its four children, for screens whose template holds none.
    static BattleSettingItem* Create(engine::Object* parent);

private:
    void Bind();
    std::shared_ptr<Bag_Consumables_VO> data_;
    bool counting_ = false;
    engine::FixedStep waited_;
};

// One pooled log line of a stage battle: shows its text for 30 s, then goes back to pool
// "battle_info".
class battle_info_item : public MVC::BaseMono {
public:
    ui::Text* info_value = nullptr;
    void OnCreated() override;
    void OnFrame() override;
    void show_info(const std::string& text);
    // A line under `parent` from the pool, made from a prototype the caller keeps.
    static battle_info_item* Take(engine::Object& prototype, engine::Object* parent);

private:
    float shown_ = -1.0f;
};

// One soul arrow in flight to its monster; one hit per launch.
class Arrow : public MVC::BaseMono {
public:
    engine::Ref<MonsterBattleAttack> target;
    int number = 0;  // hits applied since launch

    void OnFrame() override;
    void OnDestroyed() override;
    void Receive(MonsterBattleAttack& monster);
    // The hit: only with a battle mode, a living target object and no hit yet. Only the hit
    // that kills counts for the trackers.
    void Hit();
};

// The soul-arrow launcher of a screen: arrows start at `crt`'s x and the target's y, from pool
// "bullet".
class ArrowHit : public MVC::BaseMono {
public:
    engine::Object* crt = nullptr;
    std::string sprite = "Show/bullet/bullet-1";

    void OnCreated() override;
    void Receive(MonsterBattleAttack& monster);
    long long launched() const { return launched_; }

private:
    engine::Ref<engine::Object> prototype_;
    long long launched_ = 0;
};
