#pragma once

#include <deque>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/audio/audio_cycle.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "music/sound_set.h"

namespace wc {

class SoundTimer;

// The music player of the main scene. A song is twelve looping layers; at each boundary of the loop exactly those play
// whose count in the hub's `Cell_Count` is above 0. The boundaries are the mixer's, so no frame can be late for one.
class Sound_Manager : public Component {
 public:
  Sound_Manager();

  std::deque<AudioSource> m_AudioList;  // by layer
  Ref<SoundTimer> m_SoundTimer;
  // The music clock: plays layer 0's clip, unheard, from every boundary. It has no clip until a song is loaded.
  AudioSource m_MuteSoundForTimer;
  AudioSource m_MainBGM;
  AudioSource m_HardBGM;  // also of the jungle

  // ---- The loop

  // Loads the selected song, and starts the loop and its progress tick a moment later.
  void Init();
  void RestartSoundCheck();
  // Begins a new cycle now.
  void StartAudioAnyway();
  // Stops the loop, its tick and the layers, but not the menu track.
  void StopAllMusic();
  void StopBeatSound(int layer);

  // Makes the set current, with its clips and its board background. The layers are silent until the next cycle.
  void ChangeSet(SOUND_SET set);
  // For a control named "SetA" to "SetK"; leaves the background alone. Any other name unloads the song.
  void ChangeSetName(const Node& control);

  // The loop's length in the current set.
  static float GetSoundTime();

  // ---- The menus

  // The menu track of the current theme.
  void PlayBGM();
  void StopBGM();
  // The chosen snapshot, or the menu track when none is chosen or the chosen slot is empty.
  void PlayMenuMusic();

  // ---- The mixer

  void SetLowPass(bool isMuffled);
  // Fades the music out quickly, or slowly back in, muffled.
  void SetStop(bool isStopped);

  // ---- Albums; title and cover are empty for a value that is no set

  static std::string GetAlbumTitle(SOUND_SET set);
  static Sprite GetAlbumCover(SOUND_SET set);
  // Shows both in the head-up display.
  void ChangeAlbumTitle(SOUND_SET set);

  void Awake() override;
  void LateUpdate() override { CueLayers(); }

 private:
  void LoadClips(const Song* song);
  void CueLayers();
  AudioSource& MenuSource();

  AudioCycle cycle_;
};

// Adds the music player to the main scene and makes it known to the hub.
void AddMusicPlayer(Node& root);

// The music player of the loaded main scene.
Sound_Manager& Music();

// Whether the main menu or the stage list is on show, so that the music is the menus' and not a board's.
bool IsMenuMusic();

}  // namespace wc
