#pragma once

#include "engine/draw/text.h"
#include "engine/scene/node.h"

namespace wc {

// A bar that fills from the left, with a text on it.
class Gauge : public Component {
 public:
  static Gauge& AddTo(Node& parent, Vec2 position, Vec2 size, const char* fillSprite = "kit/gauge-fill");

  Ref<Text> label;

  // From 0 to 1; anything else stays within the track.
  void SetShare(float share);
  // The share, and the text "3/5".
  void SetProgress(int done, int goal);

 private:
  Ref<Node> fill_;
};

}  // namespace wc
