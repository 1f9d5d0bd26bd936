/*
 * Parses the JSON of the game data into the tables of GameDataObject. The text is first read into
 * derived row types that match the asset's layout. Parse then converts the rows that differ into
 * the base class's lists, runs the checks and returns the base part alone. The field lists name
 * what each record may hold, and other names are refused.
 */
#include <fmt/core.h>

#include "state/nrbf/binding.h"
#include "state/nrbf/error.h"
#include "state/nrbf/json_form.h"
#include "state/records/tables/game_data.h"
#include "state/records/tables/game_data_checks.h"

namespace wc {
namespace {

// The asset gives a setting's key and value as one row, and a pattern as a row of marks, such as "x.x.x.......".
struct SettingRow {
  std::string key;
  int value;
};

struct PieceRow : MusicCollectionData {
  std::string layers;
};

struct CollectionRow : MusicCollectionDataSet {
  std::vector<PieceRow> pieces;
};

// Tables with the same shape in asset and game are read straight into the inherited members; only
// these two lists need converting.
struct GameDataFile : GameDataObject {
  std::vector<SettingRow> gameSettings;
  std::vector<CollectionRow> musicCollection;
};

// Takes a copy because it fills in the inherited `missionData` from `pieces`.
MusicCollectionDataSet ToCollectionSet(CollectionRow row) {
  for (PieceRow& piece : row.pieces) {
    // The length must be right before the transform, which writes into a fixed array without a
    // bounds check. "x.x.x......." sets layers 0, 2 and 4.
    if (piece.layers.size() != kMusicLayerCount || piece.layers.find_first_not_of("x.") != std::string::npos) {
      throw nrbf::Error(fmt::format("musicCollection piece \"{}\": layers must be twelve of 'x' and '.'", piece.key));
    }
    std::ranges::transform(piece.layers, piece.collectionData.begin(), [](char mark) { return mark == 'x'; });
    piece.collectionSet = row.set;
    // Keeps only the MusicCollectionData part, so `layers` is dropped here, as `pieces` is by the
    // return.
    row.missionData.push_back(piece);
  }
  return row;
}

}  // namespace

namespace nrbf {

WC_STORED_RECORD(SettingRow, "SettingRow", WC_FIELD(key), WC_FIELD(value));
// `set` is not listed: the asset gives it once for the day, and Parse copies it into the missions.
WC_STORED_RECORD(MissionData, "MissionData", WC_FIELD(languageKey), WC_FIELD(progress), WC_FIELD(target),
                 WC_FIELD(reward));
WC_STORED_RECORD(MissionDataSet, "MissionDataSet", WC_FIELD(set), WC_FIELD(missionData));
WC_STORED_RECORD(TutorialData, "TutorialData", WC_FIELD(stagenum), WC_FIELD(prefabName));
WC_STORED_RECORD(PieceRow, "PieceRow", WC_FIELD(key), WC_FIELD(languageKey), WC_FIELD(musicIdx), WC_FIELD(iconName),
                 WC_FIELD(layers));
WC_STORED_RECORD(CollectionRow, "CollectionRow", WC_FIELD(set), WC_FIELD(reward), WC_FIELD(pieces));
WC_STORED_RECORD(StageInfoData, "StageInfoData", WC_FIELD(missionType));
// `isDouble` is not listed, so a row that names it is refused.
WC_STORED_RECORD(RandomBoxTable, "RandomBoxTable", WC_FIELD(value), WC_FIELD(item_name), WC_FIELD(icon_name),
                 WC_FIELD(ratio_normal), WC_FIELD(ratio_second), WC_FIELD(ratio_third), WC_FIELD(script));
WC_STORED_RECORD(GameDataFile, "GameDataFile", WC_FIELD(gameSettings), WC_FIELD(hiddenCellTable), WC_FIELD(missionSet),
                 WC_FIELD(tutorialData), WC_FIELD(musicCollection), WC_FIELD(randomBoxData), WC_FIELD(MaxStage),
                 WC_FIELD(MaxStageHard), WC_FIELD(MaxStageTheme3), WC_FIELD(stageInfoData), WC_FIELD(stageInfoDataHard),
                 WC_FIELD(stageInfoDataTheme3));

}  // namespace nrbf

GameDataObject GameDataObject::Parse(std::string_view json) {
  auto file =
      nrbf::FromValue<GameDataFile>(nrbf::ReadJson(nrbf::TypeOf<GameDataFile>(), json, nrbf::UnknownFields::kRefuse));
  for (const SettingRow& row : file.gameSettings) {
    file.gameSettingKey.push_back(row.key);
    file.gameSettingValue.push_back(row.value);
  }
  for (MissionDataSet& day : file.missionSet) {
    for (MissionData& mission : day.missionData) mission.set = day.set;
  }
  for (const CollectionRow& row : file.musicCollection) file.musicCollectionDataSet.push_back(ToCollectionSet(row));
  // Has to follow the loops, since the checks read the converted lists and not the rows.
  CheckGameData(file);
  return file;
}

}  // namespace wc
