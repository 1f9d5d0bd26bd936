#pragma once

namespace wc {

// How a tutorial page is left. The four swipes have the values of their DRAG_DIRECTION.
enum class TutorialEnum {
  TOUCH_NONE,
  TOUCH_LEFT,
  TOUCH_RIGHT,
  TOUCH_UP,
  TOUCH_DOWN,
  TOUCH_FULLSCREEN,
  TOUCH_TOUCHZONE,
  TOUCH_STORY,
};

}  // namespace wc
