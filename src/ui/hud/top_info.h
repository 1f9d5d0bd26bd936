#pragma once

#include <span>

#include "board/rules/board_types.h"
#include "engine/scene/node.h"

namespace wc {

class Animator;
class Button;
class Text;

// What the classic and the stage display have in common: the score's motions and the item buttons. A display only
// shows; it never changes the game.
class TopInfo : public Component {
 public:
  Ref<Text> score;
  Ref<Text> m_ScoreAddZoomLabel;  // the same label as `score`
  Ref<Animator> m_ScoreAddZoomAnim;
  Ref<Text> m_ScoreAddAnimation;  // "+ n"
  Ref<Animator> m_ScoreAddJumpingAnim;

  Ref<Button> m_Item_shuffle, m_Item_2, m_Item_4, m_Item_AddMove, m_Item_Hammer;
  Ref<Text> m_Item_shuffleTxt, m_Item_2Txt, m_Item_4Txt, m_Item_AddMoveTxt, m_Item_HammerTxt;

  Ref<Button>& ItemButton(ItemType type);
  Ref<Text>& ItemLabel(ItemType type);

  // Shows the buttons of this display's three items, with their counts.
  virtual void ItemSetup();
  void ItemCountUpdate(ItemType type);
  void ItemCountUpdateAll();

  // Bumps the score and lets "+ n" jump out of it.
  void ShowGain(int points);
  // One step of the score's count-up.
  virtual void ShowScore(double value) = 0;

 protected:
  virtual std::span<const ItemType> Items() const = 0;
  // Whether an item that the player has run out of reads "+" rather than "0".
  virtual bool InvitesToBuy() const = 0;
};

// The classic display in a classic game, and otherwise the stage's.
TopInfo& CurrentTopInfo();

// Fills the main scene's sheet for the head-up display. Both displays start hidden.
void BuildHeadUpDisplay(Node& sheet);

}  // namespace wc
