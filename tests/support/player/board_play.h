#pragma once

#include <string>
#include <string_view>

#include "board/rules/saved_game.h"
#include "support/player/player.h"
#include "support/rules/board_picture.h"

// Games on boards that are drawn as pictures; support/rules/board_picture.h has the notation.

namespace wc {

// What differs from a stage that spawns nothing and has 20 moves at every difficulty.
struct StageSketch {
  MapMissionType mission = MapMissionType::Score;
  int side = 4;
  int moves = 20;
  int spawns = 0;                                       // after each move
  std::array<int, 3> stars{500'000, 600'000, 700'000};  // the first is also the goal of a Score mission
  std::vector<ConditionClearData> goals;                // of a Basic mission: {{.blockID = 8, .count = 2}}
};

// The text for `PlayerOptions::stage`, or for any stage among `PlayerOptions::assets`.
std::string StageText(std::string_view picture, const StageSketch& sketch = {});
// A Score stage of five moves that a swipe to the left clears with one star, and one of a single move that is lost.
std::string EasyStage();
std::string HopelessStage();
// For `PlayerOptions::assets`: stages then spawn only 2s, or at the two easier levels only 4s and only 8s.
AssetChanges::value_type PlainSpawns();

// A classic game with a score of 100, as it would be saved.
GAMESCENE_DATA ClassicGame(std::string_view picture, int side = 4);
// A board that a swipe to the left leaves stuck, whatever appears.
inline constexpr char kNearlyStuck[] = "8 16 8 16 / 16 8 16 8 / 8 16 8 16 / . 32 64 32";
// From the main menu: writes the saved game and resumes it. Returns when the board takes swipes.
void StartClassic(Player& player, const GAMESCENE_DATA& game);
inline void StartClassic(Player& player, std::string_view picture) { StartClassic(player, ClassicGame(picture)); }

// Waits until the board takes swipes, closing a goal card that waits for the player.
void AwaitBoard(Player& player);
// Waits until every turn has been shown and every mission flight has landed.
void Settle(Player& player);
// Waits for the board, swipes, and lets the turn settle.
void PlayMove(Player& player, DRAG_DIRECTION direction);

// Both swipe until the game has ended, and throw PlayerError when it ends the other way. They return as the clear or
// the game over begins: wait for "clear_popup" or "chance_popup" next.
void WinStage(Player& player);  // with the move chooser's moves, so the stage must be easy
void LoseGame(Player& player);  // left, down, right, up and round again

// The blocks of the live model that are not dying, and those that the views show: without flags and floors.
std::string ModelPicture();
std::string ShownPicture();

}  // namespace wc
