#include <benchmark/benchmark.h>

#include "state/nrbf/binary_form.h"
#include "state/records/profile/profile_fields.h"
#include "state/records/record_file.h"
#include "state/records/saved_game_file.h"
#include "support/common/temp_folder.h"

// What a classic game writes when a turn has settled: the board, and the profile beside it. Measured on the disk of
// the data folder (a TempFolder is on it), once as a crash-proof write and once as a power-cut-proof one.
namespace wc {
namespace {

GAMESCENE_DATA FullLargestBoard() {
  GAMESCENE_DATA game{.m_Score = 123'456, .m_TempAddScore = std::vector<int>{}, .mapSize = MAPSIZE::MAP_8x8};
  for (int i = 0; i < 64; ++i) {
    game.m_PanelList.push_back({.m_BlockNum = 2 << (i % 12), .m_PosX = i % 8, .m_PosY = i / 8});
  }
  game.itemUseCount = std::vector<int>(kItemTypeCount, 3);
  return game;
}

ProfileRecord EveryStagePlayed() {
  ProfileRecord profile;
  std::deque<ScoreData>* themes[] = {&profile.scoreList, &profile.hardscoreList, &profile.theme3List};
  for (int i = 0; i < 630; ++i) {
    themes[i % kThemeCount]->push_back({.id = i / kThemeCount, .score = 1000 + i, .star = 3, .totalPlayTime = 90});
  }
  return profile;
}

Durability DurabilityOf(const benchmark::State& state) {
  return state.range() == 0 ? Durability::kCached : Durability::kFlushed;
}

void TurnSaveBoard(benchmark::State& state) {
  const TempFolder folder;
  const GAMESCENE_DATA game = FullLargestBoard();
  for (auto _ : state) benchmark::DoNotOptimize(WriteSavedGame(folder.path(), game, DurabilityOf(state)));
}

void TurnSaveProfile(benchmark::State& state) {
  const TempFolder folder;
  const ProfileRecord profile = EveryStagePlayed();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        WriteRecordFile(folder / "gb.bin", ProfileType(), nrbf::ToValue(profile), DurabilityOf(state)));
  }
}

// 0 survives a crash of the game, 1 a power cut as well. A frame is 16.7 ms.
BENCHMARK(TurnSaveBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TurnSaveProfile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wc
