/*
 * Opens and closes a screen and settles its prices. Costs gather in dic under a currency text or
 * an item name, and RefreshConsumables checks them against the account and the bag held in
 * SumSave. The panel does not change the currency balances itself: it sends notifications with
 * negative amounts. silverCoin stands apart from dic and splits one price between two currencies.
 */
#include "game/framework/BasePanel.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/Tags.h"
#include "game/framework/HeroHooks.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/Canvas.h"

using Common::SumSave;

// These texts must match the literals compared in RefreshConsumables; a currency key spelled
// differently there would be looked up as an item name.
std::string_view EnumName(BasePanel::DicList key) {
    switch (key) {
        case BasePanel::DicList::金币: return "金币";
        case BasePanel::DicList::Boss点: return "Boss点";
        case BasePanel::DicList::元宝: return "元宝";
    }
    return "";
}

void BasePanel::OnCreated() {
    if (engine::Object* mask = object()->Find("Mask")) {
        MaskBtn = mask->GetComponent<ui::Button>();
        // The listener calls the virtual Hide, so a screen that overrides it gets its own closing
        // behaviour from both buttons.
        if (MaskBtn) MaskBtn->onClick.AddListener([this] { Hide(); });
    }
    if (engine::Object* close = object()->Find("CloseButton")) closeButton = close->GetComponent<ui::Button>();
    if (closeButton) closeButton->onClick.AddListener([this] { Hide(); });
    engine::Object* canvas = engine::Object::FindWithTag(static_cast<int>(Tags::MainCanvas));
    MainCanvas = canvas ? canvas->GetComponent<ui::Canvas>() : nullptr;
}

void BasePanel::Show() {
    object()->SetActive(true);
    OnShown();
}

void BasePanel::Hide() {
    object()->SetActive(false);
    AudioManager::Play(ClipEnum::购买物品);
}

void BasePanel::Verification(int /*value*/) {}

void BasePanel::NeedConsumables(std::string_view keys, int value) { dic[std::string(keys)] += value; }

void BasePanel::NeedConsumables(DicList keys, int value) { NeedConsumables(EnumName(keys), value); }

bool BasePanel::RefreshConsumables() {
    // Grants queued earlier (drops, rewards) are not this check's to throw away: a refusal puts the
    // pending list back as it was, so only the takes of this check are discarded.
    auto& pending = SumSave::UserConsumables;
    // Keeps each pointer together with its number, so a refusal undoes changes made inside a
    // pending stack as well as stacks added to the list.
    std::vector<std::pair<std::shared_ptr<Bag_Consumables_VO>, int>> before;
    before.reserve(pending.size());
    for (const auto& stack : pending) before.emplace_back(stack, stack ? stack->number : 0);
    const auto refuse = [&] {
        pending.clear();
        for (auto& [stack, number] : before) {
            if (stack) stack->number = number;
            pending.push_back(stack);
        }
        return false;
    };
    const auto& account = SumSave::UserBase;
    int gold = 0;
    int exploits = 0;
    int silver = 0;
    std::size_t met = 0;
    for (const auto& [key, amount] : dic) {
        // The sign of a cost does not matter: 5 and -5 both require 5.
        const int need = std::abs(amount);
        if (key == "金币") {
            if (account && account->Money >= need) {
                // Currencies are only noted here and sent after the loop, since a later cost may
                // still fail and a sent notification is not taken back by refuse.
                gold = need;
                ++met;
            }
        } else if (key == "Boss点") {
            if (account && account->MilitaryExploits >= need) {
                exploits = need;
                ++met;
            }
        } else if (key == "元宝") {
            if (account && account->Silver >= need) {
                silver = need;
                ++met;
            }
        } else if (SumSave::CrtAllConsumables) {
            for (const auto& stack : *SumSave::CrtAllConsumables) {
                if (!stack || stack->name != key) continue;
                if (stack->number < need) return refuse();
                // Items are queued during the loop, before the remaining costs are known to be
                // met, which is why the snapshot is needed.
                framework::HeroHooks::DropBag(key, -need, 3, 1);
                ++met;
            }
        }
    }
    // A currency that falls short, or an item name that is not in the bag, does not raise met and
    // is caught here. An empty dic passes with 0 equal to 0 and counts as paid.
    if (met != dic.size()) return refuse();
    if (gold != 0) SendNotification(MVC::NotiList::Add_Money, -gold);
    if (silver != 0) SendNotification(MVC::NotiList::silverCoin, -silver);
    if (exploits != 0) {
        SendNotification(MVC::NotiList::MilitaryExploits, -exploits);
    }
    SendNotification(MVC::NotiList::RefreshConsumables);
    return true;
}

// With a price of 100 and 30 silver, type 1 takes the 30 silver and sends "70+" followed by the
// reason; with 100 silver or more it stops after the silver. Other types send the full 100. A
// missing account counts as no silver.
void BasePanel::silverCoin(int moeny, const std::string& value, int type) {
    int rest = moeny;
    if (type == 1) {
        const int holding = SumSave::UserBase ? SumSave::UserBase->Silver : 0;
        if (holding >= moeny) {
            SendNotification(MVC::NotiList::silverCoin, -moeny);
            return;
        }
        SendNotification(MVC::NotiList::silverCoin, std::to_string(-holding));
        rest = moeny - holding;
    }
    SendNotification(MVC::NotiList::SubtractDiamonds, std::to_string(rest) + "+" + value);
}
