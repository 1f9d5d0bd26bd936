#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"

namespace wc {

void Data_Manager::SetBeatSound() {
  for (AudioSource& layer : m_Sound_Manager->m_AudioList) layer.SetVolume(isBGMOn ? 1 : 0);
}

// The layers follow the switch in the menus too, where previews play them.
void Data_Manager::SetMainBGMVolume() {
  SetBeatSound();
  m_Sound_Manager->m_MainBGM.SetVolume(isBGMOn ? 1 : 0);
  m_Sound_Manager->m_HardBGM.SetVolume(isBGMOn ? 1 : 0);
}

}  // namespace wc
