/*
 * Turns the chosen bag potions into tappable slots and uses them by hand or automatically.
 * GetBattleSettingList builds the slots, and the screen must have set anchor by then or none
 * appear. A tap goes straight to SelectSetting, while AutoPotions looks for a hero in need and
 * gets there through AntoSelectSetting. The slots share their bag records with SumSave, and a use
 * is booked only after it had an effect.
 */
#include "game/battle/PotionSlots.h"

#include <fmt/format.h>

#include "engine/Object.h"
#include "engine/Random.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/StageKit.h"
#include "game/battle/playerBattleAttack.h"
#include "game/battle/rules/PotionRules.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Button.h"

using Common::SumSave;

namespace battle {

namespace {

// The battle lines are bounded like the loot lines: a long fight keeps the newest.
void AddBattleLine(std::string line) {
    auto& log = SumSave::BattleInfo;
    // One line more than the excess is removed to make room for the new one. With a limit of 50
    // and 52 lines stored, 3 go, 49 stay and the push brings it back to 50.
    if (log.size() >= ConfigBattle::kReplyLimit) {
        log.erase(log.begin(), log.begin() + static_cast<long>(log.size() - ConfigBattle::kReplyLimit + 1));
    }
    log.push_back(std::move(line));
}

}  // namespace

BattleSettingItem* PotionSlots::InstanceBattleSettingItem(int index, const std::shared_ptr<Bag_Consumables_VO>& item,
                                                          int value) {
    if (countTest && item->number < 1) return nullptr;
    engine::Object* parent = anchor ? anchor(index) : nullptr;
    if (parent == nullptr) return nullptr;
    BattleSettingItem* slot = BattleSettingItem::Create(parent);
    slot->SetData(item);
    slot->Instance(value);
    auto* button = slot->GetComponent<ui::Button>();
    if (button == nullptr) button = slot->object()->AddComponent<ui::Button>();
    // The listener keeps raw pointers to this object and to the slot, so this PotionSlots must
    // neither move nor die while its slots can still be tapped.
    button->onClick.AddListener([this, slot] {
        if (click) click();
        SelectSetting(*slot, 1);
    });
    battleSettingItems.push_back(slot);
    return slot;
}

void PotionSlots::GetBattleSettingList() {
    // The old slots go before the data is checked, so without consumables or settings the screen
    // ends up with no slots.
    for (BattleSettingItem* slot : battleSettingItems) slot->object()->Destroy();
    battleSettingItems.clear();
    if (!SumSave::CrtAllConsumables || !SumSave::CrtBattleSetting) return;
    const BattleSettingVO& s = *SumSave::CrtBattleSetting;
    for (const auto& item : *SumSave::CrtAllConsumables) {
        if (!item || item->stdMode != "Consume") continue;
        // A potion chosen for several kinds gets a slot for each of them, all holding the same bag
        // record.
        for (const auto& [kind, threshold] : battle::rules::ChosenKinds(s, item->name)) {
            InstanceBattleSettingItem(kind, item, threshold);
        }
    }
}

void PotionSlots::SelectSetting(BattleSettingItem& settingItem, int type) {
    const std::shared_ptr<Bag_Consumables_VO> r = settingItem.Data();
    if (!r) return;
    // Type 4 is the scroll, which moves the stage on and needs no hero; other types must heal
    // somebody to count as used.
    if (r->ReplyType != 4) {
        bool healed = false;
        // The loop walks a copy, so a heal that changes SumSave::battleHealths cannot invalidate
        // the iteration.
        const std::vector<BattleHealth*> side = SumSave::battleHealths;
        for (BattleHealth* h : side) {
            auto* unit = h->GetComponent<playerBattleAttack>();
            if (unit == nullptr || !unit->Data() || unit->Data()->index != type || h->HP <= 0) continue;
            if (!r->isCoding || r->number <= 0) continue;
            h->HealConsumables(static_cast<double>(r->Replyvolume), r->ReplyType);
            healed = true;
            if (logLines) {
                AddBattleLine(unit->Data()->Name + "使用" + r->name + "回复" + std::to_string(r->Replyvolume));
            }
        }
        // With no living hero at that place, or a potion that is not ready, nothing is spent,
        // logged or recorded.
        if (!healed) return;
    } else {
        if (!r->isCoding || r->number <= 0) return;
        const int kills = engine::Random::Range(1, 11);
        if (scroll) scroll(kills);
    }
    // Use() is called once after the loop, however many units at the place were healed.
    settingItem.Use();
    if (showLog) showLog();
    battle::rules::RecordUse(SumSave::UserConsumables, r->name);
}

// All ready slots of the kind are used, not just the first, so two different HP potions are both
// spent in one call. Slots still cooling down add only a log line, and only when logLines is set.
void PotionSlots::AntoSelectSetting(int replyType, int type) {
    const std::vector<BattleSettingItem*> slots = battleSettingItems;
    for (BattleSettingItem* slot : slots) {
        const auto& r = slot->Data();
        if (!r || r->ReplyType != replyType || r->number <= 0) continue;
        if (r->isCoding) {
            SelectSetting(*slot, type);
        } else if (logLines) {
            AddBattleLine(fmt::format("{} 药品CD中{}s", r->name, r->CD));
            if (showLog) showLog();
        }
    }
}

void PotionSlots::AutoPotions() {
    if (battleSettingItems.empty()) return;
    for (BattleSettingItem* slot : std::vector<BattleSettingItem*>(battleSettingItems)) {
        const auto r = slot->Data();
        // Only kinds 1 to 3 are automatic, so the scroll waits for a tap. isCoding is true when
        // the potion is ready.
        if (!r || r->ReplyType < 1 || r->ReplyType > 3 || !r->isCoding || r->number <= 0) continue;
        for (BattleHealth* h : std::vector<BattleHealth*>(SumSave::battleHealths)) {
            auto* unit = h->GetComponent<playerBattleAttack>();
            // Units with an index below 1 hold no formation place and are passed over.
            if (unit == nullptr || !unit->Data() || unit->Data()->index < 1 || h->HP <= 0) continue;
            if (battle::rules::WantsPotion(r->ReplyType, r->antoUse, h->HP, h->maxHP, h->MP, h->maxMP)) {
                AntoSelectSetting(r->ReplyType, unit->Data()->index);
                // The first hero in list order who needs the potion decides the place it goes to;
                // the search then moves on to the next slot.
                break;
            }
        }
    }
}

}  // namespace battle
