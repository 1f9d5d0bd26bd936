#pragma once

#include "engine/assets/phrases.h"
#include "engine/assets/sprite_library.h"
#include "engine/device.h"
#include "engine/draw/camera.h"
#include "engine/draw/frame_budget.h"
#include "engine/draw/lettering.h"
#include "engine/draw/painter.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/motion/sequencer.h"
#include "engine/motion/tween.h"
#include "engine/scene/clock.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/frame_demand.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace wc {

// Owns the engine's services and runs them in the frame's one order.
class Engine {
 public:
  // Throws std::runtime_error when a font or the phrases are missing.
  explicit Engine(const Platform& platform);
  ~Engine();

  void Step(float seconds);
  // Whether the frame just made is to be drawn: always, unless the scene draws on demand and nothing has changed.
  bool HasNewPicture() const;
  // Leaves the picture in the renderer, to be presented or read.
  void Draw();
  // How long the loop may wait for input, after a frame, before it makes the next one: 0 when that is due at once.
  float RestAfterFrame() const;
  // For a real window: rather than hold a frame up, something new may appear a frame or two late.
  void PreferSteadyFrames();

  // Ends the run: destroys every node and resets the static state.
  void DestroyScenes();

  // The running components have been told; no further frame should follow.
  bool HasQuit() const { return hasQuit_; }

 private:
  void TakeInput();
  bool EndIfQuitting();
  bool IsMoving() const;

  Device device_;
  Clock clock_;
  Camera camera_;
  Phrases phrases_;
  SpriteLibrary sprites_;
  FrameDemand demand_;
  FrameBudget budget_;
  Lettering lettering_;
  Painter painter_;
  Input input_;
  EventSystem events_;
  Dispatcher dispatcher_;
  Sequencer sequencer_;
  Tweener tweener_;
  Scenes scenes_;
  World world_;
  bool hasQuit_ = false;
  bool hasMoved_ = false;
};

}  // namespace wc
