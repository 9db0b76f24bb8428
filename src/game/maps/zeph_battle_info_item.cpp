/*
 * Shows one monster kind of the map battle and drives the boss summon button. The owner sets the
 * data, calls show for the index, then reports arrivals and departures through State and Clear,
 * and each of these redraws the text. A click summons once, while a long press switches the
 * automatic summon. The press timer and the automatic mode live in SumSave, so they are shared by
 * all lines and outlast a single one.
 */
#include "game/maps/zeph_battle_info_item.h"

#include "engine/Engine.h"
#include "game/battle/BattleScreen.h"
#include "game/framework/AlertDec.h"
#include "game/maps/rules/MapQuota.h"
#include "game/model/SumSave.h"
#include "game/model/user_map_setting_state_vo.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;

const Bindings<zeph_battle_info_item>& zeph_battle_info_item::Children() {
    static const Bindings<zeph_battle_info_item> table{
        Bind<&zeph_battle_info_item::base_info>("base_info"),
        Bind<&zeph_battle_info_item::attack>("attack", &zeph_battle_info_item::SendRefreshBoss),
        OnPress<zeph_battle_info_item>("attack", &zeph_battle_info_item::DownMonsterButton,
                                       &zeph_battle_info_item::UpMonsterButton),
    };
    return table;
}

void zeph_battle_info_item::OnCreated() {
    BindChildren(*this, Children());
    // The name must match the one given to InvokeRepeating and CancelInvoke.
    RegisterMethod("AttackBoss", [this] { AttackBoss(); });
}

void zeph_battle_info_item::Redraw(int number) {
    // Without text, data or index there is nothing to draw, so calls before the line is set up do
    // nothing.
    if (base_info == nullptr || !data || index < 0) return;
    base_info->SetText(maps::rules::MonsterLineText(*data, index, number, SumSave::isye));
}

void zeph_battle_info_item::show(int i, int number) {
    index = i;
    maxnumber = 0;
    Redraw(number);
    // A negative index turns into a huge unsigned number and fails the range test.
    const bool boss = data && static_cast<std::size_t>(i) < data->monster_types.size() && data->monster_types[static_cast<std::size_t>(i)] == 3;
    if (boss && (SumSave::isShen || SumSave::isXShen) && attack != nullptr) attack->object()->SetActive(true);
}

void zeph_battle_info_item::State(int number) {
    maxnumber += 1;
    Redraw(number);
}

void zeph_battle_info_item::Clear(int number) {
    maxnumber -= 1;
    Redraw(number);
}

void zeph_battle_info_item::SendRefreshBoss() {
    if (battle::BattleScreen* field = battle::FindBattleScreen(screen.get(), *object(), 5)) field->RefreshBoss();
}

void zeph_battle_info_item::StartAutoSummon() {
    AlertDec::Show("自动召唤已开启");
    InvokeRepeating("AttackBoss", 0.1f, 3.0f);
}

void zeph_battle_info_item::OnFrame() {
    if (SumSave::isDOwn) SumSave::isDownTime += engine::Time::deltaTime();
    // Starts the repeat for a mode that is already on. Clearing isTiao below makes this happen
    // once instead of every frame.
    if (SumSave::isAutoDown && SumSave::isTiao) {
        StartAutoSummon();
        SumSave::isDOwn = false;
        SumSave::isDownTime = 0.0f;
        SumSave::isTiao = false;
    }
}

void zeph_battle_info_item::DownMonsterButton() {
    SumSave::isDownTime = 0.0f;
    SumSave::isDOwn = true;
}

void zeph_battle_info_item::UpMonsterButton() {
    // A press of 0.4 seconds changes nothing here; one longer than a second toggles the mode, as
    // does any release while isTiao is set.
    if (SumSave::isDownTime > 1.0f || SumSave::isTiao) {
        SumSave::isAutoDown = !SumSave::isAutoDown;
        if (SumSave::isAutoDown) {
            StartAutoSummon();
        } else {
            AlertDec::Show("自动召唤已关闭");
            CancelInvoke("AttackBoss");
            SumSave::isTiao = false;
        }
    }
    SumSave::isDOwn = false;
    SumSave::isDownTime = 0.0f;
}

void zeph_battle_info_item::AttackBoss() {
    // The mode is checked at every tick, so a repeat still running after the switch-off summons
    // nothing.
    if (SumSave::isAutoDown) SendRefreshBoss();
}
