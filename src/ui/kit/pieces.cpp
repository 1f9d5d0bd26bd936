/*
 * Builds the small pieces that screens are put together from. Each function adds a child to
 * `parent`, fits it with components and returns the component or the node, so that the caller can
 * go on adjusting it. The richer pieces are stacked from `Picture` and `Label`.
 */
#include "ui/kit/pieces.h"

#include "engine/draw/sunbeams.h"
#include "engine/input/pointer_target.h"
#include "engine/widgets/fill_screen.h"
#include "ui/kit/motions.h"

namespace wc {

Image& Picture(Node& parent, const Sprite& sprite, Vec2 position, Vec2 size) {
  // "kit/badge-red" becomes "badge-red". Without a slash `rfind` gives `npos`, which wraps to 0
  // when 1 is added, so the whole name stays.
  const std::string_view name = sprite.Name();
  return parent.AddChild(std::string(name.substr(name.rfind('/') + 1)), position, size).Add<Image>(sprite);
}

Text& Label(Node& parent, const TextStyle& style, Vec2 position, Vec2 box) {
  return parent.AddChild("label", position, box).Add<Text>(style);
}

Text& Label(Node& parent, std::string phraseKey, const TextStyle& style, Vec2 position, Vec2 box) {
  Text& label = Label(parent, style, position, box);
  label.SetPhrase(std::move(phraseKey));
  return label;
}

Text& Pill(Node& parent, Hue hue, Vec2 position, Vec2 size) {
  Image& pill = Picture(parent, fmt::format("kit/pill-{}", NameOf(hue)), position, size);
  // The rim follows the ratio of the wanted height to the sprite's own.
  pill.rimScale = size.y / pill.sprite.Frame().Size().y;
  // A pill of 200 by 50 gets letters of size 31 in a box 170 wide, which leaves 15 free at each
  // end.
  return Label(pill.node(), StyleOn(hue, size.y * 0.62f), {0, 1}, {size.x - size.y * 0.6f, size.y});
}

Text& Ribbon(Node& parent, Vec2 position, float width, const char* sprite) {
  Node& ribbon = Picture(parent, sprite, position, {width, 84}).node();
  return Label(ribbon, kOutlinedStyle.Sized(46), {0, 8}, {width - 56, 68});
}

Node& Mark(Node& parent, Vec2 position) {
  Node& mark = Picture(parent, "kit/badge-red", position).node();
  // Replaces the name "badge-red" that `Picture` gave it.
  mark.name = "mark";
  mark.Add<Animator>(kWiggle);
  Label(mark, StyleOn(Hue::kRed, 24)).Set("!");
  return mark;
}

Node& Rays(Node& parent, Vec2 position, float diameter, Color color, Turning turning) {
  Node& rays = parent.AddChild("rays", position, Vec2(diameter));
  rays.Add<Sunbeams>(color);
  if (turning == Turning::kSlowly) rays.Add<Animator>(kSlowSpin);
  return rays;
}

Node& Dimmer(Node& parent, float alpha) {
  Node& dimmer = parent.AddChild("dimmer");
  dimmer.Add<FillScreen>();
  dimmer.Add<ColorFill>(Rgb(0x2e1b58).WithAlpha(alpha));
  dimmer.Add<PointerTarget>();
  return dimmer;
}

Image& Backdrop(Node& parent, std::string name) {
  Node& backdrop = parent.AddChild(std::move(name));
  backdrop.Add<FillScreen>();
  auto& image = backdrop.Add<Image>();
  image.fit = Image::Fit::kCover;
  return image;
}

}  // namespace wc
