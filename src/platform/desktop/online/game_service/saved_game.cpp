/*
 * Packs a saved game into one text, a JSON header line followed by the raw bytes, and unpacks it
 * again. Decode recomputes the digest over what follows the header and gives nullopt on a
 * mismatch, a missing field or an unreadable time.
 */
#include "platform/desktop/online/game_service/saved_game.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/online/time_text.h"
#include "platform/online/crypto.h"

namespace wc {

using nlohmann::json;

std::string SavedGame::Encode() const {
  const json header = {{"description", metadata.description},
                       {"playedSeconds", metadata.playedTime.count()},
                       {"lastModified", FormatTime(metadata.lastModified)},
                       {"md5", Md5Hex(bytes)}};
  // Unindented JSON escapes line breaks within strings, so the first '\n' ends the header even
  // when the bytes hold more. Invalid UTF-8 is replaced, as dump would otherwise throw.
  return header.dump(-1, ' ', false, json::error_handler_t::replace) + '\n' + bytes;
}

std::optional<SavedGame> SavedGame::Decode(std::string_view file) try {
  const std::size_t lineEnd = file.find('\n');
  const json header = json::parse(file.substr(0, lineEnd));
  const std::string bytes(file.substr(lineEnd + 1));
  if (header.at("md5") != Md5Hex(bytes) || !header.at("playedSeconds").is_number_integer()) return std::nullopt;
  return SavedGame{{.description = header.at("description"),
                    .playedTime = std::chrono::seconds(header.at("playedSeconds").get<std::int64_t>()),
                    .lastModified = ParseTime(header.at("lastModified")).value()},
                   bytes};
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace wc
