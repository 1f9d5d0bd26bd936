/*
 * Describes a block's short reactions as keyframe tracks: squashes, leaps and shakes of the figure
 * or of the whole art node. A common builder gives each clip its return to the resting state and,
 * where a face is named, the events that change the face and calm it again. ReactionLayer gathers
 * the clips into one layer.
 */
#include "board_view/blocks/block_motions.h"

namespace wc {
namespace {

using enum Ease;
using enum Property;

// It stands on its feet, so a change of scale is a squash or a stretch.
constexpr char kFigure[] = "art/figure";

AnimationState Reaction(std::string name, float length, std::vector<Track> tracks, const char* face = nullptr) {
  AnimationState state{.name = std::move(name), .length = length, .tracks = std::move(tracks), .next = "End"};
  // The face is asked for at the start and calmed at the clip's end; Create and Landing name none
  // and so leave it alone.
  if (face) state.events = {{0, face}, {length, "calm"}};
  return state;
}

AnimationState Merge() {
  return Reaction("merge", 0.3f,
                  {{"art", kScale, {{0, 1}, {0.07f, 1.2f, kOutQuad}, {0.17f, 0.96f}, {0.22f, 1}}},
                   {kFigure, kScaleY, {{0, 0.92f}, {0.08f, 1.05f}, {0.2f, 1}}}},
                  "smile");
}

// A leap for joy.
AnimationState HighNumber() {
  // The figure rises 26 units by 0.14 seconds and is down at 0.29; the squash to 0.88 in height at
  // 0.33 is the landing.
  return Reaction("highnum", 0.48f,
                  {{"art", kScale, {{0, 1}, {0.09f, 1.28f, kOutQuad}, {0.3f, 1}}},
                   {kFigure, kY, {{0, 0}, {0.14f, 26, kOutQuad}, {0.29f, 0, kInQuad}}},
                   {kFigure, kRotation, {{0, 0}, {0.09f, 5}, {0.2f, -4}, {0.29f, 0}}},
                   {kFigure, kScaleX, {{0, 1.08f}, {0.08f, 0.95f}, {0.28f, 1}, {0.33f, 1.1f, kOutQuad}, {0.46f, 1}}},
                   {kFigure, kScaleY, {{0, 0.9f}, {0.08f, 1.06f}, {0.28f, 1}, {0.33f, 0.88f, kOutQuad}, {0.46f, 1}}}},
                  "smile");
}

AnimationState Create() {
  return Reaction(
      "create", 0.28f,
      {{kFigure, kScaleX, {{0, 0.75f}, {0.04f, 1.14f, kOutQuad}, {0.12f, 0.93f}, {0.2f, 1.03f}, {0.28f, 1}}},
       {kFigure, kScaleY, {{0, 0.4f}, {0.12f, 1.1f, kOutQuad}, {0.2f, 0.96f}, {0.28f, 1}}}});
}

AnimationState Shake() {
  // The swings shrink from 6 units to 2 and end at rest.
  return Reaction("shake", 0.34f,
                  {{kFigure, kX, {{0, 0}, {0.04f, -6}, {0.11f, 6}, {0.18f, -4}, {0.25f, 2}, {0.32f, 0}}},
                   {kFigure, kRotation, {{0, 0}, {0.05f, 3}, {0.12f, -3}, {0.19f, 2}, {0.26f, -1}, {0.33f, 0}}}},
                  "gasp");
}

AnimationState Landing(std::string name, Property along, Property across) {
  // `along` shrinks to 0.92 while `across` grows to 1.05, so land_across narrows the figure and
  // land_upright flattens it.
  return Reaction(std::move(name), 0.15f,
                  {{kFigure, along, {{0, 1}, {0.04f, 0.92f, kOutQuad}, {0.15f, 1}}},
                   {kFigure, across, {{0, 1}, {0.04f, 1.05f, kOutQuad}, {0.15f, 1}}}});
}

}  // namespace

AnimationLayer ReactionLayer() {
  return {.states = {{.name = "End"},
                     Merge(),
                     HighNumber(),
                     Create(),
                     Shake(),
                     Landing("land_across", kScaleX, kScaleY),
                     Landing("land_upright", kScaleY, kScaleX)},
          .transitions = {{.trigger = "idle", .to = "End"}}};
}

}  // namespace wc
