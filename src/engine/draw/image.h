#pragma once

#include "base/color.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace wc {

// Draws a sprite. On a node without a size it has its own size around its pivot; otherwise it goes into the node's
// rectangle, a sliced sprite by stretching its middle and any other as `fit` says.
class Image : public Component {
 public:
  enum class Fit {
    kContain,  // as large as fits, keeping its shape
    kCover,    // as small as fills, keeping its shape; the rest is cut off
    kStretch,
  };
  enum class Cut {
    kFromLeft,  // `fillAmount` of its width shows
    kSweep,     // `fillAmount` of a turn shows, clockwise from the top
    kDisc,      // the same, and only within the circle that fits its frame
  };

  explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  Sprite sprite;
  Color color;
  bool additive = false;
  Fit fit = Fit::kContain;
  float rimScale = 1;  // of a sliced sprite's rim; it also shrinks by itself when the rectangle is too small for it
  Cut cut = Cut::kFromLeft;  // not for sliced sprites: give their node a smaller size instead
  float fillAmount = 1;

  void Draw(Painter& painter, const Placement& placement) override;

 private:
  void DrawSliced(Painter& painter, const Placement& placement) const;
  void DrawWhole(Painter& painter, const Placement& placement) const;
};

// Paints its node's rectangle in one colour.
class ColorFill : public Component {
 public:
  explicit ColorFill(Color color) : color(color) {}

  Color color;

  void Draw(Painter& painter, const Placement& placement) override;
};

}  // namespace wc
