/*
 * Rebuilds a tree of tappable nodes below a root from named window rectangles, and does nothing
 * while the rectangles stay the same.
 */
#include "tools/gui/control_nodes.h"

#include <filesystem>

#include "engine/draw/camera.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"

namespace wc {

void ControlNodes::Mirror(const std::map<std::string, Rect>& places, Node& root) {
  if (places == mirrored_) return;
  mirrored_ = places;
  // Drops every child, so the root must hold no nodes but these.
  root.DestroyChildren();
  const Camera& camera = Camera::Get();
  for (const auto& [name, place] : places) {
    Node* node = &root;
    for (const std::filesystem::path& step : std::filesystem::path(name)) node = &node->AddChild(step);
    node->position = camera.WorldToRenderer().Unmap(place.Center());
    node->size = place.Size() / camera.PixelsPerUnit();
    node->Add<TapZone>().onClick = [] {};
  }
}

}  // namespace wc
