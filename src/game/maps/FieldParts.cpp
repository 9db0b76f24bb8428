#include "game/maps/FieldParts.h"

#include <algorithm>

#include "game/battle/BattleHealth.h"
#include "game/cloud/HeroProxy.h"
#include "game/framework/BaseMono.h"
#include "game/framework/NotiList.h"
#include "game/framework/ScreenParts.h"
#include "game/maps/rules/MapQuota.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Reference.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace maps {

engine::Object* ChildOrMade(engine::Object& root, const std::string& path) { return framework::FindOrCreate(&root, path); }

bool EnsureSceneIndex(std::shared_ptr<user_map_setting_state_vo>& scene, int index) {
    if (scene) return true;
    const auto& states = Common::SumSave::user_map_setting;
    if (!states || index < 0 || static_cast<std::size_t>(index) >= states->size()) return false;
    scene = (*states)[static_cast<std::size_t>(index)];
    return static_cast<bool>(scene);
}

void ForgetUnitsOf(const engine::Object& screen, std::vector<BattleHealth*>& list) {
    const auto mine = [&screen](BattleHealth* h) { return h == nullptr || h->object()->IsChildOf(&screen); };
    list.erase(std::remove_if(list.begin(), list.end(), mine), list.end());
}

void DrawBossBar(ui::Slider* bar, ui::Text* info, const crtMaxHeroVO& boss, float hp) {
    if (bar == nullptr) return;
    bar->object()->SetActive(true);
    bar->SetMaxValue(static_cast<float>(boss.MaxHP));
    bar->SetValue(hp);
    if (info != nullptr) {
        info->SetText(boss.Name + std::to_string(static_cast<long long>(hp)) + "/" + std::to_string(boss.MaxHP));
    }
}

void SettleGoldAndEquipment(MVC::BaseMono& sender) {
    using Common::SumSave;
    using MVC::NotiList;
    if (SumSave::Reference && SumSave::Reference->moenyValue >= 1) {
        const int rate = SumSave::BattleState ? SumSave::BattleState->moeny : 0;
        sender.SendNotification(NotiList::Add_Money,
                                rules::SettlementGold(SumSave::Reference->moenyValue, rate, HeroProxy::GoldCap));
        SumSave::Reference->moenyValue = 0;
    }
    if (!SumSave::AllDropBags.empty()) {
        const std::vector<std::shared_ptr<Bag_Base_VO>> items = SumSave::AllDropBags;
        SumSave::AllDropBags.clear();
        sender.SendNotification(NotiList::CrateEquips, items);
    }
}

void SettleStageGains(MVC::BaseMono& sender) {
    using Common::SumSave;
    using MVC::NotiList;
    if (!SumSave::UserConsumables.empty()) sender.SendNotification(NotiList::RefreshConsumables);
    const int expRate = SumSave::BattleState ? SumSave::BattleState->exp : 0;
    if (SumSave::Reference && SumSave::Reference->expValue >= 1) {
        sender.SendNotification(NotiList::Add_Exp, SumSave::Reference->expValue * (expRate + 100) / 100);
        SumSave::Reference->expValue = 0;
    }
    SettleGoldAndEquipment(sender);
}

}  // namespace maps
