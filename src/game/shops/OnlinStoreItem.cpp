/*
 * Fills one row from a listing and passes the click on its button to the onSelect callback; the
 * row itself neither buys nor takes down anything. Data must be set before Show, which otherwise
 * binds the children and leaves the texts alone.
 */
#include "game/shops/OnlinStoreItem.h"

#include <string>

#include "game/framework/ShowColor.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/OnlinStoreVO.h"
#include "ui/Button.h"
#include "ui/Text.h"

const Bindings<OnlinStoreItem>& OnlinStoreItem::Children() {
    using P = OnlinStoreItem;
    static const Bindings<OnlinStoreItem> table{
        Bind<&P::index>("index"),         Bind<&P::name>("name"),           Bind<&P::Price>("Price"),
        Bind<&P::number>("number"),       Bind<&P::Seller>("Seller"),       Bind<&P::purchaser>("purchaser"),
        Bind<&P::purchase>("purchase"),   Bind<&P::purchaseText>("purchase/Text"),
    };
    return table;
}

void OnlinStoreItem::OnBound() {
    // Added when the row is bound, not when it is filled, so filling it again does not add a
    // second listener that would report one click twice.
    if (purchase) purchase->onClick.AddListener([this] { Purchase(); });
}

void OnlinStoreItem::Purchase() {
    framework::Click();
    if (onSelect) onSelect(*this);
}

void OnlinStoreItem::Show(int place, bool exist) {
    BindOnce();
    if (!Data) return;
    const OnlinStoreVO& l = *Data;
    if (index) index->SetText(std::to_string(place));
    if (name) name->SetText(l.name);
    if (number) number->SetText(std::to_string(l.number));
    if (Price) Price->SetText(std::to_string(l.Price));
    if (Seller) Seller->SetText(l.Seller);
    if (purchaser) purchaser->SetText(l.purchaser);
    if (purchaseText) {
        // The own stall takes precedence over the sale state: with `exist` set the label is the
        // take-down one even if `sale` is 1.
        if (exist) purchaseText->SetText("下架");
        else purchaseText->SetText(l.sale == 1 ? MVC::ShowColor::Red("已出售") : std::string("购买"));
    }
}
