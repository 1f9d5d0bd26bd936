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
  // Whether it fed anything.
  bool FeedFrame(float windowHeight);
  // Some events wait for the next frames, or a key or a button is held, which Dear ImGui repeats by the frame.
  bool IsBusy() const;

 private:
  std::deque<InputEvent> waiting_;
};

}  // namespace wc
