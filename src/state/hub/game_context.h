#pragma once

#include <memory>
#include <string>

#include "base/current.h"
#include "board/rules/stage/stage_assets.h"
#include "state/records/date_time.h"
#include "state/records/profile/player_data.h"
#include "state/records/tables/game_data.h"

namespace wc {

struct LaunchOptions {
  bool designer = false;  // shows the designers' labels and buttons
  bool editor = false;    // starts in the level editor
};

// What the game keeps for the whole process, across scenes.
class GameContext : public Current<GameContext> {
 public:
  // Throws std::runtime_error when the game data is missing or refused.
  GameContext(LaunchOptions options, std::string version);

  // Read from its file at first use.
  PlayerData& profile();
  // Forgets the profile in memory, unsaved; nothing may still refer to it.
  void DropProfile() { profile_.reset(); }

  const LaunchOptions options;
  const std::string version;
  const GameDataObject gameData;
  const TextAssets textAssets;
  // The level editor has been open in this run, so the main menu leads back to it.
  bool hasOpenedEditor = false;

 private:
  std::unique_ptr<PlayerData> profile_;
};

inline PlayerData& Profile() { return GameContext::Get().profile(); }
inline const GameDataObject& GameData() { return GameContext::Get().gameData; }
inline bool IsDesigner() { return GameContext::Get().options.designer; }
inline bool OffersEditor() { return IsDesigner() || GameContext::Get().hasOpenedEditor; }

// The local date at midnight.
DateTime Today();

}  // namespace wc
