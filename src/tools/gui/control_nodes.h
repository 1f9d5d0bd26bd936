#pragma once

#include <map>
#include <string>

#include "base/geometry.h"

namespace wc {

class Node;

// Stands a node on each of Dear ImGui's controls, so that they can be found in the scene tree like the game's own. The
// nodes do nothing: Dear ImGui reads the pointer itself.
class ControlNodes {
 public:
  // Replaces the children of `root` when the places have changed. "a/b" becomes the node b below the node a.
  void Mirror(const std::map<std::string, Rect>& places, Node& root);

 private:
  std::map<std::string, Rect> mirrored_;
};

}  // namespace wc
