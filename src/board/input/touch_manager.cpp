/*
 * Looks at the back key first and then at the pointer in each Update. A press that starts on the
 * board is followed until the drag is long enough; CheckDirection then picks a direction, a
 * tutorial page may refuse it, and MoveBlock passes it to the board. The move thus comes during
 * the drag and not on release. `MoveOn` carries the press from one update to the next, and ends on
 * release, on a move or when swipes are refused.
 */
#include "board/input/touch_manager.h"

#include <algorithm>
#include <cmath>

#include "board/controller/game_manager.h"
#include "board_view/grid/bg_panel_manager.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_helper.h"
#include "ui/tutorial/ui_tutorial.h"

namespace wc {
namespace {

constexpr float kSwipeInches = 20.f / 160;
// A window can have any size and a monitor can misreport its density, so the distance is also held to the picture:
// from a quarter to a half of the smallest cell, in canvas units, and never within the tremor of a click.
constexpr float kShortestSwipe = 16;
constexpr float kLongestSwipe = 36;
constexpr float kTremorPixels = 8;

bool CheckScreenRect() {
  const Vec2 pointer = Camera::Get().ScreenToWorld(Input::Get().PointerPosition());
  return Hub().m_BGPanel_Manager->m_BoardCenter->WorldRect().Contains(pointer);
}

}  // namespace

bool Touch_Manager::TakesSwipes() {
  const Data_Manager& hub = Hub();
  const bool isRefused = Data_Manager::isSceneLoading || hub.isGameOver || hub.cannotMove || hub.isBlokingAction;
  return MainSceneScript::isGameStarted && !isRefused && PopupHelper::popupStack.empty();
}

float Touch_Manager::SwipeDistance() {
  const Camera& camera = Camera::Get();
  const float growth = static_cast<float>(camera.screenSize.y) / MainSceneScript::originScreenHeight;
  const float canvasUnit = camera.PixelsPerUnit() * kWorldPerCanvas;
  // At a growth of 1 and a density of 160 this is 20 pixels. With one pixel to a canvas unit that
  // stands, while a density of 480 gives 60 and is held to 36.
  const float pixels = growth * MainSceneScript::dpi * kSwipeInches;
  // The tremor limit is applied last, so it wins even where the picture is so small that the upper
  // bound lies below it.
  return std::max(std::clamp(pixels, kShortestSwipe * canvasUnit, kLongestSwipe * canvasUnit), kTremorPixels);
}

void Touch_Manager::Update() {
  // Read even while swipes are refused, because the key must still reach popups and tutorial
  // pages.
  if (!Data_Manager::isSceneLoading && Input::Get().KeyWentDown(Key::kEscape)) PressBack();
  if (TakesSwipes()) {
    FollowPointer();
  } else {
    // A press that is cut off here stays dead; a new one is needed once swipes are taken again.
    MoveOn = false;
  }
}

void Touch_Manager::PressBack() {
  const Data_Manager& hub = Hub();
  // The first branch that fits takes the key. Until the result has ended, a game over swallows it
  // in all but the two states below.
  if (hub.isGameOver && !hub.isResultEnd) {
    if (hub.state == MENU_STATE::CONTINUE || hub.state == MENU_STATE::FAILED) PopupHelper::Close();
  } else if (UITutorial::currentTutorial) {
    UITutorial::currentTutorial->CloseForce();
  } else if (!PopupHelper::popupStack.empty()) {
    PopupHelper::Close();
  } else if (Buttons().item_hammer_waiting) {
    Buttons().cancel_item_hammer();  // the hammer is put back before the game pauses
  } else if (MainSceneScript::mode == GameMode::StageSelect) {
    MainScene().OnBack();
  } else {
    Buttons().PopupOpen(MainSceneScript::mode == GameMode::MainMenu ? PopupType::EXIT : PopupType::PAUSE);
  }
}

void Touch_Manager::FollowPointer() {
  const Input& input = Input::Get();
  if (input.PointerWentDown()) {
    MoveOn = CheckScreenRect();
    touchDownPos = input.PointerPosition();
  } else if (!input.PointerIsHeld()) {
    MoveOn = false;
  } else if (MoveOn) {
    CheckDirection(touchDownPos, input.PointerPosition());
    MoveBlock();
  }
}

void Touch_Manager::CheckDirection(Vec2 touchDown, Vec2 touchUp) {
  using enum DRAG_DIRECTION;
  const Vec2 drag = touchUp - touchDown;
  // With a distance of 20, a drag of (3, -30) is long enough and means DOWN. Equal parts count as
  // sideways.
  if (std::hypot(drag.x, drag.y) < SwipeDistance()) {
    drag_Direction = NONE;
  } else if (std::abs(drag.y) > std::abs(drag.x)) {
    drag_Direction = drag.y > 0 ? UP : DOWN;
  } else {
    drag_Direction = drag.x < 0 ? LEFT : RIGHT;
  }
  CheckTutorialFilter();
}

void Touch_Manager::CheckTutorialFilter() {
  if (tutorialFilter == TutorialEnum::TOUCH_NONE) return;
  // Compared by number, so the values of the two enums must agree. A filter such as TOUCH_STORY
  // equals no swipe and blocks them all.
  if (static_cast<int>(drag_Direction) != static_cast<int>(tutorialFilter)) {
    // `MoveOn` stays set, so the same press can still turn to the direction that is wanted.
    drag_Direction = DRAG_DIRECTION::NONE;
  } else if (const auto complete = tutorialComplete) {  // a copy: the next page replaces it
    complete();
  }
}

void Touch_Manager::MoveBlock() {
  if (drag_Direction == DRAG_DIRECTION::NONE) return;
  // This and the direction are both reset before the board moves, so one press cannot make a
  // second move.
  MoveOn = false;
  Board().MovePanel(std::exchange(drag_Direction, DRAG_DIRECTION::NONE));
}

}  // namespace wc
