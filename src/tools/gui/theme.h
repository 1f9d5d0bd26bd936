#pragma once

#include "base/color.h"

namespace wc {

// Quiet and dark, so that the board is the loudest thing on screen through a long day.
namespace theme {

inline constexpr Color kDesk = Rgb(0x1e1828);
inline constexpr Color kPanel = Rgb(0x2c2439);
inline constexpr Color kField = Rgb(0x1b1524);
inline constexpr Color kControl = Rgb(0x443858);
inline constexpr Color kHover = Rgb(0x5b4b78);
inline constexpr Color kChosen = Rgb(0x8f5ff0);
inline constexpr Color kText = Rgb(0xfff6e2);
inline constexpr Color kCaption = Rgb(0xb4a5cc);
inline constexpr Color kGold = Rgb(0xffc53d);
inline constexpr Color kGreen = Rgb(0x7fdc5a);
inline constexpr Color kInk = Rgb(0x3b2650);

}  // namespace theme

// Gives Dear ImGui these colours, and measures for the scale.
void ApplyTheme(float scale);

}  // namespace wc
