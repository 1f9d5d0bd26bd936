/*
 * Fills the current profile, some settings and the saved classic game with random progress. The
 * random values come from one generator in a fixed order, so a seed gives the same player again,
 * and an added draw changes those after it.
 */
#include "support/monkey/advanced_profile.h"

#include <algorithm>

#include "engine/device.h"
#include "state/hub/game_context.h"
#include "state/records/saved_game_file.h"

namespace wc {
namespace {

void ClearStages(int theme, int count, Random& random) {
  // GetScore takes no theme, so it has to be chosen beforehand.
  Profile().SetCurrentTheme(theme);
  for (int stage = 0; stage < count; ++stage) {
    ScoreData& score = Profile().GetScore(stage);
    score.star = random.Range(1, kMaxStageStars + 1);
    score.clearCount = score.playCount = 1;
    Profile().totalStar += score.star;
  }
  Profile().UpdateLastOpenLevel();
}

// Two equal giants side by side, a key, and some small change.
GAMESCENE_DATA LateClassicGame(Random& random) {
  // From 1024 to 8192, as the upper bound of Range is excluded; the score is then 20,480 to
  // 163,840.
  const int giant = 1024 << random.Range(0, 4);
  GAMESCENE_DATA game{.m_Score = giant * 20};
  for (int cell = 0; cell < 11; ++cell) {
    game.m_PanelList.push_back({.m_BlockNum = cell < 2 ? giant : 2 << random.Range(0, 6),
                                .m_PosX = cell % 4,
                                .m_PosY = cell / 4,
                                .blockType = BlockType::Normal,
                                .goldBoxKey = cell == 10});
  }
  return game;
}

}  // namespace

void AdvanceProfile(std::uint64_t seed) {
  Random random(seed);
  PlayerData& profile = Profile();
  const bool isInHard = random.Range(0, 2);
  // Theme 1 goes first, so that theme 0 is the current one in the end.
  if (isInHard) ClearStages(1, std::min(random.Range(48, 52), GameData().MaxStageHard), random);
  ClearStages(0, std::min(isInHard ? random.Range(150, 260) : random.Range(97, 102), GameData().MaxStage), random);
  profile.SetHardModeOpened(isInHard);
  // Rounded down to a multiple of 20: of 235 stars less 50, 180 count as used and 55 stay free.
  profile.usedStar = std::max(profile.totalStar - random.Range(15, 130), 0) / 20 * 20;
  profile.coin = random.Range(0, 2) ? random.Range(0, 300) : 50'000;
  for (int item = 0; item < kItemTypeCount; ++item) profile.itemCount[item] = random.Range(0, 12);
  for (int slot = 0, slots = random.Range(9, 13); slot < slots; ++slot) profile.numCell[slot] = 40'000 >> slot;
  Settings().SetInt("StageClear", random.Range(0, 60));
  Settings().SetInt("GOLDBOXOPEN", random.Range(0, 2));
  WriteSavedGame(Device::Get().folders.data, LateClassicGame(random));
}

}  // namespace wc
