// The permanent-title pages: "ws" sells "武神之力" for gold, "fb" sells "风暴之力" for silver.
#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/model/Condition_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/service/rules/TitleShopRules.h"
#include "game/service/独立面.h"

using Common::SumSave;
using MVC::NotiList;

void 独立面::ws功能逻辑() { BuyPermanentTitle("武神之力", false); }

void 独立面::fb功能逻辑() { BuyPermanentTitle("风暴之力", true); }

// Both shops run through here; silver picks the currency for the price, the balance, the refusal
// text and the charge, and these four must agree. Every check comes before the charge, so a
// refused purchase changes neither the balance nor the titles.
void 独立面::BuyPermanentTitle(const std::string& title, bool silver) {
    cloud::PlayerAction action("永久称号");
    action.Run([&] {
        const auto row = returnCondition(title);
        const auto& account = SumSave::UserBase;
        if (!account) return;
        // Without its row or its title the price could be paid and give nothing.
        if (!row || !InCatalogue(title)) {
            engine::Log::Warningf("title shop: {} has no {}; refused", title, row ? "title" : "row");
            AudioManager::Play(ClipEnum::购买物品);
            AlertDec::Show("功能暂未开放");
            return;
        }
        const std::int64_t price = silver ? row->Silver : row->money;
        const std::int64_t balance = silver ? account->Silver : account->Money;
        // An empty refusal means the purchase may go on. The rule also receives whether the title
        // is already held.
        const std::string refusal =
            service::rules::PermanentTitleRefusal(称号中心::CheckTitle(title), balance, price, silver ? "元宝不足" : "金币不足");
        if (!refusal.empty()) {
            AlertDec::Show(refusal);
            AudioManager::Play(ClipEnum::购买物品);
            本项功能逻辑();
            return;
        }
        // The charge is sent as a negative change: a price of 500 goes out as -500. It shares one
        // action with the grant that follows.
        SendNotification(silver ? NotiList::silverCoin : NotiList::Add_Money, -static_cast<int>(price));
        AddMyTitle(title);
        本项功能逻辑();
    });
}
