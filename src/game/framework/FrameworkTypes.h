#pragma once

// Registers the framework's component types with the engine's registry (so templates can name
// them), its screens with the screen registry, the game's tags, and the widget types. Call once at
// start-up before any template loads; calling it again does no harm.
//
// Template properties of the framework components:
//   AlertDec              container "" (path of the label parent), TextPrefabs "" (label template)
//   TextController        speed 10, Info ""
//   ShowPanelButton       p "LoginPanels" (a Panels name or number)
//   ShowStorePanelButton  p "Store", stores "Consume" (a Store_Type name or number)
//   mrtItem               Name ""
void RegisterFrameworkTypes();
