/*
 * Shows one NPC shop for the kind in SumSave::StoreType. Show requests the shop table if it isn't
 * loaded and then fills the rows, greeting and tabs. The kind is looked up again at each use, so
 * StoreType has to be set before Show and still hold when the function button is pressed.
 */
#include "game/shops/Store.h"

#include "game/framework/screens/StoreEntryView.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/SumSave.h"
#include "game/shops/packageOffect.h"
#include "game/shops/rules/StoreRules.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;

const Bindings<Store>& Store::Children() {
    static const Bindings<Store> table{
        Bind<&Store::container>("bg/list/Scroll View/Viewport/Content"),
        Bind<&Store::dialog>("packageOffect"),
        Bind<&Store::info>("bg/Function/info/Text"),
        // Leaving the shop plays the click (BasePanel::Hide).
        Bind<&Store::SelectRealization>("bg/Function/SelectRealization", &Store::SelectRealizationShow),
        Bind<&Store::SelectRealizationText>("bg/Function/SelectRealization/Text"),
    };
    return table;
}

const engine::Properties<Store>& Store::TemplateProperties() {
    static const engine::Properties<Store> table{engine::Field<&Store::storeItemPath>("storeItem")};
    return table;
}

void Store::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // storeItemPath may come from the template, so it is read here and not earlier.
    storeItem_ = framework::LoadTemplate(storeItemPath, DisplayText());
    if (dialog) dialog->object()->SetActive(false);
}

void Store::Show() {
    BasePanel::Show();
    // SetStoreItems runs right after the request and leaves greeting and tabs alone if the table
    // is still absent.
    if (!SumSave::AllStore) SendNotification(MVC::NotiList::Read_Store);
    SetStoreItems();
}

void Store::Hide() {
    BasePanel::Hide();
    if (dialog) dialog->object()->SetActive(false);
}

void Store::SetStoreItems() {
    framework::FillStoreRows(container, storeItem_, dialog);
    if (!SumSave::AllStore) return;
    const shops::rules::ShopKind& kind = shops::rules::KindOf(SumSave::StoreType);
    if (info && !kind.greeting.empty()) info->SetText(std::string(kind.greeting));
    if (SelectRealizationText) SelectRealizationText->SetText(std::string(kind.function));
    // The kind's number selects the tab, so the order of these paths has to follow the kind
    // values.
    framework::MarkTabs(object(), {"bg/Tabs/Consume", "bg/Tabs/Skill", "bg/Tabs/tailor", "bg/Tabs/jewelry", "bg/Tabs/Weapon",
                                   "bg/Tabs/Material"},
                        static_cast<std::size_t>(kind.kind));
}

void Store::SelectRealizationShow() {
    const shops::rules::ShopKind& kind = shops::rules::KindOf(SumSave::StoreType);
    // A kind without a screen of its own just closes the shop.
    if (kind.opens) UIManager::I()->TogglePanel(*kind.opens, true);
    Hide();
}
