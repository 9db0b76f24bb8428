/*
 * Checks how SDL events turn into the backend's own input events, and how a window of another
 * shape maps onto the 720 x 1280 canvas. The helpers build single SDL events by hand; a test feeds
 * them in sequence to one translator, which appends to an output vector that the test then
 * inspects. The translator remembers things between calls, such as the window size, a held button
 * and the last mouse position, so the order of the Translate calls is part of each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backend/sdl/SdlInput.h"

namespace {

using backend::InputEvent;
using backend::InputKind;

// SDL_Event is a union, so only the member that matches the type may be filled. A type other than
// motion is built as a left-button event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels: 0.5, 0.25 in a 720 x 1280
// window is the point 360, 320.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

TEST(CanvasMapping, LetterboxesThePortraitCanvas) {
  struct Case {
    int w, h;
    float x, y, vw, vh;
  };
  // The scale is the smaller of w / 720 and h / 1280, and the rest is split evenly into bars. For
  // 1000 x 1000 it is 0.78125, so the canvas is 562.5 wide and each side bar is (1000 - 562.5) / 2
  // = 218.75.
  const Case cases[] = {
      {720, 1280, 0, 0, 720, 1280},       // exact
      {360, 640, 0, 0, 360, 640},         // half size
      {1000, 1000, 218.75f, 0, 562.5f, 1000},  // bars left and right
      {720, 2000, 0, 360, 720, 1280},     // bars above and below
  };
  for (const Case& c : cases) {
    const backend::CanvasMapping m(c.w, c.h);
    EXPECT_FLOAT_EQ(m.viewport().x, c.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(m.viewport().y, c.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(m.viewport().w, c.vw) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(m.viewport().h, c.vh) << c.w << "x" << c.h;
  }
  const backend::CanvasMapping m(1000, 1000);
  float cx = 0, cy = 0;
  // Undoes offset and scale: (500 - 218.75) / 0.78125 = 360 and 500 / 0.78125 = 640.
  m.ToCanvas(500, 500, cx, cy);
  EXPECT_FLOAT_EQ(cx, 360);
  EXPECT_FLOAT_EQ(cy, 640);
}

TEST(SdlInput, MouseBecomesTouchesInCanvasCoordinates) {
  backend::SdlInputTranslator input;
  input.SetWindowSize(1000, 1000);
  std::vector<InputEvent> out;
  input.Translate(Mouse(SDL_MOUSEMOTION, 500, 500), out);  // hovering is no touch
  input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 500), out);  // on the bar: nothing
  input.Translate(Mouse(SDL_MOUSEBUTTONUP, 10, 500), out);
  // The release on the bar must add nothing either, because its press was never accepted.
  ASSERT_TRUE(out.empty());
  input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500), out);
  input.Translate(Mouse(SDL_MOUSEMOTION, 600, 500), out);
  input.Translate(Mouse(SDL_MOUSEMOTION, 5, 500), out);  // dragging out keeps going
  input.Translate(Mouse(SDL_MOUSEBUTTONUP, 5, 500), out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, InputKind::TouchDown);
  EXPECT_FLOAT_EQ(out[0].x, 360);
  EXPECT_FLOAT_EQ(out[0].y, 640);
  EXPECT_EQ(out[1].kind, InputKind::TouchMove);
  // 100 window pixels are 100 / 0.78125 = 128 canvas units, so x is 488.
  EXPECT_FLOAT_EQ(out[1].x, 360 + 100 / (1000.0f / 1280.0f));
  EXPECT_EQ(out[2].kind, InputKind::TouchMove);
  // Positions are not clamped during a drag: (5 - 218.75) / 0.78125 is about -273.6.
  EXPECT_LT(out[2].x, 0);
  EXPECT_EQ(out[3].kind, InputKind::TouchUp);
  EXPECT_EQ(out[3].pointer, 0);
}

TEST(SdlInput, FingersCountOnceAndSynthesisedMouseIsSkipped) {
  backend::SdlInputTranslator input;
  input.SetWindowSize(720, 1280);
  std::vector<InputEvent> out;
  input.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), out);
  // SDL marks mouse events it makes from touches with this id. Accepting them would report the
  // same finger twice.
  input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 360, 320, SDL_TOUCH_MOUSEID), out);
  input.Translate(Finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f), out);
  input.Translate(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), out);
  input.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), out);
  input.Translate(Finger(SDL_FINGERUP, 99, 0.5f, 0.5f), out);  // never went down
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, InputKind::TouchDown);
  EXPECT_EQ(out[0].pointer, 1);
  EXPECT_FLOAT_EQ(out[0].x, 360);
  EXPECT_FLOAT_EQ(out[0].y, 320);
  // Pointers are small numbers given out in order of arrival, not SDL's ids: finger 77 is 1 until
  // it lifts, and 78 is 2.
  EXPECT_EQ(out[1].pointer, 2);
  EXPECT_EQ(out[2].kind, InputKind::TouchMove);
  EXPECT_EQ(out[2].pointer, 1);
  EXPECT_FLOAT_EQ(out[2].y, 640);
  EXPECT_EQ(out[3].kind, InputKind::TouchUp);
  EXPECT_EQ(out[3].pointer, 1);
}

TEST(SdlInput, KeysWheelTextAndWindowEvents) {
  backend::SdlInputTranslator input;
  input.SetWindowSize(720, 1280);
  std::vector<InputEvent> out;
  input.Translate(Key(SDLK_ESCAPE), out);
  input.Translate(Key(SDLK_ESCAPE, 1), out);  // auto-repeat is not a second press
  input.Translate(Key(SDLK_AC_BACK), out);
  input.Translate(Key(SDLK_a), out);
  input.Translate(Key(SDLK_BACKSPACE), out);
  input.Translate(Key(SDLK_RETURN), out);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "战士", sizeof text.text.text);
  input.Translate(text, out);
  // No button is held, so this adds no event, but the wheel event below takes its position from
  // here.
  input.Translate(Mouse(SDL_MOUSEMOTION, 100, 200), out);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -2.0f;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  input.Translate(wheel, out);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  input.Translate(focus, out);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.Translate(quit, out);

  std::vector<InputKind> kinds;
  for (const auto& e : out) kinds.push_back(e.kind);
  // Eleven events go in and eight come out: the key repeat, the plain letter key and the hovering
  // motion leave nothing. Typed characters arrive through SDL_TEXTINPUT instead.
  EXPECT_EQ(kinds, (std::vector<InputKind>{InputKind::Back, InputKind::Back, InputKind::Backspace,
                                           InputKind::Submit, InputKind::TextInput,
                                           InputKind::Wheel, InputKind::FocusGained,
                                           InputKind::Quit}));
  EXPECT_EQ(out[4].text, "战士");
  EXPECT_FLOAT_EQ(out[5].wheel_y, -2.0f);
  EXPECT_FLOAT_EQ(out[5].x, 100);
  EXPECT_FLOAT_EQ(out[5].y, 200);
}

}  // namespace
