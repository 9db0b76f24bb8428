#include "game/shops/packageOffect.h"

#include <string>

#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/model/StoreOrder.h"
#include "game/model/StoreVO.h"
#include "game/shops/rules/StoreRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
void Click() { AudioManager::Play(ClipEnum::购买物品); }
}  // namespace

const Bindings<packageOffect>& packageOffect::Children() {
    using P = packageOffect;
    static const Bindings<packageOffect> table{
        Bind<&P::icon>("bg/icon"),
        Bind<&P::info>("bg/info"),
        Bind<&P::price>("bg/price"),
        Bind<&P::number>("bg/count/number"),
        Bind<&P::total>("bg/total"),
        Bind<&P::reduce>("bg/count/reduce", [](P& p) { p.SetNumber(p.number_ - 1LL); }, Click),
        Bind<&P::add>("bg/count/add", [](P& p) { p.SetNumber(p.number_ + 1LL); }, Click),
        Bind<&P::addTen>("bg/count/addTen", [](P& p) { p.SetNumber(p.number_ + 10LL); }, Click),
        Bind<&P::determine>("bg/determine", &P::Buy, Click),
        Bind<&P::closeButton>("bg/CloseButton", &P::Close, Click),
        OnClick<P>("Mask", &P::Close),
    };
    return table;
}

void packageOffect::BindOnce() {
    if (bound_) return;
    bound_ = true;
    BindChildren(*this, Children());
}

void packageOffect::OnCreated() { BindOnce(); }

void packageOffect::SetData(std::shared_ptr<StoreVO> entry) {
    BindOnce();
    data_ = std::move(entry);
    number_ = shops::rules::kMinNumber;
    object()->SetActive(data_ != nullptr);
    if (!data_) return;
    if (info) info->SetText(data_->Name);
    if (price) price->SetText("单价 " + shops::rules::PriceText(*data_, data_->Price));
    if (icon && !data_->icon.empty()) {
        icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, "show_zeph_" + data_->icon));
    }
    Draw();
}

void packageOffect::SetNumber(long long wanted) {
    number_ = shops::rules::ClampNumber(wanted);
    Draw();
}

void packageOffect::Draw() {
    if (number) number->SetText(std::to_string(number_));
    if (total && data_) total->SetText("总价 " + shops::rules::PriceText(*data_, shops::rules::Cost(*data_, number_)));
}

void packageOffect::Buy() {
    if (!data_) return;
    auto order = std::make_shared<StoreOrder>();
    order->item = data_;
    order->number = number_;
    SendNotification(MVC::NotiList::Buy_Store, order);
    // A refused purchase keeps the dialog open with its number, so the player can buy fewer.
    if (order->bought) Close();
}

void packageOffect::Close() { object()->SetActive(false); }
