#include "board/controller/game_manager.h"
#include "music/collection/collection_get_popup.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"

namespace wc {

void Game_Manager::CheckMissionAchivement(int blockNum) {
  if (!currentSimulator->IsClassic()) return;
  Hub().PlusCellGetNum(blockNum);
}

void Game_Manager::CollectMusicPiece() {
  const int musicIdx = static_cast<int>(Hub().m_Current_Sound_Set) + 1;
  const MusicCollectionData* piece = Profile().CollectionDataUpdate(musicIdx, Hub().Cell_Count);
  if (piece) Buttons().PopupInstantiate<CollectionGetPopup>(PopupType::COLLECTION_GET).SetItem(*piece);
}

}  // namespace wc
