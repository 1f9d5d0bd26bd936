#pragma once

#include "board/rules/sim_cell.h"
#include "engine/scene/node.h"

namespace wc {

class Animator;
class UICharacter;

// The end of a classic game that has made the highest animal: it flies from its cell to the head of the whole chorus.
// Only closing the popup leads on to the result.
class EndingPopup : public Component {
 public:
  // Ends the game, and opens the ending for the animal on that cell. Once in a game.
  static void Open(IntVector cell);

  IntVector targetPosition;
  Ref<UICharacter> cellEli;
  Ref<Node> flyer;  // carries `cellEli` and its halo
  Ref<Node> Destination;
  // Waits in "ending_waiting" for "action", rests in "End", and plays "ending_close" on "close".
  Ref<Animator> animator;

  // The curtain has opened: every layer of the song joins in.
  void StrikeUp();
  // Ignored until the show has played, and when repeated.
  void Close();

  void Start() override { StartSequence(Flight()); }

 private:
  Sequence Flight();
  Sequence CloseSequence();

  bool isClosing_ = false;
};

void BuildEndingPopup(Node& root);

}  // namespace wc
