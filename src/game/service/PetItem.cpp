/*
 * Fills a pet's list cell with its text, its border and a picture instantiated from the kind's
 * template. SetData and SetSelected bind the child parts themselves, so neither depends on
 * OnCreated having run.
 */
#include "game/service/PetItem.h"

#include <string>
#include <utility>

#include "game/framework/screens/ScreenParts.h"
#include "game/maps/rules/WorldBossRules.h"
#include "game/model/UserPetVO.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<PetItem>& PetItem::Children() {
    static const Bindings<PetItem> table{
        Bind<&PetItem::info>("info"),
        Bind<&PetItem::selectedBorder>("selectedBorder"),
        Bind<&PetItem::icon>("icon"),
    };
    return table;
}

void PetItem::OnCreated() { EnsureBound(); }

// A list may fill a cell made while its screen is still being created, before OnCreated.
void PetItem::EnsureBound() {
    // A bound info stands for the whole set, so later calls do nothing.
    if (!info) BindChildren(*this, Children());
}

void PetItem::SetData(std::shared_ptr<UserPetVO> value) {
    EnsureBound();
    data = std::move(value);
    if (!data) return;
    // The pet kinds are the world boss's kinds.
    if (info) info->SetText(maps::rules::WorldBossKindName(data->type) + "Lv." + std::to_string(data->Lv));
    SetSelected(data->IsSelect == 1);
    if (!icon) return;
    // The previous picture goes first; otherwise a cell filled a second time would show two pets
    // over each other.
    framework::Clear(icon->object());
    const auto picture = framework::LoadTemplate(kPicturePath + std::to_string(data->type), "PetItem");
    if (picture) engine::Instantiate(*picture, icon->object());
}

void PetItem::SetSelected(bool value) {
    EnsureBound();
    if (selectedBorder) selectedBorder->object()->SetActive(value);
}
