/*
 * Plays a counting feed through the output once per driver and checks its pace by the clock, with
 * a device and without.
 */
#include "platform/desktop/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <atomic>

#include "support/common/eventually.h"
#include "support/desktop/scoped_variable.h"

namespace wc {
namespace {

struct CountingFeed : AudioFeed {
  void Render(std::span<StereoFrame> out) override { frames += out.size(); }
  // Skipped frames count as well, since time moves on for them too.
  void Skip(int skipped) override { frames += skipped; }

  std::atomic<long> frames = 0;
};

TEST(SdlAudioOutput, KeepsTimeWithOrWithoutADeviceAndWarnsOnceWithout) {
  for (const auto& [driver, warnings] : {std::pair{"dummy", 0}, {"absent", 1}}) {
    const ScopedVariable variable("SDL_AUDIODRIVER", driver);
    CountingFeed feed;
    SdlAudioOutput output;
    const auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    output.Start(feed);
    // A fifth of a second of sound has to take more than 100 ms, so an output that merely raced
    // through the feed would fail.
    EXPECT_TRUE(Eventually([&] { return feed.frames > kSampleRate / 5; })) << driver;
    output.Stop();
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), warnings) << driver;
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << driver;
  }
}

}  // namespace
}  // namespace wc
