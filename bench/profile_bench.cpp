/*
 * Measures turning a whole profile into bytes and back, at several sizes. Encoding goes from the
 * record to a value tree and then to a stream, and decoding takes the same two steps in reverse.
 * The input of each is built before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "state/nrbf/binary_form.h"
#include "state/records/profile/profile_fields.h"
#include "state/records/record_file.h"

namespace wc {
namespace {

ProfileRecord ProfileWithStages(int count) {
  ProfileRecord profile;
  std::deque<ScoreData>* themes[] = {&profile.scoreList, &profile.hardscoreList, &profile.theme3List};
  for (int i = 0; i < count; ++i) {
    // Deals the stages out to the lists in turn. With three themes, i = 7 goes to the second list
    // with id 2, so the ids in each list run from 0 without gaps.
    themes[i % kThemeCount]->push_back({.id = i / kThemeCount, .score = 1000 + i, .star = 3, .totalPlayTime = 90});
  }
  return profile;
}

std::string Encode(const ProfileRecord& profile) { return nrbf::WriteStream(ProfileType(), nrbf::ToValue(profile)); }

void ProfileEncode(benchmark::State& state) {
  const ProfileRecord profile = ProfileWithStages(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(Encode(profile));
  // An item is one stage, which makes the rates of different sizes comparable.
  state.SetItemsProcessed(state.iterations() * state.range());
}

void ProfileDecode(benchmark::State& state) {
  const std::string bytes = Encode(ProfileWithStages(state.range()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(nrbf::FromValue<ProfileRecord>(nrbf::ReadStream(bytes, {&ProfileType()}).value));
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}

// 630 is every stage of the game; the other counts show how the cost grows.
BENCHMARK(ProfileEncode)->Arg(63)->Arg(630)->Arg(6300)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileDecode)->Arg(63)->Arg(630)->Arg(6300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wc
