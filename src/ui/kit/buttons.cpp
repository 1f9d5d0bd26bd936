/*
 * Builds buttons and switches from nodes, pictures and labels. BlankButton makes a body with a
 * child named "face", and content put on that face moves with it when the look changes. Parts find
 * each other by node name, so "face" and "label" must keep their names. Two small components watch
 * label texts and lay them out again when they change.
 */
#include "ui/kit/buttons.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "ui/kit/pieces.h"

namespace wc {
namespace {

constexpr float kSinkSeconds = 0.06f;
// Heights of the face relative to the body, before scaling by the rim. A press on a full-sized
// button moves the face by 7.
constexpr float kFaceRaised = 4;
constexpr float kFaceSunk = -3;
constexpr float kIconGap = 8;
constexpr float kSmallestFullRim = 84;

void ShowLook(Image& body, Node& face, Hue hue, Button::Look look) {
  const bool isPressed = look == Button::Look::kPressed;
  const Hue shown = look == Button::Look::kDisabled ? Hue::kGrey : hue;
  body.sprite = fmt::format("kit/button-{}{}", NameOf(shown), isPressed ? "-pressed" : "");
  face.alpha = look == Button::Look::kDisabled ? 0.9f : 1;
  // Icon buttons have no label on their face. Only the outline is taken from the style, so the
  // size of 0 has no effect.
  if (Node* label = face.Find("label")) label->Get<Text>()->style.outline = StyleOn(shown, 0).outline;
  // A quick tap changes the look before the last slide has ended, and two slides must not pull at
  // the same face.
  CancelTweens(face);
  TweenPosition(face, {0, (isPressed ? kFaceSunk : kFaceRaised) * body.rimScale}, kSinkSeconds).With(Ease::kOutQuad);
}

// Keeps a button's icon beside its label, and the two together in the middle, whatever the label says.
class IconBeside : public Component {
 public:
  IconBeside(Node& icon, Text& label) : icon_(icon), label_(label) {}

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    // Measuring is skipped while neither the text nor its size has changed, as this runs every
    // frame.
    if (label_->text() == measured_ && label_->style.size == measuredSize_) return;
    measured_ = label_->text();
    measuredSize_ = label_->style.size;
    // TextButton has already moved the label right by half of the icon and gap. With a 60 wide
    // icon and a 100 wide text, the label spans -16 to 84 and the icon -84 to -24, which leaves
    // the gap of 8 and centres the pair.
    icon_->position.x = -(label_->Measure().extent.x + kIconGap) / 2;
  }

 private:
  Ref<Node> icon_;
  Ref<Text> label_;
  std::string measured_;
  float measuredSize_ = 0;
};

// Gives all its labels the size that the tightest one needs. The size to start from is read once
// from the first label, so the list must not be empty.
class SharedLabelSize : public Component {
 public:
  explicit SharedLabelSize(std::vector<Ref<Text>> labels) : labels_(std::move(labels)) {}

  void Awake() override { size_ = labels_.front()->style.size; }
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    std::string texts;
    // The line break keeps "ab", "c" apart from "a", "bc", which would otherwise look unchanged.
    for (const Ref<Text>& label : labels_) texts += label->text() + '\n';
    if (texts == measured_) return;
    measured_ = std::move(texts);
    float shrink = 1;
    for (const Ref<Text>& label : labels_) {
      // Back to the full size before measuring; otherwise shrinking would build up, and a shorter
      // text could never grow again.
      label->style.size = size_;
      shrink = std::min(shrink, label->Measure().shrink);
    }
    for (const Ref<Text>& label : labels_) label->style.size = size_ * shrink;
  }

 private:
  std::vector<Ref<Text>> labels_;
  float size_ = 0;
  std::string measured_;
};

Node& SwitchFace(Node& parent, const char* track, float knobX) {
  Node& face = Picture(parent, track).node();
  Picture(face, "kit/switch-knob", {knobX, 1});
  return face;
}

}  // namespace

Button& BlankButton(Node& parent, std::string name, const ButtonLook& look, std::function<void()> onClick) {
  Node& node = parent.AddChild(std::move(name), look.position, look.size);
  auto& body = node.Add<Image>(fmt::format("kit/button-{}", NameOf(look.hue)));
  // The shorter side decides: a side of 68 gives a rim scale of about 0.81, and from 84 upwards it
  // stays 1.
  body.rimScale = std::min({look.size.x, look.size.y, kSmallestFullRim}) / kSmallestFullRim;
  Node& face = node.AddChild("face", {0, kFaceRaised * body.rimScale});
  auto& button = node.Add<Button>();
  button.onClick = std::move(onClick);
  // Body and face are captured by reference, so they must live as long as the button.
  button.onLook = [&body, &face, hue = look.hue](Button::Look shown) { ShowLook(body, face, hue, shown); };
  return button;
}

// Needs a button that came from BlankButton; one from MakePressable has no face of its own.
Node& FaceOf(const Button& button) { return *button.node().Find("face"); }

Button& TextButton(Node& parent, std::string name, std::string phraseKey, const ButtonLook& look,
                   std::function<void()> onClick) {
  Button& button = BlankButton(parent, std::move(name), look, std::move(onClick));
  // At 280 by 104 with an icon, the margin is about 23, the icon 60 and the indent 68, which
  // leaves about 166 for the label.
  const float margin = look.size.y * 0.22f;
  const float iconSide = look.icon ? look.size.y * 0.58f : 0;
  const float indent = look.icon ? iconSide + kIconGap : 0;
  Node& face = FaceOf(button);
  Text& label = Label(face, std::move(phraseKey), StyleOn(look.hue, look.size.y * 0.4f), {indent / 2, 1},
                      {look.size.x - 2 * margin - indent, look.size.y * 0.7f});
  if (look.icon) face.Add<IconBeside>(Picture(face, look.icon, {0, 0}, Vec2(iconSide)).node(), label);
  return button;
}

Text& LabelOf(const Button& textButton) { return *FaceOf(textButton).Find("label")->Get<Text>(); }

void ShareLabelSize(Node& holder, const std::vector<Button*>& textButtons) {
  std::vector<Ref<Text>> labels;
  for (const Button* button : textButtons) labels.emplace_back(LabelOf(*button));
  holder.Add<SharedLabelSize>(std::move(labels));
}

Text& PriceFace(Button& button) {
  const Vec2 size = button.node().size;
  // The price sits near the right edge. At 400 by 100 it is 166 wide and spans 14 to 180, while
  // the label spans -172 to 6.
  const float priceWidth = size.y * 1.66f, priceX = size.x / 2 - size.y * 0.2f - priceWidth / 2;
  Label(FaceOf(button), StyleOn(Hue::kGreen, size.y * 0.38f), {-priceWidth / 2, 1},
        {size.x - priceWidth - size.y * 0.56f, size.y * 0.7f});
  Node& tag = Picture(FaceOf(button), "kit/capsule", {priceX, 0}, {priceWidth, size.y * 0.56f}).node();
  Picture(tag, "icons/gold", {size.y * 0.26f - priceWidth / 2, 0}, Vec2(size.y * 0.66f));
  Text& price = Label(tag, kAmountStyle.Sized(size.y * 0.38f), {size.y * 0.22f, 2}, {size.y * 0.96f, size.y * 0.52f});
  // Sets the price apart from the button's own label, which LabelOf looks up as "label".
  price.node().name = "price";
  return price;
}

Button& IconButton(Node& parent, std::string name, const char* icon, Vec2 position, std::function<void()> onClick,
                   Hue hue, float side) {
  Button& button = BlankButton(parent, std::move(name), {position, Vec2(side), hue}, std::move(onClick));
  Picture(FaceOf(button), icon, {0, 0}, Vec2(side * 0.72f));
  return button;
}

Button& CaptionedButton(Node& parent, std::string name, const char* icon, std::string phraseKey, Vec2 position,
                        std::function<void()> onClick) {
  Button& button = IconButton(parent, std::move(name), icon, position, std::move(onClick), Hue::kCream, 86);
  // The caption hangs on the button's node, not its face, so it stays still when the face sinks.
  Label(button.node(), std::move(phraseKey), kOutlinedStyle.Sized(21), {0, -52}, {112, 30});
  return button;
}

Button& MakePressable(Node& node, std::function<void()> onClick) {
  auto& button = node.Add<Button>();
  button.onClick = std::move(onClick);
  // The closure keeps the running tween so that the next look can cancel it. The new one starts
  // from the current scale, so a release halfway through a press does not jump.
  button.onLook = [&node, running = Tween()](Button::Look look) mutable {
    const bool isPressed = look == Button::Look::kPressed;
    running.Cancel();
    running = TweenValue(node, node.pose.scale.x, isPressed ? 0.95f : 1, isPressed ? kSinkSeconds : 0.2f,
                         [&node](float scale) { node.pose.scale = Vec2(scale); })
                  .With(Ease::kOutBack);
  };
  return button;
}

Toggle& Switch(Node& parent, std::string name, Vec2 position, std::function<void(bool)> onChange) {
  Node& node = parent.AddChild(std::move(name), position, {124, 76});  // more to hit than is drawn
  auto& toggle = node.Add<Toggle>();
  // Each state has a complete face of its own, with the knob 25 to the right for on and 25 to the
  // left for off.
  toggle.onFace = SwitchFace(node, "kit/switch-on", 25);
  toggle.offFace = SwitchFace(node, "kit/switch-off", -25);
  toggle.onChange = std::move(onChange);
  toggle.SetOn(true);
  return toggle;
}

}  // namespace wc
