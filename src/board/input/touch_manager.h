#pragma once

#include <functional>

#include "base/geometry.h"
#include "board/input/tutorial_enum.h"
#include "board/rules/board_types.h"
#include "engine/scene/component.h"

namespace wc {

// Reads the back key, and turns a press that begins on the board into at most one move.
class Touch_Manager : public Component {
 public:
  DRAG_DIRECTION drag_Direction = DRAG_DIRECTION::NONE;  // NONE between moves

  // Set by a tutorial page: the one direction that it lets through, and what to run just before that move.
  TutorialEnum tutorialFilter = TutorialEnum::TOUCH_NONE;
  std::function<void()> tutorialComplete;

  static bool TakesSwipes();
  // The pixels that a drag must cover.
  static float SwipeDistance();

  void Update() override;

 private:
  void PressBack();
  void FollowPointer();
  void CheckDirection(Vec2 touchDown, Vec2 touchUp);
  void CheckTutorialFilter();
  void MoveBlock();

  Vec2 touchDownPos{0, 0};
  bool MoveOn = false;  // the press began on the board and has made no move yet
};

}  // namespace wc
