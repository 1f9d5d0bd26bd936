#pragma once

#include "engine/scene/node.h"

namespace wc {

class Image;

// Shows how far the loop has come, and restarts the music whenever no layer plays.
class SoundTimer : public Component {
 public:
  float fillAmout = 0.0125f;
  Ref<Image> m_Timer;

  void StartTimer();
  void StopTImer();

 private:
  Sequence TimerOn();
  void Tick();
};

}  // namespace wc
