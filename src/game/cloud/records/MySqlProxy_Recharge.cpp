// Recharges, month cards, the VIP level's package, the gift packages and their rewards, for the
// server-data proxy. No payment is taken here: a recharge arrives from the game's stand-in for a
// payment service (the recharge screen), from a redeem code or as market income.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/crafting/rules/GemRules.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/HeroHooks.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/StditemsVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/FormatError.h"
#include "game/model/JournalVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Console.h"
#include "game/model/ValueText.h"
#include "game/model/WingVO.h"
#include "game/cloud/core/Balances.h"
#include "game/cloud/core/Statements.h"
#include "game/shops/rules/GiftPackageRules.h"
#include "game/shops/rules/RechargeRules.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

// `sumjournal` keeps whole numbers.
std::string Whole(float value) { return std::to_string(std::llround(value)); }

// A package's dialog waits, as toasts do, for the end of the operation it is part of (a redeem
// code): shown when that landed, dropped otherwise.
void AlertWhenLanded(const std::string& title, const std::string& text) {
    const auto show = [title, text] { cloud::ScreenCalls::Alert(title, text); };
    if (!framework::HeldToasts::Keep(show)) show();
}

bool HasTreasureTemplate(int level) {
    if (!SumSave::CrtDbExtracts) return false;
    return std::any_of(SumSave::CrtDbExtracts->begin(), SumSave::CrtDbExtracts->end(),
                       [level](const auto& entry) { return entry && entry->needLv == level; });
}

bool InItemCatalogue(const std::string& name) {
    if (!SumSave::AllDbStditems) return false;
    return std::any_of(SumSave::AllDbStditems->begin(), SumSave::AllDbStditems->end(),
                       [&name](const auto& item) { return item && (item->show_name == name || item->Name == name); });
}

int Draw(int n) { return engine::Random::Range(0, n); }

}  // namespace

float MySqlProxy::WriteRecharge(float value, float credited, const std::string& kind) {
    const auto journal = ReadSumJournal(true);
    if (!journal) cloud::PlayerAction::Refuse("网络链接失败");
    journal->SumRecharge += credited;
    journal->balance += credited;
    journal->Rechargenumber += 1;
    journal->amount += value;
    mysqlReader = MysqlDb->InsertInto(
        "journal", {"0", Uid(), engine::DeviceClock::LocalNow().ToString(), kind, model::ValueText(value), "0"});
    // Added, each held in its INT column: another process's recharge between the read and this
    // write stays counted, and a huge market income cannot overflow the totals.
    mysqlReader = MysqlDb->ExecuteQuery(
        cloud::statements::kLedgerRecharge,
        {Whole(credited), Whole(credited), "1", Whole(value), Uid()});
    mysqlReader = MysqlDb->UpdateAdd("User_Base", "VIPDiamonds", model::ValueText(credited), "uid", Uid());
    return journal->amount;
}

void MySqlProxy::ApplyRecharge(float credited, float amount) {
    UserBaseVO& user = *SumSave::UserBase;
    user.VIPDiamonds += credited;
    user.SumRecharge = amount;
    user.SumRechargeLv = Common::Addition::SumRechargeLv(amount);
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyGold);
}

float MySqlProxy::RechargeDiamonds(int value, int type) {
    if (!SumSave::UserBase) return 0;
    const float credited = shops::rules::Credited(value, type);
    cloud::PlayerAction action("充值");
    action.SaveRecord(SumSave::UserBase);
    const auto outcome = action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        const float amount = WriteRecharge(static_cast<float>(value), credited, shops::rules::KindText(type));
        ApplyRecharge(credited, amount);
        CloseMySqlDB();
    });
    return outcome.Landed() ? credited : 0;
}

void MySqlProxy::On_Line_Exchange(int value) {
    if (value <= 0) {
        cloud::ScreenCalls::Toast("无效输入");
        return;
    }
    if (RechargeDiamonds(value, 2) > 0) cloud::ScreenCalls::Toast("充值 " + MVC::ShowColor::Red(std::to_string(value)) + " 已完成");
}

void MySqlProxy::SignInMonthlyCard() {
    if (!SumSave::UserBase) return;
    if (SumSave::MonthlyCard <= 0) cloud::PlayerAction::Refuse("月卡未开通");
    cloud::PlayerAction action("领取月卡");
    action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        if (!TakeCardDay(1)) cloud::PlayerAction::Refuse("今日奖励已领取");
        RechargeDiamonds(1, 1);
        CloseMySqlDB();
    });
}

bool MySqlProxy::TakeCardDay(int kind) {
    const std::string today = SumSave::nowTime.DateText();
    // One row per player and card; the day moves on only from another day, so of two clients
    // claiming at once the second changes nothing.
    mysqlReader = MysqlDb->ExecuteQuery(
        cloud::statements::kTakeCardDay,
        {today, Uid(), std::to_string(kind), today});
    if (mysqlReader->RecordsAffected() == 1) return true;
    mysqlReader = MysqlDb->InsertIgnore("user_card_claim", {"0", Uid(), std::to_string(kind), today});
    return mysqlReader->RecordsAffected() == 1;
}

std::string MySqlProxy::StoredCard(bool super) {
    mysqlReader = MysqlDb->Select("user_console", "uid", Uid());
    std::string text;
    while (mysqlReader->Read()) text = mysqlReader->GetString(super ? "SuperMonthlyCard" : "MonthlyCard");
    return text;
}

void MySqlProxy::Monthly_Card(int value) {
    if (!SumSave::UserBase || value <= 0) return;
    cloud::PlayerAction action("月卡");
    action.Save(SumSave::MonthlyCard).SaveRecord(SumSave::UserConsole);
    action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        const std::string now = SumSave::nowTime.ToString();
        std::string text = now + "+1";
        if (value > 1) {
            const std::string stored = StoredCard(false);
            text = shops::rules::ExtendedCard(stored, SumSave::MonthlyCard > 0, now, value - 1);
        }
        mysqlReader = MysqlDb->UpdateInto("user_console", {"MonthlyCard"}, {text}, "uid", Uid());
        if (SumSave::UserConsole) SumSave::UserConsole->MonthlyCard = text;
        // The days as the next sign-in will count them from the stored text.
        SumSave::MonthlyCard = std::max(0, User_Console::CardRemainingDays(text, SumSave::nowTime));
        CloseMySqlDB();
    });
}

void MySqlProxy::SuperMonthly_Card(int value) {
    if (!SumSave::UserBase || value <= 0) return;
    cloud::PlayerAction action("超级月卡");
    action.Save(SumSave::SuperMonthlyCard).SaveRecord(SumSave::UserConsole);
    action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        const std::string text = shops::rules::ExtendedCard(StoredCard(true), SumSave::SuperMonthlyCard > 0,
                                                               SumSave::nowTime.ToString(), value);
        mysqlReader = MysqlDb->UpdateInto("user_console", {"SuperMonthlyCard"}, {text}, "uid", Uid());
        if (SumSave::UserConsole) SumSave::UserConsole->SuperMonthlyCard = text;
        SumSave::SuperMonthlyCard = SumSave::SuperMonthlyCard > 0 ? SumSave::SuperMonthlyCard + 30 * value : 30;
        CloseMySqlDB();
    });
}

void MySqlProxy::ReceiveEquity(int lv) { GrantEquity(lv, true); }

void MySqlProxy::ActivityReceiveEquity(int lv) { GrantEquity(lv, false); }

void MySqlProxy::GrantEquity(int lv, bool bought) {
    if (!SumSave::UserBase || lv <= 0) return;
    cloud::PlayerAction action("累充奖励");
    action.SaveRecord(SumSave::UserBase).SaveRecord(SumSave::UserConsole);
    const auto outcome = action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        const auto journal = ReadSumJournal(true);
        if (!journal) cloud::PlayerAction::Refuse("网络链接失败");
        const int level = std::max(journal->EquityNumber, lv);
        if (bought) {
            // A level is bought once: only from the level below it, as the row holds it.
            mysqlReader = MysqlDb->ExecuteQuery(
                cloud::statements::kBuyVipLevel,
                {std::to_string(lv), Uid(), std::to_string(lv - 1)});
            if (mysqlReader->RecordsAffected() != 1) cloud::PlayerAction::Refuse("VIP等级已购买");
        } else {
            mysqlReader = MysqlDb->UpdateInto("sumjournal", {"EquityNumber"}, {std::to_string(level)}, "uid", Uid());
        }
        mysqlReader = MysqlDb->InsertInto(
            "journal", {"0", Uid(), engine::DeviceClock::LocalNow().ToString(), "领取累充奖励+" + std::to_string(lv), "0", "0"});
        mysqlReader = MysqlDb->UpdateInto("user_console", {"EquityNumberLv"}, {std::to_string(level)}, "uid", Uid());
        SumSave::UserBase->EquityNumberLv = level;
        if (SumSave::UserConsole) SumSave::UserConsole->EquityNumberLv = level;
        SumSave::UserConsumables.clear();
        for (const auto& [name, count] : shops::rules::EquityGift(lv)) Common::Addition::DropBag(name, count, 3, 1);
        SendNotification(NotiList::RefreshConsumables);
        CloseMySqlDB();
    });
    if (!outcome.Landed()) return;
    if (const auto dialog = shops::rules::EquityDialog(lv)) AlertWhenLanded(dialog->first, dialog->second);
}

void MySqlProxy::OpenWing(const std::string& number) {
    try {
        OpenWingOf(model::ParseInt32(number, "wing number"));
    } catch (const model::FormatError& e) {
        engine::Log::Warningf("开启翅膀: {}; no wing is made", e.what());
    }
}

void MySqlProxy::OpenWingOf(int number) {
    if (!SumSave::UserBase) return;
    auto wing = std::make_shared<WingVO>();
    wing->uid = Uid();
    wing->heroid = Uid();
    wing->type = number;
    wing->name = number == 3 ? "月神羽翼" : "Velmir羽";
    for (int i = 0; i < 12; ++i) wing->attributevalue += " 0";
    cloud::PlayerAction action("开启翅膀");
    action.Save(SumSave::CrtAllWing);
    if (action.Run([&] { CrateWing(wing); }).Landed()) cloud::ScreenCalls::Toast("开启翅膀成功");
}

bool MySqlProxy::CanGrantPackage(int type) {
    namespace packages = shops::rules::packages;
    if (packages::Name(type).empty()) return false;
    for (const packages::Reward& reward : packages::Rewards(type, [](int) { return 0; })) {
        if (reward.kind == packages::Kind::Treasure && !HasTreasureTemplate(reward.number)) return false;
        if (reward.kind == packages::Kind::Equipment && !InItemCatalogue(reward.value)) return false;
    }
    return true;
}

void MySqlProxy::ReadTreasuresOnce() {
    if (SumSave::CrtDbExtracts && SumSave::CrtAllExtracts) return;
    if (!OpenMySqlDB()) return;
    ReadUserExploits();
    CloseMySqlDB();
}

bool MySqlProxy::MonthlyGiftPackage(int type) {
    if (!SumSave::UserBase) return false;
    ReadTreasuresOnce();
    if (!CanGrantPackage(type)) {
        // Granting half a package would pay less than it promises: nothing is paid.
        engine::Log::Warningf("gift package {}: a reward of it cannot be made here (no such package, treasure level or item); "
                              "nothing is granted",
                              type);
        return false;
    }
    std::string text;
    cloud::PlayerAction action(shops::rules::packages::Name(type));
    action.SaveList(SumSave::CrtAllExtracts).SaveList(SumSave::CrtAllWing);
    if (!action.Run([&] { text = GrantPackage(type); }).Landed()) return false;
    AlertWhenLanded(shops::rules::packages::Name(type), text);
    return true;
}

std::string MySqlProxy::GrantPackage(int type) {
    std::string text;
    for (const auto& reward : shops::rules::packages::Rewards(type, Draw)) {
        text += reward.kind == shops::rules::packages::Kind::Note
                    ? reward.value
                    : realization(static_cast<int>(reward.kind), reward.value, reward.number);
    }
    SendNotification(NotiList::RefreshConsumables);
    return text;
}

std::string MySqlProxy::realization(int type, const std::string& value, int number) {
    namespace packages = shops::rules::packages;
    using packages::Kind;
    const packages::Reward reward{static_cast<Kind>(type), value, number};
    switch (reward.kind) {
    case Kind::Item: {
        const int kind = Common::CrateStditems::classification(value);
        Common::Addition::DropBag(value, number, kind == 0 ? 3 : kind, 1);
        return packages::ItemLine(value, number);
    }
    case Kind::Exploits:
        SendNotification(NotiList::MilitaryExploits, number);
        return packages::ExploitsLine(number);
    case Kind::Wing:
        SendNotification(NotiList::CrateWing, Common::CrateStditems::CrateWing(number));
        return packages::WingLine(number);
    case Kind::Treasure: {
        std::string lines;
        for (int i = packages::ValueNumber(reward); i > 0; --i) lines += DrawTreasure(number);
        return lines;
    }
    case Kind::SoulRing:
        SendNotification(NotiList::Crate_AnimalRings_Setting,
                         Common::CrateStditems::CrateZodiac(packages::ValueNumber(reward), number, 2));
        return packages::SoulRingLine();
    case Kind::Gem: {
        const int level = packages::ValueNumber(reward);
        std::string lines;
        std::vector<std::shared_ptr<Gem_VO>> gems;
        for (int i = 0; i < number; ++i) {
            auto gem = std::make_shared<Gem_VO>();
            gem->type = engine::Random::Range(1, 11);
            gem->name = crafting::rules::gems::KindName(gem->type);
            gem->lv = level;
            gem->exp = 1;
            gem->index = engine::Random::Range(1, 13);
            gem->pos = 3;
            gem->useruid = Uid();
            gem->herouid = Uid();
            gem->uid = engine::Guid::NewText();
            gems.push_back(gem);
            lines += packages::GemLine(level, gem->name);
        }
        if (!gems.empty()) SendNotification(NotiList::Crate_Gems, gems);
        return lines;
    }
    case Kind::Yuanbao:
        RechargeDiamonds(number, 3);
        return packages::YuanbaoLine(number);
    case Kind::Equipment:
        SendNotification(NotiList::CrateEquips, std::vector<std::shared_ptr<Bag_Base_VO>>{
                                                    Common::CrateStditems::CrateStditem(value, 7, true, 0, false)});
        return packages::EquipmentLine(value);
    case Kind::Note:
        break;
    }
    return "";
}

std::string MySqlProxy::DrawTreasure(int level) {
    std::vector<std::string> names;
    if (SumSave::CrtDbExtracts) {
        for (const auto& entry : *SumSave::CrtDbExtracts) {
            if (entry && entry->needLv == level) names.push_back(entry->name);
        }
    }
    if (names.empty()) cloud::PlayerAction::Refuse("功能暂未开放");
    const std::string& name = names[static_cast<std::size_t>(Draw(static_cast<int>(names.size())))];
    std::vector<std::shared_ptr<UserExtractVO>> owned;
    if (SumSave::CrtAllExtracts) {
        for (const auto& treasure : *SumSave::CrtAllExtracts) {
            if (treasure && treasure->name == name) owned.push_back(treasure);
        }
    }
    if (!owned.empty()) {
        for (const auto& treasure : owned) treasure->exp += level * 5;
        SendNotification(NotiList::UpdateExtract, owned);
    } else {
        auto treasure = Common::CrateStditems::CrateExtract(name);
        if (!SumSave::CrtAllExtracts) SumSave::CrtAllExtracts.emplace();
        SumSave::CrtAllExtracts->push_back(treasure);
        SendNotification(NotiList::CrateExtract, std::vector<std::shared_ptr<UserExtractVO>>{treasure});
    }
    return shops::rules::packages::TreasureLine(level, name);
}
