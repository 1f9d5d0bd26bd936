#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/palette.h"

namespace wc {

// None of these plays a sound: that is the business of what the button does. Tests and `drive` tap them by `name`.

struct ButtonLook {
  Vec2 position{0, 0};
  Vec2 size{280, 104};
  Hue hue = Hue::kGreen;
  const char* icon = nullptr;  // left of a text button's label
};

// A chunky button that sinks when pressed and turns grey when it is not interactable. Put its content on `FaceOf`.
Button& BlankButton(Node& parent, std::string name, const ButtonLook& look, std::function<void()> onClick = {});
Node& FaceOf(const Button& button);

Button& TextButton(Node& parent, std::string name, std::string phraseKey, const ButtonLook& look,
                   std::function<void()> onClick = {});
Text& LabelOf(const Button& textButton);

// Keeps the labels of text buttons that stand together at one size: the largest at which each of them fits, so that a
// long translation does not make one button look smaller than its neighbours. They start at one size.
void ShareLabelSize(Node& holder, const std::vector<Button*>& textButtons);

// Fills a blank button with a label, which is its `LabelOf`, and a coin beside a price, whose text it gives.
Text& PriceFace(Button& button);

Button& IconButton(Node& parent, std::string name, const char* icon, Vec2 position, std::function<void()> onClick = {},
                   Hue hue = Hue::kBlue, float side = 104);

// A cream icon button with a caption beneath, for use on scenery.
Button& CaptionedButton(Node& parent, std::string name, const char* icon, std::string phraseKey, Vec2 position,
                        std::function<void()> onClick = {});

// Makes a button of any node that has a size: it gives way a little under the finger.
Button& MakePressable(Node& node, std::function<void()> onClick = {});

// 96 by 46; starts on.
Toggle& Switch(Node& parent, std::string name, Vec2 position, std::function<void(bool)> onChange = {});

}  // namespace wc
