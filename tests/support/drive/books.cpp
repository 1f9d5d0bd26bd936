/*
 * Boils the player's profile and the state of the hub down to one line of text, so that two
 * moments of a game compare as strings. The profile words are there in any case, while the others
 * need a loaded scene and read "?" without one. BooksWithSavedGame puts one more word behind that
 * line.
 */
#include "support/drive/books.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "board/controller/game_manager.h"
#include "engine/scene/world.h"
#include "rewards/daily_missions/mission_manager.h"
#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_type.h"

namespace wc {
namespace {

int StageClears(const PlayerData& profile) {
  int clears = 0;
  for (const auto* list : {&profile.scoreList, &profile.hardscoreList, &profile.theme3List}) {
    for (const ScoreData& record : *list) clears += record.clearCount;
  }
  return clears;
}

// One digit for each mission, then one for the all-clear reward: with three missions and only the
// second paid it gives 0100.
std::string PaidMissions() {
  std::string paid;
  for (const MissionDataFile& mission : Hub().m_Mission_Manager->m_CurrentMission)
    paid += mission.isRewarded ? '1' : '0';
  return paid + (Hub().m_Mission_Manager->isRewardAllClear ? '1' : '0');
}

std::string SettledGame() {
  if (MainSceneScript::mode != GameMode::Classic || !MainSceneScript::isGameStarted) return "-";
  const Game_Manager& board = Board();
  // During a turn the score may still change, so it is withheld until the board is settled.
  if (!board.currentSimulator || !board.IsSettled()) return "?";
  return fmt::format("{}/{}", board.currentSimulator->score, Hub().m_ContinueGold_Count);
}

std::string Play() {
  // Comes first, so that a result on screen wins whether or not the game still counts as started.
  if (World::FindShown(PopupAddress(PopupType::RESULT))) return "classic_result";
  if (!MainSceneScript::isGameStarted) return "-";
  return MainSceneScript::mode == GameMode::Classic ? "classic" : "stage";
}

}  // namespace

std::string Books() {
  const PlayerData& profile = Profile();
  std::string line =
      fmt::format("gold={} items={} music={} stars={}/{} clears={} day={}", profile.coin,
                  fmt::join(std::span(profile.itemCount).first(kItemTypeCount), ","), profile.musicItem.size(),
                  profile.totalStar, profile.usedStar, StageClears(profile), Today().DayNumber());
  // Hub() is asked last, after the instance is known to exist and no scene is loading.
  const bool isSceneUp = Data_Manager::Instance && !Data_Manager::isSceneLoading && Hub().m_Mission_Manager;
  if (!isSceneUp) return line + " missions=? share=? game=? play=?";
  return line + fmt::format(" missions={} share={:d} game={} play={}", PaidMissions(), Hub().CheckDailyShare(),
                            SettledGame(), Play());
}

std::string BooksWithSavedGame() {
  if (!Data_Manager::Instance) return Books() + " saved=?";
  const bool isResumable = Hub().LoadDataCheck();  // as classic play would: a paid game goes first
  const GAMESCENE_DATA* game = isResumable ? &*Hub().m_GameSceneData : nullptr;
  return Books() + (game ? fmt::format(" saved={}/{}", game->m_Score, game->m_ContinueGoldCount) : " saved=-");
}

}  // namespace wc
