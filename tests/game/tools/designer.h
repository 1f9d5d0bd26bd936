#pragma once

#include "board/rules/stage/stage_data.h"
#include "support/player/player.h"

namespace wc {

// A player at the level editor, on private copies of the stage folders Normal and Hard. Stage 1 of Normal is a 4 by 4
// board with two 2s; stage 1 of Hard is 5 by 5; neither has a stage 9000.
class Designer : public Player {
 public:
  explicit Designer(LaunchOptions launch = {.designer = true, .editor = true});

  // Clicks into a field and types, which replaces a number.
  void Type(std::string_view field, std::string_view text);
  // Holds the keys down in turn and lets go of them, all between two frames.
  void Chord(std::initializer_list<Key> keys);
  void Pick(const std::string& list, const std::string& option);

  // A file of the stage folder, such as "Normal/1.json".
  std::filesystem::path File(const std::string& name) const;
  StageData Saved(const std::string& name = "Normal/1.json") const;
};

}  // namespace wc
