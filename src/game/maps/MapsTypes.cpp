#include "game/maps/MapsTypes.h"

#include "engine/ComponentTypes.h"
#include "game/maps/zeph_battle_info_item.h"

void RegisterMapsTypes() { engine::ComponentTypes::Register<zeph_battle_info_item>("zeph_battle_info_item"); }
