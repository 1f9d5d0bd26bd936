#include "board/rules/simulator.h"
#include "board/rules/tester/ai_logger.h"

namespace wc {
namespace {

const char* DirectionName(DRAG_DIRECTION direction) {
  constexpr const char* kNames[] = {"NONE", "LEFT", "RIGHT", "UP", "DOWN"};
  return kNames[static_cast<int>(direction)];
}

}  // namespace

void Simulator::Start() {
  if (over || missionClear) return;
  saveall();
  MovePanelTest(GetDirectionFromStageAI());
}

void Simulator::saveall() {
  currentSave_ = static_cast<const BoardState&>(*this);
  if (!isReal) return;
  for (std::optional<SimCell>& block : currentSave_->grid) {
    if (!block) continue;
    block->isTarget = false;
    block->mergedFrom.reset();
    block->removeTile = nullptr;
  }
}

// Looks one move ahead: a clear, else the best score, else any move that does not lose.
DRAG_DIRECTION Simulator::GetDirectionFromStageAI() {
  using enum DRAG_DIRECTION;
  if (!currentSave_) saveall();

  int best = score;
  DRAG_DIRECTION choice = NONE;
  std::array fallback{DOWN, UP, LEFT, RIGHT};  // stays whole only while no direction is safe
  int safeCount = 0;
  Simulator trial(random_.Next());  // its own numbers, so that it cannot foresee this model's spawns
  for (DRAG_DIRECTION direction : kDirections) {
    static_cast<BoardState&>(trial) = *currentSave_;
    trial.creationTableRandomizer_ = nullptr;
    trial.GetHighNumber();
    trial.printGrid();
    trial.MovePanelTest(direction);
    if (isLogging) AILogger::Instance().AddLogFormat("{0} => {1}\n", DirectionName(direction), trial.score);

    if (!trial.moveCountDown || trial.over) continue;
    if (trial.score > best || trial.missionClear) {
      best = trial.score;
      choice = direction;
    } else {
      fallback[safeCount++] = direction;
    }
  }
  if (choice == NONE)
    choice = fallback[random_.Range(0, safeCount > 0 ? safeCount : static_cast<int>(fallback.size()))];
  if (isLogging) AILogger::Instance().AddLogFormat("bestDirection => {0}\n", DirectionName(choice));
  return choice;
}

}  // namespace wc
