#pragma once

#include <cstdint>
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

  void Clear();
};

// Which squares of a few pixels the boxes added so far touch: a quick and cautious test for what lies beneath a fan.
class Squares {
 public:
  void Clear(IntVec2 screen);
  void Add(const PixelSpan& box);
  bool Meet(const PixelSpan& box) const;

 private:
  // Calls `visit(word, mask)` for the words of `rows_` and the bits in them that the box covers, until it says true.
  template <class Visit>
  bool AnyWord(const PixelSpan& box, Visit visit) const;

  IntVec2 count_{0, 0};
  int wordsPerRow_ = 0;
  std::vector<std::uint64_t> rows_;  // a bit for each square, by rows
};

// Chooses each frame's ground. The one that the picture holds serves while each of its fans is drawn again as it was
// and nothing new comes beneath them; a ground is otherwise chosen afresh from the fans that were drawn alike in the
// last frame.
class Ground {
 public:
  // `wasDrawn` tells of each fan whether one like it was drawn in the last frame. A fresh ground is taken over the
  // kept one only when its rest fills `enoughBetter` pixels less.
  const GroundSplit& Split(std::span<const Fan> fans, std::span<const Vertex> vertices,
                           const std::vector<bool>& wasDrawn, IntVec2 screen, double enoughBetter);
  // The picture now holds `split`'s ground.
  void Keep(const GroundSplit& split, std::span<const Vertex> vertices);
  // The picture no longer holds a ground.
  void Release() { kept_.clear(); }

 private:
  void Afresh(std::span<const Fan> fans, const std::vector<bool>& wasDrawn, IntVec2 screen);
  bool Serves(std::span<const Fan> fans, std::span<const Vertex> vertices, IntVec2 screen);
  // Sorts the fans in their order, each into the ground when `wanted(fan)` asks for it and nothing of the rest lies
  // beneath it. Returns whether each fan asked for went into the ground.
  template <class Wanted>
  bool SplitBy(std::span<const Fan> fans, IntVec2 screen, GroundSplit& split, Wanted wanted);

  GroundSplit fresh_, serving_;
  Squares beneath_;

  std::vector<Fan> kept_;  // with their vertices in `keptVertices_`
  std::vector<Vertex> keptVertices_;
};

}  // namespace wc
