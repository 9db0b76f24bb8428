/*
 * Shows the shared world boss and starts the fight against it. Show works out the day's entry
 * limit, asks for the boss record and draws its picture and text; GoBattleBoss later tests that
 * same record and limit before it loads the battle scene. Both read the boss from SumSave, so a
 * button press before a successful read does nothing.
 */
#include "game/maps/WorldBossPanels.h"

#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/maps/rules/StageRules.h"
#include "game/maps/rules/WorldBossRules.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<WorldBossPanels>& WorldBossPanels::Children() {
    static const Bindings<WorldBossPanels> table{
        Bind<&WorldBossPanels::info>("bg/info"),
        Bind<&WorldBossPanels::crt>("bg/icon"),
        Bind<&WorldBossPanels::GoBattle>("bg/GoBattle", &WorldBossPanels::GoBattleBoss),
    };
    return table;
}

void WorldBossPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    if (!SumSave::user_OffLine) SendNotification(NotiList::ReadOffLineSetting);
}

void WorldBossPanels::Show() {
    BasePanel::Show();
    SendNotification(NotiList::ObtianTime);
    // Without a user record the limit is worked out for level 0. It is set before the boss is
    // tested, so GoBattleBoss has a current limit even when Show returns early.
    maxnumber = maps::rules::WorldBossEntries(SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0);
    SendNotification(NotiList::Read_MySql_WorldBoss);
    const auto& boss = SumSave::WorldBoss;
    if (!boss || boss->PetPos <= 0) return;
    if (crt != nullptr) {
        crt->DestroyChildren();
        // The two zeros are a fixed part of the name, not padding: a PetPos of 3 gives
        // ShowWorldBoss003 and 12 gives ShowWorldBoss0012.
        const std::string path = "Show/petPrefabs/ShowWorldBoss00" + std::to_string(boss->PetPos);
        if (auto picture = engine::Resources::Load<engine::Template>(path)) {
            engine::Instantiate(*picture, crt);
        } else {
            // Without a template of its own the picture is the sprite of that name.
            engine::Object* o = engine::Object::Create("ShowWorldBoss", crt);
            auto* rect = o->AddComponent<ui::RectTransform>();
            // Anchors on opposite corners with no extra size stretch the picture over the whole
            // icon area.
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            o->AddComponent<ui::Image>()->SetSpritePath(path);
        }
    }
    if (info != nullptr) info->SetText(maps::rules::WorldBossInfo(*boss, maxnumber));
}

void WorldBossPanels::GoBattleBoss() {
    // Without a boss read there is no count of today's fights to hold the entry to.
    if (!SumSave::WorldBoss || SumSave::WorldBoss->GoWorldBossNumber >= maxnumber) return;
    if (!SumSave::OpenDateTime) {
        AlertDec::Show("当前网络不可用");
        return;
    }
    // The mode is set before the scene is requested, so it is in place whenever the battle scene
    // starts to read it.
    SumSave::LoadScene = maps::rules::kWorldBossMode;
    SendNotification(NotiList::PLAY_LEVEL, std::string("Battle"));
    Hide();
}
