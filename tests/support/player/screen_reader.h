#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/placement.h"

// What the running game has on screen, as a player would find it.
//
// A name picks nodes by their own name, after any number of their ancestors' in order: "chance_popup/continue".
// While the overlay is shown, nothing but the overlay is.

namespace wc {

struct Control {
  Node* node;
  Vec2 point;  // of the world, where a press reaches it
};

// What a tap would act on now: enabled, in the window and not covered.
std::vector<Control> TappableControls();
std::optional<Control> FindControl(std::string_view name);

// The foremost visible node of that name, or null.
Node* FindVisible(std::string_view name);
// Where the foremost visible node of that name stands in the drawing order: later keys are drawn over earlier ones.
SortKey DrawnAt(std::string_view name);
// The texts, without tags, of the visible nodes at and below `root`; by default of all.
std::vector<std::string> VisibleTexts(const Node* root = nullptr);

// The text as it is read, without its tags.
std::string WithoutTags(std::string_view text);

// Whether an animator at or above the node is on its way to another state, as that of an opening popup is.
bool IsInMotion(const Node& node);

// The visible texts and the controls, one a line.
std::string DescribeScreen();

// Whatever a player should never meet: a picture or phrase that was asked for in vain so far, a text in the scene
// now that lacks a glyph, does not fit its box or writes over another text of its popup or view, and confetti that
// falls over a text of its popup or view.
std::vector<std::string> FindFlaws();

}  // namespace wc
