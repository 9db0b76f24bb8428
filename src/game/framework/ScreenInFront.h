#pragma once

namespace engine {
class Object;
}

namespace framework {

// Whether the screen holding `object` is the one the player looks at: no other screen (nor a
// dialog) is open over it on the main canvas, and no screen that opens inside its own screen (the
// menu's worn-equipment list) is shown after it there. The toast layer does not count. An object outside
// the main canvas, or with no main canvas, is in front.
bool ScreenInFront(const engine::Object* object);

// The screen the player looks at when it stands over another shown screen (a popup, a screen
// opened over the menu): the last shown screen (or holder of a shown screen) on the main canvas,
// the toast layer left out. Null when no other shown screen lies behind it.
const engine::Object* FrontScreenOverAnother();

}  // namespace framework
