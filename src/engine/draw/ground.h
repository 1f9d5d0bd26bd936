#pragma once

#include <vector>

#include "engine/draw/fans.h"

namespace wc {

// A frame's fans in two parts: the ground, which a kept picture can hold, and the rest, drawn over a copy of it. A fan
// belongs to the ground only when nothing of the rest drawn before it lies beneath it, so that the two parts give the
// very pixels of all the fans drawn in their order.
struct GroundSplit {
  std::vector<Fan> ground, rest;
  double restArea = 0;  // about as many pixels as the rest fills
  bool isKept = false;  // the ground is the one that the picture holds
};

// Chooses each frame's ground. The one that the picture holds serves while each of its fans is drawn again as it was
// and nothing new comes beneath them; a ground is otherwise chosen afresh from the fans that were drawn alike in the
// last frame.
class Ground {
 public:
  // `wasDrawn` tells of each fan whether one like it was drawn in the last frame. A fresh ground is taken over the
  // kept one only when its rest fills `enoughBetter` pixels less.
  GroundSplit Split(std::span<const Fan> fans, std::span<const Vertex> vertices, const std::vector<bool>& wasDrawn,
                    double enoughBetter) const;
  // The picture now holds `split`'s ground.
  void Keep(const GroundSplit& split, std::span<const Vertex> vertices);
  // The picture no longer holds a ground.
  void Release() { kept_.clear(); }

 private:
  static GroundSplit Afresh(std::span<const Fan> fans, const std::vector<bool>& wasDrawn);
  bool Serves(std::span<const Fan> fans, std::span<const Vertex> vertices, GroundSplit& split) const;

  std::vector<Fan> kept_;  // with their vertices in `keptVertices_`
  std::vector<Vertex> keptVertices_;
};

}  // namespace wc
