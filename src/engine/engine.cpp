#include "engine/engine.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/scene/static_reset.h"
#include "platform/notifications.h"
#include "platform/online/online_services.h"
#include "platform/shell.h"
#include "platform/window.h"

namespace wc {
namespace {

// Even at rest, the services that wait on other threads (web answers, notifications) are looked at now and then.
constexpr float kLongestRest = 0.5f;

}  // namespace

Engine::Engine(const Platform& platform)
    : device_(platform),
      phrases_(PhraseFolder(platform.folders), device_.settings, platform.shell.Language()),
      sprites_(platform.folders.bakedAssets) {
  camera_.screenSize = platform.window.PixelSize();
}

Engine::~Engine() { DestroyScenes(); }

void Engine::DestroyScenes() {
  // The scene goes before what outlives scenes, as it does at a change of scene.
  while (!world_.root().children().empty()) world_.root().children().back()->Destroy();
  StaticReset::RunAll();
  sequencer_.Sweep();
  world_.FreeDestroyed();
}

void Engine::Step(float seconds) {
  clock_.BeginFrame(seconds);
  demand_.BeginFrame();
  hasMoved_ = IsMoving();  // what ends in this frame takes its last step in it
  TakeInput();
  if (hasQuit_) return;
  device_.notifications.Update();
  device_.online.Update();
  dispatcher_.Run();
  world_.RunStarts();
  world_.RunUpdates();
  sequencer_.Run(Sequence::Phase::kFrame);
  tweener_.Run();
  world_.RunAnimations();
  world_.RunLateUpdates();
  sequencer_.Run(Sequence::Phase::kEndOfFrame);
  if (scenes_.FinishLoad()) events_.SetEnabled(true);
  sequencer_.Sweep();
  world_.FreeDestroyed();
  device_.mixer().Update();
  hasMoved_ |= IsMoving();
  EndIfQuitting();  // asked for in this frame, once a question was answered
}

bool Engine::HasNewPicture() const { return !demand_.IsOnDemand() || demand_.HasChanged() || hasMoved_; }

void Engine::Draw() {
  budget_.BeginFrame();
  painter_.Paint(world_.root(), device_.window.renderer());
  demand_.Drawn();
}

float Engine::RestAfterFrame() const {
  if (!demand_.IsOnDemand() || IsMoving()) return 0;
  return std::min(demand_.asked().value_or(kLongestRest), kLongestRest);
}

bool Engine::IsMoving() const {
  return !dispatcher_.IsEmpty() || !sequencer_.IsIdle() || !tweener_.IsIdle() || world_.IsAnimating();
}

void Engine::PreferSteadyFrames() { budget_.Limit(std::chrono::milliseconds(4)); }

bool Engine::EndIfQuitting() {
  if (world_.IsQuitting() && !hasQuit_) {
    hasQuit_ = true;
    world_.AnnounceQuit();
  }
  return hasQuit_;
}

void Engine::TakeInput() {
  if (const IntVec2 size = device_.window.PixelSize(); size != camera_.screenSize) {
    camera_.screenSize = size;
    demand_.MarkChanged();
  }
  input_.Collect(device_.window);
  for (const InputEvent& event : input_.Events()) {
    if (event.kind == InputEvent::Kind::kExposed) demand_.MarkChanged();
    if (event.kind == InputEvent::Kind::kQuit && world_.MayQuit()) world_.Quit();
    if (world_.IsQuitting()) break;
    if (event.kind == InputEvent::Kind::kFocusLost) world_.AnnounceFocus(false);
    if (event.kind == InputEvent::Kind::kFocusGained) world_.AnnounceFocus(true);
  }
  if (EndIfQuitting()) return;
  events_.Route(input_);
}

}  // namespace wc
