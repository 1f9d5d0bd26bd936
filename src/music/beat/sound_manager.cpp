/*
 * Plays a song as layers that follow one mixer cycle, beside two plain looping menu tracks.
 * ChangeSet loads the clips, CueLayers turns the hub's counts into cues, and StartAudioAnyway
 * begins a cycle with them; from then on LateUpdate refreshes the cues for the next boundary. The
 * current set and the counts live in the hub, so callers set both before they restart the loop.
 * The mixer snapshots act on the sound as a whole and leave the loop running.
 */
#include "music/beat/sound_manager.h"

#include "engine/audio/mixer.h"
#include "engine/device.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "music/beat/sound_timer.h"
#include "music/snapshots/my_bgm_slot.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr char kFirstCycle[] = "EightSecondCheck";
constexpr char kFirstTick[] = "StartTimer";
constexpr float kLeadInSeconds = 0.2f;
constexpr float kLoopSecondsWithoutSong = 8;

constexpr MixerSnapshot kNormal{};
constexpr MixerSnapshot kPause{.volume = 0.85f, .cutoffHertz = 900};
constexpr MixerSnapshot kStop{.volume = 0, .cutoffHertz = 500};
constexpr float kTransitionSeconds = 0.3f;
constexpr float kReturnSeconds = 2;

Mixer& TheMixer() { return Device::Get().mixer(); }

ClipHandle LoadClip(const std::string& key) { return AudioClip::Load(Device::Get().folders.bakedAssets, key); }

bool HasHardMenuTrack() { return Profile().currentTheme() == 1 || Profile().currentTheme() == 2; }

}  // namespace

void AddMusicPlayer(Node& root) {
  Node& node = root.AddChild("music");
  // Stored before the next line, because Music() reads it from the hub.
  Hub().m_Sound_Manager = node.Add<Sound_Manager>();
  Music().m_SoundTimer = node.Add<SoundTimer>();
}

Sound_Manager& Music() { return *Hub().m_Sound_Manager; }

bool IsMenuMusic() {
  return MainSceneScript::mode == GameMode::MainMenu || MainSceneScript::mode == GameMode::StageSelect;
}

Sound_Manager::Sound_Manager()
    : m_MuteSoundForTimer(TheMixer(), AudioBus::kMusic),
      m_MainBGM(TheMixer(), AudioBus::kMusic),
      m_HardBGM(TheMixer(), AudioBus::kMusic),
      cycle_(TheMixer()) {
  const auto joinLoop = [this](AudioSource& source) {
    source.SetLoop(true);
    source.Follow(cycle_);
  };
  for (int layer = 0; layer < kMusicLayerCount; ++layer)
    joinLoop(m_AudioList.emplace_back(TheMixer(), AudioBus::kMusic));
  joinLoop(m_MuteSoundForTimer);
  // The clock is cued once and for good, and CueLayers leaves it alone, so it keeps time even
  // while layer 0 has nothing to play. Its volume stays at 0.
  m_MuteSoundForTimer.SetVolume(0);
  m_MuteSoundForTimer.SetCued(true);
  m_MainBGM.SetLoop(true);
  m_HardBGM.SetLoop(true);
}

void Sound_Manager::Awake() { TheMixer().TransitionTo(kNormal, 0); }

// The set is loaded after the restart is asked for, yet in time: the first cycle waits for the
// lead-in of 0.2 seconds.
void Sound_Manager::Init() {
  RestartSoundCheck();
  ChangeSet(SelectedBeat());
}

void Sound_Manager::RestartSoundCheck() {
  cycle_.Stop();
  StopSequence(kFirstCycle);
  // Apart from the first cycle, so that the tick also starts when something restarts the music during the lead-in.
  Invoke(kFirstTick, kLeadInSeconds, [this] { m_SoundTimer->StartTimer(); });
  Invoke(kFirstCycle, kLeadInSeconds, [this] { StartAudioAnyway(); });
}

void Sound_Manager::StartAudioAnyway() {
  // Drops a first cycle still waiting from RestartSoundCheck, which would otherwise cut in and
  // begin the song again.
  StopSequence(kFirstCycle);
  // Cues come before the restart, since the new cycle's first boundary plays what is cued at that
  // moment.
  CueLayers();
  cycle_.Restart();
}

// The tick is a sequence of the SoundTimer, so StopAllSequences here doesn't reach it. It has to
// stop as well: it restarts the music as soon as it finds the layers silent.
void Sound_Manager::StopAllMusic() {
  StopAllSequences();
  m_SoundTimer->StopTImer();
  cycle_.Stop();
  for (AudioSource& layer : m_AudioList) layer.Stop();
}

// Silences the layer for the rest of this cycle; while its count is above 0, the next boundary
// plays it again.
void Sound_Manager::StopBeatSound(int layer) {
  if (layer >= 0 && layer < kMusicLayerCount) m_AudioList[layer].Stop();
}

// A count that goes from 0 to 1 in the middle of a loop is heard from the next boundary. Zero and
// negative counts both mean silence.
void Sound_Manager::CueLayers() {
  cycle_.SetLength(GetSoundTime());
  for (int layer = 0; layer < kMusicLayerCount; ++layer) m_AudioList[layer].SetCued(Hub().Cell_Count[layer] > 0);
}

void Sound_Manager::ChangeSet(SOUND_SET set) {
  LoadClips(SongOf(set));
  Hub().m_Current_Sound_Set = set;
  Buttons().ChangeBG(static_cast<int>(set));
}

void Sound_Manager::ChangeSetName(const Node& control) {
  for (int index = 0; index < kMusicSetCount; ++index) {
    const auto set = static_cast<SOUND_SET>(index);
    if (control.name != std::string("Set") + SongOf(set)->letter) continue;
    Hub().m_Current_Sound_Set = set;
    return LoadClips(SongOf(set));
  }
  // An unknown name drops the clips but leaves the current set, and with it the loop's length, as
  // it was.
  LoadClips(nullptr);
}

void Sound_Manager::LoadClips(const Song* song) {
  for (int layer = 0; layer < kMusicLayerCount; ++layer) {
    m_AudioList[layer].SetClip(song ? LoadClip(song->ClipKey(layer)) : nullptr);
  }
  // The clock shares layer 0's clip, so its time can be set against the song's loop length to show
  // progress.
  m_MuteSoundForTimer.SetClip(m_AudioList[0].clip());
}

float Sound_Manager::GetSoundTime() {
  const Song* song = SongOf(Hub().m_Current_Sound_Set);
  return song ? song->loopSeconds : kLoopSecondsWithoutSong;
}

AudioSource& Sound_Manager::MenuSource() { return HasHardMenuTrack() ? m_HardBGM : m_MainBGM; }

void Sound_Manager::PlayBGM() {
  // Each source loads its track at its first play and keeps it.
  if (!MenuSource().clip()) MenuSource().SetClip(LoadClip(HasHardMenuTrack() ? "menu/hard.wav" : "menu/main.wav"));
  MenuSource().Play();
}

// Stops the track of the theme current now, so call it before the theme changes.
void Sound_Manager::StopBGM() { MenuSource().Stop(); }

void Sound_Manager::PlayMenuMusic() {
  const int chosen = Profile().selectedBgm;
  const MyBGMSlotData* snapshot = chosen < 0 ? nullptr : StoredSnapshot(chosen);
  if (!snapshot) {
    Hub().Cell_Count = {};  // or what a snapshot or a preview has left there would sing over the track
    return PlayBGM();
  }
  // Counts, then set, then start: the start cues from the counts and takes its length from the
  // set.
  Hub().Cell_Count = *snapshot->bgmData;
  ChangeSet(static_cast<SOUND_SET>(snapshot->musicSet));
  StartAudioAnyway();
}

void Sound_Manager::SetLowPass(bool isMuffled) {
  TheMixer().TransitionTo(isMuffled ? kPause : kNormal, kTransitionSeconds);
}

// Coming back ends at kPause, not kNormal: over 2 seconds the volume rises to 0.85 with the cutoff
// at 900 Hz. SetLowPass(false) then gives the full sound.
void Sound_Manager::SetStop(bool isStopped) {
  TheMixer().TransitionTo(isStopped ? kStop : kPause, isStopped ? kTransitionSeconds : kReturnSeconds);
}

std::string Sound_Manager::GetAlbumTitle(SOUND_SET set) { return SongOf(set) ? Phrase(SongOf(set)->titleKey) : ""; }

Sprite Sound_Manager::GetAlbumCover(SOUND_SET set) {
  return SongOf(set) ? Sprite(std::string("covers/") + SongOf(set)->letter) : Sprite();
}

void Sound_Manager::ChangeAlbumTitle(SOUND_SET set) {
  Hub().m_GameSceneAlbumTitle->Compose([set] { return GetAlbumTitle(set); });
  Hub().m_GameSceneAlbumCover->sprite = GetAlbumCover(set);
}

}  // namespace wc
