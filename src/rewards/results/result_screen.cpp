/*
 * Handles the start and the end of a result. `Announce` runs as the result opens and may arm the
 * rate prompt; `BeginLeaving` then locks the screen for one way out, and `YieldToRating` may put
 * the prompt before the final step.
 */
#include "rewards/results/result_screen.h"

#include "engine/device.h"
#include "music/beat/sound_manager.h"
#include "rewards/results/rate/rate_popup.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

constexpr char kResultCountKey[] = "StageClear";  // classic results count too

}  // namespace

void ResultScreen::Announce() {
  const int resultCount = Settings().GetInt(kResultCountKey) + 1;
  Settings().SetInt(kResultCountKey, resultCount);
  // The count includes this result: with 4 stored, `IsDue` is asked about 5.
  isShowRatingWindow = RatePopup::IsDue(resultCount);
  Hub().Play_SFX(SFX::RESULT_SOUND);
  Hub().state = MENU_STATE::RESULT;
}

bool ResultScreen::ShowRating(std::function<void(bool)> complete) {
  // Reading the flag also disarms it, so one result opens the prompt at most once.
  if (!std::exchange(isShowRatingWindow, false)) return false;
  Buttons().PopupInstantiate<RatePopup>(PopupType::RATE).onComplete = std::move(complete);
  return true;
}

bool ResultScreen::BeginLeaving(const char* place, const char* choice) {
  // The exchange sets the flag and tells its old value, so a second tap finds true and is turned
  // away.
  if (std::exchange(Data_Manager::isSceneLoading, true)) return false;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  Music().SetStop(true);
  Data_Manager::GA_Event_Common("FlowInGame", place, choice);
  return true;
}

bool ResultScreen::YieldToRating(std::function<void()> finalStep) {
  // The step is captured by copy because it runs after this popup has closed, and it runs whatever
  // the prompt answers.
  if (!ShowRating([finalStep](bool) { finalStep(); })) return false;
  // Lifts the lock that `BeginLeaving` set, since the prompt comes before the actual leaving.
  Data_Manager::isSceneLoading = false;
  Hub().isResultEnd = true;  // the back key must reach the prompt, even if the stars were still flying
  Buttons().PopupCloseInstance(node());
  return true;
}

}  // namespace wc
