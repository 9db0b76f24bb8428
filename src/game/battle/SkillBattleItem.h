#pragma once

#include <cstdint>
#include <memory>

#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class SkillVO;
namespace ui {
class Image;
class Text;
}  // namespace ui

// One skill of the battle bar: the skill's battle numbers, its cool-down label and its ready
// flag. The record is the one held in SumSave::AllHeroSkills, shared with every other holder.
class SkillBattleItem : public MVC::BaseMono {
public:
    ui::Image* icon = nullptr;
    ui::Text* info = nullptr;
    ui::Text* time = nullptr;
    std::shared_ptr<SkillVO> data;

    // The children the button binds, with the members that keep them.
    static const Bindings<SkillBattleItem>& Children();

    void OnCreated() override;
    void OnFrame() override;
    void OnHidden() override;
    // A countdown asked for before the button was first shown (its screen still being set up)
    // starts now.
    void OnShown() override;

    void SetData(std::shared_ptr<SkillVO> skill);
    // 1 (a hero skill) works out the battle numbers; then the label and the cool-down start.
    void BattleMode(int index);
    // After a cast: not ready, the full cool-down, the countdown (a running one is replaced).
    void UseSkill();
    // The countdown: CD falls by 0.1 every 0.1 s, the label shows it, at 0 the skill is ready.
    void ProduceMonster();
    bool CountingDown() const { return counting_; }

private:
    void CountStep();
    void ShowTime();

    bool counting_ = false;
    bool waitingToShow_ = false;
    bool shownOnce_ = false;
    float waited_ = 0.0f;
    std::int64_t armed_ = 0;
};
