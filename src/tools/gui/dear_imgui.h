#pragma once

// The one way to include Dear ImGui: its vectors convert to and from the game's.

#include "base/color.h"
#include "base/geometry.h"

#define IM_VEC2_CLASS_EXTRA              \
  ImVec2(wc::Vec2 v) : x(v.x), y(v.y) {} \
  operator wc::Vec2() const { return {x, y}; }
#define IM_VEC4_CLASS_EXTRA \
  ImVec4(wc::Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}

#include <imgui.h>
#include <imgui_stdlib.h>

namespace wc {

// Faded within a disabled part of the screen.
inline ImU32 Packed(Color color) { return ImGui::GetColorU32(ImVec4(color)); }

}  // namespace wc
