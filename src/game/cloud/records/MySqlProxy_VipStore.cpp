// The VIP store's rows: the shared offers `vipstore` and the player's `user_store_state` (the
// personal stock as text and the bought counts). The stock is drawn once, when the row is made.
#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/core/RowReads.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/ValueText.h"
#include "game/model/store_state_vo.h"
#include "game/model/vip_store_vo.h"
#include "game/shops/rules/VipStoreRules.h"

using Common::SumSave;
namespace rules = shops::rules;

// Builds the shared offers and the player's state in local variables and publishes both at the
// end, so a return or an exception on the way leaves the previous store in memory.
void MySqlProxy::Read_vip_Store() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->SelectOrderASC("vipstore", "id");
    SumSave::List<vip_store_vo> offers;
    while (mysqlReader->Read()) {
        auto offer = std::make_shared<vip_store_vo>();
        if (!cloud::TakeRow("vipstore", [&] { ReadDb::Read(*mysqlReader, *offer); })) continue;
        // Only eight counters belong to the shared rows; a ninth row would share a personal one.
        if (static_cast<int>(offers.size()) >= rules::kTableCounters) {
            engine::Log::Warningf("vipstore: row {} is beyond the eight counted offers: not shown", offer->store_name);
            continue;
        }
        // The index is the place in the list, not the row's id, and it also picks the bought
        // counter. If the second of three rows is refused, the other two get 0 and 1.
        offer->index = static_cast<int>(offers.size());
        offers.push_back(offer);
    }

    std::shared_ptr<store_state_vo> state;
    // Without a signed-in player the shared offers are still published, while the state becomes
    // null.
    if (!Uid().empty()) {
        mysqlReader = MysqlDb->Select("user_store_state", "useruid", Uid());
        if (auto row = cloud::ReadLastRecord<store_state_vo>("user_store_state", *mysqlReader)) state = row;
        if (!state) {
            state = std::make_shared<store_state_vo>();
            const auto stock = rules::PersonalStock(engine::Random::Source());
            state->store_value = rules::StockText(stock);
            // One counter for each shared offer, then one for each personal offer: a stock of five
            // gives 8 + 5 = 13 zeros.
            state->crt_states.assign(stock.size() + rules::kTableCounters, 0);
            state->store_crt_state = model::JoinInts(state->crt_states, ' ');
            mysqlReader = MysqlDb->InsertInto("user_store_state",
                                              model::ValueList("0", Uid(), state->store_value, state->store_crt_state));
        }
        // A new state is parsed back from its own text too, so both paths produce the personal
        // offers in the same way.
        const auto stock = rules::ParseStock(state->store_value);
        state->values.clear();
        for (std::size_t j = 0; j < stock.size(); ++j) {
            auto offer = std::make_shared<vip_store_vo>(stock[j]);
            // Personal offers are numbered after the shared counters: the first gets 8, the second
            // 9.
            offer->index = rules::kTableCounters + static_cast<int>(j);
            state->values.push_back(offer);
        }
        state->crt_states = rules::ParseCounts(state->store_crt_state, stock.size() + rules::kTableCounters);
    }
    SumSave::vip_Store_s = std::move(offers);
    SumSave::crt_Store_State = state;
    CloseMySqlDB();
}

// Stores the bought counts only. Callers change `crt_states`; the text is rebuilt from it here, so
// an edit made to the text alone would be lost.
void MySqlProxy::Refresh_Store_State() {
    const auto& state = SumSave::crt_Store_State;
    if (!state || Uid().empty()) {
        engine::Log::Warning("刷新商城 before the store was read: nothing is written");
        return;
    }
    if (!OpenMySqlDB()) return;
    state->store_crt_state = model::JoinInts(state->crt_states, ' ');
    mysqlReader = MysqlDb->UpdateInto("user_store_state", {"store_crt_state"}, {state->store_crt_state}, "useruid", Uid());
    CloseMySqlDB();
}
