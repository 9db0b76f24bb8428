/*
 * Runs the buy dialog. SetData fills it, and a press on Confirm makes TryBuyEquip read the field
 * and either order that number or send the text as a code. Close only deactivates the object, so
 * the entry stays in data_ until the next SetData.
 */
#include "game/shops/packageOffect.h"

#include <string>

#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/model/StoreOrder.h"
#include "game/model/StoreVO.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace {
void Click() { AudioManager::Play(ClipEnum::购买物品); }
}  // namespace

const Bindings<packageOffect>& packageOffect::Children() {
    using P = packageOffect;
    static const Bindings<packageOffect> table{
        Bind<&P::Info>("needinfo"),
        Bind<&P::Input>("InputField"),
        Bind<&P::Confirm>("Button", &P::TryBuyEquip),
        Bind<&P::closeButton>("CloseButton", &P::Close, Click),
        OnClick<P>("Mask", &P::Close),
    };
    return table;
}

void packageOffect::SetData(std::shared_ptr<StoreVO> entry) {
    BindOnce();
    data_ = std::move(entry);
    // A null entry hides the dialog, and a real one brings it back after Close.
    object()->SetActive(data_ != nullptr);
    if (!data_) return;
    if (Info) Info->SetText(shops::rules::DialogText(*data_));
    if (Input) Input->SetText("1");
}

void packageOffect::TryBuyEquip() {
    Click();
    const std::string entry = Input ? Input->text() : std::string();
    if (!IsInt(entry)) {
        ClickPackage();
        return;
    }
    // Text that passes IsInt but holds no digit gets a toast here and never reaches Quantity.
    if (!shops::rules::HasDigits(entry)) {
        AlertDec::Show(shops::rules::kNoQuantity);
        return;
    }
    Buy(shops::rules::Quantity(entry));
}

void packageOffect::ClickPackage() {
    const std::string code = Input ? Input->text() : std::string();
    if (!code.empty()) SendNotification(MVC::NotiList::MySql_Exchange, code);
}

void packageOffect::Buy(int number) {
    if (!data_) return;
    auto order = std::make_shared<StoreOrder>();
    order->item = data_;
    order->number = number;
    // The handler reports back through the shared order: bought must be set before this call
    // returns, since it is read right after.
    SendNotification(MVC::NotiList::Buy_Store, order);
    // A refused purchase keeps the dialog open with its entry, so the player can buy fewer.
    if (order->bought) Close();
}

void packageOffect::Close() { object()->SetActive(false); }
