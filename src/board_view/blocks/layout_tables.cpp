/*
 * Fills the two placement lists, one for blocks on the board and one for portraits. CorrectionAdd
 * walks the slots in order and appends one row to each list, so a row's index is its ValueIndex.
 * Board rows are chosen by value and portrait rows by slot, and the two use different units.
 */
#include "board_view/blocks/value_index.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

// Indexed by slot, which is not the order of the values: entries 12 and 13 are wood and stone, and
// 8192 and 16384 come after them.
constexpr float kBoardNumberSizes[kValueSlotCount]{0.034f, 0.034f, 0.03f,  0.024f, 0.03f,  0.03f,  0.024f, 0.026f,
                                                   0.021f, 0.019f, 0.019f, 0.019f, 0.034f, 0.034f, 0.025f, 0.025f};

// In world units.
Pos_Corrention BoardRow(int value) {
  constexpr Vec2 kNumber{0, -0.741f};
  const auto likePenguin = [&](Vec2 body) {
    return Pos_Corrention{{0.007f, 0.063f}, {0.008999933f, -0.004999973f}, {0.001000058f, -0.109f}, body, kNumber};
  };
  switch (value) {
    case 2:
      return likePenguin({-0.01f, -0.487f});
    case 4:
      return {{0.045f, 0.115f}, {0, -0.062f}, {0.009f, -0.342f}, {0.017f, -0.441f}, {0, -0.76f}};
    case kWoodArtValue:
      return likePenguin({0, -0.664f});
    case kStoneArtValue:
      return likePenguin({0, -0.487f});
    case 16384:
      return {{0, 0.265f}, {0, -0.05f}, {0, -0.495f}, {0.054f, -0.395f}, kNumber};
    default:
      return {{0, 0.091f}, {0, 0.073f}, {0, -0.127f}, {0, -0.474f}, kNumber};
  }
}

Vec2 PortraitNumberPlace(int slot) {
  if (slot == 2) return {0, -71.4f};
  // These are 32 to 4096. Of the rest, only 8192 and 16384 lie beyond kStoneSlot and get -67.
  if (slot >= 4 && slot < kWoodSlot) return {-1.5f, -70.2f};
  return {0, slot > kStoneSlot ? -67 : -66.9f};
}

// In canvas units.
Pos_Corrention PortraitRow(int slot) {
  const Vec2 number = PortraitNumberPlace(slot);
  if (IsObstacleSlot(slot)) return {{-2.7f, 21.8f}, {0, 21.4f}, {1.9f, 13.3f}, {6.74f, -50.7f}, number};
  if (slot > kStoneSlot) return {{0, 13}, {0, 15}, {0, 15}, {0, -39.1f}, number};
  return {{2.4f, 21.8f}, {0, 21.4f}, {1.9f, 13.3f}, {0, -37}, number};
}

}  // namespace

void Data_Manager::CorrectionAdd() {
  for (int slot = 0; slot < kValueSlotCount; ++slot) {
    const int value = kSlotValues[slot];
    const bool hasDarkBelly = value == 16 || value == 1024 || value == 2048;
    // Rows are appended, never replaced, so lookups by slot need the lists to be empty before the
    // first pass.
    Pos_Corrention& board = m_Emotion_Corrention_List.emplace_back(BoardRow(value));
    Pos_Corrention& portrait = m_NGUI_Emotion_Corrention_List.emplace_back(PortraitRow(slot));
    board.NumSize = kBoardNumberSizes[slot];
    board.color = portrait.color = hasDarkBelly ? colorWhite : colorBlack;
  }
}

}  // namespace wc
