// Redeem codes of the server-data proxy: the lookup in the shared `Exchange` table, the claim of
// the code (per player in `user_exchange`, or the single-use flag of the shared row) and the
// reward the row describes.
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/SharedRow.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/rules/Zodiacs.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/ExchangeVO.h"
#include "game/model/HeroVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/ValueText.h"

using Common::Addition;
using Common::CrateStditems;
using MVC::ShowColor;
using Common::SumSave;
using MVC::NotiList;

namespace {

constexpr const char* kPerPlayer = "礼包";       // each player may use the code once
constexpr const char* kTimedEvent = "限时活动";  // recorded by its reward, valid in every zone
constexpr const char* kAppointment = "预约礼包"; // reward rows of the appointment gift, not codes
constexpr int kClipTitle = 11;

// The whole number of a reward field; nullopt when the row does not hold one.
std::optional<int> Whole(std::string_view text) {
    try {
        return model::ParseInt32(text, "redeem reward");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> SplitBlanks(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = text.find(' ', start);
        parts.push_back(text.substr(start, blank - start));
        if (blank == std::string::npos) return parts;
        start = blank + 1;
    }
}

// Whether the blank-separated list holds the record, letter case ignored. Compared as a run of
// whole entries, so a record with a blank in it (stored as two entries) is found again too.
bool Recorded(const std::string& list, const std::string& record) {
    return (" " + Lower(list) + " ").find(" " + Lower(record) + " ") != std::string::npos;
}

bool Recorded(const std::vector<std::string>& used, const std::string& record) {
    std::string list;
    for (const std::string& entry : used) list += entry + ' ';
    return Recorded(list, record);
}

// The characters `from` (counting from 0) and the next of a UTF-8 text; empty when it is shorter.
std::string TwoCharacters(const std::string& text, std::size_t from) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    if (starts.size() < from + 2) return {};
    const std::size_t end = starts.size() > from + 2 ? starts[from + 2] : text.size();
    return text.substr(starts[from], end - starts[from]);
}

int HeroClass() { return SumSave::crtHero ? SumSave::crtHero->Type : 0; }

void Toast(const std::string& text) { cloud::ScreenCalls::Toast(text); }

} // namespace

void MySqlProxy::RefreshExchange() {
    SumSave::Exchanges.emplace();
    if (!OpenDB()) return;
    reader = db->Select("user_exchange", "useuid", Uid());
    while (reader->Read()) SumSave::Exchanges = SplitBlanks(reader->GetString("alreadids"));
    CloseDB();
}

bool MySqlProxy::Show_Exchanges(const std::string& v) {
    if (!OpenDB()) return false;
    // The list row is shared by every client of the account: the code goes in only while the row
    // does not hold it yet, so two clients taking one code at once cannot both have it.
    bool taken = false;
    const db::SharedRow::Row row{"user_exchange", "useuid", Uid(), "alreadids", {"0", Uid(), ""}};
    const auto stored = db::SharedRow::Update(*db, row, [&](const std::string& text) -> std::optional<std::string> {
        taken = Recorded(text, v);
        if (taken) return std::nullopt;
        std::string next = text;
        if (!next.empty() && next.back() != ' ') next += ' ';
        return next + v + ' ';
    });
    CloseDB();
    if (!stored) {
        engine::Log::Warningf("user_exchange of {}: the code could not be recorded", Uid());
        return false;
    }
    SumSave::Exchanges = SplitBlanks(*stored);
    return !taken;
}

std::vector<std::shared_ptr<ExchangeVO>> MySqlProxy::ReadAppointmentGift() {
    std::vector<std::shared_ptr<ExchangeVO>> rows;
    if (!OpenDB()) return rows;
    reader = db->ExecuteQuery(cloud::statements::kCodesOfType, {kAppointment});
    while (reader->Read()) {
        auto row = std::make_shared<ExchangeVO>();
        ReadDb::Read(*reader, *row);
        row->inputvalue = reader->GetString("inputvalue");
        rows.push_back(row);
    }
    CloseDB();
    return rows;
}

void MySqlProxy::Exchange(const std::string& v) {
    cloud::PlayerAction action("兑换码");
    action.Run([&] {
        if (!SumSave::UserBase) {
            engine::Log::Warning("验证信息/礼包 before sign-in: nothing changes");
            return;
        }
        // An empty text would match the appointment rows, which are no codes.
        if (v.empty()) {
            Toast("无效输入");
            return;
        }
        if (!OpenDB()) return;
        reader = db->Select("Exchange", "inputvalue", v);
        std::optional<ExchangeVO> code;
        while (reader->Read()) {
            code.emplace();
            ReadDb::Read(*reader, *code);
            code->inputvalue = v;
        }
        CloseDB();
        if (!code || code->type == kAppointment) {
            Toast("无效输入");
            return;
        }
        if (code->PropLv != 0 && code->PropLv != SumSave::Tap_server && code->PropType != kTimedEvent) {
            Toast("非本区礼包");
            return;
        }
        // The reward is read before the code is taken: a row that cannot be paid keeps its code.
        auto grant = GiftBag(*code);
        if (!grant) {
            engine::Log::Warningf("redeem code of type {} ({} {} {}): this client cannot pay its reward; the code stays unused",
                                  code->type, code->Exchange, code->ExchangeNumber, code->PropType);
            Toast("无效输入");
            return;
        }
        if (code->type == kPerPlayer) {
            if (!SumSave::Exchanges) RefreshExchange();
            const std::string record = code->PropType == kTimedEvent ? code->ExchangeNumber : v;
            if (Recorded(*SumSave::Exchanges, record) || !Show_Exchanges(record)) {
                if (!game_open) return;  // a second login: its own dialog says so
                Toast("礼包已领取");
                return;
            }
        } else {
            if (!OpenDB()) return;
            reader = db->ExecuteQuery(cloud::statements::kTakeRedeemCode, {v});
            const auto claimed = reader->RecordsAffected();
            CloseDB();
            if (claimed <= 0) {
                Toast("礼包已失效");
                return;
            }
        }
        PayGiftBag(*code, grant);
    });
}

void MySqlProxy::ReceiveGiftBag(const ExchangeVO& exchange) {
    auto grant = GiftBag(exchange);
    if (!grant) {
        engine::Log::Warningf("redeem reward {} {} {}: not paid", exchange.type, exchange.Exchange,
                              exchange.ExchangeNumber);
        return;
    }
    PayGiftBag(exchange, grant);
}

void MySqlProxy::PayGiftBag(const ExchangeVO& exchange, const std::function<bool()>& grant) {
    if (!grant()) return;
    称号中心::Instance().checklib(SumSave::nowTime.ToString() + " " + exchange.type + " : " + exchange.Exchange + " " +
                                  exchange.ExchangeNumber + " proptype:" + exchange.PropType);
}

bool MySqlProxy::GrantTitleOnce(const std::string& name) {
    if (称号中心::CheckTitle(name)) {
        // Inside the redeem operation the code is then not taken either.
        if (cloud::PlayerAction::Running()) cloud::PlayerAction::Refuse("已拥有此称号");
        Toast("已拥有此称号");
        return false;
    }
    称号中心::Instance().AddMyTitle(name);
    return true;
}

// One payment per reward kind of a code row. Each checks the row's fields first and answers an
// empty payment when they do not read, so the code is not taken; the payment itself returns
// whether the redemption log line follows.
struct MySqlProxy::RedeemReward {
    using Payment = std::function<bool()>;

    static void Drop(const std::string& name, int count, int kind) {
        SumSave::UserConsumables.clear();
        Addition::DropBag(name, count, kind, 1);
    }

    static bool GrantTimedTitle(const std::string& name, int days) {
        auto title = 称号中心::Instance().TimeTitle(name);
        if (!title) {
            engine::Log::Warningf("the title catalogue has no timed title {}; it is not granted", name);
            return false;
        }
        称号中心::Instance().AddTimeTitle(title, days);
        return true;
    }

    // Gold of the integer of ExchangeNumber.
    static Payment Gold(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto n = Whole(e.ExchangeNumber);
        if (!n) return {};
        return [&proxy, e, n] {
            proxy.SendNotification(NotiList::Add_Money, *n);
            Toast("领取礼包 " + ShowColor::Red(e.ExchangeNumber) + "金币 已完成");
            return true;
        };
    }

    // Yuanbao of the integer of ExchangeNumber.
    static Payment Yuanbao(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto n = Whole(e.ExchangeNumber);
        if (!n) return {};
        return [&proxy, e, n] {
            proxy.SendNotification(NotiList::silverCoin, std::to_string(*n));
            Toast("领取礼包 " + ShowColor::Red(e.ExchangeNumber) + "元宝 已完成");
            return true;
        };
    }

    // Military exploits of the integer of ExchangeNumber, with the kind's own toast.
    static Payment Exploits(MySqlProxy& proxy, const ExchangeVO& e, const std::string& toast) {
        const auto n = Whole(e.ExchangeNumber);
        if (!n) return {};
        return [&proxy, n, toast] {
            proxy.SendNotification(NotiList::MilitaryExploits, *n);
            Toast(toast);
            return true;
        };
    }

    // A catalogue title, once.
    static Payment Title(MySqlProxy& proxy, const std::string& name) {
        return [&proxy, name] { return proxy.GrantTitleOnce(name); };
    }

    // ---- the per-player gift packages ("礼包")

    // The material named by ExchangeNumber, PropType of them.
    static Payment Materials(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto count = Whole(e.PropType);
        if (!count) return {};
        return [&proxy, e, count] {
            Drop(e.ExchangeNumber, *count, e.Download);
            proxy.SendNotification(NotiList::RefreshConsumables);
            Toast("领取礼包 " + ShowColor::Red(e.ExchangeNumber) + "*" + e.PropType + " 已完成");
            return true;
        };
    }

    // The timed title named by ExchangeNumber for PropType days.
    static Payment TimedTitle(const ExchangeVO& e) {
        const auto days = Whole(e.PropType);
        if (!days) return {};
        return [e, days] {
            if (!GrantTimedTitle(e.ExchangeNumber, *days)) return false;
            Toast("已获得称号 " + e.ExchangeNumber);
            return true;
        };
    }

    static Payment Fashion(MySqlProxy& proxy, const ExchangeVO& e) {
        return [&proxy, e] {
            proxy.SendNotification(NotiList::CrateEquip, CrateStditems::CrateStditem(e.ExchangeNumber, 1, false, 0, false));
            Toast("获得时装 " + e.ExchangeNumber);
            return true;
        };
    }

    static Payment NoviceSword(MySqlProxy& proxy) {
        return [&proxy] {
            proxy.SendNotification(NotiList::CrateEquip, CrateStditems::CrateStditem("新手剑", 7, false, 0, false));
            Toast("获得新手剑 * 1");
            return true;
        };
    }

    // A timed event's stack: PropLv of the material named by ExchangeNumber.
    static Payment TimedEventStack(MySqlProxy& proxy, const ExchangeVO& e) {
        return [&proxy, e] {
            auto stack = std::make_shared<Bag_Consumables_VO>();
            stack->name = e.ExchangeNumber;
            stack->number = e.PropLv;
            SumSave::UserConsumables.push_back(stack);
            proxy.SendNotification(NotiList::RefreshConsumables);
            Toast("领取礼包 " + ShowColor::Red(e.ExchangeNumber) + "*" + std::to_string(e.PropLv) + " 已完成");
            return true;
        };
    }

    // ExchangeNumber "name count".
    static Payment NamedItem(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto parts = SplitBlanks(e.ExchangeNumber);
        const std::string name = parts[0];
        const std::string countText = parts.size() > 1 ? parts[1] : "";
        const auto count = Whole(countText);
        if (!count) return {};
        return [&proxy, e, name, countText, count] {
            Drop(name, *count, e.Download);
            Toast("领取物品 " + ShowColor::Red(name + " * " + countText) + " 已完成");
            proxy.SendNotification(NotiList::RefreshConsumables);
            return true;
        };
    }

    // A full-attribute soul ring of the current hero's class, of the integer of ExchangeNumber.
    static Payment ClassSoulRing(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto n = Whole(e.ExchangeNumber);
        if (!n) return {};
        return [&proxy, n] {
            const int kind = HeroClass();
            const int ring = kind == 3 ? 9 : kind == 2 ? 6 : kind == 1 ? 3 : 0;
            if (ring != 0) proxy.SendNotification(NotiList::Crate_AnimalRings_Setting, CrateStditems::CrateZodiac(ring, *n, 2));
            Toast("领取礼包 " + ShowColor::Red("满属性魂环") + " 已完成");
            return true;
        };
    }

    // The appointment rewards up to PropLv.
    static Payment Appointment(MySqlProxy& proxy, const ExchangeVO& e) {
        return [&proxy, e] {
            proxy.AppointmentGift(e.PropLv);
            proxy.SendNotification(NotiList::RefreshConsumables);
            return true;
        };
    }

    static Payment Wing(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto n = Whole(e.ExchangeNumber);
        if (!n) return {};
        return [&proxy, n] {
            proxy.OpenWingOf(*n);
            Toast("领取礼包 " + ShowColor::Red("翅膀") + " 已完成");
            return true;
        };
    }

    static Payment PerPlayer(MySqlProxy& proxy, const ExchangeVO& e) {
        const std::string& what = e.Exchange;
        if (what == "金币") return Gold(proxy, e);
        if (what == "元宝") return Yuanbao(proxy, e);
        if (what == "材料") return Materials(proxy, e);
        if (what == "boss点") return Exploits(proxy, e, "领取礼包 " + ShowColor::Red(e.ExchangeNumber) + "boss点 已完成");
        if (what == "称号") return Title(proxy, e.ExchangeNumber);
        if (what == "限时称号") return TimedTitle(e);
        if (what == "时装") return Fashion(proxy, e);
        if (what == "新手剑") return NoviceSword(proxy);
        if (e.PropType == kTimedEvent && e.ExchangeNumber == "Quorvane守卫") return Title(proxy, e.ExchangeNumber);
        if (e.PropType == kTimedEvent) return TimedEventStack(proxy, e);
        if (what == "物品") return NamedItem(proxy, e);
        if (what == "魂灵") return ClassSoulRing(proxy, e);
        if (e.PropType == kAppointment) return Appointment(proxy, e);
        if (what == "翅膀") return Wing(proxy, e);
        return [] { return true; };
    }

    // ---- the shared codes, by their type

    // The skill book of the current hero's class; the log line does not follow.
    static Payment ClassSkillBook(MySqlProxy& proxy) {
        return [&proxy] {
            const int kind = HeroClass();
            const std::string book = kind == 3 ? "召唤神兽" : kind == 2 ? "冰咆哮" : "烈火剑法";
            Drop(book, 1, 1);
            proxy.SendNotification(NotiList::RefreshConsumables);
            Toast("领取礼包 " + ShowColor::Red(book) + " 已完成");
            return false;
        };
    }

    // The item named by Exchange, the integer of ExchangeNumber of it.
    static Payment Item(MySqlProxy& proxy, const ExchangeVO& e) {
        if (e.ExchangeNumber == "技能") return ClassSkillBook(proxy);
        const auto n = Whole(e.ExchangeNumber);
        if (!n) return {};
        return [&proxy, e, n] {
            Drop(e.Exchange, *n, e.Download);
            Toast("领取物品 " + ShowColor::Red(e.Exchange + " " + e.ExchangeNumber) + " 已完成");
            proxy.SendNotification(NotiList::RefreshConsumables);
            return true;
        };
    }

    // The soul ring of kind Exchange, of the integer of ExchangeNumber.
    static Payment SoulRing(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto ring = Whole(e.Exchange);
        const auto n = Whole(e.ExchangeNumber);
        if (!ring || !n) return {};
        return [&proxy, e, ring, n] {
            proxy.SendNotification(NotiList::Crate_AnimalRings_Setting, CrateStditems::CrateZodiac(*ring, *n, e.Download));
            Toast("获得魂环");
            return true;
        };
    }

    // Every hero at the level of ExchangeNumber.
    static Payment HeroLevel(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto n = Whole(e.ExchangeNumber);
        if (!n) return {};
        return [&proxy, n] {
            if (SumSave::CrtAllHero) {
                for (const auto& hero : *SumSave::CrtAllHero) {
                    if (hero) hero->Lv = *n;
                }
            }
            proxy.SendNotification(NotiList::Add_Exp, std::int64_t{0});
            Toast("等级调整" + std::to_string(*n) + ",重启生效");
            return true;
        };
    }

    // The timed title that removes advertisements, for PropType days.
    static Payment AdFreeTitle(const ExchangeVO& e) {
        const auto days = Whole(e.PropType);
        if (!days) return {};
        return [e, days] {
            if (!GrantTimedTitle("Buff免广告", *days)) return false;
            SumSave::isMian = true;
            cloud::ScreenCalls::PlayAudio(kClipTitle);
            Toast("已获得称号 " + e.ExchangeNumber);
            return true;
        };
    }

    // The first-of-class title of the current hero's class.
    static Payment FirstOfClass(MySqlProxy& proxy) {
        return [&proxy] {
            const int kind = HeroClass();
            return proxy.GrantTitleOnce(kind == 3 ? "第一道士" : kind == 2 ? "第一法师" : "第一战士");
        };
    }

    // The equipment named by ExchangeNumber, of quality Exchange.
    static Payment Equipment(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto quality = Whole(e.Exchange);
        if (!quality) return {};
        return [&proxy, e, quality] {
            proxy.SendNotification(NotiList::CrateEquip, CrateStditems::CrateStditem(e.ExchangeNumber, *quality, false, 0, false));
            Toast("获取装备 * " + ShowColor::Red(e.ExchangeNumber));
            return true;
        };
    }

    // A recharge of the integer of ExchangeNumber: the first recharge, a month card, a total
    // recharge stage or a wing.
    static Payment Recharge(MySqlProxy& proxy, const ExchangeVO& e) {
        const auto n = Whole(e.ExchangeNumber);
        if (!n) return {};
        return [&proxy, type = e.type, n] {
            const std::string count = ShowColor::Red(std::to_string(*n));
            if (type == "首冲") {
                proxy.RechargeDiamonds(*n, 1);
                Toast("充值 " + count + " 已完成");
            } else if (type == "月卡") {
                proxy.Monthly_Card(*n);
                Toast("充值 月卡 * " + count + " 已完成");
            } else if (type == "累充") {
                proxy.ActivityReceiveEquity(*n);
            } else {
                proxy.OpenWingOf(*n);
            }
            return true;
        };
    }

    static Payment Shared(MySqlProxy& proxy, const ExchangeVO& e) {
        const std::string& type = e.type;
        if (type == "物品") return Item(proxy, e);
        if (type == "魂环") return SoulRing(proxy, e);
        if (type == "战功") {
            const auto n = Whole(e.ExchangeNumber);
            return Exploits(proxy, e, "获得战功" + (n ? std::to_string(*n) : std::string()));
        }
        if (type == "等级") return HeroLevel(proxy, e);
        if (type == "第一神豪") return Title(proxy, "第一神豪");
        if (type == "称号") return e.Exchange == "免广告" ? AdFreeTitle(e) : Title(proxy, e.ExchangeNumber);
        if (type == "天下第一") return FirstOfClass(proxy);
        if (type == "元宝") return Yuanbao(proxy, e);
        if (type == "装备") return Equipment(proxy, e);
        if (type == "金币") return Gold(proxy, e);
        if (type == "首冲" || type == "月卡" || type == "累充" || type == "翅膀") return Recharge(proxy, e);
        // The gift packages are paid by an operation the client does not have.
        if (type == "日月周礼包") return {};
        return [] { return true; };
    }
};

std::function<bool()> MySqlProxy::GiftBag(const ExchangeVO& e) {
    return e.type == kPerPlayer ? RedeemReward::PerPlayer(*this, e) : RedeemReward::Shared(*this, e);
}

bool MySqlProxy::AppointmentTreasure(int level) {
    const int kind = HeroClass();
    const int templateType = kind == 1 ? 2 : kind == 2 ? 4 : kind == 3 ? 6 : 0;
    std::vector<std::shared_ptr<UserExtractVO>> candidates;
    if (SumSave::CrtDbExtracts) {
        for (const auto& entry : *SumSave::CrtDbExtracts) {
            if (entry && entry->type == templateType) candidates.push_back(entry);
        }
    }
    if (candidates.empty()) {
        engine::Log::Warningf("appointment treasure: no treasure template for hero class {}", kind);
        return false;
    }
    const auto& chosen = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    auto treasure = CrateStditems::CrateExtract(chosen->name);
    treasure->lv = level;
    treasure->herouid = SumSave::crtHero->UserID;
    if (!OpenDB()) return false;
    reader = db->InsertInto("user_extract", model::ValueList("0", treasure->useuid, treasure->herouid, treasure->uid,
                                                             treasure->name, treasure->lv, treasure->exp, ""));
    CloseDB();
    if (!SumSave::CrtAllExtracts) SumSave::CrtAllExtracts.emplace();
    SumSave::CrtAllExtracts->push_back(treasure);
    return true;
}

void MySqlProxy::AppointmentGift(int threshold) {
    for (const auto& row : ReadAppointmentGift()) {
        if (row->Download > threshold) continue;
        const std::string& kind = row->PropType;
        if (kind == "魂环") {
            const std::string name = TwoCharacters(row->Exchange, 5);
            int ring = 0;
            for (std::size_t i = 0; i < Common::kZodiacInfos.size(); ++i) {
                if (Common::kZodiacInfos[i] == name) ring = static_cast<int>(i) + 1;
            }
            const int quality = row->Exchange.starts_with("普通") ? 1 : row->Exchange.starts_with("完美") ? 2 : 3;
            SendNotification(NotiList::Crate_AnimalRings_Setting, CrateStditems::CrateZodiac(ring, row->PropLv, quality));
        } else if (kind == "货币") {
            const auto n = Whole(row->ExchangeNumber);
            if (!n) break;
            if (row->Exchange == "金币") SendNotification(NotiList::Add_Money, *n);
            if (row->Exchange == "元宝") SendNotification(NotiList::silverCoin, std::to_string(*n));
        } else if (kind == "材料") {
            const auto n = Whole(row->ExchangeNumber);
            if (!n) break;
            Addition::DropBag(row->Exchange, *n, 3, 1);
        } else if (kind == "秘宝") {
            if (!AppointmentTreasure(row->PropLv)) break;
        }
    }
}
