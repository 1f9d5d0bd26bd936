/*
 * Decides when to ask for a rating and handles both answers. `isAnswered_` lets only the first one
 * through, and each ends in `onComplete(false)`, so the opener must have set that callback.
 */
#include "rewards/results/rate/rate_popup.h"

#include "engine/assets/phrases.h"
#include "engine/device.h"
#include "platform/online/online_services.h"
#include "platform/shell.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

constexpr char kRatedKey[] = "RateComplete";
constexpr char kRefusalsKey[] = "RateIgnore";
constexpr int kResultsBetweenPrompts = 10;
constexpr int kMaxRefusals = 3;

// A language may have a page of its own.
std::string RatingAddress() {
  const std::string address = Phrase("SHARE_02");
  return address.empty() ? Device::Get().online.settings.ratingAddress : address;
}

}  // namespace

bool RatePopup::IsDue(int resultCount) {
  // 0 is ruled out by itself because it also divides by 10: results 10 and 20 qualify, 0 and 15 do
  // not.
  return resultCount > 0 && resultCount % kResultsBetweenPrompts == 0 && Settings().GetInt(kRatedKey) == 0 &&
         Settings().GetInt(kRefusalsKey) < kMaxRefusals;
}

void RatePopup::OnEnable() { Hub().state = MENU_STATE::RATE; }

void RatePopup::RateButton() {
  if (std::exchange(isAnswered_, true)) return;
  Settings().SetInt(kRatedKey, 1);
  if (const std::string address = RatingAddress(); !address.empty()) Device::Get().shell.OpenAddress(address);
  Hub().state = MENU_STATE::NONE;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  StartSequence(CompleteSoon());
}

void RatePopup::Close() {
  if (std::exchange(isAnswered_, true)) return;
  // The third refusal stores 3, which fails the `<` test in `IsDue` and ends the prompts.
  Settings().SetInt(kRefusalsKey, Settings().GetInt(kRefusalsKey) + 1);
  onComplete(false);
}

Sequence RatePopup::CompleteSoon() {
  // The callback comes two frames after the address is opened, while a refusal calls it at once.
  co_await NextFrame();
  co_await NextFrame();
  onComplete(false);
}

}  // namespace wc
