/*
 * Carries out operations given as text on one simulator, in order, and collects a dump of the
 * board after each, so every operation meets the board that the earlier ones left. Apply
 * recognises the operation, reads its argument, and checks items against the state of the game
 * before it changes the model. A refusal is a std::invalid_argument, which Replay throws on with
 * the operation's text in front; the dumps gathered until then are dropped.
 */
#include "stagetool/replay.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "board/rules/simulator.h"
#include "board/rules/tester/board_dump.h"

namespace wc {
namespace {

// Looked up with the whole operation, so "left:1" is not a swipe and ends in the list of what is
// expected.
const std::map<std::string_view, DRAG_DIRECTION> kSwipes = {{"left", DRAG_DIRECTION::LEFT},
                                                            {"right", DRAG_DIRECTION::RIGHT},
                                                            {"up", DRAG_DIRECTION::UP},
                                                            {"down", DRAG_DIRECTION::DOWN}};

// The whole text must be the number: an empty text, "3x", " 3" and a value too large for an int
// all throw. A minus sign is read, so callers check the range themselves.
int Number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) throw std::invalid_argument("expected a whole number");
  return number;
}

// Splits at the first comma; in "1,2,3" the second number would be "2,3", which Number refuses. A
// cell that is returned lies on the board, so Apply can index the tiles with it.
IntVector Cell(std::string_view text, const Simulator& model) {
  const std::size_t comma = text.find(',');
  if (comma == text.npos) throw std::invalid_argument("expected X,Y");
  const IntVector cell{Number(text.substr(0, comma)), Number(text.substr(comma + 1))};
  if (!model.WithinBounds(cell)) throw std::invalid_argument("that cell is off the board");
  return cell;
}

// The game takes no item once the game is decided: lost, cleared or out of moves.
void RefuseWhenDecided(const Simulator& model) {
  if (model.missionClear) throw std::invalid_argument("the stage is cleared");
  if (model.over || model.MovesLeft() <= 0) throw std::invalid_argument("the game is over");
}

// What the game refuses is refused here too, rather than shown as a board that play cannot reach.
void Apply(std::string_view operation, Simulator& model) {
  // Without a colon, find gives npos and npos + 1 wraps round to 0, so the argument is then the
  // whole text, which the operations without an argument never read.
  const std::string_view argument = operation.substr(operation.find(':') + 1);
  if (kSwipes.contains(operation)) {
    model.MovePanelTest(kSwipes.at(operation));
  } else if (operation == "shuffle") {
    RefuseWhenDecided(model);
    model.ItemShuffle();
  } else if (operation.starts_with("hammer:")) {
    // The argument is read first, so a mistyped cell is reported as such even when the game is
    // already decided.
    const IntVector cell = Cell(argument, model);
    RefuseWhenDecided(model);
    if (!model.ItemBomb(cell.x, cell.y)) throw std::invalid_argument("the hammer finds nothing to break there");
  } else if (operation.starts_with("floor:")) {
    const IntVector cell = Cell(argument, model);
    RefuseWhenDecided(model);
    const SimCell* block = model.getCellContent(cell);
    // A block already marked for destruction does not count as standing on the floor.
    if (block && !block->willbedestroy) throw std::invalid_argument("a block stands on that floor: use hammer:X,Y");
    if (!model.tile[model.IndexOf(cell)].HasFloor()) throw std::invalid_argument("that cell has no floor");
    model.ItemBombFloor(cell.x, cell.y);
  } else if (operation.starts_with("delete:")) {
    const int value = Number(argument);
    if (value != 2 && value != 4) throw std::invalid_argument("the game removes only all 2s or all 4s");
    RefuseWhenDecided(model);
    // Asked before OnlyExistBlock, so that a value absent from the board gets its own message.
    if (!model.ExistBlock(value)) throw std::invalid_argument("there is no such block to remove");
    if (model.OnlyExistBlock(value)) throw std::invalid_argument("the game refuses to remove every block");
    model.MoveReset();
    model.DeleteBlock(value);
  } else if (operation.starts_with("clear:")) {
    const int count = Number(argument);
    if (count < 0) throw std::invalid_argument("expected a count of 0 or more");
    // Unlike the items, this is allowed in a lost game, and the loss is taken back before any
    // block is removed. A cleared stage stays refused.
    if (model.missionClear) throw std::invalid_argument("the stage is cleared");
    model.over = false;
    model.RemoveCellContinue(count);
  } else {
    throw std::invalid_argument(
        "expected left, right, up, down, shuffle, hammer:X,Y, floor:X,Y, delete:2, delete:4 or clear:N");
  }
}

}  // namespace

std::string Replay(const TextAssets& assets, const std::filesystem::path& stageFile,
                   const std::vector<std::string>& operations, std::uint64_t seed) {
  Simulator model(seed);
  model.Setup(assets, stageFile);
  nlohmann::json dumps = nlohmann::json::array();
  for (const std::string& operation : operations) {
    try {
      Apply(operation, model);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument("operation '" + operation + "': " + error.what());
    }
    dumps.push_back(BoardDump(model));
  }
  // Text that is not valid UTF-8 gets substitute characters here, where dump would otherwise
  // throw.
  return dumps.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace wc
