/*
 * Ties the battle component classes to the string names under which the engine's type registry
 * knows them, and adds the potion settings screen to the screen registry. Most entries give just a
 * class and its name; two also describe properties that can be set from data.
 */
#include "game/battle/BattleTypes.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/framework/ScreenRegistry.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/BattleTexts.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/PlayMovementController.h"
#include "game/battle/RiskMonsterBattleAttack.h"
#include "game/battle/riskplayerBattleAttack.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/SkillEffects.h"
#include "game/battle/StageKit.h"
#include "game/battle/BattleSettingPanels.h"
#include "game/battle/WalkAround.h"
#include "game/battle/playerBattleAttack.h"

using engine::ComponentTypes;
using nlohmann::json;

// Each string matches its class name exactly. Data that refers to a component by name depends on
// that string, so renaming a class does not by itself call for changing it.
void RegisterBattleTypes() {
    ComponentTypes::Register<playerBattleAttack>("playerBattleAttack");
    // Here isDrop is read from and written to JSON by hand. When the key is absent it becomes
    // false, whatever the component held before.
    ComponentTypes::Register<MonsterBattleAttack>(
        "MonsterBattleAttack", [](MonsterBattleAttack& m, const json& p) { m.isDrop = p.value("isDrop", false); },
        [](const MonsterBattleAttack& m) { return json{{"isDrop", m.isDrop}}; });
    ComponentTypes::Register<riskplayerBattleAttack>("riskplayerBattleAttack");
    ComponentTypes::Register<RiskMonsterBattleAttack>("RiskMonsterBattleAttack");
    ComponentTypes::Register<BattleHealth>("BattleHealth");
    ComponentTypes::Register<PlayMovementController>("PlayMovementController");
    ComponentTypes::Register<SkillBattleItem>("SkillBattleItem");
    ComponentTypes::Register<DamageTextManager>("DamageTextManager");
    ComponentTypes::Register<DamageAnimiton>("DamageAnimiton");
    ComponentTypes::Register<Hurt>("Hurt");
    ComponentTypes::Register<battle_skill_offect>("battle_skill_offect");
    ComponentTypes::Register<Skill_Arrow>("Skill_Arrow");
    ComponentTypes::Register<SkillAnimationController>("SkillAnimationController");
    ComponentTypes::Register<pos_item>("pos_item");
    ComponentTypes::Register<BattleSettingItem>("BattleSettingItem");
    ComponentTypes::Register<Arrow>("Arrow");
    ComponentTypes::Register<ArrowHit>("ArrowHit");
    ComponentTypes::Register<battle_info_item>("battle_info_item");
    // This one passes a property table instead of two functions, which makes the shop row and bag
    // cell template paths settable under the names storeItem and bagItem.
    ComponentTypes::Register<BattleSettingPanels>("BattleSettingPanels", BattleSettingPanels::TemplateProperties());
    ComponentTypes::Register<welcomePanel>("welcomePanel");
    ComponentTypes::Register<CameraFollow>("CameraFollow");
    ComponentTypes::Register<PlayerAnimation>("PlayerAnimation");
    ComponentTypes::Register<PlayerBround>("PlayerBround");
    ComponentTypes::Register<PlayerMove>("PlayerMove");

    // The screen is registered with its template path and its place under MainCanvas.
    ScreenRegistry::Add(Screen<BattleSettingPanels>(BattleSettingPanels::kTemplatePath, "MainCanvas/BattleSettingPanels"));
}
