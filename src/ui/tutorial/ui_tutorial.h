#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/input/tutorial_enum.h"
#include "engine/scene/node.h"

namespace wc {

class Text;
class UIMaskTouch;

constexpr bool IsSwipe(TutorialEnum kind) {
  return kind >= TutorialEnum::TOUCH_LEFT && kind <= TutorialEnum::TOUCH_DOWN;
}

// One page of a tutorial.
struct TutorialInfomation {
  Ref<Node> page;
  TutorialEnum tType = TutorialEnum::TOUCH_NONE;
  std::function<TutorialEnum()> chooseSwipe;  // for a board that nobody drew: gives `tType` when the page opens
  Ref<UIMaskTouch> touchZone;
  std::function<void()> touchZoneClickEvent;
  Ref<Text> chatBox;
  std::vector<std::string> storyList;  // phrase keys
  bool isAboutPopup = false;           // any other page steps aside while a popup is open
};

// At the root of a tutorial: opens its pages one after another, each waiting for one kind of input, and removes the
// tutorial after the last, or when the game ends first.
class UITutorial : public Component {
 public:
  static inline UITutorial* currentTutorial = nullptr;

  Ref<Node> sheet;  // holds the pages, and keeps taps from the game
  std::vector<TutorialInfomation> tutorials;
  int curTutorial = 0;
  int curStory = 0;

  const TutorialInfomation& OpenPage() const { return tutorials[curTutorial]; }

  void OpenTutorial(int idx);
  void CloseAndNext();
  void CloseForce() { node().Destroy(); }
  void OnPointerDown();

  // What the tap zones do: arm the hammer, strike the block at 1,3, open the snapshots, fill the first of them.
  void Tutorial1_1();
  void Tutorial1_2();
  void TutorialBGM_1();
  void TutorialBGM_2();

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void NextLine();

  void (UITutorial::*OnTouchFullscreenEvent)() = nullptr;
};

}  // namespace wc
