/*
 * Sets up battles for tests without the main scene. BattleFixture fills the shared SumSave state,
 * loads the unit templates and creates a screen object whose RecordingScreen appends each call to
 * messages. Tests build a record, place it with Hero or Monster, step the harness in game, then
 * read the units, SumSave or messages. Since SumSave is static, the constructor puts new objects
 * in the fields it uses, so that values from an earlier test do not carry over.
 */
#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/SkillBar.h"
#include "game/model/SkillVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/base_map_vo.h"
#include "game/battle/playerBattleAttack.h"
#include "game/model/HeroVO.h"
#include "game/model/Reference.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/battle/rules/RecordingRandom.h"
#include "support/GameHarness.h"

namespace battletest {

using Common::SumSave;

// A battle screen that writes down the name of every call it hears, in order, into `log`.
class RecordingScreen : public engine::Component, public battle::BattleScreen {
public:
    // Keeps a reference to the caller's vector, not a copy, so the vector must outlive any call
    // made to this component.
    explicit RecordingScreen(std::vector<std::string>& into) : log(into) {}

    void RefreshPos(MonsterBattleAttack&) override { log.push_back("RefreshPos"); }
    void Game_Over() override { log.push_back("Game_Over"); }
    void ShowBossSlider(MonsterBattleAttack&) override { log.push_back("ShowBossSlider"); }
    // Both overloads log the same name, so the log cannot tell which kind of monster was shown.
    // Arguments are dropped throughout; tests can check only the count and order of calls.
    void ShowBossSlider(RiskMonsterBattleAttack&) override { log.push_back("ShowBossSlider"); }
    void ShowBossDamage(double) override { log.push_back("ShowBossDamage"); }
    void ShowprogressState() override { log.push_back("ShowprogressState"); }
    void CrateCallSkill(const std::shared_ptr<SkillVO>&) override { log.push_back("CrateCallSkill"); }
    void show_info(const std::string&) override { log.push_back("show_info"); }
    void RefreshBoss() override { log.push_back("RefreshBoss"); }

    std::vector<std::string>& log;
};

// A headless engine with the game's types, a fresh game state of one signed-in player, and the
// unit templates; the screen object is a battle screen that records what the units tell it.
class BattleFixture {
public:
    BattleFixture() : game(testsupport::GameHarness::Options{.loadMainScene = false}) {
        ConfigBattle::Instance();
        SumSave::UserBase = std::make_shared<UserBaseVO>();
        SumSave::UserBase->uid = "0123456789abcdef0123456789abcdef";
        SumSave::BattleState = std::make_shared<StateVO>();
        // Acts as a percentage on experience: BattleUnitsTest sets 150 and a kill worth 500 pays
        // 750. At 100 a kill pays its plain amount.
        SumSave::BattleState->exp = 100;
        SumSave::BattleState->moeny = 100;
        SumSave::Reference = std::make_shared<::Reference>();
        SumSave::user_OffLine = std::make_shared<User_OffLineSettingVO>();
        SumSave::user_OffLine->OpenShow = 2;
        SumSave::crtHero = std::make_shared<HeroVO>();
        // Leaves an empty list in place rather than no list, so a test can push_back straight
        // away.
        SumSave::crtHeroMaxs.emplace();
        SumSave::CrtAllBag.emplace();
        screen = engine::Object::Create("screen");
        // A template that fails to load throws here, before any unit is placed. The shared
        // pointers are kept as members because placements receive only the raw pointer.
        playerTemplate = engine::Resources::LoadOrThrow<engine::Template>(BattleField::kPlayerTemplate);
        monsterTemplate = engine::Resources::LoadOrThrow<engine::Template>(BattleField::kMonsterTemplate);
        recorder = screen->AddComponent<RecordingScreen>(messages);
    }

    void UseRandom(std::shared_ptr<engine::RandomSource> source) { engine::Random::SetSource(std::move(source)); }

    // Placement draws on a pool, so after a unit has died the returned pointer can be the same
    // object with a new record. A hero with base_pos 0 never charges and so never attacks; the
    // default of 1 lets it fight.
    playerBattleAttack* Hero(std::shared_ptr<crtMaxHeroVO> r, engine::Vec3 at = {}, int base_pos = 1,
                             std::vector<engine::Ref<SkillBattleItem>> skills = {}) {
        // The name is read while r still holds the record; the next statement moves r away.
        BattleField::Placement p{screen, r->Name, playerTemplate.get(), screen, at, base_pos, std::move(skills)};
        return BattleField::PlaceHeroSide(p, std::move(r));
    }
    MonsterBattleAttack* Monster(std::shared_ptr<crtMaxHeroVO> r, engine::Vec3 at = {}, int base_pos = 1,
                                 bool isDrop = true) {
        BattleField::Placement p{screen, r->Name, monsterTemplate.get(), screen, at, base_pos, {}};
        return BattleField::PlaceMonster(p, std::move(r), isDrop);
    }

    // An item catalogue of one weapon and the drop rows of the given monsters (the last one's
    // row also gets the guaranteed materials `sole`).
    static void Loot(const std::string& weapon, std::vector<std::string> monsters, std::vector<std::string> lines,
                     const std::string& sole = {}) {
        // Replaces any earlier catalogue, as the map settings below are replaced, so a second call
        // starts over instead of adding to the first.
        SumSave::AllDbStditems.emplace();
        auto blade = std::make_shared<StditemsVO>();
        blade->Name = blade->show_name = blade->Looks = weapon;
        blade->StdMode = "Weapon";
        SumSave::AllDbStditems->push_back(blade);
        SumSave::db_map_setting.emplace();
        for (const std::string& name : monsters) {
            auto row = std::make_shared<base_map_vo>();
            row->monster_name = name;
            row->monster_dorps = lines;
            // The match is by name, so if the last name occurs twice both rows get sole. With no
            // monsters the loop body never runs and back() is not reached.
            if (name == monsters.back()) row->monster_sole = sole;
            SumSave::db_map_setting->push_back(row);
        }
    }

    // A skill in battle slot `slot` with its base numbers (level 0).
    static std::shared_ptr<SkillVO> BarSkill(const std::string& name, int effectType, int effect, int spell, int power,
                                             int maxPower, int delay, int slot) {
        // Fields not set here, such as HeroUid, keep their SkillVO defaults.
        auto s = std::make_shared<SkillVO>();
        s->magName = s->show_name = name;
        s->EffectType = effectType;
        s->Effect = effect;
        s->Spell = spell;
        s->Power = power;
        s->MaxPower = maxPower;
        s->Delay = delay;
        s->isselet = slot;
        return s;
    }
    // The bar of SumSave::AllHeroSkills in one row, as the map battle builds it.
    static SkillBar::Bar BuildBar(engine::Object* row) {
        // Loaded on the first call and held for the rest of the run, which keeps the raw pointer
        // handed to the build valid. AllHeroSkills must be filled by the test beforehand.
        static const auto button = engine::Resources::LoadOrThrow<engine::Template>(BattleField::kSkillTemplate);
        // A local that ends with this call; a test that cares about the flag has to call
        // RefreshSkill itself.
        bool openSkillCall = false;
        SkillBar::Build how;
        how.button = button.get();
        how.parent = [row](const SkillVO&) { return row; };
        // Clearing the row first makes a second build replace the old buttons instead of adding to
        // them.
        how.clearFirst = {row};
        return SkillBar::RefreshSkill(how, openSkillCall);
    }

    // Speed 30 means 10 charging frames, one to become ready and the turn on the next, so a front
    // unit first acts on frame 12 and then every 11. Damage is not set, so a test that needs hits
    // to hurt must set it.
    static std::shared_ptr<crtMaxHeroVO> Record(const std::string& name, MonsterTypes kind, int type = 1) {
        auto r = std::make_shared<crtMaxHeroVO>();
        r->Name = name;
        r->show_name = name;
        r->monsterTypes = kind;
        r->Type = type;
        r->Lv = 1;
        r->MaxHP = 1000;
        r->AttackSpeed = 30;
        return r;
    }

    // Declared first so that it is built before the constructor body creates objects and loads
    // templates, and destroyed after the template pointers.
    testsupport::GameHarness game;
    engine::Object* screen = nullptr;
    RecordingScreen* recorder = nullptr;
    std::shared_ptr<engine::Template> playerTemplate;
    std::shared_ptr<engine::Template> monsterTemplate;
    // Grows over the whole test; clear it before counting the calls of a single phase.
    std::vector<std::string> messages;
};

}  // namespace battletest
