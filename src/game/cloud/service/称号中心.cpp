/*
 * Keeps the process's one title centre and answers title questions from memory. CheckTitle and
 * RemoveTitle work on the shared list SumSave::AllHeroTitles, match show_name exactly and skip
 * null entries. TimeTitle looks in the centre's own timeTitleDic instead and gives null until that
 * is filled.
 */
#include "game/cloud/service/称号中心.h"

#include <algorithm>

#include "game/framework/NotiList.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"

using Common::SumSave;

namespace {
// Returned by reference so that SetInstance can swap the object. A reference from Instance() must
// not be kept across that swap.
std::shared_ptr<称号中心>& Shared() {
    static std::shared_ptr<称号中心> instance;  // reset: 称号中心::SetInstance(nullptr) in app::ResetProcessState
    return instance;
}
} // namespace

称号中心& 称号中心::Instance() {
    if (!Shared()) Shared() = std::make_shared<称号中心>();
    return *Shared();
}

void 称号中心::SetInstance(std::shared_ptr<称号中心> instance) { Shared() = std::move(instance); }

bool 称号中心::CheckTitle(const std::string& name) {
    if (!SumSave::AllHeroTitles) return false;
    const auto& titles = *SumSave::AllHeroTitles;
    return std::any_of(titles.begin(), titles.end(), [&](const auto& t) { return t && t->show_name == name; });
}

void 称号中心::RemoveTitle(const std::string& name) {
    if (!SumSave::AllHeroTitles) return;
    auto& titles = *SumSave::AllHeroTitles;
    const auto it = std::find_if(titles.begin(), titles.end(), [&](const auto& t) { return t && t->show_name == name; });
    if (it == titles.end()) return;
    const std::shared_ptr<TitleVO> title = *it;
    RemoveDBTitle(*title);
    // Searched again by pointer, so the erase does not depend on an iterator taken before the
    // cloud call.
    titles.erase(std::find(titles.begin(), titles.end(), title));
    SendNotification(MVC::NotiList::Refresh);
}

std::shared_ptr<TitleVO> 称号中心::TimeTitle(const std::string& name) const {
    if (!timeTitleDic) return nullptr;
    const auto it = timeTitleDic->find(name);
    return it == timeTitleDic->end() ? nullptr : it->second;
}

std::shared_ptr<TitleVO> 称号中心::OwnCopy(const TitleVO& entry) { return std::make_shared<TitleVO>(entry); }
