#include "rewards/gold_box/gold_box_key.h"

#include "board/controller/game_manager.h"
#include "engine/device.h"
#include "engine/widgets/button.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

// In the profile, which is the record of the payment: 1 from the box's gold until its key is used up.
constexpr char kPaidKeyNote[] = "GOLDBOXPAID";

// The stored key stands for a later one too: one that has merged while the box was open, or that merged before and
// is still flying to the button, which the open box made untappable.
bool HasNewerKey() { return Buttons().m_ClassicGoldBoxBtn->IsInteractable() || Board().IsKeyOnItsWay(); }

}  // namespace

void PayGoldBox(int gold) {
  if (HasNewerKey()) return Hub().AddCoinData(gold);
  Profile().SetExtraItem(kPaidKeyNote, 1);
  Hub().AddCoinData(gold);  // the gold and the note in one write
  ForgetPaidGoldBoxKey();
}

void SpendGoldBoxKey() {
  if (!HasNewerKey()) Settings().SetInt(kGoldBoxOpenKey, 0);
}

void ForgetPaidGoldBoxKey() {
  if (Profile().GetExtraItem(kPaidKeyNote) != 1) return;
  if (!Settings().SetInt(kGoldBoxOpenKey, 0)) return;  // to be tried again
  Profile().SetExtraItem(kPaidKeyNote, 0);
  Profile().Save();
}

}  // namespace wc
