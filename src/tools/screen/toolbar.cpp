/*
 * Draws the editor's top bar: folder, stage number, save state and, against the right edge, the
 * commands. Each control reads the `MapEditor` anew in every frame and calls it back when used, so
 * the bar keeps no state of its own. The parts share one line through `SameLine`, which makes
 * their order and the last item drawn matter. An open `resetPopup` means that there is no stage to
 * work on, and disables the commands that need one.
 */
#include <algorithm>

#include "tools/editor/map_editor.h"
#include "tools/gui/widgets.h"
#include "tools/screen/panels.h"

namespace wc {
namespace {

constexpr float kCommandWidth = 70;
// Must match the number of `Command` calls in `ShowCommands`, as the bar's right alignment is
// worked out from it.
constexpr int kCommandCount = 8;
constexpr float kGroupGap = 20;

void ShowFolderList(MapEditor& editor) {
  const auto& names = editor.folderNames();
  int chosen = static_cast<int>(std::ranges::find(names, editor.currWorkingFolderName()) - names.begin());
  gui::Caption("Folder");
  ImGui::SameLine();
  if (gui::Dropdown("workingFolder", names, chosen, Px(130))) editor.OnWorkingFolderChanged(chosen);
}

void ShowStepButton(MapEditor& editor, const char* name, int step) {
  ImGui::SameLine();
  if (ImGui::ArrowButton(name, step < 0 ? ImGuiDir_Left : ImGuiDir_Right)) editor.StepStage(step);
  // An arrow button shows no text, so its name is given separately.
  gui::NameLastItem(name);
}

void ShowStageNumber(MapEditor& editor) {
  gui::Caption("Stage");
  ShowStepButton(editor, "levelSelectPrev", -1);
  ImGui::SameLine();
  if (gui::IntegerField("levelSelectField", editor.levelSelectField, Px(66))) editor.OnStageNumberChanged();
  // Asks about the last item, so it has to follow the number field directly. Typing reports each
  // change above; leaving the field after an edit reports the final number here.
  if (ImGui::IsItemDeactivatedAfterEdit()) {
    editor.OnStageNumberEntered();
    // A click that only left the field must not paint on the stage that it has opened.
    if (!ImGui::IsWindowHovered()) ImGui::GetIO().MouseClicked[ImGuiMouseButton_Left] = false;
  }
  ShowStepButton(editor, "levelSelectNext", 1);
}

void ShowStatus(const MapEditor& editor) {
  // Only a popup that cannot be cancelled means that the stage is missing. This is tested before
  // the unsaved changes, so it wins when both hold.
  const bool isMissing = editor.resetPopup && !editor.resetPopup->canCancle;
  const Color color = isMissing ? theme::kCaption : editor.isDirty() ? theme::kGold : theme::kGreen;
  const float height = ImGui::GetFrameHeight();
  ImGui::Dummy({Px(12), height});
  ImGui::GetWindowDrawList()->AddCircleFilled(gui::LastItemRect().Center(), Px(5), Packed(color));
  ImGui::SameLine();
  gui::Label(isMissing ? "No stage yet" : editor.isDirty() ? "Unsaved changes" : "Saved", GuiFont::kBody, color);
  gui::Tip(editor.ShownStageFile().string());
}

bool Command(const char* name, const char* label, const char* tip, bool isEnabled,
             gui::Emphasis emphasis = gui::Emphasis::kPlain) {
  ImGui::BeginDisabled(!isEnabled);
  // A disabled button drops its emphasis, so Save and Play do not stand out while they cannot be
  // used.
  const bool isPressed = gui::Button(name, label, {Px(kCommandWidth), 0}, isEnabled ? emphasis : gui::Emphasis::kPlain);
  ImGui::EndDisabled();
  gui::Tip(tip);
  // Leaves the cursor on the same line for the next command. A caller can still widen the gap with
  // a second `SameLine`, which places the cursor anew from the last item.
  ImGui::SameLine();
  return isPressed;
}

void ShowMoreMenu(MapEditor& editor) {
  // Hangs the menu's top right corner 4 units below the button's lower right one. The rectangle is
  // that of the last item, so this has to run straight after the More button.
  ImGui::SetNextWindowPos(gui::LastItemRect().max + Px(0, 4), ImGuiCond_Always, {1, 0});
  if (!ImGui::BeginPopup("more")) return;
  if (gui::Row("openFolder", "Open the working folder")) editor.OpenFolder();
  // The submenu serves as the confirmation: the profile goes only on a second, separate choice.
  if (ImGui::BeginMenu("Delete the player profile")) {
    if (gui::Row("removePlayerData", "Yes: delete its gold, stars and progress")) editor.RemovePlayerData();
    ImGui::EndMenu();
  }
  gui::NameLastItem("deleteProfile");
  ImGui::EndPopup();
}

void ShowCommands(MapEditor& editor) {
  // Read once, so all buttons of a frame agree whatever a pressed command does to the editor.
  const bool hasStage = !editor.resetPopup;
  const HistoryManager& history = editor.board.history();
  if (Command("undo", "Undo", "Ctrl+Z", hasStage && history.CanUndo())) editor.board.Undo();
  if (Command("redo", "Redo", "Ctrl+Y or Ctrl+Shift+Z", hasStage && history.CanRedo())) editor.board.Redo();
  ImGui::SameLine(0, Px(kGroupGap));
  if (Command("newMap", "New", "An empty board for this stage", true)) editor.NewMap();
  if (Command("openLoad", "Load", "Put another file on this stage's board", true)) editor.OpenLoad();
  if (Command("resetBtn", "Reset", "Start this stage again, at any size", hasStage)) editor.ResetMap();
  if (Command("more", "More", "The folder and the player profile", true)) ImGui::OpenPopup("more");
  ShowMoreMenu(editor);
  ImGui::SameLine(0, Px(kGroupGap));
  const auto urgency = editor.isDirty() ? gui::Emphasis::kConfirm : gui::Emphasis::kPlain;
  if (Command("saveBtn", "Save", "Ctrl+S. The old file is kept as a backup", hasStage, urgency)) editor.Save();
  if (Command("playBtn", "Play", "Play the saved stage in the game", hasStage, gui::Emphasis::kPlay)) editor.Play();
}

}  // namespace

void ShowToolbar(MapEditor& editor) {
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, Px(8, 5));
  ShowFolderList(editor);
  ImGui::SameLine(0, Px(kGroupGap));
  ShowStageNumber(editor);
  ImGui::SameLine(0, Px(kGroupGap));
  ShowStatus(editor);
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  // Eight buttons have seven gaps; two are group gaps, which leaves 8 - 3 = 5 of plain spacing.
  // With a spacing of 8 and a scale of 1 that is 560 + 40 + 40 = 640.
  const float width = kCommandCount * Px(kCommandWidth) + (kCommandCount - 3) * spacing + 2 * Px(kGroupGap);
  ImGui::SameLine(ImGui::GetContentRegionMax().x - width);
  ShowCommands(editor);
  ImGui::PopStyleVar();
}

}  // namespace wc
