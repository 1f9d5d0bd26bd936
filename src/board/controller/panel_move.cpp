/*
 * Moves a view along its slide, quick at first and slowing into the end point, then runs its
 * completion.
 */
#include "board/controller/panel_move.h"

#include <cmath>

#include "board_view/blocks/panel_script.h"

namespace wc {

void PanelMove::Run(float t) const {
  // Half the time gives sqrt(0.75), about 0.87 of the way; `t` must stay within 0 to 2, or the
  // root is of a negative.
  const float circularEaseOut = std::sqrt(1 - (t - 1) * (t - 1));
  panel->node().SetWorldPosition(Lerp(from, to, circularEaseOut));
}

void PanelMove::Complete() const {
  panel->node().SetWorldPosition(to);
  panel->ProceeMergeComplete();
}

}  // namespace wc
