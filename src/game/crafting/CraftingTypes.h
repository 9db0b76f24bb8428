#pragma once

// Registers the component types and screens of the smithy.
void RegisterCraftingTypes();
