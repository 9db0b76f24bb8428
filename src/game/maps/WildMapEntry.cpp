// The map hub's wild maps: the rows of the wild-map view and the entry into the boss fight.
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/cloud/PlayerAction.h"
#include "game/cloud/称号中心.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/maps/Panel_Map.h"
#include "game/maps/Panel_Risks.h"
#include "game/maps/rules/WildMapRules.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "game/model/base_risks_vo.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = maps::rules;

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(static_cast<ClipEnum>(6));
}

// These three read shared state that may not be loaded yet: a null user counts as activity 0, and
// an empty setting list as no entries made today.
bool Tycoon() { return SumSave::isShen || SumSave::isXShen; }
int Activity() { return SumSave::MysqlUser ? SumSave::MysqlUser->Dispose.Activity : 0; }
int EntriesToday() { return SumSave::MapSettingList.empty() ? 0 : SumSave::MapSettingList[0]; }

}  // namespace

const Bindings<zephriskitem>& zephriskitem::Children() {
    static const Bindings<zephriskitem> table{Bind<&zephriskitem::needinfo>("baseinfo")};
    return table;
}

void zephriskitem::OnCreated() {
    BindChildren(*this, Children());
    button = GetComponent<ui::Button>();
}

void zephriskitem::SetData(std::shared_ptr<base_risks_vo> map) {
    data_ = std::move(map);
    GetList();
}

// The settings are read again before the text is composed, so the row shows the current count of
// entries. Binding is repeated here for a row that gets its data before its label was bound.
void zephriskitem::GetList() {
    if (!data_) return;
    if (needinfo == nullptr) BindChildren(*this, Children());
    称号中心::Instance().ReadUserMapSetting();
    if (needinfo != nullptr) needinfo->SetText(rules::WildMapRowText(*data_, EntriesToday(), Tycoon(), Activity()));
}

// Both requests go out before the list is built, because GetBossList takes All_Db_Risk as it
// stands and leaves the view empty when it is null.
void Panel_Map::Open_Boss() {
    Click();
    if (Function_boss != nullptr) Function_boss->SetActive(true);
    SendNotification(NotiList::ObtianTime);
    SendNotification(NotiList::ReadRisk);
    GetBossList();
}

// Rebuilds all rows from nothing, so it can be called again at each opening. The limit set here, 6
// or 5, holds until Select_Map replaces it for an activity of 2 or more.
void Panel_Map::GetBossList() {
    indexW = Tycoon() ? 6 : 5;
    if (crt_risk == nullptr) return;
    crt_risk->DestroyChildren();
    if (!SumSave::All_Db_Risk || !riskRowTemplate_) return;
    int place = 0;
    for (const auto& map : *SumSave::All_Db_Risk) {
        engine::Object* made = engine::Instantiate(*riskRowTemplate_, crt_risk);
        made->SetName("zephriskitem" + std::to_string(place++));
        auto* row = made->GetComponent<zephriskitem>();
        if (row == nullptr) continue;
        row->SetData(map);
        row->GetList();
        if (row->button == nullptr) continue;
        row->button->onClick.AddListener([this, row] {
            称号中心::Instance().ReadUserMapSetting();
            const std::string text = "你將进入" + rules::RiskTypeName(row->Data()->risks_type);
            // The row is held by a weak reference because the list may be rebuilt while the
            // question is open; a destroyed row makes the confirmation do nothing.
            engine::Ref<zephriskitem> chosen = row;
            Alert::Show("提示", text, [this, chosen](const std::any&) {
                if (zephriskitem* item = chosen.get()) Select_Map(*item);
            });
        });
    }
}

// The refusal test, the count, the price and the opening of the fight form one player action. The
// tests come first, so a refused entry costs neither gold nor one of the day's entries.
void Panel_Map::Select_Map(zephriskitem& item) {
    cloud::PlayerAction action("野外boss进入");
    action.Run([&] {
        Click();
        const std::shared_ptr<base_risks_vo> map = item.Data();
        if (!map) return;
        if (Activity() >= 2) indexW = rules::WildMapLimit(Tycoon(), Activity());
        rules::WildMapEntrant who;
        who.entriesToday = EntriesToday();
        who.limit = indexW;
        who.reborn = 称号中心::CheckDaoShi();
        who.gold = SumSave::UserBase ? SumSave::UserBase->Money : 0;
        who.stormTitle = 称号中心::CheckTitle("风暴之力");
        who.warGodTitle = 称号中心::CheckTitle("武神之力");
        if (const std::optional<std::string> refusal = rules::WildMapRefusal(who)) {
            AlertDec::Show(*refusal);
            return;
        }
        UIManager* ui = UIManager::Instance();
        // The fight screen is looked up before anything is charged; without it the entry ends with
        // the count and the gold untouched.
        Panel_Risks* fight = ui != nullptr ? ui->GetPanel<Panel_Risks>() : nullptr;
        if (fight == nullptr) {
            engine::Log::Error("Panel_Map: no wild-map fight screen");
            return;
        }
        // An empty list gets five zeros first, since slot 0 holds the day's entries and is raised
        // on the next line.
        if (SumSave::MapSettingList.empty()) SumSave::MapSettingList.assign(5, 0);
        SumSave::MapSettingList[0] += 1;
        SendNotification(NotiList::Add_Money, -rules::kWildEntryGold);
        fight->Show();
        fight->Open_Map(map);
        称号中心::Instance().SaveMapSetting();
        Hide();
        Hide();
    });
}
