/*
 * Fills the teleport list with one row per stage map and starts the stage battle on the chosen
 * one. Show finds the highest hero level, rebuilds the rows from a template and tells each whether
 * it is open. A click passes the row to Select, which refuses a closed map or asks for
 * confirmation, and the confirmed stage goes on to Panel_Map::EnterStage. OnCreated has to load
 * the template before Show can build anything.
 */
#include "game/maps/MapSelects.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/maps/Panel_Map.h"
#include "game/maps/rules/MapHubRules.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<MapItem>& MapItem::Children() {
    static const Bindings<MapItem> table{
        Bind<&MapItem::needinfo>("need"),
        Bind<&MapItem::nameText>("name"),
        Bind<&MapItem::frame>("frame"),
    };
    return table;
}

void MapItem::OnCreated() { BindChildren(*this, Children()); }

// The row keeps its stage number and open state, since Select later reads both from the row and
// not from the rules.
void MapItem::Show(int lv, bool exist) {
    if (frame != nullptr) frame->SetActive(!exist);
    OpenState = exist;
    index = lv;
    if (needinfo != nullptr) needinfo->SetText("费用 " + std::to_string(maps::rules::StageCost(lv)));
    if (nameText != nullptr) nameText->SetText(maps::rules::StageMapName(lv));
}

const Bindings<MapSelects>& MapSelects::Children() {
    static const Bindings<MapSelects> table{Bind<&MapSelects::crt>("list/crt")};
    return table;
}

void MapSelects::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    rowTemplate_ = engine::Resources::Load<engine::Template>("PanelPrefab/Item/MapItem");
    if (!rowTemplate_) engine::Log::Error("MapSelects: no template \"PanelPrefab/Item/MapItem\"");
}

void MapSelects::Show() {
    BasePanel::Show();
    if (!SumSave::user_OffLine) SendNotification(NotiList::ReadOffLineSetting);
    // One hero is enough to open a map: with levels 12 and 40 the rows are judged by 40, and with
    // no heroes by 0.
    int best = 0;
    if (SumSave::CrtAllHero) {
        for (const auto& hero : *SumSave::CrtAllHero) best = std::max(best, hero->Lv);
    }
    if (crt == nullptr || !rowTemplate_) return;
    // The old rows go first, or each Show would add another sixteen below them.
    crt->DestroyChildren();
    for (int k = 1; k <= 16; ++k) {
        engine::Object* made = engine::Instantiate(*rowTemplate_, crt);
        auto* row = made != nullptr ? made->GetComponent<MapItem>() : nullptr;
        if (row == nullptr) continue;
        row->Show(k, maps::rules::TeleportOpen(k, best));
        if (auto* button = made->GetComponent<ui::Button>()) {
            // The listener keeps a bare row pointer; that holds because button and row are
            // components of the same object and so end together.
            button->onClick.AddListener([this, row] {
                if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(static_cast<ClipEnum>(6));
                Select(*row);
            });
        }
    }
}

void MapSelects::Select(MapItem& item) {
    if (!item.OpenState) {
        AlertDec::Show("未达到开启条件");
        return;
    }
    const int stage = item.index;
    Alert::Show("传送",
                "战斗地图 " + MVC::ShowColor::Yellow(maps::rules::StageMapName(stage)) + "\n\n费用  " +
                    MVC::ShowColor::Red(std::max(0LL, maps::rules::StageCost(stage))),
                [this](const std::any& data) {
                    // The pointer form of any_cast gives null instead of throwing when the data is
                    // no std::string. That is why the stage is wrapped in std::string below: stage
                    // 3 travels as "3".
                    const auto* text = std::any_cast<std::string>(&data);
                    if (text == nullptr) return;
                    // The list closes through the callback handed to EnterStage, not right after
                    // the confirmation.
                    Panel_Map::EnterStage(*text, [this] { BasePanel::Hide(); });
                },
                std::string(std::to_string(stage)));
}
