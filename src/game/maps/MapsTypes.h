#pragma once

// Registers the component types of the map battle.
void RegisterMapsTypes();
