#pragma once

#include "engine/scene/node.h"

namespace wc {

class Animator;
class Button;
class Image;
class Text;

// The offer to continue a lost game for gold. It gives up by itself when its count-down runs out.
class ChancePopup : public Component {
 public:
  static inline bool isSale = true;  // no continue has been bought in this game yet

  Ref<Button> btnContinue, btnGiveUp, btnSkip;
  Ref<Node> goCount;
  Ref<Text> goldPrice, goldSalePrice, failText, bonusText;
  Ref<Image> bonusPicture;
  Ref<Animator> animator;  // of the count-down

  static int Price(bool onSale);

  void SetBonusText();

  void Awake() override;
  void OnEnable() override;
  void Start() override { StartSequence(CountDown()); }
  void Update() override;

 private:
  Sequence CountDown();
};

void BuildChancePopup(Node& root);

}  // namespace wc
