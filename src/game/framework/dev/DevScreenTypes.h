#pragma once

// Registers the developers' test components (the folder nothing of the game calls).
void RegisterDevScreenTypes();
