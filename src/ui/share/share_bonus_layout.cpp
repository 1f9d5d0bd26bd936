/*
 * Builds a tag with the gold amount, an icon and a wiggle.
 */
#include "ui/kit/kit.h"
#include "ui/share/share_bonus.h"

namespace wc {

Node& ShareBonusMark(Node& button, Vec2 position) {
  Text& amount = Pill(button, Hue::kRed, position, {70, 32});
  amount.Set(fmt::format("+{}", kShareGold));
  amount.node().position.x = 8;
  // The pill itself, so hiding the returned node hides everything on it.
  Node& mark = *amount.node().parent();
  mark.name = "bonus";
  Picture(mark, "icons/gold", {-28, 0}, Vec2(38));
  mark.Add<Animator>(kWiggle);
  return mark;
}

}  // namespace wc
