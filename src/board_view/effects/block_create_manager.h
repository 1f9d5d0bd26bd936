#pragma once

#include <string_view>

#include "board_view/effects/object_pooler.h"
#include "board_view/effects/praise.h"
#include "engine/scene/node.h"

namespace wc {

// Fills the pools at the first load of the main scene, and holds what the board's effects share.
class BlockCreate_Manager : public Component {
 public:
  // Both last for the whole process and stand at the world's origin.
  static inline Ref<Node> m_Root;        // of the block views; scaled to the board at each game's start
  static inline Ref<Node> m_EffectRoot;  // never scaled: a position below it is a position in the world

  float moveTime = 0.07f;
  int workingEffectCount = 0;  // end bonuses in flight
  Ref<Node> comboPosition;
  Ref<Node> m_Prasing_Parent;

  // Shows a copy from a pool at a point of the world.
  static Node& Spawn(OBJECTPOOL type, Vec2 position);
  // The same for the pools of texts: SCORE, SCORE2 and COMBO, which return by themselves, and BONUSSCORE.
  static Node& SpawnText(OBJECTPOOL type, Vec2 position, std::string_view text);
  // The shuffle's smoke, which returns by itself.
  static void SpawnSmoke(Vec2 position);

  void ShowPraise(Praise praise);

  void Awake() override;
};

}  // namespace wc
