#pragma once

// Registers the NPC shop's component types and screens.
void RegisterShopsTypes();
