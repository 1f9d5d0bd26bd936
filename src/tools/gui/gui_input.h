#pragma once

#include <deque>

#include "platform/input_event.h"

namespace wc {

// Hands the window's events to Dear ImGui. That looks only at the state of keys and buttons, once a frame, so each
// frame gets one change at most and the rest wait: no press is lost, however short.
class GuiInput {
 public:
  // Dear ImGui's context must exist.
  GuiInput();

  void Queue(InputEvent event) { waiting_.push_back(std::move(event)); }
  void FeedFrame(float windowHeight);

 private:
  std::deque<InputEvent> waiting_;
};

}  // namespace wc
