/*
 * Carries out the answer to the offer to continue a lost game. A purchase checks the menu state
 * and the gold, repairs the board, closes the popup, clears the game-over flags, saves, and only
 * then takes the gold. Giving up closes the popup and leads to the failed popup in a stage, or to
 * the result otherwise. Both do their work only in the CONTINUE state, and a purchase leaves that
 * state at once.
 */
#include "board/controller/game_manager.h"
#include "board/input/touch_manager.h"
#include "engine/assets/phrases.h"
#include "music/beat/sound_manager.h"
#include "rewards/last_chance/chance_popup.h"
#include "rewards/last_chance/loss.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/items/count_ups.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

// A game can be lost in several ways at once, and one continue undoes them all.
void UndoLoss() {
  const GameSettingDict& settings = Hub().gameSettingDict;
  if (IsStageGame() && Board().IsMoveOver()) {
    Board().ContinueAddMove(settings["CONTINUE_ADD_MOVE"]);
    CountUpContinuedMoves();
  }
  if (IsStageGame() && Board().IsTimeBombOver()) {
    Board().ContinueAddTimeBomb(settings["CONTINUE_ADD_TIMEBOMB"]);
    CountUpTimeBombs(settings["CONTINUE_ADD_TIMEBOMB"]);
  }
  // Not limited to stages as the two above are: a classic board can be stuck as well.
  if (Board().IsStageCellFull()) Board().ContinueRemoveCell(BlocksRemovedByContinue());
}

}  // namespace

void Button_Manager::GameOver_Continue2(Node& window) {
  // Kept for `ContinueSuccess`, which takes no window but has to close this one.
  gameoverWindow = window;
  if (Hub().state != MENU_STATE::CONTINUE) return;
  // `isSale` dates from the opening of the popup, and the count it came from goes up only below,
  // so the first continue is still charged at the sale price.
  const int price = ChancePopup::Price(ChancePopup::isSale);
  if (Hub().m_Coin < price) return MainScene().OpenNoti(Phrase("NEED_GOLD"));
  Data_Manager::GA_Event_GoldCashSpend("GOLD_CONTINUE");
  // The board that the gold buys is written first: a crash in between may give the continue, never take the gold.
  ContinueSuccessGold();
  Hub().UseCoin(price);
  Hub().Play_SFX(SFX::COIN_SOUND);
}

void Button_Manager::ContinueSuccessGold() {
  ++Hub().m_ContinueGold_Count;
  ContinueSuccess();
}

void Button_Manager::ContinueSuccess() {
  Data_Manager& hub = Hub();
  hub.state = MENU_STATE::NONE;
  UndoLoss();
  PopupCloseInstance(*gameoverWindow);
  hub.isGameOver = hub.cannotMove = false;
  ++hub.m_Continue_Count;
  hub.m_Touch_Manager->drag_Direction = DRAG_DIRECTION::NONE;
  Music().StartAudioAnyway();
  // Comes last, so that the save is made from the repaired board and the cleared flags.
  hub.SaveRunningClassicGame();
}

void Button_Manager::GameOver_GiveUp2(Node& window) {
  if (Hub().state != MENU_STATE::CONTINUE) return;
  PopupCloseInstance(window);
  if (IsStageGame()) {
    Hub().RecordStagePlayTime();
    PopupInstantiate(PopupType::STAGE_FAILED);
    Hub().state = MENU_STATE::FAILED;
  } else {
    Hub().GameOverScoreAnim();
    Hub().Play_SFX(SFX::BUTTON_SOUND);
    Hub().OpenResult();
  }
}

}  // namespace wc
