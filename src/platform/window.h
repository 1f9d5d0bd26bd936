#pragma once

#include <optional>

#include "base/geometry.h"
#include "platform/input_event.h"
#include "platform/renderer.h"

namespace wc {

enum class Orientation { kPortrait, kLandscape };

class Window {
 public:
  virtual ~Window() = default;

  // The oldest event not yet taken. Never waits.
  virtual std::optional<InputEvent> NextEvent() = 0;
  // Returns when an event waits to be taken, or after `seconds`.
  virtual void WaitForEvent(float seconds) = 0;

  virtual IntVec2 PixelSize() const = 0;
  virtual float DotsPerInch() const = 0;
  virtual void SetOrientation(Orientation orientation) = 0;

  // Sends the game to the background.
  virtual void Minimise() = 0;
  virtual bool IsMinimised() const = 0;
  // Brings it to the front, out of the background too, as far as the desktop lets a program do so.
  virtual void Raise() = 0;
  // Takes it off the screen for good: the game has ended, and what is left to do may take a moment.
  virtual void Hide() = 0;

  virtual Renderer& renderer() = 0;
};

}  // namespace wc
