#pragma once

#include <algorithm>
#include <optional>

#include "base/current.h"
#include "engine/scene/component.h"

namespace wc {

// Which frames are drawn. The game moves all the time and draws every frame. A scene that changes only when it is
// used, such as the level editor, draws on demand: a frame is drawn when its picture has changed, and between changes
// the program waits for input rather than making frames. Whatever moves (a sequence, a tween, an animator) is drawn
// in every frame all the same.
class FrameDemand : public Current<FrameDemand> {
 public:
  // On demand while `owner` runs; every frame again once it stops.
  void DrawOnDemand(Component& owner) { owner_ = owner; }
  bool IsOnDemand() const { return owner_ && owner_->IsRunning(); }

  // The picture of this frame differs from the one on screen.
  void MarkChanged() { hasChanged_ = true; }
  // The next frame is to be made within `seconds` (at once by default), whether input comes or not. A frame that
  // needs a successor asks for it anew.
  void Ask(float seconds = 0) { asked_ = std::min(asked_.value_or(seconds), seconds); }

  // For the engine.
  void BeginFrame() { asked_.reset(); }
  void Drawn() { hasChanged_ = false; }
  bool HasChanged() const { return hasChanged_; }
  std::optional<float> asked() const { return asked_; }

 private:
  Ref<Component> owner_;
  bool hasChanged_ = false;
  std::optional<float> asked_;
};

}  // namespace wc
