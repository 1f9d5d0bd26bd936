#pragma once

#include <string>

#include "base/geometry.h"

namespace wc {

// Letters and digits have their lower-case ASCII code: Key{'z'}.
enum class Key {
  kNone = 0,
  kSpace = ' ',
  kEscape = 256,
  kEnter,
  kTab,
  kBackspace,
  kDelete,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kControl,  // the left ones
  kShift,
  kAlt,
};

enum class PointerButton { kPrimary, kSecondary, kMiddle };

// The mouse and the first finger on a touch screen are both "the pointer".
struct InputEvent {
  enum class Kind {
    kPointerDown,
    kPointerMove,
    kPointerUp,
    kWheel,
    kKeyDown,  // not repeated while the key is held
    kKeyUp,
    kText,
    kFocusLost,
    kFocusGained,
    kExposed,  // what the window showed is lost, and must be drawn again
    kQuit,
  };

  Kind kind;
  Vec2 position{0, 0};  // of the pointer, in pixels from the bottom left of the window
  PointerButton button = PointerButton::kPrimary;
  float wheel = 0;  // notches; positive away from the player
  Key key = Key::kNone;
  std::string text;
};

}  // namespace wc
