/*
 * Decides whether a game opens with a tutorial, or a classic game with the daily offer of songs.
 * Both checks return true when something is going to open, and both go through ShowTutorial, which
 * turns an unknown name into a log line and false.
 */
#include "ui/tutorial/tutorial_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "engine/device.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scenes.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/tutorial/lessons.h"

namespace wc {
namespace {

constexpr char kGamesStartedKey[] = "ClassicPlayTime";
constexpr char kSongsOfferedKey[] = "ClassicLastPlayTime";

bool ShowTutorial(const std::string& name) {
  // Stage files are outside input, and the other addresses are those of scenes and popups.
  if (IsTutorial(name)) return Scenes::Get().Instantiate(name, *Hub().TutoPopupRoot);
  LogError(fmt::format("there is no tutorial named \"{}\"", name));
  return false;
}

bool WereSongsOfferedToday() {
  return DateTime::FromStampText(Settings().GetString(kSongsOfferedKey)).NearestMidnight() == Today();
}

}  // namespace

void MarkSongsOfferedToday() { Settings().SetString(kSongsOfferedKey, Today().ToStampText()); }

bool Data_Manager::CheckTutorialClassic() {
  // A negative count is read as 0, and the upper bound leaves room for the + 1 below.
  const int started = std::clamp(Settings().GetInt(kGamesStartedKey), 0, std::numeric_limits<int>::max() - 1);
  Settings().SetInt(kGamesStartedKey, started + 1);

  const auto& rows = GameData().tutorialData;
  // Classic tutorials are listed under negative stage numbers: the first game looks for -1 and the
  // third for -3.
  const auto due = std::ranges::find(rows, -started - 1, &TutorialData::stagenum);
  // A tutorial puts the offer off without using it up. A row with an unknown name falls through to
  // the offer.
  if (due != rows.end() && ShowTutorial(due->prefabName)) return true;
  if (WereSongsOfferedToday()) return false;
  // The offer is queued, and the day is marked after the button's action has run, not when this
  // returns.
  Dispatcher::Get().Enqueue(*this, [] {
    Buttons().Button_BeatSelect();
    MarkSongsOfferedToday();
  });
  return true;
}

bool Data_Manager::CheckTutorial() {
  const std::string& name = m_StageData.tutorialPrefabName;
  if (Profile().currentTheme() > 0 || name.empty()) return false;
  Log(fmt::format("tutorial: {}", name));
  return ShowTutorial(name);
}

}  // namespace wc
