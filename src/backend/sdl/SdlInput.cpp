/*
 * Translates SDL mouse, finger, key, text and window events into input events, with positions
 * converted from window to canvas coordinates. SetWindowSize has to follow the window's size,
 * since both the mapping and the finger positions are worked out from it. A touch must begin
 * inside the canvas, but is then followed wherever it goes until its release. The mouse is pointer
 * 0 and fingers count up from 1, so the two can't be confused.
 */
#include "backend/sdl/SdlInput.h"

namespace backend {

namespace {
InputEvent Simple(InputKind kind) {
  InputEvent e;
  e.kind = kind;
  return e;
}
}  // namespace

void SdlInputTranslator::SetWindowSize(int width, int height) {
  window_width_ = width;
  window_height_ = height;
  mapping_ = CanvasMapping(width, height);
}

InputEvent SdlInputTranslator::At(InputKind kind, int pointer, float wx, float wy) const {
  InputEvent e;
  e.kind = kind;
  e.pointer = pointer;
  mapping_.ToCanvas(wx, wy, e.x, e.y);
  return e;
}

void SdlInputTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // The position is kept even if the press is refused below, as wheel events carry no position
      // here and use the last one known.
      mouse_wx_ = static_cast<float>(event.button.x);
      mouse_wy_ = static_cast<float>(event.button.y);
      InputEvent e = At(InputKind::TouchDown, 0, mouse_wx_, mouse_wy_);
      if (!mapping_.InsideCanvas(e.x, e.y)) break;  // a press on the bars touches nothing
      mouse_down_ = true;
      out.push_back(e);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_wx_ = static_cast<float>(event.motion.x);
      mouse_wy_ = static_cast<float>(event.motion.y);
      // There is no canvas check on a move, so a drag may run out over the bars.
      if (mouse_down_) out.push_back(At(InputKind::TouchMove, 0, mouse_wx_, mouse_wy_));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouse_wx_ = static_cast<float>(event.button.x);
      mouse_wy_ = static_cast<float>(event.button.y);
      // A release counts only after an accepted press, so no TouchUp goes out without its
      // TouchDown.
      if (mouse_down_) {
        mouse_down_ = false;
        out.push_back(At(InputKind::TouchUp, 0, mouse_wx_, mouse_wy_));
      }
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      InputEvent e = At(InputKind::Wheel, 0, mouse_wx_, mouse_wy_);
      // A flipped wheel reports its amounts with the opposite sign; the factor turns them back.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      e.wheel_x = event.wheel.preciseX * flip;
      e.wheel_y = event.wheel.preciseY * flip;
      out.push_back(e);
      break;
    }
    case SDL_FINGERDOWN: {
      // SDL gives finger positions as fractions of the window: 0.5 in a window 1280 wide is 640.
      const float wx = event.tfinger.x * static_cast<float>(window_width_);
      const float wy = event.tfinger.y * static_cast<float>(window_height_);
      InputEvent e = At(InputKind::TouchDown, 0, wx, wy);
      if (!mapping_.InsideCanvas(e.x, e.y)) break;
      // Numbers are not reused: after finger 1 lifts, the next press is 2.
      e.pointer = next_finger_++;
      fingers_[event.tfinger.fingerId] = e.pointer;
      out.push_back(e);
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto it = fingers_.find(event.tfinger.fingerId);
      // A finger whose press fell on the bars was never entered, so its moves and release are
      // dropped too.
      if (it == fingers_.end()) break;
      const float wx = event.tfinger.x * static_cast<float>(window_width_);
      const float wy = event.tfinger.y * static_cast<float>(window_height_);
      const bool up = event.type == SDL_FINGERUP;
      out.push_back(At(up ? InputKind::TouchUp : InputKind::TouchMove, it->second, wx, wy));
      if (up) fingers_.erase(it);
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      InputEvent e;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // Holding the key gives one Back, while Backspace and Submit repeat.
        if (event.key.repeat != 0) break;
        e.kind = InputKind::Back;
      } else if (key == SDLK_BACKSPACE) {
        e.kind = InputKind::Backspace;
      } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        e.kind = InputKind::Submit;
      } else {
        break;
      }
      out.push_back(e);
      break;
    }
    case SDL_TEXTINPUT: {
      InputEvent e;
      e.kind = InputKind::TextInput;
      e.text = event.text.text;
      out.push_back(e);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        out.push_back(Simple(InputKind::FocusGained));
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        out.push_back(Simple(InputKind::FocusLost));
      }
      break;
    case SDL_QUIT:
      out.push_back(Simple(InputKind::Quit));
      break;
    default:
      break;
  }
}

}  // namespace backend
