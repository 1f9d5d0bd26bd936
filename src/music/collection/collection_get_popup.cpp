/*
 * Fills the popup with the set of a newly won piece and then plays it through unattended. SetItem
 * shows the pieces won earlier at once and keeps back the new one's slot, which Announce reveals
 * when the popup has finished opening. Announce also closes the popup.
 */
#include "music/collection/collection_get_popup.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

void BumpCollectionButton() {
  if (Buttons().m_MusicCollectBtn) Buttons().m_MusicCollectBtn->SetTrigger("action");
}

}  // namespace

void CollectionGetPopup::SetItem(const MusicCollectionData& piece) {
  // The piece's set must be in the game data, as the result of the search is used directly.
  const auto& dataSet =
      *std::ranges::find(GameData().musicCollectionDataSet, piece.collectionSet, &MusicCollectionDataSet::set);
  txtDescription->SetPhrase(dataSet.missionData.front().languageKey);
  Ref<Animator> newSlot;
  // Bounded both ways: a smaller set leaves slots unused, a larger one shows its first four
  // pieces.
  for (int slot = 0; slot < std::min<int>(kSlots, dataSet.missionData.size()); ++slot) {
    const MusicCollectionData& shown = dataSet.missionData[slot];
    items[slot]->sprite = items_off[slot]->sprite = shown.iconName;
    if (shown.key == piece.key) {
      newSlot = itemAnimator[slot];
      newSlot->node().SetParent(*newSlot->node().parent());  // to land over its neighbours
    } else if (Profile().CheckCollectionStatus(dataSet.set, shown.key)) {
      itemAnimator[slot]->SetTrigger("on");
    }
  }
  StartSequence(Announce(newSlot));
}

Sequence CollectionGetPopup::Announce(Ref<Animator> newSlot) {
  BumpCollectionButton();
  co_await Until([this] { return popupAnimator->IsIn("End"); });
  co_await Seconds(0.3f);
  // Empty if the new piece has no slot among those shown; the popup then still runs its course.
  if (newSlot) newSlot->SetTrigger("action");
  co_await Seconds(1);
  popupAnimator->SetTrigger("close");
  co_await PopupAnimationPlayed(popupAnimator);
  BumpCollectionButton();
  co_await NextFrame();
  // Comes last, as it closes the popup whose node runs this sequence.
  Buttons().PopupCloseInstance(node());
}

}  // namespace wc
