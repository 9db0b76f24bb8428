/*
 * Binds skill, title, guild and throne notifications to the SkillProxy methods that answer them,
 * all in the constructor. The skill read and the title read share one handler, UpdateData, whose
 * own step loads the skill list while it is absent.
 */
#include "game/cloud/service/SkillMediator.h"

#include "game/cloud/service/SkillProxy.h"
#include "game/framework/NotiList.h"
#include "game/model/HallOrders.h"
#include "game/model/SkillVO.h"
#include "game/model/TitleVO.h"

using MVC::NotiList;

SkillMediator::SkillMediator() : RoutingMediator(NAME) {
    Route(NotiList::Read_Skill, &SkillProxy::UpdateData);
    Route(NotiList::RefreshSkill, &SkillProxy::RefreshSkill);
    Route(NotiList::Ceate_Skill, &SkillProxy::CeateSkill);
    Route(NotiList::RefreshSkillMax, &SkillProxy::RefreshSkillMax);
    Route(NotiList::Add_Skill_Exp, &SkillProxy::AddExp);
    Route(NotiList::Read_Title, &SkillProxy::UpdateData);
    Route(NotiList::RefreshTitle, &SkillProxy::RefreshTitle);
    Route(NotiList::RefreshTitleMax, &SkillProxy::RefreshTitleMax);
    Route(NotiList::GuildDonate, &SkillProxy::GuildDonate);
    Route(NotiList::GuildRename, &SkillProxy::GuildRename);
    Route(NotiList::ClaimThrone, &SkillProxy::ClaimThrone);
    // The handler is inherited, so its member pointer carries the base class's type; the proxy
    // type has to be named here.
    Route<SkillProxy>(NotiList::close_ApplicationFocus, &SkillProxy::close_ApplicationFocus);
}
