/*
 * Fills the prize popup from a chest's drawn reward and lets the box go on when it is dismissed.
 * The chest at `idx` must have drawn already, as its reward is read without a check.
 */
#include "rewards/random_box/random_box_get_popup.h"

#include "engine/draw/text.h"
#include "rewards/random_box/prize_icons.h"
#include "rewards/random_box/random_box_popup.h"
#include "state/hub/data_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {

void RandomBoxGetPopup::OpenGetPopup(const Chests& chests, int idx, RandomBoxPopup& boxPopup) {
  randomboxPopup = boxPopup;
  const RandomBoxTable& prize = *chests[idx]->reward;
  ShowPrizeIcon(*itemType1, prize.icon_name);
  if (prize.Gold()) {
    itemName->Set("<sprite=icons/gold>" + prize.value);
  } else {
    itemName->SetPhrase(prize.item_name);
  }
  if (!prize.script.empty()) itemDesc->SetPhrase(prize.script);
  itemMusicDesc->node().parent()->SetActive(prize.MusicPieceKey().has_value());
  if (prize.MusicPieceKey()) ShowPieceCount(chests, prize);
}

// As it will be once this box is collected.
void RandomBoxGetPopup::ShowPieceCount(const Chests& chests, const RandomBoxTable& prize) {
  const std::string_view key = *prize.MusicPieceKey();
  // Prizes are granted only when the box is collected, so this chest and the like ones before it
  // are added here. With 3 held, 2 drawn and 4 needed, min(5, 4) shows 4/4.
  const int drawn = std::ranges::count_if(
      chests, [&](const auto& chest) { return chest->reward && chest->reward->value == prize.value; });
  const int needed = Hub().gameSettingDict[key];
  const int count = std::min(MusicPieceCount(key) + drawn, needed);
  itemMusicDesc->Set(fmt::format("{}/{}", count, needed));
  if (count == needed) itemDesc->SetPhrase("BOX_08");
}

void RandomBoxGetPopup::Close() {
  if (!popupClose->IsAtRest()) return;
  popupClose->Close();
  // `OpenInTurn` waits for this flag before it opens the next chest.
  randomboxPopup->continueNext = true;
}

}  // namespace wc
