#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "ui/kit/palette.h"

namespace wc {

// Each adds one child to `parent` and gives back its component; `.node()` of that is the child.

// The child is named like the sprite without its atlas. See `Image` for what a size does.
Image& Picture(Node& parent, const Sprite& sprite, Vec2 position = {0, 0}, Vec2 size = {0, 0});

// A text in a box centred on `position`. Give every phrase a box: translations run half as long again.
Text& Label(Node& parent, const TextStyle& style, Vec2 position = {0, 0}, Vec2 box = {0, 0});
Text& Label(Node& parent, std::string phraseKey, const TextStyle& style, Vec2 position, Vec2 box);

// A text on a coloured lozenge, and on a ribbon. The text's parent is the surface.
Text& Pill(Node& parent, Hue hue, Vec2 position, Vec2 size);
Text& Ribbon(Node& parent, Vec2 position, float width, const char* sprite = "kit/ribbon");

// A red "!" that wiggles, for whatever has something waiting.
Node& Mark(Node& parent, Vec2 position);

enum class Turning { kSlowly, kNot };

// Light behind a prize, slowly turning. Still light is kept from frame to frame with all that stands before it, so a
// screen that is left alone for long, such as the main menu, keeps its light still.
Node& Rays(Node& parent, Vec2 position, float diameter, Color color = kGold.WithAlpha(0.55f),
           Turning turning = Turning::kSlowly);

// Covers the whole window, and keeps presses from what lies beneath.
Node& Dimmer(Node& parent, float alpha = 0.82f);

// A picture that covers the whole window at any shape.
Image& Backdrop(Node& parent, std::string name);

}  // namespace wc
