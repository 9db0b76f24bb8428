// The material shop "sd": fourteen goods, nine of them with a daily count that the sign-in resets;
// a good is chosen, the quantity set on the slider and the purchase confirmed as one operation.
#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Condition_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/service/rules/MaterialShopRules.h"
#include "game/service/独立面.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace shop = service::rules::materialshop;

namespace {

// Sells the goods listed by shop::Goods(). A tap on a good sets the slider's limit, opens the
// money panel and binds the confirm button; the slider then sets ItemNumber through CheckNumber,
// and SureCheck tests and books the purchase. The condition rows sit in sdRows under the button's
// name, which is also the key for finding the good. A good without a counter, or with one outside
// the loaded list, counts as 0 bought today.
int Counter(const shop::Good& good) {
    const auto& list = SumSave::SDSettingList;
    return good.counter >= 0 && good.counter < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(good.counter)] : 0;
}

}  // namespace

void 独立面::SetUpSD() {
    MoneyPanel = object()->Find("MoneyPanel");
    Sure = Find<ui::Button>("MoneyPanel/Sure");
    SureNumber = Find<ui::Text>("MoneyPanel/SureNumber");
    ItemText = Find<ui::Text>("MoneyPanel/ItemText");
    slider = Find<ui::Slider>("MoneyPanel/Slider");
    if (slider) slider->onValueChanged.AddListener([this](float) { CheckNumber(); });
    for (const shop::Good& good : shop::Goods()) {
        const std::string button(good.button);
        // A missing row is stored as null, and the button is wired all the same; SelectGood then
        // tells the player that the good isn't open.
        sdRows[button] = returnCondition(std::string(good.row));
        if (auto* b = Find<ui::Button>("RawImage/select/" + button)) {
            b->onClick.AddListener([this, button] {
                // The limit is set before SelectGood. Should that move the slider and trigger
                // CheckNumber, SelectGood puts the quantity back to 1 right after.
                SetSliderValue(button);
                SelectGood(button);
            });
        }
    }
}

void 独立面::SetSliderValue(const std::string& button) {
    const shop::Good* good = shop::Find(button);
    const auto& row = sdRows[button];
    if (!good || !row || !slider) return;
    slider->SetMaxValue(static_cast<float>(shop::SliderMax(*good, *row)));
}

void 独立面::SelectGood(const std::string& button) {
    const shop::Good* good = shop::Find(button);
    const auto& row = sdRows[button];
    if (!good || !row) {
        AlertDec::Show("功能暂未开放");
        return;
    }
    if (ItemText) ItemText->SetText(shop::Description(*good, *row, Counter(*good)));
    // Label and unit price are kept in fields because CheckNumber rewrites the text on each slider
    // move without knowing the good.
    SureNumberPrice = std::string(shop::PriceLabel(*good));
    SureNumberPriceInt = shop::UnitPrice(*good, *row);
    // This toggles, so a tap on a good while the panel is open closes it.
    if (MoneyPanel) MoneyPanel->SetActive(!MoneyPanel->activeSelf());
    // The silent reset doesn't run CheckNumber, so the quantity and its text are set by hand
    // below.
    if (slider) slider->SetValueWithoutNotify(0);
    ItemNumber = 1;
    if (SureNumber) SureNumber->SetText(shop::SureText(1, SureNumberPriceInt, SureNumberPrice));
    if (Sure) {
        // Without this, a good chosen earlier would still be bound, and one tap on confirm would
        // buy both.
        Sure->onClick.RemoveAllListeners();
        Sure->onClick.AddListener([this, button] { SureCheck(button); });
    }
}

void 独立面::CheckNumber() {
    const int value = slider ? static_cast<int>(slider->value()) : 0;
    // The left end of the slider counts as one piece, so 0 and 1 both buy 1. The cast drops
    // fractions: 2.9 becomes 2.
    ItemNumber = value == 0 ? 1 : value;
    if (SureNumber) SureNumber->SetText(shop::SureText(ItemNumber, SureNumberPriceInt, SureNumberPrice));
}

void 独立面::SureCheck(const std::string& button) {
    const shop::Good* good = shop::Find(button);
    const auto row = sdRows[button];
    if (!good || !row || !SumSave::UserBase) return;
    // The quantity is copied once, so the check, the total and the booking use the same number.
    const int n = ItemNumber;
    auto& centre = 称号中心::Instance();
    // Only goods with a stage requirement look up a title. For the others the text stays empty,
    // and the last field of the balance is false.
    const std::string stageTitle = good->stage ? OnChecktitle(*row) : std::string();
    shop::Balance balance{SumSave::UserBase->Money, SumSave::UserBase->Silver, SumSave::isShen || SumSave::isXShen,
                          !stageTitle.empty() && centre.CheckMapTitle(stageTitle)};
    if (const std::string why = shop::Refusal(*good, *row, Counter(*good), n, balance); !why.empty()) {
        AlertDec::Show(why);
        return;
    }
    // The cast comes before the multiplication, which makes the product 64-bit: 50000 pieces at
    // 50000 give 2500000000, more than a 32-bit int holds.
    const std::int64_t total = static_cast<std::int64_t>(n) * shop::UnitPrice(*good, *row);
    cloud::PlayerAction buy("材料商店");
    // The daily counts and the consumables are handed to the action before Run, because the
    // purchase changes both directly.
    buy.Save(SumSave::SDSettingList).Save(SumSave::UserConsumables);
    const auto outcome = buy.Run([&] {
        if (good->counter >= 0) {
            SumSave::SDSettingList[static_cast<std::size_t>(good->counter)] += n;
            centre.SaveSDSetting();
        }
        // This good trades silver for gold: 3 pieces with a row money of 1000 bring 3000 gold. It
        // returns early because no item stack is involved.
        if (good->button == "MoneyItem") {
            SendNotification(NotiList::silverCoin, std::to_string(-total));
            SendNotification(NotiList::Add_Money, n * row->money);
            return;
        }
        if (!good->bought.empty()) {
            auto stack = std::make_shared<Bag_Consumables_VO>();
            stack->name = std::string(good->bought);
            stack->number = n;
            SumSave::UserConsumables.push_back(stack);
        }
        if (good->silver) {
            SendNotification(NotiList::silverCoin, std::to_string(-total));
        } else {
            SendNotification(NotiList::Add_Money, static_cast<int>(-total));
        }
        // The exploits are added to the account here, so the notification carries 0; sending n as
        // well would pass the same gain on twice.
        if (good->button == "Itemboss") {
            SumSave::UserBase->MilitaryExploits += n;
            SendNotification(NotiList::MilitaryExploits, 0);
        } else {
            SendNotification(NotiList::RefreshConsumables);
        }
    });
    // If the purchase didn't land, the panel stays open with the chosen quantity.
    if (!outcome.Landed()) return;
    if (MoneyPanel) MoneyPanel->SetActive(false);
    AlertDec::Show("购买成功");
}
