/*
 * Passes on what happens in a classic game to achievements, missions and the music collection. The
 * two Check methods do nothing in a stage game; CollectMusicPiece has no such test and relies on
 * its caller to ask first.
 */
#include "board/controller/game_manager.h"
#include "music/collection/collection_get_popup.h"
#include "rewards/daily_missions/mission_manager.h"
#include "services/game_service/native_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"

namespace wc {

void Game_Manager::CheckScoreAchivement() {
  if (currentSimulator->IsClassic()) Native_Manager::Instance().ReportScoreAchievements(Hub().m_Score);
}

void Game_Manager::CheckMissionAchivement(int blockNum) {
  if (!currentSimulator->IsClassic()) return;
  Hub().PlusCellGetNum(blockNum);
  Hub().m_Mission_Manager->ReportWithNotices(blockNum, 0);
  if (Hub().CheckSuperCellNumber(blockNum)) Native_Manager::Instance().ReportSuperBlockAchievement(blockNum);
}

// Counts the model's animals: the hub's counts still hold this turn's merging pairs for another frame or two.
void Game_Manager::CollectMusicPiece() {
  LayerCounts singing{};
  for (const auto& cell : currentSimulator->grid) {
    if (cell && cell->blockType == BlockType::Normal && !cell->willbedestroy)
      ++singing[Data_Manager::returnArrayNum(cell->uid)];
  }
  // The collection is asked with a number one above the enum's value, so the set with value 0 is
  // looked up as 1.
  const int musicIdx = static_cast<int>(Hub().m_Current_Sound_Set) + 1;
  const MusicCollectionData* piece = Profile().CollectionDataUpdate(musicIdx, singing);
  // A null piece means there is nothing to show, and no popup opens.
  if (piece) Buttons().PopupInstantiate<CollectionGetPopup>(PopupType::COLLECTION_GET).SetItem(*piece);
}

}  // namespace wc
