/*
 * Turns loaded game data into what the game works with: a prize's text into an item, a music key
 * or gold, and the two parallel setting lists into one lookup table. A prize reader returns
 * nothing for text of another kind, which lets callers try them in turn.
 */
#include "state/records/tables/game_data.h"

#include <fmt/core.h>

#include <charconv>

#include "base/log.h"

namespace wc {

std::optional<ItemType> RandomBoxTable::Item() const {
  // The order must follow ItemType, since the index is cast to it: "ITEM_DEL_4" is entry 2.
  constexpr std::string_view kValues[kItemTypeCount] = {"ITEM_SHUFFLE", "ITEM_DEL_2", "ITEM_DEL_4", "ITEM_MOVE",
                                                        "ITEM_REMOVE"};
  for (int type = 0; type < kItemTypeCount; ++type) {
    if (value == kValues[type]) return static_cast<ItemType>(type);
  }
  return {};
}

std::optional<std::string_view> RandomBoxTable::MusicPieceKey() const {
  if (value == "music_02") return "MUSIC_02_PIECE";
  if (value == "music_03") return "MUSIC_03_PIECE";
  if (value == "music_06") return "MUSIC_06_PIECE";
  return {};
}

std::optional<int> RandomBoxTable::Gold() const {
  int gold = 0;
  const char* last = value.data() + value.size();
  const auto [end, error] = std::from_chars(value.data(), last, gold);
  // The whole text must be a number: "50" gives 50, but "50x" ends early and gives nothing, as do
  // empty text and a number too big for an int.
  if (error != std::errc() || end != last || gold < 0) return {};
  return gold;
}

RandomBoxTable RandomBoxTable::ToClone() const {
  RandomBoxTable copy = *this;
  copy.isDouble = false;
  return copy;
}

int GameSettingDict::operator[](std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) Fatal(fmt::format("The game data has no setting {}", key));
  return found->second;
}

GameSettingDict GameDataObject::GetDictionary() const {
  GameSettingDict settings;
  for (size_t i = 0; i < gameSettingKey.size(); ++i) settings.Add(gameSettingKey[i], gameSettingValue.at(i));
  return settings;
}

}  // namespace wc
