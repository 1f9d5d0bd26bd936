#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace wc {

class Animator;
class Text;

// A toast: a short message that goes by itself. A newer one pushes it up and fades it out, and shows itself once the
// older ones have gone.
class NotiMsg : public Component {
 public:
  Ref<Text> textMsg;
  Ref<Animator> animator;  // the length of its state is the toast's life
  bool IsMultiple = true;  // takes part in the stacking
  float startPosY = 0;

  void OnEnable() override;
  void Start() override { StartSequence(Show(), "Show"); }
  void OnDisable() override;

 private:
  Sequence Show();
  void GiveWay();
  void FadeAway();

  int notiCnt_ = 0;         // newer toasts since this one
  bool isWaiting_ = false;  // for older ones to make way
  bool isLeaving_ = false;
  Tween moveTween_;
  Tween fadeTween_;
};

inline constexpr char kToastAddress[] = "toast";
void BuildToast(Node& root);

}  // namespace wc
