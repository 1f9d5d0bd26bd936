/*
 * Adds gains to the score with an animated display, and in classic mode counts how often each
 * block value has been made. The counts are mirrored in the profile and decide which blocks become
 * super cells.
 */
#include <algorithm>
#include <limits>

#include "board/rules/block_value.h"
#include "board_view/blocks/value_index.h"
#include "engine/motion/tween.h"
#include "state/hub/data_manager.h"
#include "ui/board_size/classic_mode_clear_popup.h"
#include "ui/button_manager.h"
#include "ui/hud/top_info.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr float kCountUpSeconds = 0.7f;

void AnnounceLargerBoard(int firstMade) {
  Buttons().PopupInstantiate<ClassicModeClearPopup>(PopupType::CLASSIC_MODE_CLEAR).Open(firstMade);
}

}  // namespace

void Data_Manager::AddScore(int score) {
  if (score == 0) return;
  // A double holds any int and the sum of two exactly, so the cap is applied before the cast back.
  const double from = m_Score;
  const double to = std::min<double>(from + score, std::numeric_limits<int>::max());
  m_Score = static_cast<int>(to);
  TopInfo& display = CurrentTopInfo();
  display.ShowGain(score);
  // Over a share rather than the scores themselves, which a float cannot hold exactly.
  TweenValue(display.node(), 0, 1, kCountUpSeconds, [&display, from, to](float share) {
    display.ShowScore(from + (to - from) * share);
  }).With(Ease::kInOutQuad);
}

void Data_Manager::PlusCellGetNum(int cellNum) {
  if (MainSceneScript::mode != GameMode::Classic) return;
  if (IsBlockValue(cellNum)) {
    const int slot = ValueIndex(cellNum);
    // Tested before the count goes up, so the popup opens only while no block of that value has
    // been counted yet.
    if (m_GetNumCell[slot] == 0 && (cellNum == 2048 || cellNum == 4096)) AnnounceLargerBoard(cellNum);
    if (m_GetNumCell[slot] < std::numeric_limits<int>::max()) ++m_GetNumCell[slot];
    Profile().numCell[slot] = m_GetNumCell[slot];
  }
  CheckSuperCell();
}

void Data_Manager::CheckSuperCell() {
  for (int slot = 0; slot < kMusicLayerCount; ++slot) {
    // The flags are only ever set here, so a count that reached its threshold once is enough.
    if (m_GetNumCell[slot] >= GameData().hiddenCellTable[slot]) isSuperCell[slot] = true;
  }
}

bool Data_Manager::CheckSuperCellNumber(int blockNum) const { return isSuperCell[returnArrayNum(blockNum)]; }

}  // namespace wc
