#pragma once

#include <optional>

namespace wc {

// Why a game was lost, and what a continue does about it.
struct Loss {
  const char* reasonKey;
  const char* remedyKey;  // takes the amount
  const char* picture;
  int amount;  // turns or moves given, or blocks taken away
};

// Of the running game. With several causes, a time bomb comes before a stuck board, and that before the moves.
std::optional<Loss> CurrentLoss();

// How many a continue takes off a stuck board in the running game.
int BlocksRemovedByContinue();

}  // namespace wc
