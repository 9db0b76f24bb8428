// The guild page "gh": the zone's one guild with its level, the member's skill level and bonuses,
// the contribution ranking, donations in gold or silver and the rename.
#include "engine/Log.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameControllers.h"
#include "game/framework/NotiList.h"
#include "game/model/Condition_VO.h"
#include "game/model/GHVO.h"
#include "game/model/HallOrders.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Console.h"
#include "game/model/mysdVO.h"
#include "game/service/rules/GuildRules.h"
#include "game/service/独立面.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace guild = service::rules::guild;

namespace {

// Fills the guild page from the shared guild data in SumSave and sends the player's donations and
// renames out as orders. SetUpGH finds the widgets and wires the buttons, and UpdataGHList is the
// common refresh, run at set-up, on the hall button and after a finished order. A donation takes
// two steps: GHMoney or GHSliver opens the panel and binds the currency to its button, then
// jxRight checks and sends. Both kinds of order travel as a GuildOrder whose done flag is read
// straight after SendNotification, so the receiver has to set it before that call returns.
const std::vector<std::shared_ptr<mysdVO>>& Members() {
    static const std::vector<std::shared_ptr<mysdVO>> none;
    return SumSave::GHUserList ? *SumSave::GHUserList : none;
}

// The account must be a day old: a rename and a throne need it.
bool OldEnough() {
    const std::string registered = SumSave::UserConsole ? SumSave::UserConsole->RegisterDate : std::string();
    return GameControllers::SettlementTransport(registered, 2) >= 2;
}

}  // namespace

// The two condition rows and the widgets are fetched before the first UpdataGHList, which reads
// both. A widget pointer that stays null just leaves its part of the page out, since each use is
// guarded.
void 独立面::SetUpGH() {
    ghnameVO = returnCondition("公会改名");
    ghjxVO = returnCondition("公会捐献");
    auto text = [this](const char* path) { return Find<ui::Text>(path); };
    tippanel = object()->Find("tipPanel");
    gxRanksPanel = object()->Find("gxRanksPanel");
    ghText = text("tipPanel/Image/Text");
    ghgxText = text("gxRanksPanel/Image/Text");
    GHInputField = Find<ui::InputField>("InputField");
    GHEXPSlider = Find<ui::Slider>("EXPSlider");
    GHEXPText = text("EXPSlider/Text");
    GHSkillText = text("GHSkillText");
    GHBaseInfo = FindBaseInfo();
    GHjxPanelParent = object()->Find("GHjxPanel");
    GHjxPanel = Find<ui::InputField>("GHjxPanel/InputField");
    GHjxButton = Find<ui::Button>("GHjxPanel/Button");
    if (auto* close = Find<ui::Button>("GHjxPanel/CloseButton")) {
        close->onClick.AddListener([this] {
            if (GHjxPanelParent) GHjxPanelParent->SetActive(false);
        });
    }
    // jxRight reads this field back through guild::Units, so a player who types nothing donates
    // with the text "1".
    if (GHjxPanel) GHjxPanel->SetText("1");
    称号中心::Instance().GHSlefAwake();
    UpdataGHList();
    if (ui::Button* hall = HallButton("gh")) hall->onClick.AddListener([this] { UpdataGHList(); });
    if (auto* tips = Find<ui::Button>("tips")) {
        tips->onClick.AddListener([this] {
            if (tippanel) tippanel->SetActive(true);
        });
    }
    if (auto* ranks = Find<ui::Button>("gxRanks")) {
        ranks->onClick.AddListener([this] {
            // The member list is read again on each opening of the ranking, before UpdateGhUser
            // builds the text from it. UpdataGHList calls ReadUserGH just while the list is still
            // null, so it can't be relied on for fresh figures here.
            称号中心::Instance().ReadUserGH();
            UpdateGhUser();
            if (gxRanksPanel) gxRanksPanel->SetActive(true);
        });
    }
    // Both popups have their close button under the same child name. The pointer is captured by
    // value, so each button hides its own panel.
    for (engine::Object* popup : {tippanel, gxRanksPanel}) {
        if (!popup) continue;
        if (auto* close = popup->Find("CloseButton")) {
            if (auto* b = close->GetComponent<ui::Button>()) b->onClick.AddListener([popup] { popup->SetActive(false); });
        }
    }
    // These two buttons take no payment. They open the donation panel and decide which currency
    // its confirm button will use.
    if (auto* gold = Find<ui::Button>("GHMoneyButton")) gold->onClick.AddListener([this] { GHMoney(); });
    if (auto* silver = Find<ui::Button>("GHSliverButton")) silver->onClick.AddListener([this] { GHSliver(); });
}

// Brings the guild data up to date through the centre first and then redraws. Without guild data
// it returns early and the widgets keep what they showed before.
void 独立面::UpdataGHList() {
    auto& centre = 称号中心::Instance();
    centre.UpdataGHModel();
    centre.ReadGHModel();
    if (!SumSave::GHUserList) centre.ReadUserGH();
    if (!SumSave::GHData) return;
    SkillBuff();
    const GHVO& g = *SumSave::GHData;
    const int need = guild::ExpNeed(g.lv);
    // The bar shows the share of the level's experience: 30 of 120 gives 0.25. A need of 0 or less
    // shows a full bar and avoids a division by zero.
    if (GHEXPSlider) GHEXPSlider->SetValueWithoutNotify(need > 0 ? static_cast<float>(g.exp) / static_cast<float>(need) : 1.0f);
    if (GHEXPText) GHEXPText->SetText(guild::ExpText(g));
    if (GHBaseInfo) GHBaseInfo->SetText(g.name);
    if (ghText) ghText->SetText(guild::TipText(ghnameVO.get(), ghjxVO.get(), Members()));
    if (GHSkillText) GHSkillText->SetText(guild::SkillText(g));
}

// Needs the guild and the member's own record together; the member's attack value goes into the
// rule along with GHUserCheck. It does nothing while either record is absent.
void 独立面::SkillBuff() {
    if (!SumSave::GHUserSelf || !SumSave::GHData) return;
    guild::SkillBuff(*SumSave::GHData, SumSave::GHUserSelf->attack, SumSave::GHUserCheck);
}

// The member's own figure in the ranking is the attack field, the same one SkillBuff uses. A
// player without a member record is shown with 0.
void 独立面::UpdateGhUser() {
    if (!ghgxText) return;
    ghgxText->SetText(guild::RankText(SumSave::GHUserSelf ? SumSave::GHUserSelf->attack : 0, Members()));
}

void 独立面::GHMoney() {
    if (GHjxPanelParent) GHjxPanelParent->SetActive(true);
    if (!GHjxButton) return;
    // Handlers add up on the button, so the former one must go first. Without this, opening the
    // panel for gold and then for silver would make one tap run jxRight(1) and jxRight(2).
    GHjxButton->onClick.RemoveAllListeners();
    GHjxButton->onClick.AddListener([this] { jxRight(1); });
}

void 独立面::GHSliver() {
    if (GHjxPanelParent) GHjxPanelParent->SetActive(true);
    if (!GHjxButton) return;
    GHjxButton->onClick.RemoveAllListeners();
    // The 2 selects silver, as the 1 in GHMoney selects gold. jxRight passes the number on to the
    // donation rules and into the order's kind.
    GHjxButton->onClick.AddListener([this] { jxRight(2); });
}

// Runs when the panel's button is tapped, with i as the currency. Cost and gain are worked out
// once, and the same figures serve the refusal check, the order and the closing message.
void 独立面::jxRight(int i) {
    if (!SumSave::UserBase || !GHjxPanel) return;
    if (!ghjxVO) {
        engine::Log::Warning("guild: the base data has no row 公会捐献; the donation is refused");
        AlertDec::Show("功能暂未开放");
        return;
    }
    // Text that is not a whole number donates nothing.
    const auto units = guild::Units(GHjxPanel->text());
    if (!units) return;
    const guild::Donation d = guild::DonationOf(*ghjxVO, i, *units);
    // An empty text means the donation may go ahead; otherwise the text is the reason shown to the
    // player. It is checked before an order exists, so a refusal sends nothing.
    const std::string refusal = guild::DonationRefusal(*units, i, d, SumSave::UserBase->Money, SumSave::UserBase->Silver);
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return;
    }
    auto order = std::make_shared<GuildOrder>();
    order->kind = i;
    order->cost = d.cost;
    order->gain = d.gain;
    SendNotification(NotiList::GuildDonate, order);
    // An order that isn't done ends here without the refresh and the success text, so the page
    // never reports a donation that wasn't carried out.
    if (!order->done) return;
    UpdataGHList();
    AlertDec::Show("捐献成功，获得贡献值" + std::to_string(d.gain));
}

// Checks run from the account's age to the price row to the silver balance, and the first that
// fails ends the rename with its message. The row must be tested before the balance, because the
// price is read from it.
void 独立面::gh改名功能逻辑() {
    AudioManager::Play(ClipEnum::购买物品);
    if (!SumSave::UserBase) return;
    if (!OldEnough()) {
        AlertDec::Show("未满足前置条件");
        return;
    }
    if (!ghnameVO) {
        engine::Log::Warning("guild: the base data has no row 公会改名; the rename is refused");
        AlertDec::Show("功能暂未开放");
        return;
    }
    // A balance equal to the price is enough: at a price of 500, 500 passes and 499 is refused.
    if (SumSave::UserBase->Silver < ghnameVO->Silver) {
        AlertDec::Show("元宝不足");
        return;
    }
    auto order = std::make_shared<GuildOrder>();
    // Kind 2 is the silver kind, the number that GHSliver gives to jxRight, and it matches the
    // cost taken from the row's Silver.
    order->kind = 2;
    order->cost = ghnameVO->Silver;
    order->name = GHInputField ? GHInputField->text() : std::string();
    SendNotification(NotiList::GuildRename, order);
    if (!order->done) return;
    UpdataGHList();
    AlertDec::Show("改名成功");
}
