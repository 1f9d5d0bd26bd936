#pragma once

#include <string_view>

#include "engine/scene/node.h"

// The templates of the small pools. Each root is in world units, with its art in a child.

namespace wc {

class Text;

// Within the effect layer: particles lie lowest, at 0.
inline constexpr int kFlightOrder = 1;
inline constexpr int kEffectTextOrder = 2;
inline constexpr int kPraiseOrder = 3;

// What the end bonus's flying texts are called.
inline constexpr char kBonusTextName[] = "GameOverAddNum(Clone)";

// On the root of a pooled text.
class SetTmpText : public Component {
 public:
  Ref<Text> tmpComponent;

  void SetText(std::string_view text);
};

// A child of `root` on which canvas units can be used.
Node& AddArt(Node& root);

void BuildScoreText(Node& root);
void BuildComboText(Node& root);
void BuildRewardText(Node& root);
void BuildBonusText(Node& root);
void BuildSmoke(Node& root);
Template FlyingIcon(const char* sprite, float side);

}  // namespace wc
