// The title centre's own operations: the owned-title checks that gate maps and shops, title grants
// and removals, the advertisement reward, the tester grant and a few small services.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Condition_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/rank_vo.h"
#include "game/model/User_OffLineSettingVO.h"

using Common::Addition;
using Common::SumSave;
using MVC::NotiList;

namespace {

constexpr int kClipTitle = 11;  // "获得称号"

// The reincarnation count of a title name, 0 for any other name.
int ReincarnationCount(const std::string& name) {
    // The position gives the count: "三次转生" at index 2 yields 3. CheckMapTitle compares these
    // counts, so the order must stay ascending.
    static const std::array<const char*, 8> names{"一次转生", "二次转生", "三次转生", "四次转生",
                                                  "五次转生", "六次转生", "七次转生", "八次转生"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

// The first 21 materials, 转生神石 to 幸运符.
constexpr std::array<const char*, 21> kTesterMaterials{
    "转生神石", "黑铁矿石", "元素神石", "龙珠残魂", "生肖碎片", "盾牌碎片", "斗笠碎片",
    "玫瑰花瓣", "战鼓碎片", "技能碎片", "强化石",   "祝福油",   "时装碎片", "血祭神石",
    "熔炼神石", "封神石",   "神之碎片", "Boss召唤卷", "金条",   "合成卷轴", "幸运符"};

} // namespace

// Looser than ReincarnationCount: the word may stand anywhere in the name, so a title outside the
// eight listed names passes as well.
bool 称号中心::CheckDaoShi() {
    if (!SumSave::AllHeroTitles) return false;
    const auto& titles = *SumSave::AllHeroTitles;
    return std::any_of(titles.begin(), titles.end(),
                       [](const auto& t) { return t && t->show_name.find("转生") != std::string::npos; });
}

bool 称号中心::CheckMapTitle(const std::string& titleName) {
    MapIndexTiele = 0;
    if (!SumSave::AllHeroTitles || SumSave::AllHeroTitles->empty()) return false;
    for (const auto& title : *SumSave::AllHeroTitles) {
        if (!title) continue;
        // An exact match ends the search at once, so MapIndexTiele then holds only a count met
        // earlier in the list, or 0.
        if (title->show_name == titleName) return true;
        if (const int count = ReincarnationCount(title->show_name)) MapIndexTiele = count;
    }
    const int needed = ReincarnationCount(titleName);
    // Owning "三次转生" opens a gate that asks for "二次转生", as 3 >= 2, while "一次转生" does not. Any other
    // title needs 0 here and is refused, since only an exact match could have opened it.
    return needed > 0 && MapIndexTiele >= needed;
}

void 称号中心::GrantTitle(const std::string& name, bool stored) {
    // A title already owned ends the grant silently: no second entry, cloud row or toast.
    if (CheckTitle(name)) return;
    std::shared_ptr<TitleVO> title;
    if (SumSave::AllDbTitles) {
        const auto& catalogue = *SumSave::AllDbTitles;
        const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                     [&](const auto& t) { return t && t->show_name == name; });
        if (it != catalogue.end()) title = OwnCopy(**it);
    }
    if (!title) {
        // Nothing is granted, so the player is not told otherwise.
        engine::Log::Warningf("the title catalogue has no title \"{}\"; it is not granted", name);
        return;
    }
    title->uid = SumSave::AccountUid();
    title->par = SumSave::Tap_server;
    // A grant may come before the owned titles are loaded; the list is then created here.
    if (!SumSave::AllHeroTitles) SumSave::AllHeroTitles.emplace();
    SumSave::AllHeroTitles->push_back(title);
    // AddDBTitle looks the name up in the catalogue itself and stores its own copy. Without
    // `stored` the title lives only in this list, so the leaderboard titles leave no row behind.
    if (stored) AddDBTitle(name);
    cloud::ScreenCalls::Toast("已获得称号 " + name);
    cloud::ScreenCalls::PlayAudio(kClipTitle);
    SendNotification(NotiList::Refresh);
}

void 称号中心::AddMyTitle(const std::string& name) { GrantTitle(name, true); }

void 称号中心::AddQLTitle(const std::string& name) { GrantTitle(name, false); }

namespace {

// Index plus one is the place. RankPlace, phbCheck and phbCheckRemove all rely on this order.
constexpr std::array<const char*, 3> kRankTitles{"Quorvane榜一", "Quorvane榜二", "Quorvane榜三"};

// The player's place 1 to 3 in the ranking as last read; 0 outside the first three.
int RankPlace() {
    if (!SumSave::user_ranks) return 0;
    const auto& entries = SumSave::user_ranks->lists;
    const std::string& uid = SumSave::AccountUid();
    // Bounded by the number of rank titles, so a player in fourth place gets 0 just like one who
    // is not listed. A null entry still takes up its place.
    for (std::size_t i = 0; i < entries.size() && i < kRankTitles.size(); ++i) {
        if (entries[i] && entries[i]->Uid == uid) return static_cast<int>(i) + 1;
    }
    return 0;
}

} // namespace

// Only grants the title of the place held; phbCheckRemove takes away the others. A repeated call
// changes nothing, because GrantTitle skips owned titles.
void 称号中心::phbCheck() {
    const int place = RankPlace();
    if (place > 0) AddQLTitle(kRankTitles[static_cast<std::size_t>(place - 1)]);
}

void 称号中心::phbCheckRemove() {
    const int place = RankPlace();
    for (std::size_t i = 0; i < kRankTitles.size(); ++i) {
        // In second place, indexes 0 and 2 are removed and 1 is kept; place 0 matches no index, so
        // all three go. CheckTitle comes first because RemoveQLTitle shows its toast when it finds
        // nothing to erase.
        if (static_cast<int>(i) + 1 != place && CheckTitle(kRankTitles[i])) RemoveQLTitle(kRankTitles[i]);
    }
}

void 称号中心::RemoveQLTitle(const std::string& name) {
    if (SumSave::AllHeroTitles) {
        auto& titles = *SumSave::AllHeroTitles;
        const auto it =
            std::find_if(titles.begin(), titles.end(), [&](const auto& t) { return t && t->show_name == name; });
        if (it != titles.end()) {
            titles.erase(it);
            SendNotification(NotiList::Refresh);
            return;
        }
    }
    cloud::ScreenCalls::Toast("排行榜已刷新,Quorvane榜已消失");
}

void 称号中心::SetTitle(TitleVO& title, int ac, int ac2, int Mac, int Mac2, int Dc, int Dc2, int Mc, int Mc2, int Sc,
                        int Sc2, int hp) {
    // The values go in by position: the five pairs fill NeedL1 to NeedL10 and hp fills NeedL11.
    // All are plain ints, so swapped arguments still compile. Only the object is changed; no cloud
    // row is written.
    title.NeedL1 = ac;
    title.NeedL2 = ac2;
    title.NeedL3 = Mac;
    title.NeedL4 = Mac2;
    title.NeedL5 = Dc;
    title.NeedL6 = Dc2;
    title.NeedL7 = Mc;
    title.NeedL8 = Mc2;
    title.NeedL9 = Sc;
    title.NeedL10 = Sc2;
    title.NeedL11 = hp;
    title.uid = SumSave::AccountUid();
    title.par = SumSave::Tap_server;
}

// These names cover the fields that SetTitle fills, plus show_name.
std::vector<std::string> 称号中心::strTitleDelete() {
    return {"uid",    "show_name", "par",    "NeedL1", "NeedL2", "NeedL3",  "NeedL4",
            "NeedL5", "NeedL6",    "NeedL7", "NeedL8", "NeedL9", "NeedL10", "NeedL11"};
}

std::string 称号中心::MoneyText() { return std::to_string(SumSave::UserBase ? SumSave::UserBase->Money : 0); }

void 称号中心::SaveAudioSet(int i) { engine::Preferences::SetInt(AudioManager::kSoundSwitchKey, i); }

void 称号中心::alertdec(const std::string& text) { cloud::ScreenCalls::Toast(text); }

void 称号中心::aatt() { engine::Log::Debugf("total power {}", SumSave::totalPower); }

// Returns the shared row itself, not a copy, so a change made through it reaches the loaded table.
// Null means the table is not loaded or has no such name.
std::shared_ptr<Condition_VO> 称号中心::returnCondition(const std::string& name) {
    if (!SumSave::AllDbReincarnation) return nullptr;
    for (const auto& row : *SumSave::AllDbReincarnation) {
        if (row && row->name == name) return row;
    }
    return nullptr;
}

void 称号中心::tap() {
    bool adFree = SumSave::isMian;
    if (!adFree && CheckTitle(kAdFree)) {
        adFree = true;
        // Remembered for later calls, which then skip the search through the owned titles.
        SumSave::isMian = true;
    }
    // A found row is kept for later rewards; a failed lookup is tried again at the next one.
    if (!MianVO) MianVO = returnCondition(kAdFree);
    if (!MianVO) {
        engine::Log::Warningf("no condition row {}: the advertisement reward cannot be paid", kAdFree);
        return;
    }
    // A reference into the settings list, so the increment below changes the very value that
    // SaveMapSetting stores.
    int& today = SumSave::MapSettingList.at(1);
    // With a MaxCount of 10, a count of 9 still passes and becomes 10; the next call is refused.
    if (today >= MianVO->MaxCount) {
        cloud::ScreenCalls::Toast("已达今日上限，或签到重置");
        return;
    }
    ++today;
    // The count is saved before anything is paid, so an interruption costs the player a reward
    // instead of allowing an extra one.
    SaveMapSetting();
    if (TapTextAction) TapTextAction();

    const int gold = engine::Random::Range(MianVO->stone, MianVO->money + 1);
    if (adFree) {
        MianTapMoney = gold;
        SendNotification(NotiList::Add_Money, gold);
        cloud::ScreenCalls::Toast("直接免广告获得收益，金币*" + std::to_string(gold));
    } else {
        tempTapMoney = gold;
        SendNotification(NotiList::Add_Money, gold);
        cloud::ScreenCalls::Toast("获得广告收益，金币*" + std::to_string(gold));
    }

    if (MianVO->Silver == 0) return;
    // Ad-free players skip these switches. For the others, missing switch data counts as off and
    // ends the call after the gold.
    if (!adFree && (!SumSave::OpenBoolData || SumSave::OpenBoolData->mian == 0 || !SumSave::TapAdDemoBool)) return;
    for (int step = 1; step <= 5; ++step) {
        // Silver comes at the first five multiples of BossPoint: with 4, at counts 4, 8, 12, 16
        // and 20. The count already includes this reward, so the fourth one pays.
        if (today != MianVO->BossPoint * step) continue;
        cloud::ScreenCalls::Toast("获得元宝收益" + std::to_string(MianVO->Silver));
        // A negative amount on this notification is a cost, as in the guild payments; the absolute
        // value makes this a gain whatever sign the row carries.
        SendNotification(NotiList::silverCoin, std::abs(MianVO->Silver));
        break;
    }
}

bool 称号中心::OpenPet() {
    ReadOpenBool();
    // Missing switch data counts as off, and so does any value other than 1.
    return SumSave::OpenBoolData && SumSave::OpenBoolData->cw == 1;
}

void 称号中心::isCES() {
    // Running this again sends the materials and currencies again, while AddMyTitle below skips a
    // title already owned.
    for (const char* material : kTesterMaterials) Addition::DropBag(material, 9999, 3, 1);
    SendNotification(NotiList::Add_Money, 1000000000);
    SendNotification(NotiList::silverCoin, 10000);
    SendNotification(NotiList::MilitaryExploits, 100000);
    if (auto title = TimeTitle(kAdFree)) {
        AddTimeTitle(title, 7);
    } else {
        engine::Log::Warningf("the title catalogue has no timed title {}; it is not granted", kAdFree);
    }
    AddMyTitle("命运之子");
    SumSave::isShen = true;
    if (SumSave::crtHero) SumSave::crtHero->Lv = 50;
    // Adds no experience; it passes through the experience notification after the level was
    // written directly into the hero.
    SendNotification(NotiList::Add_Exp, 0);
}

void 称号中心::Pet_show(const std::string& text) {
    // Without loaded settings the message is shown; any OpenShow value other than 0 silences it.
    if (SumSave::user_OffLine && SumSave::user_OffLine->OpenShow != 0) return;
    cloud::ScreenCalls::Toast(text);
}
