#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace wc {

enum class POPUP_ANIM_STATE { NONE, OPEN, CLOSE };

// Lends its motion to a window that has none of its own: it carries the window in by one of four entrances, drawn at
// random, and later out by the matching exit.
class PopupCarrier : public Component {
 public:
  static void Build(Node& root);

  // Ignored while a window is being carried.
  void Open(Node& window);
  void Close(Node& window);
  void AnimationEnd();

 private:
  void Carry(Node& window, POPUP_ANIM_STATE way);

  Ref<Animator> animator_;
  POPUP_ANIM_STATE popup_state = POPUP_ANIM_STATE::NONE;
  Ref<Node> AnimateObj;
  Ref<Node> OriginParent;
  int randPopupNum = 0;
};

}  // namespace wc
