#pragma once

#include <string>

#include "engine/scene/node.h"

// Small behaviours that any layout may put on its nodes.
namespace wc {

class Text;

// Beside a text: shows the number that the game's settings hold for a key, which must exist.
class GameSettingValueText : public Component {
 public:
  explicit GameSettingValueText(std::string key) : gameSettingKey(std::move(key)) {}

  std::string gameSettingKey;

  void OnEnable() override;
};

// Fades a text and its outline as one, for whatever drives `alpha`.
class TmpFontAlphaUpdater : public Component {
 public:
  Ref<Text> font;
  float alpha = 1;

  void LateUpdate() override;
};

// Puts its node where another stands: `OBJ` in its first frame, or without one the shown node named `TAG`, each time
// it is shown itself. With neither it stays.
class PositionToObject : public Component {
 public:
  Ref<Node> OBJ;
  std::string TAG;
  Vec2 offset{0, 0};  // in the world

  void Position();
  void PositionObj();

  void OnEnable() override { Position(); }
  void Start() override { PositionObj(); }

 private:
  void MoveTo(const Node& target);
};

// Gives its node a place in the order of drawing, from its first frame.
class RendererSortingLayer : public Component {
 public:
  static constexpr int kDefaultLayer = -1;  // that of the node above

  explicit RendererSortingLayer(int order, int layer = kDefaultLayer) : SortLayer(order), SortingLayerID(layer) {}

  int SortLayer;
  int SortingLayerID;

  void Start() override;
};

}  // namespace wc
