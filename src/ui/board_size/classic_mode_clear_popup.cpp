/*
 * Fills in and starts the notice for a newly made number, then removes it once its animation has
 * reached "End".
 */
#include "ui/board_size/classic_mode_clear_popup.h"

#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "ui/button_manager.h"
#include "ui/kit/singer.h"

namespace wc {

void ClassicModeClearPopup::Open(int number) {
  completeNumber->SetNumber(number);
  // Any number other than 4096 gets the phrase for 2048.
  completeNumberDesc->SetPhrase(number == 4096 ? "MODE_04" : "MODE_03");
  Singer(*animalSpot, number, {.scale = 0.8f, .isSuper = true});
  animator->SetTrigger("open");
  isStart_ = true;
}

void ClassicModeClearPopup::Update() {
  if (isStart_ && animator->IsIn("End")) Buttons().PopupCloseInstance(node());
}

}  // namespace wc
