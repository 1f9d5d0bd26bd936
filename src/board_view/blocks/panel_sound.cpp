#include "board/rules/block_value.h"
#include "board_view/blocks/panel_script.h"
#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

SFX VoiceOf(int value, SFX voiceOfTwo) { return static_cast<SFX>(static_cast<int>(voiceOfTwo) + TargetEntry(value)); }

}  // namespace

void Panel_Script::PlayNotMoveSFX() const {
  if (IsTargetValue(m_BlockNum)) Hub().Play_SFX(VoiceOf(m_BlockNum, SFX::NOTMOVE_2));
}

void Panel_Script::PlayLeaderSFX() const {
  if (IsTargetValue(m_BlockNum)) Hub().Play_SFX(VoiceOf(m_BlockNum, SFX::LEADER_2), {true, false, false});
}

bool Panel_Script::CheckDeleteMusic(int value) {
  if (!Data_Manager::Instance || !Hub().m_Sound_Manager || !IsTargetValue(value)) return false;
  const int layer = TargetEntry(value);
  if (Hub().Cell_Count[layer] > 0) return false;
  Hub().m_Sound_Manager->StopBeatSound(layer);
  return true;
}

// A redraw parks every view and counts afresh, so only the end of the frame tells whether a value has left. A block
// that a continue blasts away stays counted until the next redraw: its parked view keeps watch until then.
void Panel_Script::LateUpdate() {
  if (departedValue_ != 0 && (CheckDeleteMusic(departedValue_) || active)) departedValue_ = 0;
}

}  // namespace wc
