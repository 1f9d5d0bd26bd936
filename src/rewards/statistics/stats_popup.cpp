/*
 * Opens and fills the statistics popup, and opens an animal's card from it. The hub's menu state
 * steers both: `Button_Stats` moves it to STATS, and `Cell_Click` to STATS_DESC, which blocks a
 * second card.
 */
#include "rewards/statistics/stats_popup.h"

#include <algorithm>

#include "board_view/blocks/value_index.h"
#include "engine/device.h"
#include "engine/draw/text.h"
#include "rewards/results/result_screen.h"
#include "rewards/statistics/animal_popup.h"
#include "rewards/statistics/costume_progress.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/kit/gauge.h"
#include "ui/popups/popup_close.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

// On the main menu no game has been set up, so the hub has neither counts nor costumes yet.
void LoadAnimalCounts() {
  std::copy_n(Profile().numCell.begin(), kMusicLayerCount, Hub().m_GetNumCell.begin());
  Hub().CheckSuperCell();
}

void ShowSeat(const StatsPopup::Seat& seat, int slot) {
  const CostumeProgress progress = CostumeProgress::OfSlot(slot);
  // An animal with no count yet shows just the `unknown` node.
  const bool isMet = progress.made != 0;
  seat.unknown->SetActive(!isMet);
  seat.star->SetActive(isMet && progress.IsEarned());
  seat.picture->SetActive(isMet);
  seat.picture->SetCharacter(kSlotValues[slot], progress.IsEarned());
  seat.count->node().SetActive(isMet);
  // The gauge takes a share from 0 to 1, so 37 percent becomes 0.37.
  seat.count->SetShare(progress.Percent() / 100.f);
  seat.count->label->Set(fmt::format("{}%", progress.Percent()));
}

}  // namespace

void Button_Manager::Button_Stats() {
  Data_Manager& hub = Hub();
  // Opens from the bare menu or over a result, but not while a scene is loading or another menu
  // state holds.
  if (Data_Manager::isSceneLoading || (hub.state != MENU_STATE::NONE && hub.state != MENU_STATE::RESULT)) return;
  hub.Play_SFX(SFX::BUTTON_SOUND);
  hub.Play_SFX(SFX::MOVE_SOUND);
  hub.state = MENU_STATE::STATS;
  PopupInstantiate(PopupType::STATUS);
}

void StatsPopup::OnEnable() {
  // Has to come before the seats, since `CostumeProgress::OfSlot` reads the counts that this
  // copies into the hub.
  LoadAnimalCounts();
  m_HighScore_Label->SetNumber(Settings().GetInt(kHighScoreKey));
  for (int slot = 0; slot < std::ssize(seats); ++slot) ShowSeat(seats[slot], slot);
}

void StatsPopup::Cell_Click(int idx) {
  // A tap is also ignored while this popup is closing, so no card opens over a popup that is going
  // away.
  if (Hub().state == MENU_STATE::STATS_DESC || node().Get<PopupClose>()->isClosing()) return;
  Hub().state = MENU_STATE::STATS_DESC;
  Buttons().PopupInstantiate<AnimalPopup>(PopupType::STATUS_ANIMAL).SetCharacter(kSlotValues[idx], idx);
  Hub().Play_SFX(SFX::BUTTON_SOUND);
}

}  // namespace wc
