/*
 * Drives the level editor through the same input events a player would cause. Both stages numbered
 * 1 are replaced by small known boards, and files are read back from the player's own asset
 * folder. Each input is followed by a short wait in which the editor can react.
 */
#include "game/tools/designer.h"

#include "support/player/board_play.h"

namespace wc {
namespace {

using Kind = InputEvent::Kind;

const std::string kStageFolder = "StageData/stage/";

std::string TwoPenguins(int side) {
  return StageText("2 . 2", {.side = side, .moves = 90, .spawns = 1, .stars = {400}});
}

}  // namespace

Designer::Designer(LaunchOptions launch)
    : Player({.launch = launch,
              .assets = {{kStageFolder + "Normal/1.json", TwoPenguins(4)},
                         {kStageFolder + "Hard/1.json", TwoPenguins(5)}}}) {}

void Designer::Type(std::string_view field, std::string_view text) {
  Tap(field);
  for (const char character : text) Send({.kind = Kind::kText, .text = {character}});
  Wait(0.5f);
}

void Designer::Chord(std::initializer_list<Key> keys) {
  // All keys go down before the first is released, so the editor sees them held together.
  for (const Kind kind : {Kind::kKeyDown, Kind::kKeyUp}) {
    for (const Key key : keys) Send({.kind = kind, .key = key});
  }
  Wait(0.2f);
}

void Designer::Pick(const std::string& list, const std::string& option) {
  Tap(list);
  Tap(list + "/" + option);
}

std::filesystem::path Designer::File(const std::string& name) const {
  return device.folders.assets / kStageFolder / name;
}

// Reads from disk, so it shows only what the editor has saved.
StageData Designer::Saved(const std::string& name) const { return LoadStageFile(File(name)); }

}  // namespace wc
