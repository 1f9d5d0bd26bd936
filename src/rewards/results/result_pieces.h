#pragma once

#include <string>

#include "engine/scene/node.h"

// The pieces that the layouts of both results are made of. Places count from the middle of the screen.

namespace wc {

class Text;

inline constexpr float kResultButtonsY = -450;

// Makes `root` a popup on a darkened, ray-lit stage. Gives the body, where confetti (of the kit, which falls from
// the spotlight) and then singers go before `ResultPanel` covers their feet.
Node& ResultStage(Node& root);
// The panel under its ribbon.
void ResultPanel(Node& body, std::string titleKey);

// Both give the number's label. That of the score has an animator with the trigger "action".
Text& ScoreWell(Node& body, float y);
Text& GoldWell(Node& body, float y);
// It springs up whenever it is shown.
Node& NewBestTag(Node& body, Vec2 position);

}  // namespace wc
