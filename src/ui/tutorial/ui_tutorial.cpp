/*
 * Drives a tutorial from page to page. OpenTutorial sets up the one input its page waits for: a
 * filtered swipe, a tap zone, or a tap anywhere. That input leads to CloseAndNext, for a story
 * after its last line, and the last page destroys the node. OnDisable gives the board back however
 * the tutorial ends. The list of pages must be filled, with at least one, before the component is
 * enabled.
 */
#include "ui/tutorial/ui_tutorial.h"

#include "board/controller/game_manager.h"
#include "board/input/touch_manager.h"
#include "engine/draw/text.h"
#include "music/snapshots/my_bgm_slot.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/popups/popup_helper.h"
#include "ui/tutorial/mask.h"

namespace wc {
namespace {

void FilterSwipes(TutorialEnum direction, std::function<void()> onSwipe) {
  Hub().m_Touch_Manager->tutorialFilter = direction;
  Hub().m_Touch_Manager->tutorialComplete = std::move(onSwipe);
}

}  // namespace

void UITutorial::OnEnable() {
  for (const TutorialInfomation& each : tutorials) each.page->SetActive(false);
  currentTutorial = this;
  OpenTutorial(0);
}

void UITutorial::OpenTutorial(int idx) {
  using enum TutorialEnum;
  curTutorial = idx;
  curStory = 0;
  TutorialInfomation& info = tutorials[idx];
  // Must come before the kind is tested below and before the page is shown, since the hand reads
  // the direction when it is enabled.
  if (info.chooseSwipe) info.tType = info.chooseSwipe();

  OnTouchFullscreenEvent = nullptr;
  if (IsSwipe(info.tType)) {
    FilterSwipes(info.tType, [this] { CloseAndNext(); });
  } else {
    FilterSwipes(TOUCH_NONE, nullptr);
    Hub().cannotMove = true;
  }
  if (info.tType == TOUCH_TOUCHZONE) {
    info.touchZone->onPointerClick = [this] {
      // The action runs while its page is still open; CloseAndNext moves `curTutorial` on.
      OpenPage().touchZoneClickEvent();
      CloseAndNext();
    };
  } else if (info.tType == TOUCH_STORY) {
    info.chatBox->SetPhrase(info.storyList.front());
    OnTouchFullscreenEvent = &UITutorial::NextLine;
  } else if (!IsSwipe(info.tType)) {
    OnTouchFullscreenEvent = &UITutorial::CloseAndNext;
  }
  info.page->SetActive(true);
}

void UITutorial::OnPointerDown() {
  // Swipe and zone pages leave this null, so a tap beside their target does nothing and makes no
  // sound.
  if (!OnTouchFullscreenEvent) return;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  (this->*OnTouchFullscreenEvent)();
}

void UITutorial::NextLine() {
  const TutorialInfomation& info = OpenPage();
  // The first line is already showing. With two lines, the first tap makes this 1 and shows the
  // second, and the next tap makes it 2 and closes the page.
  if (++curStory == std::ssize(info.storyList)) return CloseAndNext();
  info.chatBox->SetPhrase(info.storyList[curStory]);
}

void UITutorial::CloseAndNext() {
  // Swipes are freed first, since OpenTutorial blocks them again for pages that need it but does
  // not free them for a swipe page.
  Hub().cannotMove = false;
  OpenPage().page->SetActive(false);
  curTutorial + 1 < std::ssize(tutorials) ? OpenTutorial(curTutorial + 1) : CloseForce();
}

void UITutorial::LateUpdate() {
  if (Hub().isGameOver) return CloseForce();
  sheet->SetActive(PopupHelper::popupStack.empty() || OpenPage().isAboutPopup);
  // A closing popup and the hammer's rest both give swipes back, whatever page has opened meanwhile.
  if (!IsSwipe(OpenPage().tType)) Hub().cannotMove = true;
}

void UITutorial::OnDisable() {
  currentTutorial = nullptr;
  if (!Data_Manager::Instance || !Hub().m_Touch_Manager) return;  // the scene is going
  FilterSwipes(TutorialEnum::TOUCH_NONE, nullptr);
  if (Buttons().item_hammer_waiting) Buttons().cancel_item_hammer();  // it was only lent
  // Comes after the hammer is put back, as that also frees swipes. A popup that is still open
  // keeps them blocked.
  Hub().cannotMove = !PopupHelper::popupStack.empty();
}

void UITutorial::Tutorial1_1() { Buttons().Item_Hammer(); }

void UITutorial::Tutorial1_2() {
  const SimCell* block = Board().GetCell(1, 3);
  // With no block at 1,3 the hammer is put back instead of staying armed, and the tutorial still
  // goes on.
  block ? Buttons().do_item_hammer(*block) : Buttons().cancel_item_hammer();
}

void UITutorial::TutorialBGM_1() { Buttons().Button_MyBGMIngame(); }

void UITutorial::TutorialBGM_2() {
  StoreSnapshot(0);
  PopupHelper::Close();
}

}  // namespace wc
