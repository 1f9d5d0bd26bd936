/*
 * Picks the one cause of a loss that the popups show, and sets how much a continue gives or takes
 * away.
 */
#include "rewards/last_chance/loss.h"

#include "board/controller/game_manager.h"
#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {

std::optional<Loss> CurrentLoss() {
  const GameSettingDict& settings = Hub().gameSettingDict;
  if (Board().IsTimeBombOver())
    return Loss{"CHANCE_09", "CHANCE_10", "moods/more-time", settings["CONTINUE_ADD_TIMEBOMB"]};
  if (Board().IsStageCellFull()) return Loss{"CHANCE_02", "CHANCE_06", "moods/more-room", BlocksRemovedByContinue()};
  if (Board().IsMoveOver()) return Loss{"CHANCE_01", "CHANCE_05", "rewards/moves", settings["CONTINUE_ADD_MOVE"]};
  return std::nullopt;
}

// Both the text of the offer and the continue itself ask here, so the number promised is the
// number removed. Outside a stage it depends on the size of the board.
int BlocksRemovedByContinue() {
  if (MainSceneScript::mode == GameMode::Stage) return 3;
  const MAPSIZE size = Data_Manager::selectedMapsize;
  return size == MAPSIZE::MAP_5x5 ? 9 : size == MAPSIZE::MAP_6x6 ? 12 : 6;
}

}  // namespace wc
