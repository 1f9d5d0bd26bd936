/*
 * Keeps leaderboards best first and turns them and the achievements into JSON text and back.
 * Decode passes the scores it reads through AddScore, so a table from a file gets the same order,
 * length and distinct scores as one built in memory. A missing key or an unreadable time throws
 * inside Decode, and the whole text then gives nullopt.
 */
#include "platform/desktop/online/game_service/progress.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/desktop/online/time_text.h"

namespace wc {

using nlohmann::json;

constexpr int kLeaderboardLength = 10;

bool Progress::AddScore(const std::string& leaderboardId, const LeaderboardEntry& entry) {
  std::vector<LeaderboardEntry>& entries = leaderboards[leaderboardId];
  // Finds the first entry not above the score: among 300, 200, 100 a 250 goes before the 200,
  // while another 200 lands on its equal and is refused.
  const auto place = std::ranges::lower_bound(entries, entry.score, std::greater(), &LeaderboardEntry::score);
  if (place - entries.begin() >= kLeaderboardLength) return false;
  if (place != entries.end() && place->score == entry.score) return false;
  entries.insert(place, entry);
  if (entries.size() > kLeaderboardLength) entries.pop_back();
  return true;
}

std::string Progress::Encode() const {
  json file = {{"achievements", json::object()}, {"leaderboards", json::object()}};
  for (const auto& [id, time] : achievements) file["achievements"][id] = FormatTime(time);
  for (const auto& [id, entries] : leaderboards) {
    for (const LeaderboardEntry& entry : entries) {
      file["leaderboards"][id].push_back({{"score", entry.score}, {"reached", FormatTime(entry.reached)}});
    }
  }
  return file.dump(2) + '\n';
}

std::optional<Progress> Progress::Decode(std::string_view text) try {
  const json file = json::parse(text);
  Progress progress;
  for (const auto& [id, time] : file.at("achievements").items()) progress.achievements[id] = ParseTime(time).value();
  for (const auto& [id, entries] : file.at("leaderboards").items()) {
    for (const json& entry : entries) {
      // Conversion alone would cut 12.5 to 12 without an error.
      if (!entry.at("score").is_number_integer()) return std::nullopt;
      progress.AddScore(id, {entry.at("score"), ParseTime(entry.at("reached")).value()});
    }
  }
  return progress;
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace wc
