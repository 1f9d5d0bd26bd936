#pragma once

#include <string_view>

#include "engine/draw/text/text_style.h"

namespace wc {

inline constexpr Color kInk = Rgb(0x3b2650);
inline constexpr Color kCaptionBrown = Rgb(0x8a6248);
inline constexpr Color kCream = Rgb(0xfff0d0);
inline constexpr Color kGold = Rgb(0xffd23e);
inline constexpr Color kAlertRed = Rgb(0xf2455a);

// The colours that buttons and pills come in: gold to play, green to confirm, blue for tools, red for alerts, violet
// for labels, grey for what cannot be used.
enum class Hue { kGold, kGreen, kBlue, kRed, kViolet, kCream, kGrey };

constexpr std::string_view NameOf(Hue hue) {
  constexpr std::string_view kNames[]{"gold", "green", "blue", "red", "violet", "cream", "grey"};
  return kNames[static_cast<int>(hue)];
}

// The lettering on a surface of that colour.
constexpr TextStyle StyleOn(Hue hue, float size) {
  constexpr Color kOutlines[]{Rgb(0x84420e), Rgb(0x1a5c2a), Rgb(0x174a8c), Rgb(0x741a40),
                              Rgb(0x3d2280), kNoColor,      Rgb(0x66647e)};
  return {.size = size, .color = hue == Hue::kCream ? kInk : kWhite, .outline = kOutlines[static_cast<int>(hue)]};
}

// On cream.
inline constexpr TextStyle kBodyStyle{.size = 30, .color = kInk, .wrap = true};
inline constexpr TextStyle kHeadingStyle{.size = 36, .color = kInk};
inline constexpr TextStyle kCaptionStyle{.size = 24, .color = kCaptionBrown};
inline constexpr TextStyle kAmountStyle{.size = 44, .color = kInk};
// On scenery, a dimmer or a gauge.
inline constexpr TextStyle kOutlinedStyle{.size = 30, .color = kWhite, .outline = kInk};

}  // namespace wc
