#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Vector.h"

class MonsterBattleAttack;
class RiskMonsterBattleAttack;
class riskplayerBattleAttack;
class SkillBattleItem;
class crtMaxHeroVO;
class playerBattleAttack;
namespace engine {
class Template;
}

// Placing and removing battle units, the same for every battle screen: take the object from the
// screen's pool, set its formation slot and skill buttons, give it its record, run the refresh of
// its kind, enable its button, list its health on its side. The unit reports to `screen`.
class BattleField {
public:
    struct Placement {
        engine::Object* screen = nullptr;
        std::string pool;  // pool name ("monster", a hero's Name...)
        const engine::Template* unit = nullptr;
        engine::Object* parent = nullptr;
        engine::Vec3 position;
        int base_pos = 0;
        std::vector<engine::Ref<SkillBattleItem>> skills;
    };

    static playerBattleAttack* PlaceHeroSide(const Placement& where, std::shared_ptr<crtMaxHeroVO> record);
    static MonsterBattleAttack* PlaceMonster(const Placement& where, std::shared_ptr<crtMaxHeroVO> record, bool isDrop);
    // The wild-map fight's units, listed in SumSave::battleRiskHealths and battleRiskMonsterHealths;
    // an enemy is refreshed with `type` (empty, or the name of the hero it shadows).
    static riskplayerBattleAttack* PlaceRiskHero(const Placement& where, std::shared_ptr<crtMaxHeroVO> record);
    static RiskMonsterBattleAttack* PlaceRiskEnemy(const Placement& where, std::shared_ptr<crtMaxHeroVO> record,
                                                   const std::string& type);
    // Every unit of both sides off the field (each is pooled 0.3 s later).
    static void ClearField();

    // The unit templates of the battle screens.
    static constexpr const char* kPlayerTemplate = "PanelPrefab/Battle/BattlePlayer";
    static constexpr const char* kMonsterTemplate = "PanelPrefab/Battle/BattleMonster";
    static constexpr const char* kRiskPlayerTemplate = "PanelPrefab/Battle/BattlePlayerRisk";
    static constexpr const char* kRiskMonsterTemplate = "PanelPrefab/Battle/BattleMonsterRisk";
    static constexpr const char* kSkillTemplate = "PanelPrefab/Battle/SkillBattleItem";

private:
    static engine::Object* Take(const Placement& where);
    // The steps every placement shares; `refresh` runs the kind's refresh once the record is set.
    template <class Unit, class Refresh>
    static Unit* Place(const Placement& where, std::shared_ptr<crtMaxHeroVO> record, std::vector<class BattleHealth*>& side,
                       Refresh refresh);
};
