#include "game/shops/Store.h"

#include "game/battle/StoreEntryView.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/ScreenParts.h"
#include "game/model/SumSave.h"
#include "game/shops/packageOffect.h"
#include "ui/Button.h"

using Common::SumSave;

const Bindings<Store>& Store::Children() {
    static const Bindings<Store> table{
        Bind<&Store::container>("bg/list/Scroll View/Viewport/Content"),
        Bind<&Store::dialog>("packageOffect"),
        // Leaving the shop plays the click (BasePanel::Hide).
        Bind<&Store::SelectRealization>("bg/Function/SelectRealization", &Store::OpenSettings),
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
    storeItem_ = heroes_ui::LoadTemplate(storeItemPath, DisplayText());
    if (dialog) dialog->object()->SetActive(false);
}

void Store::Show() {
    BasePanel::Show();
    if (!SumSave::AllStore) SendNotification(MVC::NotiList::Read_Store);
    const bool consumables = SumSave::StoreType == Store_Type::Consume;
    if (SelectRealization) SelectRealization->object()->SetActive(consumables);
    UpdateShop();
}

void Store::Hide() {
    BasePanel::Hide();
    if (dialog) dialog->object()->SetActive(false);
}

void Store::UpdateShop() { battle::FillStoreRows(container, storeItem_, dialog); }

void Store::OpenSettings() {
    if (SumSave::StoreType != Store_Type::Consume) return;
    UIManager::I()->TogglePanel(Panels::BattleSettingPanels, true);
    Hide();
}
