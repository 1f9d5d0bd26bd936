/*
 * Plays a feed through SDL, whose audio thread calls FillBuffer whenever it needs more frames.
 * When no device opens, a thread skips the same number of frames at the same pace, so the feed
 * advances either way. The feed is held by pointer and must live until Stop.
 */
#include "platform/desktop/sdl_audio_output.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>

#include "base/log.h"

namespace wc {
namespace {

constexpr int kBufferFrames = 512;

void FillBuffer(void* feed, Uint8* bytes, int size) {
  // SDL gives the size in bytes: 512 frames of two 32-bit floats come as 4096.
  static_cast<AudioFeed*>(feed)->Render({reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
}

SDL_AudioDeviceID OpenDevice(AudioFeed& feed) {
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = FillBuffer,
                             .userdata = &feed};
  // With no changes allowed, SDL converts to the device's own format, so the callback can rely on
  // the one asked for.
  return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

void KeepTime(std::stop_token stop, AudioFeed* feed) {
  using Frames = std::chrono::duration<std::int64_t, std::ratio<1, kSampleRate>>;
  const auto start = std::chrono::steady_clock::now();
  // Wake-up times are counted from the start, so a late wake-up shortens the next sleep instead of
  // adding to a drift.
  for (Frames passed{kBufferFrames}; !stop.stop_requested(); passed += Frames{kBufferFrames}) {
    feed->Skip(kBufferFrames);
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::microseconds>(passed));
  }
}

}  // namespace

void SdlAudioOutput::Start(AudioFeed& feed) {
  // Lets Start be called again without leaving an earlier device or thread running, and resets the
  // device to 0 for the test below.
  Stop();
  isSdlStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (isSdlStarted_) device_ = OpenDevice(feed);
  if (device_ != 0) {
    SDL_PauseAudioDevice(device_, 0);
    return;
  }
  LogError(fmt::format("No sound device ({}): playing without sound.", SDL_GetError()));
  silentClock_ = std::jthread(KeepTime, &feed);
}

void SdlAudioOutput::Stop() {
  // Assigning an empty jthread asks the old one to stop and joins it, so it no longer uses the
  // feed afterwards.
  silentClock_ = {};
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (isSdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  isSdlStarted_ = false;
}

}  // namespace wc
