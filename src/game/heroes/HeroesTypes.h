#pragma once

// Registers the component types and screens of the bag, equipment and hero screens.
void RegisterHeroesTypes();
