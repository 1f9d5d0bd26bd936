/*
 * Shows the stage's settings as five parts, one beneath another, each editing StageSettings in
 * place. The parts draw all their fields every frame and gather the changes with `|=`, which,
 * unlike `||`, doesn't skip a field once one has changed. ShowSettingsPanel marks the settings
 * dirty when a part reports a change. Captions and fields keep to the same columns through
 * BeginLine and ShareOfLine.
 */
#include <fmt/core.h>

#include "board/rules/block_value.h"
#include "tools/editor/map_editor.h"
#include "tools/gui/widgets.h"
#include "tools/screen/panels.h"

// Each part gives true when the designer has changed something in it.

namespace wc {
namespace {

constexpr float kCaptionWidth = 112;

struct Mission {
  MapMissionType type;
  const char* icon;
  const char* goal;
};

// The order is that of the tiles. ShowMission looks up the current type here and uses the result
// without a check, so every type a stage can have needs an entry.
constexpr Mission kMissions[] = {
    {MapMissionType::Basic, "icons/mission-basic", "Make these animals:"},
    {MapMissionType::Flag, "icons/mission-flag", "Bring each flag the animal of its number."},
    {MapMissionType::Score, "icons/mission-score", "Reach the score for one star."},
    {MapMissionType::Fruit, "icons/mission-fruit", "Collect all the fruit."},
    {MapMissionType::Tile, "icons/mission-tile", "Break all the floors."},
    {MapMissionType::Bush, "icons/mission-bush", "Clear all the bushes."},
};

// A tip of a long memo would be wider than any screen.
std::string Abridged(const std::string& memo) {
  // The limit is in bytes, so a memo in a script with several bytes to a character is cut after
  // fewer characters. The ellipsis is added only if something was cut off.
  constexpr std::size_t kMostBytes = 300;
  const std::string_view beginning = gui::Beginning(memo, kMostBytes);
  return beginning.size() < memo.size() ? std::string(beginning) + "…" : memo;
}

void BeginLine(const char* caption) {
  gui::Caption(caption);
  ImGui::SameLine(Px(kCaptionWidth));
}

// Three columns of small titles over the next line's fields.
void ShowColumnTitles(const char* heading, std::initializer_list<const char*> titles) {
  ImGui::Dummy(Px(0, 1));
  gui::Heading(heading);
  // Must come before ShareOfLine, which shares out what is left of the line: from here it gives
  // the same width as for the fields below.
  ImGui::SameLine(Px(kCaptionWidth));
  const float pitch = gui::ShareOfLine(3) + ImGui::GetStyle().ItemSpacing.x;
  for (int column = 0; const char* title : titles) {
    // One pitch is a field and the gap after it, so each title starts slightly inside the left
    // edge of its field.
    ImGui::SameLine(Px(kCaptionWidth + 4) + pitch * column++);
    gui::Label(title, GuiFont::kSmall, theme::kCaption);
  }
}

bool ShowThreeFields(const char* caption, std::initializer_list<std::pair<const char*, std::string*>> fields) {
  BeginLine(caption);
  const float width = gui::ShareOfLine(3);
  bool isChanged = false;
  for (const auto& field : fields) {
    // The first field needs no SameLine, as BeginLine has already put the cursor in its place.
    if (&field != fields.begin()) ImGui::SameLine();
    isChanged |= gui::IntegerField(field.first, *field.second, width, "0");
  }
  return isChanged;
}

bool ShowMissionTiles(StageSettings& settings) {
  // Kept for the whole loop, so that just one tile looks chosen even in the frame of a click.
  // Comparing with it at the end also means that a click on the chosen tile is no change.
  const MapMissionType before = settings.curMapMissionType;
  const Vec2 size(gui::ShareOfLine(std::size(kMissions)), Px(54));
  for (const Mission& mission : kMissions) {
    if (&mission != kMissions) ImGui::SameLine();
    const std::string name = MissionName(mission.type);
    if (gui::Tile("mission/" + name, size, mission.type == before)) settings.SetMissionMapType(mission.type);
    gui::DrawTileFace(mission.icon, name, Px(30));
  }
  return settings.curMapMissionType != before;
}

bool ShowConditions(StageSettings& settings) {
  std::vector<std::string> options = {"None"};
  for (int entry = 0; entry < kTargetValueCount; ++entry) options.push_back(std::to_string(TargetValue(entry)));
  const float width = gui::ShareOfLine(3);
  bool isChanged = false;
  // The index goes up before the names are made, so they start at "goal1" and "goalCount1".
  for (int index = 0; ConditionClear & row : settings.conditions) {
    if (index++ > 0) ImGui::SameLine();
    ImGui::BeginGroup();
    // "None" takes place 0 and pushes the table along by one: entry 2 is shown as option 3, and
    // option 3 is read back as TargetValue(2). A blockID of 0 stands for none. Choosing "None"
    // leaves the count's text as it was.
    int chosen = row.blockID ? TargetEntry(row.blockID) + 1 : 0;
    isChanged |= gui::Dropdown(fmt::format("goal{}", index), options, chosen, width);
    row.blockID = chosen ? TargetValue(chosen - 1) : 0;
    isChanged |= gui::IntegerField(fmt::format("goalCount{}", index), row.count, width, "how many");
    ImGui::EndGroup();
  }
  return isChanged;
}

bool ShowMission(StageSettings& settings) {
  gui::Heading("Mission");
  bool isChanged = ShowMissionTiles(settings);
  // Looked up after the tiles, so a click changes the goal text in the same frame.
  gui::Label(std::ranges::find(kMissions, settings.curMapMissionType, &Mission::type)->goal, GuiFont::kSmall,
             theme::kCaption);
  // Dimmed rather than hidden, so that the fields beneath stay in place from stage to stage.
  ImGui::BeginDisabled(settings.curMapMissionType != MapMissionType::Basic);
  isChanged |= ShowConditions(settings);
  ImGui::EndDisabled();
  return isChanged;
}

bool ShowDifficulty(StageSettings& settings) {
  // These are references into the settings, so the fields edit the stage itself. The names are
  // bound by position and must follow the order of moveLimit's members.
  auto& [hard, normal, easy] = settings.moveLimit;
  auto& tables = settings.creationLimitTable;
  const std::string hardBefore = hard;
  ShowColumnTitles("Difficulty", {"Hard", "Normal", "Easy"});
  bool isChanged =
      ShowThreeFields("Moves", {{"moveLimit_hard", &hard}, {"moveLimit_normal", &normal}, {"moveLimit_easy", &easy}});
  // Only an edit of the hard limit calls this, and not before all three fields have been drawn.
  // The old text is compared because ShowThreeFields doesn't tell which field changed.
  if (hard != hardBefore) settings.OnHardMoveLimitChanged();
  isChanged |= ShowThreeFields("Spawn table", {{"creationLimitTable_hard", &tables[0]},
                                               {"creationLimitTable_normal", &tables[1]},
                                               {"creationLimitTable_easy", &tables[2]}});
  BeginLine("Spawns");
  isChanged |= gui::IntegerField("creationLimit", settings.creationLimit, gui::ShareOfLine(3), "1");
  ImGui::SameLine();
  gui::Caption("after each move");
  return isChanged;
}

bool ShowStars(StageSettings& settings) {
  ShowColumnTitles("Stars", {"One", "Two", "Three"});
  return ShowThreeFields("Score", {{"clearScore", &settings.clearScore},
                                   {"clearStar2", &settings.clearStar2},
                                   {"clearStar3", &settings.clearStar3}});
}

bool ShowItemSwitches(StageSettings& settings) {
  ImGui::Dummy(Px(0, 1));
  gui::Heading("Items that cannot be used");
  // A tick bars the item, rather than allowing it.
  bool isChanged = gui::Checkbox("itemLimit_Hammer", "Hammer", settings.itemLimit_Hammer);
  ImGui::SameLine(0, Px(12));
  isChanged |= gui::Checkbox("itemLimit_Shuffle", "Shuffle", settings.itemLimit_Shuffle);
  ImGui::SameLine(0, Px(12));
  isChanged |= gui::Checkbox("itemLimit_AddMove", "Extra moves", settings.itemLimit_AddMove);
  return isChanged;
}

bool ShowExtras(StageSettings& settings) {
  ImGui::Dummy(Px(0, 1));
  gui::Heading("Other");
  BeginLine("Music set");
  bool isChanged = gui::IntegerField("musicNumber", settings.musicNumber, gui::ShareOfLine(3), "0");
  // A tip goes to the last item, so it has to follow its field directly. Sets count from 0, hence
  // the one less.
  gui::Tip(fmt::format("0 to {}", kMusicSetCount - 1));
  ImGui::SameLine(0, Px(24));
  isChanged |= gui::Checkbox("bonusBox", "Bonus box", settings.bonusBox);
  BeginLine("Tutorial");
  isChanged |= gui::TextField("tutorialName", settings.tutorialName, gui::ShareOfLine(1), "none");
  BeginLine("Memo");
  isChanged |= gui::TextField("memo", settings.memo, gui::ShareOfLine(1));
  if (!settings.memo.empty()) gui::Tip(Abridged(settings.memo));
  return isChanged;
}

}  // namespace

void ShowSettingsPanel(MapEditor& editor) {
  // The order is the layout from top to bottom. The dirty mark is only ever set here: undoing an
  // edit by hand doesn't take it back.
  for (const auto part : {ShowMission, ShowDifficulty, ShowStars, ShowItemSwitches, ShowExtras}) {
    if (part(editor.settings)) editor.SetMapSettingDirty(true);
  }
}

}  // namespace wc
