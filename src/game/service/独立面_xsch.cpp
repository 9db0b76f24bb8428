// The limited-time titles page "xsch": a button per timed title of the catalogue (but those of
// code 1), a buy panel with the days on a slider, and the purchase as one operation.
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Condition_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/service/rules/TimeTitleRules.h"
#include "game/service/独立面.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
namespace timed = service::rules::timetitles;

void 独立面::SetUpXSCH() {
    // Both maps start empty, so a repeated set-up keeps no rows or button pointers from the one
    // before.
    timeTitleDic.clear();
    timeTitleButtonDic.clear();
    engine::Object* parent = object()->Find("RawImage/select");
    auto prefab = framework::LoadTemplate("kestrunvale/jyItem", "xsch");
    auto& centre = 称号中心::Instance();
    if (centre.timeTitleDic && parent && prefab) {
        for (const auto& [name, title] : *centre.timeTitleDic) {
            if (!title || title->Source == "1") continue;
            // The row is stored even when it is null. The button still appears, and xsItemCheck
            // answers a click on it with the not-open message.
            timeTitleDic[name] = returnCondition(name);
            engine::Object* made = engine::Instantiate(*prefab, parent);
            made->SetName(name);
            if (engine::Object* info = made->Find("info")) {
                if (auto* text = info->GetComponent<ui::Text>()) text->SetText(name);
            }
            if (auto* button = made->GetComponent<ui::Button>()) {
                timeTitleButtonDic[name] = button;
                // The click handler runs long after this loop has ended, so it holds its own copy
                // of the name.
                const std::string key = name;
                button->onClick.AddListener([this, key] { xsItemCheck(key); });
            }
        }
    }
    MoneyPanel = object()->Find("MoneyPanel");
    Sure = Find<ui::Button>("MoneyPanel/Sure");
    SureNumber = Find<ui::Text>("MoneyPanel/SureNumber");
    ItemText = Find<ui::Text>("MoneyPanel/ItemText");
    slider = Find<ui::Slider>("MoneyPanel/Slider");
}

// Opens the buy panel for one title and resets the purchase to a single day. The members set here
// are shared with xsCheckNumber, which updates them, and xsSureCheck, which charges them.
void 独立面::xsItemCheck(const std::string& name) {
    const auto title = 称号中心::Instance().TimeTitle(name);
    const auto& row = timeTitleDic[name];
    if (!title || !row) {
        AlertDec::Show("功能暂未开放");
        return;
    }
    xsSureNumberPrice = "元宝";
    xsSureNumberPriceInt = row->Silver;
    // Each click flips the panel, so a click while it is open closes it.
    if (MoneyPanel) MoneyPanel->SetActive(!MoneyPanel->activeSelf());
    const int type = SumSave::crtHero ? SumSave::crtHero->Type : 1;
    if (ItemText) {
        ItemText->SetText(name + "\n\n" + "限时称号在购买天数内生效\n" + timed::Bonus(title->Source, title->Reserved, type) +
                          "\n售价为" + std::to_string(xsSureNumberPriceInt) + "元宝");
    }
    // The slider is reset without notifying, because its listener may still belong to the title
    // opened before. The day count and price are therefore set by hand below.
    if (slider) slider->SetValueWithoutNotify(0);
    xsItemNumber = 1;
    xsTempCoin = xsSureNumberPriceInt;
    if (SureNumber) SureNumber->SetText(timed::SureText(xsItemNumber, xsTempCoin));
    if (slider) {
        // The old listener holds the previous title's name and would recompute the total by that
        // title's rules.
        slider->onValueChanged.RemoveAllListeners();
        slider->onValueChanged.AddListener([this, name](float) { xsCheckNumber(name); });
    }
    if (Sure) {
        // Without this removal, one press of the button would also run the purchase for titles
        // opened earlier.
        Sure->onClick.RemoveAllListeners();
        Sure->onClick.AddListener([this, name] { xsSureCheck(name); });
    }
}

// Recomputes days and total when the slider moves. xsTempCoin is both the price shown and the
// price charged later, so the two stay equal.
void 独立面::xsCheckNumber(const std::string& name) {
    const auto title = 称号中心::Instance().TimeTitle(name);
    if (!title) return;
    xsItemNumber = timed::Days(slider ? slider->value() : 0.0f);
    xsTempCoin = timed::Total(title->Source, xsItemNumber, xsSureNumberPriceInt);
    if (SureNumber) SureNumber->SetText(timed::SureText(xsItemNumber, xsTempCoin));
}

void 独立面::xsSureCheck(const std::string& name) {
    auto& centre = 称号中心::Instance();
    const auto title = centre.TimeTitle(name);
    if (!title || !SumSave::UserBase) return;
    const std::string why = timed::Refusal(title->Source, xsTempCoin, SumSave::UserBase->Silver, SumSave::isShen);
    // The rule answers in three ways: "-" stops silently, other text is shown to the player, and
    // an empty string lets the purchase go on.
    if (why == "-") return;
    if (!why.empty()) {
        AlertDec::Show(why);
        return;
    }
    // Days and total are copied together before the action starts, so the days granted match the
    // price charged.
    const std::int64_t total = xsTempCoin;
    const int days = xsItemNumber;
    cloud::PlayerAction buy("限时称号");
    const auto outcome = buy.Run([&] {
        centre.AddTimeTitle(title, days);
        // This charge travels as text: a total of 300 is sent as "-300".
        SendNotification(MVC::NotiList::silverCoin, std::to_string(-total));
    });
    // The panel closes and success is announced after the action has landed; otherwise the panel
    // stays open with its choice.
    if (!outcome.Landed()) return;
    if (MoneyPanel) MoneyPanel->SetActive(false);
    AlertDec::Show("购买成功");
}
