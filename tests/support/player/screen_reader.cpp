/*
 * Walks the scene tree and reports what a player could see, read or tap at this moment.
 * VisibleNodes makes the list that lookups by name, the texts and the controls all filter; a
 * control must also win the event system's hit test at some point of its visible area. The
 * searches for flaws walk the tree themselves, with their own limits on what counts as shown. No
 * list is kept between calls, so the node pointers handed out are good only while the scene keeps
 * those nodes.
 */
#include "support/player/screen_reader.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/assets/sprite_library.h"
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/text.h"
#include "engine/draw/text/markup.h"
#include "engine/input/event_system.h"
#include "engine/motion/animator.h"
#include "engine/scene/placement.h"
#include "engine/scene/world.h"
#include "ui/kit/layers.h"
#include "ui/messages/basic_popup.h"
#include "ui/messages/noti_msg.h"

namespace wc {
namespace {

struct Sighting {
  Node* node;
  Rect area;  // the part of its rectangle that is in the window and not clipped away
  SortKey key;
};

std::vector<Sighting> VisibleNodes() {
  const Vec2 half = Camera::Get().VisibleSize() * 0.5f;
  std::vector<Sighting> seen;
  bool isCovered = false;
  VisitShown(World::Get().root(), [&](Node& node, const Placement& placement) {
    // Noted before the alpha test, so an overlay that is still fully transparent already hides
    // everything else.
    isCovered |= placement.key.layer == kOverlayLayer;
    if (placement.alpha <= 0.01f || placement.toWorld.IsCollapsed()) return false;
    const Rect clip = placement.clip.value_or(Rect{-half, half});
    const Rect whole = placement.toWorld(placement.rect);
    const Rect area{glm::max(whole.min, glm::max(clip.min, -half)), glm::min(whole.max, glm::min(clip.max, half))};
    // A node outside the window gets a negative size and is dropped: with the right edge at 360,
    // one from 400 to 500 is cut to a width of 360 - 400 = -40. A size of zero passes, so nodes
    // without extent can still be found by name.
    if (area.Size().x >= 0 && area.Size().y >= 0) seen.push_back({&node, area, placement.key});
    return true;
  });
  if (isCovered) std::erase_if(seen, [](const Sighting& each) { return each.key.layer != kOverlayLayer; });
  return seen;
}

// Matches from the last part backwards: for "a/b/c" the node must be c, with some ancestor b that
// itself has an ancestor a. Other nodes may stand between them, and when the nearest b has no a
// above it, the search goes on to the next b.
bool HasName(const Node& node, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (node.name != name.substr(slash + 1)) return false;
  if (slash == name.npos) return true;
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (HasName(*above, name.substr(0, slash))) return true;
  }
  return false;
}

bool IsWithin(const Node* node, const Node* root) { return node && (node == root || IsWithin(node->parent(), root)); }

std::optional<Control> AsControl(const Sighting& sighting) {
  const auto* target = sighting.node->Get<PointerTarget>();
  if (!target || !target->TakesTaps() || !EventSystem::Get().IsEnabled()) return std::nullopt;
  // The centre is tried first, then four points a fifth of the way in from the corners, so a
  // control that is partly covered can still be tapped. In an area of 100 by 50 at the origin
  // these begin with (50, 25) and (20, 10).
  for (Vec2 share : {Vec2{0.5f, 0.5f}, Vec2{0.2f, 0.2f}, Vec2{0.8f, 0.2f}, Vec2{0.2f, 0.8f}, Vec2{0.8f, 0.8f}}) {
    const Vec2 point = sighting.area.min + sighting.area.Size() * share;
    if (EventSystem::TargetAt(point) == target) return Control{sighting.node, point};
  }
  return std::nullopt;
}

// The popup or view that a node belongs to, which stands on a sheet of the scene's canvas; the node itself above that.
constexpr std::size_t kViewDepth = 4;
const Node* ViewOf(const Node& node) {
  std::vector<const Node*> line;
  for (const Node* each = &node; each; each = each->parent()) line.insert(line.begin(), each);
  // Counted from the root at 0: a node at depth 6 gives its ancestor at depth 4, and one at depth
  // 4 or less gives itself.
  return line.size() > kViewDepth + 1 ? line[kViewDepth] : &node;
}

// Its own name after that of its view.
std::string FullName(const Node& node) {
  const Node* view = ViewOf(node);
  return view != &node ? view->name + "/" + node.name : node.name;
}

// Where a text puts its ink, in the world: its measured extent, placed in its box as the style aligns it, less the
// room that line spacing and side bearings leave around the letters.
Rect InkOf(const Text& label, const Placement& placement) {
  const Rect box = placement.toWorld(placement.rect);
  const Vec2 extent = label.Measure().extent * placement.toWorld.Magnification();
  // The width left over in the box: a text 120 wide in a box of 200 leaves 80, so it starts at 0,
  // 40 or 80 when aligned left, centred or right. A text wider than its box starts at the left
  // edge.
  const float slack = std::max(box.Size().x - extent.x, 0.f);
  const float left = box.min.x + (label.style.align == Align::kLeft    ? 0
                                  : label.style.align == Align::kRight ? slack
                                                                       : slack / 2);
  const float bottom = box.Center().y - extent.y / 2;
  // Taken off each side. The limit of half the width keeps a narrow text, such as a single thin
  // letter, from turning inside out.
  const Vec2 room = Vec2(std::min(extent.x / 2, extent.y * 0.12f), extent.y * 0.12f);
  return {Vec2{left, bottom} + room, Vec2{left + extent.x, bottom + extent.y} - room};
}

// Each side is held at zero first, as the two negative sides of rectangles apart on both axes
// would multiply to a positive area.
float AreaOf(const Rect& rect) { return std::max(rect.Size().x, 0.f) * std::max(rect.Size().y, 0.f); }

// Measured against the smaller of the two: for 100 by 20 and 50 by 20 the limit is a tenth of
// 1000, so a shared 4 by 20 is a sliver and 6 by 20 is not. Rectangles that do not meet count as
// slivers too.
bool IsSliver(const Rect& one, const Rect& other) {
  const Rect both{glm::max(one.min, other.min), glm::min(one.max, other.max)};
  return AreaOf(both) <= 0.1f * std::min(AreaOf(one), AreaOf(other));
}

struct Ink {
  const Text* label;
  Rect area;
  const Node* view;
};

// A toast floats over the screen; it may hide the menus' labels, but not what a message or another toast says.
struct Toast {
  Rect area;
  const Node* view;
};

bool MustStayReadable(const Node& view) { return view.Get<BasicPopup>() || view.Get<NotiMsg>(); }

// Texts of one layer that write over each other by more than a sliver, and toasts over what must stay readable.
std::vector<std::string> FindOverlappingTexts() {
  std::vector<Ink> inks;
  std::vector<Toast> toasts;
  VisitShown(World::Get().root(), [&](Node& node, const Placement& placement) {
    // A higher bar than in VisibleNodes: texts that are at most half faded in are not compared, so
    // two that replace each other in a fade need not count as overlapping.
    if (placement.alpha <= 0.5f || placement.toWorld.IsCollapsed()) return false;
    if (node.Get<NotiMsg>()) toasts.push_back({placement.toWorld(placement.rect), &node});
    const Text* label = node.Get<Text>();
    if (!label || !label->IsRunning() || label->text().empty()) return true;
    Rect area = InkOf(*label, placement);
    if (placement.clip) area = {glm::max(area.min, placement.clip->min), glm::min(area.max, placement.clip->max)};
    inks.push_back({label, area, ViewOf(node)});
    return true;
  });
  std::vector<std::string> flaws;
  for (auto one = inks.begin(); one != inks.end(); ++one) {
    for (auto other = one + 1; other != inks.end(); ++other) {
      if (one->view == other->view && !IsSliver(one->area, other->area)) {
        flaws.push_back(fmt::format("texts overlap: {} / {}", one->label->text(), other->label->text()));
      }
    }
  }
  for (const Toast& toast : toasts) {
    for (const Ink& ink : inks) {
      // A toast's own words have the toast as their view and are skipped, since they lie within
      // its rectangle by design.
      if (ink.view != toast.view && MustStayReadable(*ink.view) && !IsSliver(toast.area, ink.area)) {
        flaws.push_back(fmt::format("a toast covers: {}", ink.label->text()));
      }
    }
  }
  return flaws;
}

// Confetti of a popup or view that is drawn over one of its texts.
std::vector<std::string> FindConfettiOverTexts() {
  struct Drawn {
    const Node* node;
    SortKey key;
    const Node* view;
  };
  std::vector<Drawn> texts, confetti;
  VisitShown(World::Get().root(), [&](Node& node, const Placement& placement) {
    if (placement.alpha <= 0.01f) return false;
    const Text* label = node.Get<Text>();
    if (label && !label->text().empty()) texts.push_back({&node, placement.key, ViewOf(node)});
    if (node.name == "confetti" && node.Get<ParticleSystem>()) confetti.push_back({&node, placement.key, ViewOf(node)});
    return true;
  });
  std::vector<std::string> flaws;
  for (const Drawn& thrown : confetti) {
    for (const Drawn& text : texts) {
      if (text.view == thrown.view && text.key < thrown.key) {
        flaws.push_back("confetti falls over: " + text.node->Get<Text>()->text());
      }
    }
  }
  return flaws;
}

}  // namespace

std::vector<Control> TappableControls() {
  std::vector<Control> controls;
  for (const Sighting& sighting : VisibleNodes()) {
    if (const auto control = AsControl(sighting)) controls.push_back(*control);
  }
  return controls;
}

// Takes the first node of that name that can be tapped, passing over covered or disabled
// namesakes, whereas FindVisible takes the foremost one whether or not it can be tapped.
std::optional<Control> FindControl(std::string_view name) {
  for (const Sighting& sighting : VisibleNodes()) {
    if (!HasName(*sighting.node, name)) continue;
    if (const auto control = AsControl(sighting)) return control;
  }
  return std::nullopt;
}

Node* FindVisible(std::string_view name) {
  std::vector<Sighting> named = VisibleNodes();
  std::erase_if(named, [&](const Sighting& each) { return !HasName(*each.node, name); });
  return named.empty() ? nullptr : std::ranges::max_element(named, {}, &Sighting::key)->node;
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  for (const TextSpan& span : ParseMarkup(text)) plain += span.text;
  return plain;
}

SortKey DrawnAt(std::string_view name) {
  const Node* wanted = FindVisible(name);
  SortKey key;
  // A second walk, because FindVisible gives the node without its key. When nothing of that name
  // is visible, no node matches and the key stays as constructed.
  VisitShown(World::Get().root(), [&](Node& node, const Placement& placement) {
    if (&node == wanted) key = placement.key;
    return true;
  });
  return key;
}

std::vector<std::string> VisibleTexts(const Node* root) {
  std::vector<std::string> texts;
  for (const Sighting& sighting : VisibleNodes()) {
    const Text* label = sighting.node->Get<Text>();
    if (!label || !label->IsRunning() || label->text().empty()) continue;
    if (!root || IsWithin(sighting.node, root)) texts.push_back(WithoutTags(label->text()));
  }
  return texts;
}

// Asks every ancestor up to the root, since a popup's animator also moves the buttons below it.
bool IsInMotion(const Node& node) {
  const auto* animator = node.Get<Animator>();
  return (animator && !animator->State().next.empty()) || (node.parent() && IsInMotion(*node.parent()));
}

std::string DescribeScreen() {
  std::string lines;
  for (std::string text : VisibleTexts()) {
    // Keeps a text of several lines on the one line it has in the description.
    std::ranges::replace(text, '\n', ' ');
    lines += fmt::format("text {}\n", text);
  }
  for (const Control& control : TappableControls()) lines += fmt::format("tap {}\n", FullName(*control.node));
  return lines;
}

std::vector<std::string> FindFlaws() {
  std::vector<std::string> flaws;
  // Looks at neither alpha nor the window's edges, so texts that are transparent or out of view
  // are measured as well.
  VisitShown(World::Get().root(), [&](Node& node, const Placement&) {
    if (const Text* label = node.Get<Text>(); label && !label->text().empty()) {
      const TextMetrics metrics = label->Measure();
      if (metrics.overflows) flaws.push_back("does not fit: " + label->text());
      if (metrics.lacksGlyphs) flaws.push_back("lacks a glyph: " + label->text());
    }
    return true;
  });
  for (std::string& flaw : FindOverlappingTexts()) flaws.push_back(std::move(flaw));
  for (std::string& flaw : FindConfettiOverTexts()) flaws.push_back(std::move(flaw));
  for (const std::string& name : SpriteLibrary::Get().missing()) flaws.push_back("no picture: " + name);
  for (const std::string& key : Phrases::Get().missing()) flaws.push_back("no phrase: " + key);
  return flaws;
}

}  // namespace wc
