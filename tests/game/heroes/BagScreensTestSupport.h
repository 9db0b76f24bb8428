#pragma once

// A signed-in player in memory for the bag and hero screens: one warrior, a starter sword and a
// belt in the bag, a few stacks, an empty warehouse, one battle record. The game's own mediators
// are taken off the bus, so a NotificationSpy (with a hook standing in for the bag proxy) is the
// only receiver of what the screens send.
#include <memory>
#include <string>

#include "app/Composition.h"
#include "game/framework/AppFacade.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "support/GameHarness.h"

namespace bagscreens_test {

using Common::SumSave;

inline constexpr const char* kUid = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
inline constexpr const char* kHero = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

inline std::shared_ptr<Bag_Base_VO> Piece(const std::string& name, const std::string& kind, int quality, int dc) {
    auto b = std::make_shared<Bag_Base_VO>();
    b->Name = name;
    b->Looks = name;
    b->StdMode = kind;
    b->quality = quality;
    b->Shape = 1;
    b->baseDc = 2;
    b->baseDc2 = dc;
    b->HeroUid = kUid;
    return b;
}

inline std::shared_ptr<Bag_Consumables_VO> Stack(const std::string& name, const std::string& kind, int number) {
    auto c = std::make_shared<Bag_Consumables_VO>();
    c->name = name;
    c->stdMode = kind;
    c->number = number;
    return c;
}

inline void RemoveGameMediators() {
    for (const auto& r : app::Registrations()) {
        if (r.kind == MVC::AppFacade::Registration::Kind::Mediator) MVC::AppFacade::I()->RemoveMediator(r.name);
    }
}

inline void FillPlayer() {
    auto user = std::make_shared<UserBaseVO>();
    user->uid = kUid;
    user->BagPage = 2;
    user->Money = 20000000;
    SumSave::UserBase = user;
    auto hero = std::make_shared<HeroVO>();
    hero->UserID = kUid;
    hero->HeroID = kHero;
    hero->Name = "李逍遥";
    hero->Type = 1;
    hero->Lv = 5;
    hero->SelectPos = 1;
    SumSave::CrtAllHero = SumSave::List<HeroVO>{hero};
    SumSave::crtHero = hero;
    auto record = std::make_shared<crtMaxHeroVO>();
    record->uid = kHero;
    record->Name = "李逍遥";
    record->Type = 1;
    record->Lv = 5;
    record->Exp = 120;
    record->index = 1;
    record->MaxHP = 300;
    record->DamageMin = 4;
    record->Damage = 9;
    SumSave::crtHeroMaxs = SumSave::List<crtMaxHeroVO>{record};
    SumSave::CrtAllBag = SumSave::List<Bag_Base_VO>{Piece("新手剑", "Weapon", 3, 6), Piece("Tarvesh腰牌", "Belt", 1, 0)};
    SumSave::CrtAllHouse = SumSave::List<Bag_Base_VO>{};
    SumSave::CrtAllEquip.clear();
    SumSave::CrtAllConsumables =
        SumSave::List<Bag_Consumables_VO>{Stack("金条", "Consume", 60), Stack("小瓶血药", "Consume", 5)};
    SumSave::Tap_server = 3;
}

}  // namespace bagscreens_test
