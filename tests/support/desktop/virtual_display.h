#pragma once

#include <sys/types.h>

#include <optional>

#include "base/geometry.h"
#include "support/desktop/scoped_variable.h"

namespace wc {

// A private X server without a window manager. While it lives it is the display of this process and its children.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(IntVec2 size);
  ~VirtualDisplay();

 private:
  pid_t server_ = 0;
  std::optional<ScopedVariable> display_;
  ScopedVariable noWayland_{"WAYLAND_DISPLAY", std::nullopt};
  ScopedVariable noChosenDriver_{"SDL_VIDEODRIVER", std::nullopt};
};

}  // namespace wc
