#include <algorithm>
#include <numeric>

#include "board/controller/game_manager.h"
#include "board/rules/block_attributes.h"
#include "engine/device.h"
#include "engine/draw/text.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "rewards/gold_box/gold_box_key.h"
#include "state/hub/data_manager.h"
#include "state/records/saved_game_file.h"
#include "ui/hud/classic/ui_classic_info.h"
#include "ui/popups/popup_type.h"

namespace wc {
namespace {

// In the profile, which is the record of a payment: 1 from the classic result's gold until its game is deleted. A
// saved game found beside it is the paid one, which a crash kept from being deleted.
constexpr char kPaidGameKey[] = "CLASSICRESULTPAID";

const std::filesystem::path& DataFolder() { return Device::Get().folders.data; }

bool IsShown(PopupType popup) { return World::FindShown(PopupAddress(popup)) != nullptr; }

std::vector<PANEL_DATA> PanelsOf(const BoardState& board) {
  std::vector<PANEL_DATA> panels;
  for (const std::optional<SimCell>& cell : board.grid) {
    if (!cell || cell->willbedestroy) continue;
    PANEL_DATA& panel = panels.emplace_back(
        PANEL_DATA{.m_BlockNum = cell->uid, .m_PosX = cell->position.x, .m_PosY = cell->position.y});
    CopyBlockAttributes(*cell, panel);
  }
  return panels;
}

// A crash after a key was stored and before its turn was written leaves the key on the board as well.
void ForgetStoredKey(GAMESCENE_DATA& game) {
  const StoredSettings& settings = Settings();
  if (settings.GetInt(kGoldBoxOpenKey) != 1 || game.m_Score >= settings.GetInt(kStoredKeyScoreKey)) return;
  for (PANEL_DATA& panel : game.m_PanelList) panel.goldBoxKey = false;
}

}  // namespace

void Data_Manager::SaveGameData(Durability durability) {
  if (IsShown(PopupType::RESULT) || IsShown(PopupType::RESULT_STAGE)) return DeleteSaveData();
  if (Profile().GetExtraItem(kPaidGameKey) == 1) {
    Profile().SetExtraItem(kPaidGameKey, 0);
    Profile().Save();  // the paid game could not be deleted: this one replaces it, and must not go in its name
  }
  const Simulator& model = *m_Game_Manager->currentSimulator;
  const GAMESCENE_DATA game{
      .m_Score = std::max(m_Score, model.score),  // during a slide only the model has the turn's points yet
      .m_Time = static_cast<float>(Clock::Now() - timerStart),
      .m_HighestCellNum = m_currentHighestNum,
      .m_GetCoin = m_GetCoin,
      .m_ExistHighNum256 = isExistHighNum256,
      .m_ExistHighNum1024 = isExistHighNum1024,
      .m_ContinueCount = m_Continue_Count,
      .m_ContinueGoldCount = m_ContinueGold_Count,
      .m_ContinueAdCount = m_ContinueAd_Count,
      .m_TempAddScore = TempAddScore,
      .isResultOn = World::FindShown("Result") != nullptr,
      .m_PanelList = PanelsOf(model),
      .mapSize = model.m_StageData->mapSize,
      .itemUseCount = std::vector(m_itemUseCount.begin(), m_itemUseCount.end()),
  };
  WriteSavedGame(DataFolder(), game, durability);
  Profile().Save(durability);  // it holds the items spent on this board and the animals met on it
}

void Data_Manager::DeleteSaveData() {
  if (DeleteFile(SavedGamePath(DataFolder()))) m_GameSceneData.reset();
}

void Data_Manager::PayClassicResult(int gold) {
  PlayerData& profile = Profile();
  profile.SetExtraItem(kPaidGameKey, 1);
  if (isLoadGameResultOn) {
    profile.Save();
  } else {
    AddCoin(gold);  // the gold and the mark in one write
  }
  ForgetPaidGame();
}

void Data_Manager::ForgetPaidGame() {
  if (Profile().GetExtraItem(kPaidGameKey) != 1) return;
  DeleteSaveData();
  if (std::filesystem::exists(SavedGamePath(DataFolder()))) return;  // to be tried again
  Profile().SetExtraItem(kPaidGameKey, 0);
  Profile().Save();
}

bool Data_Manager::LoadDataCheck() {
  ForgetPaidGame();
  ForgetPaidGoldBoxKey();  // before the key is read, by the board's loading and the gold-box button
  m_GameSceneData = ReadSavedGame(DataFolder());
  if (!m_GameSceneData) return false;
  m_GameSceneData->mapSize = std::max(m_GameSceneData->mapSize, MAPSIZE::MAP_4x4);
  return m_GameSceneData->m_Score != 0;
}

void Data_Manager::LoadGameData() {
  GAMESCENE_DATA& game = *m_GameSceneData;
  ForgetStoredKey(game);
  // Bonuses that were in flight count now, and only once.
  game.m_Score = std::accumulate(game.m_TempAddScore->begin(), game.m_TempAddScore->end(), game.m_Score);
  game.m_TempAddScore->clear();

  m_Score = game.m_Score;
  m_GetCoin = game.m_GetCoin;
  m_Continue_Count = game.m_ContinueCount;
  m_ContinueGold_Count = game.m_ContinueGoldCount;
  m_ContinueAd_Count = game.m_ContinueAdCount;
  isLoadGameResultOn = game.isResultOn;
  std::ranges::copy(*game.itemUseCount, m_itemUseCount.begin());
  m_TopInfo_Classic->score->SetNumber(m_Score);
}

}  // namespace wc
