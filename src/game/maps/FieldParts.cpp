/*
 * Turns what a fight collected into notifications, pays the world-boss reward, and does small
 * shared jobs on boss bars, unit lists and monster clicks. Gains wait in the SumSave pools and in
 * SumSave::Reference. Both settlement functions hand their sends to SettleAsOne, which opens a
 * player action when something is waiting and otherwise just saves progress. PayWorldBossReward
 * leaves its reward stacks in SumSave::UserConsumables, so a settlement has to follow it.
 * RunWorldBossReward wraps such a payment in one action and passes the report on once the action
 * has landed.
 */
#include "game/maps/FieldParts.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/framework/BaseMono.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/maps/rules/MapQuota.h"
#include "game/maps/rules/StageRules.h"
#include "game/maps/rules/WorldBossRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Reference.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "game/model/WingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace maps {

engine::Object* ChildOrMade(engine::Object& root, const std::string& path) { return framework::FindOrCreate(&root, path); }

// Fills the caller's pointer, so later calls return at the first line without looking at the
// index. The index is tested for negative values before the cast, which would turn -1 into a huge
// position. An entry that exists but is null still gives false.
bool EnsureSceneIndex(std::shared_ptr<user_map_setting_state_vo>& scene, int index) {
    if (scene) return true;
    const auto& states = Common::SumSave::user_map_setting;
    if (!states || index < 0 || static_cast<std::size_t>(index) >= states->size()) return false;
    scene = (*states)[static_cast<std::size_t>(index)];
    return static_cast<bool>(scene);
}

// The test also matches null entries, so they leave the list together with the screen's units,
// while CountUnitsOf skips them. The units that stay keep their order.
void ForgetUnitsOf(const engine::Object& screen, std::vector<BattleHealth*>& list) {
    const auto mine = [&screen](BattleHealth* h) { return h == nullptr || h->object()->IsChildOf(&screen); };
    list.erase(std::remove_if(list.begin(), list.end(), mine), list.end());
}

std::size_t CountUnitsOf(const engine::Object& screen, const std::vector<BattleHealth*>& list) {
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [&screen](BattleHealth* h) {
        return h != nullptr && h->object()->IsChildOf(&screen);
    }));
}

void DrawBossBar(ui::Slider* bar, ui::Text* info, const crtMaxHeroVO& boss, double hp) {
    if (bar == nullptr) return;
    bar->object()->SetActive(true);
    bar->SetMaxValue(static_cast<float>(boss.MaxHP));
    bar->SetValue(static_cast<float>(hp));
    if (info != nullptr) {
        // The number is cut to whole points and follows the name directly: 1234.9 of 5000 reads
        // "1234/5000" after the name.
        info->SetText(boss.Name + std::to_string(static_cast<long long>(hp)) + "/" + std::to_string(boss.MaxHP));
    }
}

namespace {
// The gold (with the gold bonus, held to the cap) and the equipment, taken out of the pending pools.
void SendGoldAndEquipment(MVC::BaseMono& sender) {
    using Common::SumSave;
    using MVC::NotiList;
    // Less than 1 gold sends nothing. Without a BattleState the bonus rate is 0, and the collected
    // amount is zeroed after the send so that the next settlement cannot pay it twice.
    if (SumSave::Reference && SumSave::Reference->moenyValue >= 1) {
        const int rate = SumSave::BattleState ? SumSave::BattleState->moeny : 0;
        sender.SendNotification(NotiList::Add_Money,
                                rules::SettlementGold(SumSave::Reference->moenyValue, rate, HeroProxy::GoldCap));
        SumSave::Reference->moenyValue = 0;
    }
    if (!SumSave::AllDropBags.empty()) {
        // The handler gets a copy, because the pool is emptied before the notification goes out.
        const std::vector<std::shared_ptr<Bag_Base_VO>> items = SumSave::AllDropBags;
        SumSave::AllDropBags.clear();
        sender.SendNotification(NotiList::CrateEquips, items);
    }
    framework::ProgressHooks::Save();
}

// One operation: what the fight collected lands whole, or stays pending (the pools, the collected
// experience and gold of SumSave::Reference) for the next settlement.
void SettleAsOne(const char* name, const std::function<void()>& body) {
    using Common::SumSave;
    const auto& gains = SumSave::Reference;
    const bool collected = !SumSave::UserConsumables.empty() || !SumSave::AllDropBags.empty() ||
                           (gains && (gains->expValue >= 1 || gains->moenyValue >= 1));
    // Nothing collected: no operation, only the counted progress is written.
    if (!collected) {
        framework::ProgressHooks::Save();
        return;
    }
    cloud::PlayerAction settle(name);
    // The record has to be saved before Run: the body zeroes its experience and gold, and an
    // action that does not land must bring those amounts back.
    settle.SaveRecord(Common::SumSave::Reference);
    settle.Run(body);
}
} // namespace

void SettleGoldAndEquipment(MVC::BaseMono& sender) {
    SettleAsOne("战斗结算", [&] { SendGoldAndEquipment(sender); });
}

void SettleStageGains(MVC::BaseMono& sender) {
    using Common::SumSave;
    using MVC::NotiList;
    SettleAsOne("关卡结算", [&] {
        if (!SumSave::UserConsumables.empty()) sender.SendNotification(NotiList::RefreshConsumables);
        // The bonus is a percentage on top of the base: 1000 experience at a rate of 20 sends 1000
        // * 120 / 100 = 1200. Without a BattleState the rate is 0 and the base amount is sent.
        const int expRate = SumSave::BattleState ? SumSave::BattleState->exp : 0;
        if (SumSave::Reference && SumSave::Reference->expValue >= 1) {
            sender.SendNotification(NotiList::Add_Exp, SumSave::Reference->expValue * (expRate + 100) / 100);
            SumSave::Reference->expValue = 0;
        }
        SendGoldAndEquipment(sender);
    });
}

std::shared_ptr<crtMaxHeroVO> FormationSummon(const SkillVO& skill, battle::rules::SummonFormula formula, bool copyCrit,
                                              bool fivefold) {
    // These pointers borrow from the shared records in crtHeroMaxs and serve this one call.
    // Without a formation the list stays empty and goes to SummonRecord like that.
    std::vector<const crtMaxHeroVO*> heroes;
    if (Common::SumSave::crtHeroMaxs) {
        for (const auto& hero : *Common::SumSave::crtHeroMaxs) heroes.push_back(hero.get());
    }
    return battle::rules::SummonRecord(skill, heroes, formula, copyCrit, fivefold);
}

ui::Button* SetMonsterClick(MonsterBattleAttack& monster, std::function<void(MonsterBattleAttack&)> action) {
    auto* button = monster.GetComponent<ui::Button>();
    if (button == nullptr) button = monster.object()->AddComponent<ui::Button>();
    button->onClick.RemoveAllListeners();
    // The listener holds a Ref instead of the plain reference, so a click that arrives after the
    // unit is gone finds it empty and does nothing.
    engine::Ref<MonsterBattleAttack> unit = &monster;
    button->onClick.AddListener([unit, action = std::move(action)] {
        if (MonsterBattleAttack* m = unit.get()) action(*m);
    });
    return button;
}

std::string PayWorldBossReward(MVC::BaseMono& sender, std::int64_t d) {
    using Common::SumSave;
    using MVC::NotiList;
    if (!SumSave::UserConsumables.empty()) sender.SendNotification(NotiList::RefreshConsumables);
    // Whatever the write above left in the pool is swapped out here. From now on UserConsumables
    // holds this reward's stacks alone, which the report loop below relies on.
    SumSave::List<Bag_Consumables_VO> unsettled;
    unsettled.swap(SumSave::UserConsumables);
    sender.SendNotification(NotiList::Refresh_MySql_WorldBoss, d);
    const auto& books = SumSave::ZodiacSkillList;
    auto first = std::make_shared<Bag_Consumables_VO>();
    // The upper bound of Range is exclusive, as the draw in the loop below shows by passing the
    // full size. With ten books the guaranteed one comes from indexes 0 to 6, so the last three
    // entries can come only from that loop.
    first->name = std::string(books[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(books.size()) - 3))]);
    first->stdMode = "Skill";
    first->number = rules::DrawDamageCount(d);
    SumSave::UserConsumables.push_back(first);
    const int n = first->number;
    // The number of extra books follows the first stack's count: n = 2 gives m from 20 to 29. The
    // silver is worked out from this m too, not from the damage directly.
    const int m = engine::Random::Range(10 * n, 10 * n + 10);
    for (int i = 0; i < m; ++i) {
        // c runs from 0 to 9, so three of its ten values pass 3 to DropBag and the other seven
        // pass 2.
        const int c = engine::Random::Range(0, 10);
        const auto book = books[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(books.size())))];
        Common::Addition::DropBag(book, 1, 1, c < 3 ? 3 : 2);
    }
    const int silver = rules::WorldBossSilver(m);
    sender.SendNotification(NotiList::silverCoin, std::to_string(silver));
    std::string t = rules::WorldBossSummaryHead(d, silver);
    sender.SendNotification(NotiList::CrateWing, Common::CrateStditems::CrateWing(1));
    t += "\n获得 初级翅膀 * 1";
    // Without a boss record the kind falls back to 1. A kind for which WorldBossFragment returns
    // an empty name drops no fragment.
    const int kind = SumSave::WorldBoss ? SumSave::WorldBoss->PetPos : 1;
    const std::string_view fragment = rules::WorldBossFragment(kind);
    if (!fragment.empty()) Common::Addition::DropBag(std::string(fragment), rules::DrawDamageCount(d), 3, 1);
    auto special = std::make_shared<Bag_Consumables_VO>();
    special->name = std::string(rules::SpecialFragment(engine::Random::Range(0, 3)));
    special->stdMode = "Material";
    special->number = 1;
    SumSave::UserConsumables.push_back(special);
    // The exploits are worked out before they are sent because the same number is also the count
    // of the activity drop below.
    const int x = rules::WorldBossExploits(d);
    t += "\n获得战功 " + MVC::ShowColor::Red(std::to_string(x));
    if (SumSave::MysqlUser && SumSave::MysqlUser->Dispose.Activity >= 2) Common::Addition::DropBag("粽子", x, 3, 1);
    const int ore = rules::OreCount(d);
    Common::Addition::DropBag("初矿", ore, 3, 1);
    t += "\n初矿  * " + std::to_string(ore);
    sender.SendNotification(NotiList::MilitaryExploits, x);
    // Lists the stacks now in the pool, one per line. Skill stacks with antoUse 2 or 3 get a
    // coloured grade before the name, and 0 or 1 get none. A skill stack with another value is
    // left out of the text but stays in the pool.
    for (const auto& stack : SumSave::UserConsumables) {
        if (stack->stdMode == "Skill") {
            if (stack->antoUse == 2) {
                t += "\n" + MVC::ShowColor::Yellow("精英级");
            } else if (stack->antoUse == 3) {
                t += "\n" + MVC::ShowColor::Red("boss级");
            } else if (stack->antoUse == 0 || stack->antoUse == 1) {
                t += "\n";
            } else {
                continue;
            }
        } else {
            t += "\n";
        }
        t += stack->name + " * " + std::to_string(stack->number);
    }
    // The stacks set aside return to the front, ahead of the new ones. This has to come after the
    // report loop, or the text would list them as part of this reward.
    SumSave::UserConsumables.insert(SumSave::UserConsumables.begin(), unsettled.begin(), unsettled.end());
    return t;
}

std::optional<std::string> RunWorldBossReward(const std::string& name, const std::function<std::string()>& reward) {
    using Common::SumSave;
    cloud::PlayerAction action(name);
    // Everything the reward may change is registered before Run, since the saved state has to be
    // the one from before the body starts.
    action.SaveList(SumSave::UserConsumables).SaveList(SumSave::AllDropBags).SaveRecord(SumSave::Reference);
    action.SaveRecord(SumSave::WorldBoss).Save(SumSave::WorldBoss).Save(SumSave::WorldBossDamage);
    std::string report;
    // The body writes the report into the local string, which is dropped when the action does not
    // land, so the caller cannot show a reward that was not paid.
    if (!action.Run([&] { report = reward(); }).Landed()) return std::nullopt;
    return report;
}

}  // namespace maps
