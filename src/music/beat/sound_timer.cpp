/*
 * Polls the music clock ten times a second to fill the album's ring, and keeps the loop going when
 * it finds silence.
 */
#include "music/beat/sound_timer.h"

#include "engine/draw/image.h"
#include "music/beat/sound_manager.h"

namespace wc {
namespace {

constexpr char kTick[] = "TimerOn";
constexpr float kTickSeconds = 0.1f;

}  // namespace

void SoundTimer::StartTimer() {
  StopTImer();
  StartSequence(TimerOn(), kTick);
}

void SoundTimer::StopTImer() { StopSequence(kTick); }

Sequence SoundTimer::TimerOn() {
  while (true) {
    Tick();
    co_await Seconds(kTickSeconds);
  }
}

void SoundTimer::Tick() {
  fillAmout = Music().m_MuteSoundForTimer.Time() / Sound_Manager::GetSoundTime();
  const bool isSilent = std::ranges::none_of(Music().m_AudioList, &AudioSource::IsPlaying);
  // 2 seconds into a loop of 8 the ring is a quarter full; a ratio of 1 or more shows as empty.
  m_Timer->fillAmount = isSilent || fillAmout >= 1 ? 0 : fillAmout;
  // On an empty board this restarts the cycle at every tick, so the first layer to get a count
  // needn't wait out a whole loop.
  if (isSilent) Music().StartAudioAnyway();
}

}  // namespace wc
