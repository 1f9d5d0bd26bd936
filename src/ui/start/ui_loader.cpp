/*
 * Runs the curtain that hides a change of view, as coroutines on one overlay component. The static
 * entry points pick a sequence and pass it to Cover, which drops whatever was running, shows the
 * curtain and starts the new one. A sequence waits until the animator rests shut, lets the caller
 * or a scene reload change what lies beneath, then plays the opening. ReloadSequence alone ends
 * with the curtain still shut.
 */
#include "ui/start/ui_loader.h"

#include "engine/draw/painter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {

UILoader& UILoader::instance() {
  Node& persistent = World::Get().persistent();
  Node* overlay = persistent.Find(kOverlayAddress);
  if (!overlay) overlay = Scenes::Get().Instantiate(kOverlayAddress, persistent);
  return *overlay->Get<UILoader>();
}

void UILoader::OpenFront(OnChange onChange) { instance().Cover(true, instance().FrontSequence(std::move(onChange))); }

void UILoader::Close() { instance().canClose_ = true; }

void UILoader::Open(OnChange onChange) { instance().Cover(false, instance().OpenSequence(std::move(onChange))); }

void UILoader::OpenMainMenu(bool isIdle) { instance().Cover(isIdle, instance().MainMenuSequence()); }

void UILoader::OpenReloadLevel(bool isIdle) { instance().Cover(isIdle, instance().ReloadSequence()); }

// Old sequences are stopped before the new one starts, so a caller whose change is cut short hears
// no further steps. A curtain left shut by ReloadSequence is still idle here, and the next change
// counts as covered without a second closing.
void UILoader::Cover(bool atOnce, Sequence then) {
  // A curtain that is still opening from the last change would never report itself shut: it starts over.
  if (revealing_) uiroot->SetActive(false);
  revealing_ = false;
  StopAllSequences();
  uiroot->SetActive(true);
  if (atOnce) animator->SetTrigger("idle");
  StartSequence(std::move(then));
}

Sequence UILoader::FrontSequence(OnChange onChange) {
  // Forgets a Close from an earlier front. One that comes while the curtain is still shutting is
  // kept, and takes effect after kCovered.
  canClose_ = false;
  co_await UntilCovered();
  if (onChange) onChange(kCovered);
  co_await Until([this] { return canClose_; });
  co_await Reveal(onChange);
}

Sequence UILoader::OpenSequence(OnChange onChange) {
  co_await UntilCovered();
  if (onChange) onChange(kCovered);
  co_await Reveal(onChange);
}

Sequence UILoader::MainMenuSequence() {
  co_await ReloadSequence();
  co_await Reveal(nullptr, 1);
}

Sequence UILoader::ReloadSequence() {
  co_await UntilCovered();
  MainSceneScript::Reload();
  co_await Until([] { return !Scenes::Get().IsLoading(); });
}

Sequence UILoader::UntilCovered() {
  co_await Until([this] { return IsIdle(); });
  // The view beneath is about to change, and the curtain is all there is to draw again.
  Painter::Get().StartAfresh();
}

Sequence UILoader::Reveal(OnChange onChange, int framesAfterEnd) {
  revealing_ = true;
  animator->SetTrigger("close");
  co_await NextFrame();
  co_await Until([this] { return IsEnd(); });
  for (int frame = 0; frame < framesAfterEnd; ++frame) co_await NextFrame();
  // Settled before the callback, so a listener that begins another change at kOpened finds the
  // curtain hidden and the flag down.
  revealing_ = false;
  uiroot->SetActive(false);
  if (onChange) onChange(kOpened);
}

}  // namespace wc
