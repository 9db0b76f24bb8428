/*
 * Connects the skill and title notifications to the skill proxy. The constructor looks the proxy
 * up before it builds the table, so the proxy has to be registered earlier. Each action tests the
 * held pointer first and does nothing when it is null; where the operation needs data, the body is
 * unpacked into a record or a list on the way.
 */
#include "game/cloud/SkillMediator.h"

#include "game/cloud/NotificationBody.h"
#include "game/cloud/SkillProxy.h"
#include "game/framework/NotiList.h"
#include "game/model/SkillVO.h"
#include "game/model/TitleVO.h"

using cloud::NotificationBody;
using MVC::NotiList;

SkillMediator::SkillMediator() : RoutingMediator(NAME), skill(Fetch<SkillProxy>("SkillProxy")) {
    Route(NotiList::Read_Skill, [this](const std::any&) { if (skill) skill->UpdateData(); });
    Route(NotiList::RefreshSkill, [this](const std::any& body) {
        if (skill) skill->RefreshSkill(NotificationBody::Record<SkillVO>(body));
    });
    Route(NotiList::Ceate_Skill, [this](const std::any& body) {
        if (skill) skill->CeateSkill(NotificationBody::Record<SkillVO>(body));
    });
    Route(NotiList::RefreshSkillMax, [this](const std::any&) { if (skill) skill->RefreshSkillMax(); });
    Route(NotiList::Add_Skill_Exp, [this](const std::any& body) {
        if (skill) skill->AddExp(NotificationBody::List<SkillVO>(body));
    });
    // Titles have no read of their own: this runs the same UpdateData as Read_Skill.
    Route(NotiList::Read_Title, [this](const std::any&) { if (skill) skill->UpdateData(); });
    Route(NotiList::RefreshTitle, [this](const std::any& body) {
        if (skill) skill->RefreshTitle(NotificationBody::Record<TitleVO>(body));
    });
    Route(NotiList::RefreshTitleMax, [this](const std::any&) { if (skill) skill->RefreshTitleMax(); });
    Route(NotiList::close_ApplicationFocus,
          [this](const std::any&) { if (skill) skill->close_ApplicationFocus(); });
}
