/*
 * Fills the card of one animal: `num` picks the portrait and the small super form, while `idx`
 * picks the phrases and the progress, so the caller has to pass a matching pair.
 */
#include "rewards/statistics/animal_popup.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "rewards/statistics/costume_progress.h"
#include "ui/kit/gauge.h"
#include "ui/kit/singer.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

constexpr int kFirstTitle = 3;
constexpr int kFirstDescription = 15;

// Pads the number to two digits: slot 0 has the title "MYPAGE_03" and the description "MYPAGE_15".
std::string CardPhrase(int number) { return fmt::format("MYPAGE_{:02}", number); }

}  // namespace

void AnimalPopup::SetCharacter(int num, int idx) {
  character->defaultNum = num;
  character->cellType = BlockType::Normal;
  character->SetCharacter(num, false);
  title->SetPhrase(CardPhrase(kFirstTitle + idx));
  description->SetPhrase(CardPhrase(kFirstDescription + idx));

  const CostumeProgress progress = CostumeProgress::OfSlot(idx);
  costumeCaption->SetPhrase(progress.IsEarned() ? "MYPAGE_COSTUME_EARNED" : "MYPAGE_COSTUME");
  // The count may run past the goal, so it is capped: 130 of 100 is shown as 100 of 100.
  costumeGauge->SetProgress(std::min(progress.made, progress.goal), progress.goal);
  Singer(*costumeSpot, num, {.scale = 0.52f, .isSuper = true});
}

}  // namespace wc
