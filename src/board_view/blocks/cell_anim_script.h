#pragma once

#include "engine/scene/node.h"
#include "music/sound_set.h"

namespace wc {

class Animator;

// Keeps a block's head, eyes and mouth in step with the music. Their pose follows from the music's clock alone, so an
// animal goes on undisturbed when a redraw hands it to another view. Without a clock they keep their pose.
class Cell_Anim_Script : public Component {
 public:
  // Set by the template.
  Ref<Animator> m_RootAnimator;
  Ref<Node> transformEye;
  Ref<Node> transformMouth;

  // Picks the part that an animal sings in a song.
  void AnimationStart(int BlockNum, SOUND_SET soundSet);

  // Runs before the animator's own step, and so also for a view that was taken in this frame.
  void Animate() override;
};

}  // namespace wc
