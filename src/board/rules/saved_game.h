#pragma once

#include <optional>
#include <vector>

#include "board/rules/board_types.h"

namespace wc {

// One occupied cell of a saved classic game. The fields are in the order of the save file.
struct PANEL_DATA {
  int m_BlockNum = 0;
  int m_PosX = 0;
  int m_PosY = 0;
  BlockType blockType = BlockType::None;
  CellType1 attrType1 = CellType1::None;
  CellType2 attrType2 = CellType2::None;
  CellType3 attrType3 = CellType3::None;
  // The file has room for a placement, which is neither set nor read.
  float m_TransformPosX = 0, m_TransformPosY = 0, m_TransformPosZ = 0;
  float m_TransformScaleX = 0, m_TransformScaleY = 0, m_TransformScaleZ = 0;
  int attrValue1 = 0;
  bool goldBoxKey = false;

  bool operator==(const PANEL_DATA&) const = default;
};

// An unfinished classic game. The fields are in the order of the save file, where an empty optional is a null.
struct GAMESCENE_DATA {
  int m_Score = 0;
  float m_Time = 0;  // seconds played
  int m_HighestCellNum = 0;
  int m_GetCoin = 0;
  bool m_ExistHighNum256 = false;
  bool m_ExistHighNum1024 = false;
  int m_ContinueCount = 0;
  int m_ContinueGoldCount = 0;
  int m_ContinueAdCount = 0;
  std::optional<std::vector<int>> m_TempAddScore;  // end-bonus amounts shown but not yet added to the score
  bool isResultOn = false;
  std::optional<std::vector<int>> m_StageScore;
  std::optional<std::vector<int>> m_StageStar;
  std::vector<PANEL_DATA> m_PanelList;
  int m_DragCount = 0;
  MAPSIZE mapSize = MAPSIZE::MAP_4x4;
  std::optional<std::vector<int>> itemUseCount;  // by ItemType

  bool operator==(const GAMESCENE_DATA&) const = default;
};

}  // namespace wc
