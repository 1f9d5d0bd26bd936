#pragma once

#include <functional>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace wc {

inline constexpr char kOverlayAddress[] = "UILoading";

// The curtain that covers every change of view. There is one for the whole process. Nothing here guards against a
// second change while one is under way: callers do, with `Data_Manager::isSceneLoading` or by cutting input.
class UILoader : public Component {
 public:
  // Told `kCovered` when what lies beneath may change, and `kOpened` when the curtain is gone again.
  using OnChange = std::function<void(int step)>;
  static constexpr int kCovered = 0;
  static constexpr int kOpened = 1;

  Ref<Node> uiroot;
  Ref<Animator> animator;

  static UILoader& instance();

  // Covers at once, and opens only after `Close`.
  static void OpenFront(OnChange onChange);
  static void Close();
  static void Open(OnChange onChange);
  // Reloads the main scene and opens on it. With `isIdle` it covers at once.
  static void OpenMainMenu(bool isIdle = false);
  // Reloads the main scene and stays shut, for the new scene's direct entry to open.
  static void OpenReloadLevel(bool isIdle = false);

  bool IsIdle() const { return animator->IsIn("loading_idle"); }
  bool IsEnd() const { return animator->IsIn("End"); }

 private:
  void Cover(bool atOnce, Sequence then);
  Sequence FrontSequence(OnChange onChange);
  Sequence OpenSequence(OnChange onChange);
  Sequence MainMenuSequence();
  Sequence ReloadSequence();
  Sequence UntilCovered();
  // Hides the curtain `framesAfterEnd` frames after it has opened.
  Sequence Reveal(OnChange onChange, int framesAfterEnd = 0);

  bool canClose_ = false;
  bool revealing_ = false;
};

void BuildOverlay(Node& root);
// The overlay's picture, shut.
void BuildCurtain(Node& root);

}  // namespace wc
