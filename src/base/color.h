/*
 * Float colours that can also be built from 0 to 255 channels or from one packed hex number.
 */
#pragma once

#include <cstdint>

namespace wc {

// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
// Reads 0xRRGGBB and ignores the bits above it: 0xFF8000 gives 255, 128, 0, fully opaque.
constexpr Color Rgb(std::uint32_t hex) { return Rgb(hex >> 16 & 255, hex >> 8 & 255, hex & 255); }

inline constexpr Color kWhite{};
inline constexpr Color kNoColor{0, 0, 0, 0};

}  // namespace wc
