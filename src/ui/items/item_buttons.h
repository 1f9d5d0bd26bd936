#pragma once

#include "board/rules/board_types.h"

// The steps that all items share.

namespace wc {

// No menu is open, and the game is neither won nor lost, not even by a move that is still sliding.
bool ItemsAnswer();
// False after opening the store, when the player has none.
bool OwnsOrOpensStore(ItemType type);
// Takes one from the profile, to be stored with its next save, and from the display.
void SpendItem(ItemType type);
// In a stage, counts a use for the stage's record and for the running game.
void CountStageUse(ItemType type);

}  // namespace wc
