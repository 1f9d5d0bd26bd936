/*
 * Answers questions about the loaded profile and changes it in memory. The theme and the opened
 * modes are entries of extraList, not fields of their own. The current theme picks the score list
 * and the last open level that GetScore and UpdateLastOpenLevel work on, so switching it redirects
 * both and leaves the other themes' records alone.
 */
#include "state/records/profile/player_data.h"

#include <algorithm>
#include <limits>

#include "state/records/date_time.h"

namespace wc {
namespace {

constexpr std::string_view kThemeKey = "HARDMODE";
constexpr std::string_view kHardOpenedKey = "HARDMODEOPEN";
constexpr std::string_view kTheme3OpenedKey = "THEME3MODEOPEN";

constexpr int kStageThatOpensHardMode = 99;

// Gives a reference to one of the three, so that the caller can append or assign through it. A
// theme other than 1 or 2 gives the normal one.
template <class T>
T& ByTheme(int theme, T& normal, T& hard, T& theme3) {
  return theme == 1 ? hard : theme == 2 ? theme3 : normal;
}

}  // namespace

std::chrono::seconds PlayerData::TotalPlayTime() const {
  // This is wall time, including hours when the game was closed. The subtraction ignores time
  // zones, so both readings have to be UTC. Flooring turns 1.9 seconds into 1.
  return std::chrono::floor<std::chrono::seconds>(DateTime::UtcNow(calendar_) - DateTime::FromBinary(lastCreateTime));
}

void PlayerData::SetCoin(int value) {
  coin = value;
  Save();
}

int PlayerData::currentTheme() const {
  const int theme = GetExtraItem(kThemeKey);
  // A missing entry reads as -1 and, like any number outside the themes, falls back to 0.
  return theme >= 0 && theme < kThemeCount ? theme : 0;
}

void PlayerData::SetCurrentTheme(int theme) { SetExtraItem(kThemeKey, theme); }
// A missing entry gives -1 and a closed mode 0, so only a stored 1 counts as opened.
bool PlayerData::isHardModeOpened() const { return GetExtraItem(kHardOpenedKey) == 1; }
void PlayerData::SetHardModeOpened(bool opened) { SetExtraItem(kHardOpenedKey, opened); }
bool PlayerData::isTheme3ModeOpened() const { return GetExtraItem(kTheme3OpenedKey) == 1; }
void PlayerData::SetTheme3ModeOpened(bool opened) { SetExtraItem(kTheme3OpenedKey, opened); }
// Ids start at 0, so this asks for a star on the hundredth stage or a later one. It looks at the
// normal theme's level whichever theme is current.
bool PlayerData::canHardMode() const { return lastOpenLevel >= kStageThatOpensHardMode; }

ScoreData& PlayerData::GetScore(int id) {
  auto& scores = ByTheme(currentTheme(), scoreList, hardscoreList, theme3List);
  const auto found = std::ranges::find(scores, id, &ScoreData::id);
  return found != scores.end() ? *found : scores.emplace_back(ScoreData{.id = id});
}

int PlayerData::UpdateLastOpenLevel() {
  int highest = -1;
  for (const ScoreData& score : ByTheme(currentTheme(), scoreList, hardscoreList, theme3List)) {
    // Gaps do not matter: stars on stages 0, 1 and 5 give 5.
    if (score.star > 0) highest = std::max(highest, score.id);
  }
  return ByTheme(currentTheme(), lastOpenLevel, lastHOpenLevel, lastT3OpenLevel) = highest;
}

int PlayerData::GetExtraItem(std::string_view key) const {
  const auto found = std::ranges::find(extraList, key, &ExtraItem::key);
  return found != extraList.end() ? found->value : -1;
}

void PlayerData::SetExtraItem(std::string_view key, int value) { FindExtraItem(key).value = value; }

ExtraItem& PlayerData::FindExtraItem(std::string_view key) {
  const auto found = std::ranges::find(extraList, key, &ExtraItem::key);
  return found != extraList.end() ? *found : extraList.emplace_back(ExtraItem{std::string(key)});
}

// at() throws std::out_of_range for a type that is no index into the 20 entries.
int PlayerData::GetItemCount(ItemType type) const { return itemCount.at(static_cast<int>(type)); }

void PlayerData::UseItem(ItemType type) {
  if (int& held = itemCount.at(static_cast<int>(type)); held > 0) --held;
}

void PlayerData::AddItem(ItemType type, int count) {
  int& held = itemCount.at(static_cast<int>(type));
  // The sum is made in 64 bits and capped: 2,147,483,640 plus 10 would overflow an int and is held
  // at 2,147,483,647.
  if (count > 0) held = std::min<int64_t>(int64_t{held} + count, std::numeric_limits<int>::max());
}

void PlayerData::AddMusicItem(std::string_view id) {
  if (!CheckMusicItem(id)) musicItem.emplace_back(id);
}

bool PlayerData::CheckMusicItem(std::string_view id) const { return std::ranges::count(musicItem, id) > 0; }

}  // namespace wc
