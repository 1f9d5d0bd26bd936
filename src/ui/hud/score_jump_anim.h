#pragma once

#include "engine/motion/animator.h"
#include "ui/hud/top_info.h"

namespace wc {

// On the score and on its "+ n": puts them to rest when their animations end.
class ScoreJumpAnim : public Component {
 public:
  void ZoomAnimEnd() { CurrentTopInfo().m_ScoreAddZoomAnim->Play("End"); }
  void AnimEnd() {
    CurrentTopInfo().m_ScoreAddJumpingAnim->Play("End");
    node().SetActive(false);
  }
};

}  // namespace wc
