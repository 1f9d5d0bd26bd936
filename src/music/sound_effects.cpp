/*
 * An empty definition of Play_SFX for a single effect: it ignores its argument.
 */
#include "engine/audio/audio_source.h"
#include "state/hub/data_manager.h"

namespace wc {

void Data_Manager::Play_SFX(SFX) {}

}  // namespace wc
