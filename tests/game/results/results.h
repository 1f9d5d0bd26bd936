#pragma once

#include <gmock/gmock.h>

#include "engine/device.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {

// It gives two stars from 200 points and three from 300.
inline std::string RatedStage() { return StageText("2 2", {.stars = {100, 200, 300}}); }

// Ends the running game with exactly that score, which an end bonus would not leave as it is.
inline void ShowResult(Player& player, int score) {
  AwaitBoard(player);
  Hub().m_Score = score;
  Hub().isGameOver = true;
  Buttons().PopupInstantiate(MainSceneScript::mode == GameMode::Stage ? PopupType::RESULT_STAGE : PopupType::RESULT);
}

inline void AwaitStars(Player& player) {
  player.Until([] { return Hub().isResultEnd; }, "the end of the stars");
}

inline int NumberAt(const Player& player, std::string_view name) { return std::stoi(player.TextOf(name)); }

}  // namespace wc
