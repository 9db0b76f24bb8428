#include "game/framework/screens/paritem.h"

#include "game/framework/screens/LoginPanelsRules.h"
#include "game/model/BasePar.h"
#include "ui/Text.h"

std::vector<BoundChild> paritem::BoundChildren() { return {Bound<ui::Text>(kInfoPath)}; }

void paritem::OnCreated() { info = Find<ui::Text>(kInfoPath); }

void paritem::SetData(std::shared_ptr<BasePar> zone) {
    data = std::move(zone);
    if (info && data) info->SetText(LoginPanelsRules::ZoneText(data->index));
}
