#pragma once

#include <memory>

#include "engine/Object.h"
#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class user_map_setting_state_vo;
namespace ui {
class Button;
class Text;
}  // namespace ui

// One line of the map battle's monster list: what the quota still allows of its kind, how many
// of the kind stand on the field, and for the boss kind the summon button with the automatic
// summon every 3 seconds. RefreshBoss goes to the map battle that made the line.
class zeph_battle_info_item : public MVC::BaseMono {
public:
    ui::Text* base_info = nullptr;
    int maxnumber = 0;
    int index = -1;
    ui::Button* attack = nullptr;
    engine::Ref<engine::Object> screen;  // the map battle; else the fifth ancestor hears

    const std::shared_ptr<user_map_setting_state_vo>& Data() const { return data; }
    void SetData(std::shared_ptr<user_map_setting_state_vo> state) { data = std::move(state); }

    // The children the line binds: its text, and the summon button with its click, press and
    // release.
    static const Bindings<zeph_battle_info_item>& Children();

    void OnCreated() override;
    void OnFrame() override;

    void show(int i, int number);
    void State(int number);
    void Clear(int number);
    void Intance_State() { Redraw(0); }
    int Crtnumber() const { return maxnumber; }
    void GetList() {}
    void DownMonsterButton();
    void UpMonsterButton();
    void AttackBoss();

private:
    void Redraw(int number);
    void SendRefreshBoss();
    void StartAutoSummon();

    std::shared_ptr<user_map_setting_state_vo> data;
};
