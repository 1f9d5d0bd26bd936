/*
 * Turns moments of classic and stage games into analytics events. Classic events are sent once
 * under the board size and once as a total, except for the music event, which has only the total.
 * Stage events carry theme and stage band in their name and the stage number as the value of every
 * parameter. SendAll drops an event without parameters, so a game without help used sends no item
 * event.
 */
#include <fmt/core.h>

#include <span>

#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr int kStagesPerBand = 300;

using Names = std::vector<std::string>;

struct ReportedItem {
  ItemType type;
  const char* name;
};

constexpr ReportedItem kClassicItems[]{
    {ItemType::SHUFFLE, "ITEM_C_SHUFFLE"}, {ItemType::DEL_2, "ITEM_C_DEL_2"}, {ItemType::DEL_4, "ITEM_C_DEL_4"}};
constexpr ReportedItem kStageItems[]{
    {ItemType::HAMMER, "ITEM_REMOVE"}, {ItemType::ADD_MOVE, "ITEM_MOVE"}, {ItemType::SHUFFLE, "ITEM_SHUFFLE"}};

Names HelpUsed(std::span<const ReportedItem> items, const Data_Manager::ItemUseCounts& counts, int goldContinues) {
  Names used;
  for (const ReportedItem& item : items) {
    // The item's numeric type is the index, so the counts must reach as far as the highest type
    // listed above.
    if (counts[static_cast<int>(item.type)] > 0) used.push_back(item.name);
  }
  if (goldContinues > 0) used.push_back("LastChanceGold");
  return used;
}

// An event whose parameters all have one value; nothing without a parameter.
void SendAll(const std::string& eventName, const Names& names, const std::string& value) {
  EventParameters parameters;
  for (const std::string& name : names) parameters.emplace_back(name, value);
  if (!parameters.empty()) Data_Manager::LogEvent(eventName, parameters);
}

void SendClassic(const char* moment) {
  Data_Manager::GA_Event_Common("ClassicMode", moment, "Total");
  Data_Manager::GA_Event_Common("ClassicMode", moment, Data_Manager::GetMapSizeTag());
}

void SendStage(const char* prefix, const Names& names) {
  const int stage = MainSceneScript::stageNum;
  // The stage counts from zero, but band and value count from one. Stage 299 gives band 1 and
  // value "300"; stage 300 gives band 2 and "301", so with theme 1 the start event is
  // "StartSavana2".
  SendAll(fmt::format("{}{}{}", prefix, Data_Manager::GetGameMode(), stage / kStagesPerBand + 1), names,
          std::to_string(stage + 1));
}

}  // namespace

void Data_Manager::GA_Event_ClassicStart() { SendClassic("GameStart"); }
void Data_Manager::GA_Event_ClassicContinue() { SendClassic("GameContinue"); }
void Data_Manager::GA_Event_ClassicEnd() { SendClassic("GameEnd"); }

void Data_Manager::GA_Event_ClassicModeItem(const ItemUseCounts& itemUseCount, int goldContinues) {
  const Names used = HelpUsed(kClassicItems, itemUseCount, goldContinues);
  SendAll("ClassicModeItem", used, GetMapSizeTag());
  SendAll("ClassicModeItem", used, "Total");
}

void Data_Manager::GA_Event_ClassicModeEtc_MyBGM() { GA_Event_Common("ClassicModeEtc", "MyBGM", "Total"); }

void Data_Manager::GA_Event_PlayCount(int playCount) {
  if (playCount == 1) SendStage("Start", {"StageStartFirst"});
}

void Data_Manager::GA_Event_Clear(const ScoreData& record) {
  Names names{"StageTotal", "StageWin"};
  // The counts must already include this clear: one clear and no failure means that the first
  // attempt won. A stage lost once and then cleared adds nothing here, because GA_Event_Fail has
  // already sent its "StageTotal_First".
  if (record.failCount == 0 && record.clearCount == 1)
    names.insert(names.end(), {"StageWin_First", "StageTotal_First"});
  SendStage("End", names);
}

void Data_Manager::GA_Event_Fail(const ScoreData& record) {
  Names names{"StageTotal", "StageLose"};
  // The counterpart for a first attempt that was lost, again with this result already counted.
  if (record.failCount == 1 && record.clearCount == 0) names.push_back("StageTotal_First");
  SendStage("End", names);
}

void Data_Manager::GA_Event_EndItem(const ItemUseCounts& itemUseCount, int goldContinues) {
  SendStage("EndItem", HelpUsed(kStageItems, itemUseCount, goldContinues));
}

}  // namespace wc
