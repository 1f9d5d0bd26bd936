#pragma once

#include "platform/online/game_service.h"

namespace wc {

// A saved game's file is one line of JSON with the metadata, then the bytes: the two are replaced together. The line
// also holds a digest, which tells a file that has been synced only in part. The name is the file's.
struct SavedGame {
  SavedGameMetadata metadata;
  std::string bytes;

  std::string Encode() const;
  static std::optional<SavedGame> Decode(std::string_view file);
};

}  // namespace wc
