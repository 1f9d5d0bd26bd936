#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace wc {

// An SVG file of sprites. Each top-level <g id> is one, shown or not; its own origin is its pivot, so a `translate`
// on the group only says where it lies on the sheet. Rectangles here are the SVG's: y downward.
class Drawing {
 public:
  struct Group {
    std::string id;
    std::optional<Rect> frame;    // data-frame="x y w h"
    std::optional<Rect> stretch;  // data-stretch="x y w h"
  };

  // Throws ArtError for broken XML, a repeated id, a reference to nothing, text, or a group's bad attribute.
  explicit Drawing(std::string_view svg);

  const std::vector<Group>& groups() const { return groups_; }

  // An SVG that shows the `view` of one group and nothing else.
  std::string Isolate(const Group& group, Rect view, float pixelsPerUnit) const;

 private:
  std::vector<Group> groups_;
  std::string namespaces_;
  std::string content_;
};

}  // namespace wc
