#pragma once

// Registers the component types of the battle units, skill bar, battle texts and effects.
void RegisterBattleTypes();
