#pragma once

#include "engine/scene/node.h"
#include "state/hub/init.h"
#include "ui/popups/popup_type.h"

namespace wc {

class Animator;
class BGPanel_Script;
class Button;
class Image;
struct SimCell;

// What the controls of the main scene do. Its operations are grouped by role, and defined in the folder named beside
// each group.
class Button_Manager : public Component, public IInit {
 public:
  // ---- The head-up display (ui/hud)

  Ref<Button> m_MissionClassicBtn;
  Ref<Button> m_ClassicGoldBoxBtn;

  void Init() override;

  // ---- Popups (ui/popups)

  PopupType currentPopup = PopupType::NONE;  // the last one opened by `PopupOpen`
  Ref<Node> currentPopupGO;

  // Makes and shows a popup, with no guard, sound or change of state.
  Node& PopupInstantiate(PopupType popup);
  // The same, giving the popup's own component.
  template <class T>
  T& PopupInstantiate(PopupType popup) {
    return *PopupInstantiate(popup).Get<T>();
  }
  // Refused after the game's end, during a change of scene, in any menu state and over a tutorial.
  void PopupOpen(PopupType popup);
  void PopupOpen(Node& window);
  // Closes the current popup, or hides a window, with no animation, and restores the menu state.
  void PopupClose();
  void PopupClose(Node& window);
  // Releases the current popup, or the given one, at once.
  void PopupCloseInstance();
  void PopupCloseInstance(Node& instance);

  void OnMissionButton();
  void OnGoldBoxButton();

  // ---- Leaving a game (ui/main_scene)

  // With `isIdle` the overlay covers the screen at once.
  void Button_Retry(bool isIdle = false);
  void Button_Next(bool isIdle = false);
  void Button_MainMenu(bool isIdle = false);
  void Button_MainMenuStage();
  void Button_HomeFromGame();
  void Button_RetryFromGame();

  // ---- The board's surroundings (board_view/grid)

  Ref<Image> m_BG1;  // the board's backdrop
  Ref<Image> m_BG2;  // its rim
  Ref<Image> m_BG_Left, m_BG_Right, m_BG_Center, m_BG_Hard, m_BG_Jungle;

  // Shows the scenery of a music set, in the look of the mode and the theme.
  void ChangeBG(int idx);
  void SetPanelColor();

  // ---- Items (ui/items)

  Ref<Node> m_ItemUsePopup;          // the hammer's hint
  bool item_hammer_waiting = false;  // the next tap on the board uses the hammer
  int runningCountUps = 0;

  // All five are refused after the game's end and in any menu state, and open the store when the player has none.
  void Item_Shuffle();
  void Item_Genarate_2();
  void Item_Genarate_4();
  void Item_AddMove();
  void Item_Hammer();

  void cancel_item_hammer();
  // A tap on a cell with a block, and on one without. Both are ignored unless the hammer is armed.
  void do_item_hammer(const SimCell& cell);
  void do_item_hammerBlock(const BGPanel_Script& cell);
  void InvokeBombSound();

  // ---- The continue (rewards/last_chance)

  Ref<Node> gameoverWindow;

  // The two answers to the offer in `window`; both act only in the menu state CONTINUE.
  void GameOver_Continue2(Node& window);
  void GameOver_GiveUp2(Node& window);
  void ContinueSuccessGold();
  void ContinueSuccess();

  // ---- Switches and small menus (ui/settings)

  // Each flips a stored switch and applies it.
  void Button_BGM();
  void Button_SFX();
  void Button_Notification();
  // Applies the stored switches to the menu tracks and the effects.
  void SetFirstIcon();

  void Button_Language();  // from the settings menu
  void Button_Help();
  void Button_Customer();

  // Each opens a page in the browser.
  void Button_MoreGame();
  void Button_Rating();
  void Button_PP();
  void Button_TOS();

  // ---- Music popups (music)

  std::vector<Ref<Node>> m_BeatSelectNewMark;
  Ref<Animator> m_MusicCollectBtn;  // the collection button of a classic game, which jumps for a new piece

  void Button_BeatSelect();
  void Button_Music();
  void Button_MyBGMIngame();
  void Button_MyBGMSetting();  // from the settings menu
  void CheckBeatSelectNewMark();

  // ---- Sharing and web pages (ui/share)

  Ref<Node> m_shareMark;  // on the main menu's button, while a share would pay

  // Both put a message on the clipboard, and say so.
  void ShareMain();
  void ShareBestScore();
  // The first of these two in a day pays gold.
  void Button_Share_main();
  void Button_Share();  // from the classic result
  void Button_Share_Stats();

  // ---- Statistics (rewards/statistics)

  void Button_Stats();  // in no menu state, or from the classic result

  // ---- The game service (services)

  Ref<Node> m_GooglePlay_Obj;  // the panel that leads to the achievements and the leaderboards

  void Button_Social();
  void ShowLeaderBoard();
  void ShowAchieveMent();
  // Copies the profile to the cloud.
  void Button_GoogleSave();
  // Offers to replace the profile with the cloud's, and then loads the scene anew.
  void Button_GoogleLoad();

  // ---- The designers' buttons (ui/settings)

  void Button_StageAllClear();
  void Button_StageReset();
  void Button_Gold();
};

// The button manager of the loaded main scene.
Button_Manager& Buttons();

}  // namespace wc
