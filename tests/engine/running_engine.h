#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/common/temp_folder.h"
#include "support/player/virtual_platform.h"

namespace wc {

// An engine with no game in it, and a diary for the order in which things happen.
class RunningEngine : public testing::Test {
 protected:
  void Step(int frames = 1, float seconds = 0.1f) {
    while (frames-- > 0) engine.Step(seconds);
  }
  // A node with canvas units below it, one to a pixel.
  Node& Canvas() {
    Node& canvas = root.AddChild("canvas", {0, 0}, kCanvasSize);
    canvas.scale = Vec2(kWorldPerCanvas);
    return canvas;
  }
  // `point` counts from the middle of the window.
  void Point(InputEvent::Kind kind, Vec2 point) { device.window.events.push_back({kind, point + kCanvasSize * 0.5f}); }
  auto Note(std::string entry) {
    return [this, entry] { diary.push_back(entry); };
  }

  std::vector<std::string> diary;
  TempFolder home;
  VirtualPlatform device{home.path(), IntVec2(kCanvasSize)};
  Engine engine{device.ForNewRun(1)};
  Node& root = World::Get().persistent();
};

}  // namespace wc
