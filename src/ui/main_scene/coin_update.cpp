/*
 * Keeps the shown gold labels in step through one shared list, which a label joins when enabled
 * and leaves when disabled. The static methods write to the labels in that list, and a single
 * shared tween does the counting.
 */
#include "ui/main_scene/coin_update.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

std::vector<CoinUpdate*> CoinUpdateText;
Tween counting;

}  // namespace

void CoinUpdate::UpdateCoin(std::string_view text) {
  for (CoinUpdate* label : CoinUpdateText) label->coinText->Set(text);
}

void CoinUpdate::CountUp(int from, int to) {
  for (CoinUpdate* label : CoinUpdateText) {
    // A loss or an equal amount shows no gain, yet the count below still runs.
    if (!label->gainAnimator || to <= from) continue;
    label->gainText->Set(fmt::format("+ {}", to - from));
    label->gainAnimator->SetTrigger("action");
  }
  // Otherwise an older count would go on writing to the same labels.
  StopCounting();
  // Over a share rather than the amounts themselves, which a float cannot hold exactly.
  counting = TweenValue(Hub().node(), 0, 1, 0.5f, [from, to](float share) {
               // From 100 to 250, a share of 0.5 shows 175. Widening `to` before subtracting keeps
               // a big difference from overflowing `int`.
               UpdateCoin(std::to_string(from + static_cast<int>((static_cast<double>(to) - from) * share)));
             }).With(Ease::kInOutQuad);
}

void CoinUpdate::StopCounting() { counting.Cancel(); }

CoinUpdate* CoinUpdate::Newest() {
  // The menu that has slid away stays shown, with no size.
  const auto found = std::find_if(CoinUpdateText.rbegin(), CoinUpdateText.rend(),
                                  [](const CoinUpdate* label) { return !label->node().ToWorld().IsCollapsed(); });
  return found == CoinUpdateText.rend() ? nullptr : *found;
}

void CoinUpdate::OnEnable() {
  coinText->SetNumber(Profile().Coin());
  CoinUpdateText.push_back(this);
}

// The list holds plain pointers, so a label must leave it before it is destroyed.
void CoinUpdate::OnDisable() { std::erase(CoinUpdateText, this); }

}  // namespace wc
