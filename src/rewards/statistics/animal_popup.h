#pragma once

#include "engine/scene/node.h"

namespace wc {

class Gauge;
class Text;
class UICharacter;

// The card of one singer of the band: who it is, and how near its super form is.
class AnimalPopup : public Component {
 public:
  Ref<UICharacter> character;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> costumeCaption;
  Ref<Gauge> costumeGauge;
  Ref<Node> costumeSpot;  // for a small picture of the super form

  // Shows the animal of value `num` with the phrases and the count of slot `idx`.
  void SetCharacter(int num, int idx);
};

void BuildAnimalPopup(Node& root);

}  // namespace wc
