/*
 * Runs the ending of a classic game. Open marks the game as over and creates the popup, Flight
 * brings the dragon from its cell to its place and sets off the curtain, the show calls StrikeUp,
 * and Close leads through the closing animation to the result.
 */
#include "rewards/ending/ending_popup.h"

#include <cmath>

#include "board/controller/game_manager.h"
#include "board/rules/block_value.h"
#include "board_view/blocks/exp_ease.h"
#include "board_view/blocks/value_index.h"
#include "board_view/grid/bg_panel_script.h"
#include "engine/motion/animator.h"
#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/popups/popup_helper.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

constexpr float kFlightEase = -1;
constexpr Vec2 kFlightScale{1.5f, 1.5f};
// In world units.
constexpr float kCurtainDistance = 1;
constexpr float kLandingDistance = 0.01f;

}  // namespace

void EndingPopup::Open(IntVector cell) {
  if (std::exchange(Hub().isGameOver, true)) return;
  Hub().StartSequence(PopupHelper::CloseAll());
  Buttons().PopupInstantiate<EndingPopup>(PopupType::ENDING).targetPosition = cell;
}

Sequence EndingPopup::Flight() {
  cellEli->SetCharacter(kMaxBlockValue, false);
  flyer->SetWorldPosition(BackgroundCell(targetPosition).node().WorldPosition());
  flyer->SetActive(true);
  co_await Seconds(1);

  float distance = 0;
  // Each step eases towards the goal without quite reaching it, so the loop stops within 0.01 and
  // the line after it sets the exact place.
  do {
    co_await EndOfFrame();
    flyer->SetWorldPosition(ExpEase::Out(flyer->WorldPosition(), Destination->WorldPosition(), kFlightEase));
    flyer->scale = ExpEase::Out(flyer->scale, kFlightScale, kFlightEase);
    const Vec2 way = Destination->WorldPosition() - flyer->WorldPosition();
    distance = std::hypot(way.x, way.y);
    // The dragon stays this near for many frames; the check of the state keeps the trigger from
    // being set again once the curtain has begun to open.
    if (distance < kCurtainDistance && animator->IsIn("ending_waiting")) animator->SetTrigger("action");
  } while (distance > kLandingDistance);
  flyer->SetWorldPosition(Destination->WorldPosition());
}

void EndingPopup::StrikeUp() {
  Hub().Play_SFX(SFX::RESULT_SOUND);
  Music().SetLowPass(false);  // a menu that was open at the merge has left it muffled
  cellEli->SetCharacter(kMaxBlockValue, true);
  for (int layer = 0; layer < kMusicLayerCount; ++layer) Hub().BeatSoundAdd(kSlotValues[layer]);
}

void EndingPopup::Close() {
  // The state is tested first, so that a press before "End" does not use up isClosing_.
  if (animator->IsIn("End") && !std::exchange(isClosing_, true)) StartSequence(CloseSequence());
}

Sequence EndingPopup::CloseSequence() {
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  animator->SetTrigger("close");
  // Gives the trigger a frame to take effect; until then the animator is still in "End", and the
  // wait below would pass at once.
  co_await NextFrame();
  co_await Until([this] { return !animator->IsIn("ending_close"); });
  Hub().GameOverScoreAnim();
  Hub().OpenResult();
  Buttons().PopupCloseInstance(node());
}

}  // namespace wc
