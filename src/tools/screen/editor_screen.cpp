/*
 * Lays out the whole editor for one frame, or hands the screen to the tester while it is working.
 * Shortcuts are taken before the panels are drawn, so the panels already show their effect. While
 * a reset is pending, every panel but the toolbar is disabled and the reset dialog is centred over
 * the board.
 */
#include "tools/editor/map_editor.h"
#include "tools/gui/widgets.h"
#include "tools/screen/panels.h"

namespace wc {
namespace {

constexpr float kToolbarHeight = 50;
constexpr float kPaletteWidth = 444;
constexpr float kSettingsWidth = 348;
constexpr float kTesterHeight = 118;

// After EndChild the child window counts as the last item, so the result is the panel's place on
// the screen.
Rect Panel(const char* name, Vec2 size, bool isEnabled, auto contents) {
  ImGui::BeginChild(name, size, false, ImGuiWindowFlags_AlwaysUseWindowPadding);
  ImGui::BeginDisabled(!isEnabled);
  contents();
  ImGui::EndDisabled();
  ImGui::EndChild();
  return gui::LastItemRect();
}

void TakeShortcuts(MapEditor& editor) {
  const ImGuiIO& io = ImGui::GetIO();
  if (!io.KeyCtrl || editor.resetPopup || ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup)) return;
  const auto isPressed = [](char key) { return ImGui::IsKeyPressed(key, false); };
  // Comes before the check for text input, so that saving works while a field is being typed in.
  if (isPressed('s')) editor.Save();
  if (io.WantTextInput) return;  // a field has an undo of its own
  if (isPressed('z') && !io.KeyShift) editor.board.Undo();
  if ((isPressed('z') && io.KeyShift) || isPressed('y')) editor.board.Redo();
}

void ShowDesk(MapEditor& editor) {
  Panel("toolbar", {0, Px(kToolbarHeight)}, true, [&] { ShowToolbar(editor); });
  const bool hasStage = !editor.resetPopup;
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  Panel("palette", {Px(kPaletteWidth), 0}, hasStage, [&] { ShowToolPanel(editor.board); });
  ImGui::SameLine();
  // A negative size is measured from the far edge: this leaves room for the settings and one gap.
  const Rect board = Panel("board", {-Px(kSettingsWidth) - gap, 0}, hasStage, [&] { ShowBoardPanel(editor.board); });
  ImGui::SameLine();
  ImGui::BeginGroup();
  Panel("settings", {0, -Px(kTesterHeight) - gap}, hasStage, [&] { ShowSettingsPanel(editor); });
  Panel("tester", {0, 0}, hasStage, [&] { ShowTesterPanel(editor); });
  ImGui::EndGroup();
  if (editor.resetPopup) ShowResetDialog(editor, board.Center());
}

}  // namespace

void ShowEditor(MapEditor& editor) {
  if (editor.tester.isWorking()) return ShowTesterScreen(editor.tester);
  TakeShortcuts(editor);
  gui::BeginBackdrop("editor", theme::kDesk, Px(6));
  ShowDesk(editor);
  ShowModalDialog(editor);
  ImGui::End();
}

}  // namespace wc
