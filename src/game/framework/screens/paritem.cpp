/*
 * Binds the label of a zone row; SetData shares ownership of the zone and turns its index into the
 * label's text, leaving the label alone for a null zone.
 */
#include "game/framework/screens/paritem.h"

#include "game/framework/screens/LoginPanelsRules.h"
#include "game/model/BasePar.h"
#include "ui/Text.h"

const Bindings<paritem>& paritem::Children() {
    static const Bindings<paritem> table{Bind<&paritem::info>("baseinfo")};
    return table;
}

void paritem::OnCreated() { BindChildren(*this, Children()); }

void paritem::SetData(std::shared_ptr<BasePar> zone) {
    data = std::move(zone);
    if (info && data) info->SetText(LoginPanelsRules::ZoneText(data->index));
}
