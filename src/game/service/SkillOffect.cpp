/*
 * Shows the details of one skill and raises its experience or its level cap with items from the
 * bag. Feeding books happens at once, while a cap raise first prepares its price in
 * bag_Consumables and waits for the alert. Both queue the item changes in
 * SumSave::UserConsumables, send RefreshConsumables and finish in Changed, which announces the new
 * state and redraws.
 */
#include "game/service/SkillOffect.h"

#include <string>

#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/service/rules/SkillRules.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<SkillOffect>& SkillOffect::Children() {
    static const Bindings<SkillOffect> table{
        Bind<&SkillOffect::skillName>("riseBg/Text"),
        Bind<&SkillOffect::info>("info/Text"),
        Bind<&SkillOffect::closeButton>("CloseButton", &SkillOffect::Hide),
        Bind<&SkillOffect::upexp>("btn_list/upexp", &SkillOffect::Up_Exp),
        Bind<&SkillOffect::up_lv>("btn_list/up_lv", &SkillOffect::Up_Lv),
    };
    return table;
}

void SkillOffect::OnCreated() { BindChildren(*this, Children()); }

void SkillOffect::SetData(std::shared_ptr<SkillVO> value) {
    data_ = std::move(value);
    if (data_) Base_Info();
}

void SkillOffect::Hide() { object()->SetActive(false); }

void SkillOffect::Base_Info() {
    if (!data_) return;
    const SkillVO& s = *data_;
    if (skillName) {
        skillName->SetText(s.magName + "Lv." + std::to_string(s.expLv) + "/" + std::to_string(s.maxUpgradeLv));
    }
    if (up_lv) up_lv->object()->SetActive(s.maxUpgradeLv < 9);
    // At level 5 with cap 6 both buttons show; at level 9 with cap 9 neither does.
    if (upexp) upexp->object()->SetActive(s.expLv < s.maxUpgradeLv && s.expLv < 10);
    // Stands in for a house list that is not loaded, so the resonance check still gets a valid
    // reference.
    static const std::vector<std::shared_ptr<Bag_Base_VO>> kNone;
    const bool resonance = service::rules::SkillRules::FashionResonance(SumSave::CrtAllEquip, SumSave::CrtAllHouse ? *SumSave::CrtAllHouse : kNone);
    if (info) info->SetText(service::rules::SkillRules::Descr(s, resonance));
}

// Uses data_ without a check, so callers must have ruled out null, as both do.
void SkillOffect::Changed(const char* toast) {
    SendNotification(NotiList::RefreshSkill, data_);
    // A level raised in a battle slot changes the skill share of the power figure.
    if (data_->isselet > 0) SendNotification(NotiList::UpdateSkillPower);
    AlertDec::Show(" 提升 " + data_->magName + toast);
    if (engine::Object* parent = object()->parent()) parent->SendMessage("parent_skill", data_);
    Base_Info();
}

void SkillOffect::Up_Exp() {
    cloud::PlayerAction action("技能经验");
    action.Run([&] {
        if (!data_) return;
        static const service::rules::SkillRules::Stacks kEmpty;
        const auto stack = service::rules::SkillRules::FeedingStack(*data_, SumSave::CrtAllConsumables ? *SumSave::CrtAllConsumables : kEmpty);
        if (!stack) {
            AlertDec::Show("缺少 " + data_->magName);
            return;
        }
        const int books = stack->number;
        const int leftover = service::rules::SkillRules::Feed(*data_, books);
        // The change is negative for books used: 10 books with 3 left over queue -7, and the
        // leftover stays in the bag.
        SumSave::UserConsumables.push_back(service::rules::SkillRules::BookChange(data_->magName, leftover - books, stack->antoUse));
        SendNotification(NotiList::RefreshConsumables);
        Changed(" 技能经验成功");
    });
}

void SkillOffect::Up_Lv() {
    if (!data_) return;
    const service::rules::SkillRules::CapRaise cost = service::rules::SkillRules::CapRaiseCost(*data_);
    neednumber = cost.pages;
    // Drops the price of an earlier request that was never confirmed; otherwise the two would add
    // up.
    bag_Consumables.clear();
    Common::Addition::DropBag(bag_Consumables, "书页", -cost.pages, 3, 1);
    if (cost.eliteBooks > 0) Common::Addition::DropBag(bag_Consumables, data_->magName, -cost.eliteBooks, 1, 2);
    if (cost.bossBooks > 0) Common::Addition::DropBag(bag_Consumables, data_->magName, -cost.bossBooks, 1, 3);
    Alert::Show("提升技能等级", service::rules::SkillRules::CapRaiseText(*data_, cost), [this](const std::any&) { Up_Lv_Max(); }, {}, {},
                true);
}

void SkillOffect::Up_Lv_Max() {
    cloud::PlayerAction action("技能上限");
    action.Save(bag_Consumables);
    action.Run([&] {
        // Checked again at confirmation, since the skill may have changed while the alert was
        // open. The empty test stops a second confirmation, because a paid request clears the
        // list.
        if (!data_ || data_->maxUpgradeLv >= 9 || bag_Consumables.empty()) return;
        static const service::rules::SkillRules::Stacks kEmpty;
        if (!service::rules::SkillRules::Covers(bag_Consumables, SumSave::CrtAllConsumables ? *SumSave::CrtAllConsumables : kEmpty)) {
            AlertDec::Show("材料不足");
            return;
        }
        // Appended, so that grants queued before are merged with the payment rather than dropped.
        SumSave::UserConsumables.insert(SumSave::UserConsumables.end(), bag_Consumables.begin(), bag_Consumables.end());
        // Cleared after the copy above, so the same price cannot be queued twice.
        bag_Consumables.clear();
        SendNotification(NotiList::RefreshConsumables);
        data_->maxUpgradeLv += 1;
        Changed(" 技能上限成功");
    });
}
