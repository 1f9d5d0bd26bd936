#pragma once

#include <string>
#include <vector>

#include "engine/motion/ease.h"

namespace wc {

// The members of a node's `Pose`: places and rotation are added to the node's own, scales and alpha multiplied.
enum class Property { kX, kY, kScale, kScaleX, kScaleY, kRotation, kAlpha };

struct Keyframe {
  float time;
  float value;
  Ease ease = Ease::kInOutSine;  // of the way from the keyframe before
};

struct Track {
  std::string path;  // of the node, from the animator's; a track whose node is missing is skipped
  Property property;
  std::vector<Keyframe> keys;  // by rising time

  float ValueAt(float time) const;
};

struct AnimationEvent {
  float time;
  std::string name;
};

struct AnimationState {
  std::string name;
  float length = 0;
  std::vector<Track> tracks;
  // The state that follows when this one has played, keeping the pose it finds. Without one the last pose is held.
  std::string next;
  bool loop = false;
  // When set, this float parameter gives the share of the length that has played, in place of the clock.
  std::string timeParameter;
  std::vector<AnimationEvent> events;
};

struct Transition {
  std::string trigger;
  std::string to;
  std::string from;          // empty: from any state
  std::string otherTrigger;  // when set, both must have been set in the same frame
};

// A trigger that no transition of the layer names leads to the state of the same name, if there is one.
struct AnimationLayer {
  std::vector<AnimationState> states;  // the first is entered whenever the animator begins to run
  std::vector<Transition> transitions;
};

using AnimationLayers = std::vector<AnimationLayer>;

}  // namespace wc
