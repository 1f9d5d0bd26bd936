#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace wc {

class Animator;
class Button;
class Gauge;
class Text;

// The stars that the player has earned and not yet spent on a random box, and whether they buy one.
int UnspentStars();
bool HasRandomBox();

// A gauge of stars that leads to a chest, which hops while a box is ready. All of it is one button, named "box".
class BoxMeter : public Component {
 public:
  static BoxMeter& AddTo(Node& parent, Vec2 position, float width, std::function<void()> onClick);

  Ref<Button> btnOpen;

  // `coming` stars are still on their way to it.
  void Show(int stars, int coming = 0);

 private:
  Ref<Gauge> gauge;
  Ref<Gauge> comingGauge;
  Ref<Text> comingCount;
  Ref<Text> boxCount;
  Ref<Animator> boxAnim;
};

}  // namespace wc
