#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input_event.h"

namespace wc {

// Turns SDL's events into the game's.
class EventTranslator {
 public:
  // Nothing for an event that the game has no use for. SDL measures in points from the top left; a high-DPI window
  // has more pixels than points.
  std::optional<InputEvent> Translate(const SDL_Event& event, IntVec2 sizeInPoints, IntVec2 sizeInPixels);

 private:
  Vec2 pointer_{0, 0};
};

}  // namespace wc
