/*
 * Shows the editor's dialogs: the reset dialog as a plain window, and the others as changing
 * contents of one modal popup. No dialog has an open flag of its own here; each frame DueDialog
 * reads the editor's state to see which is due. A button acts by clearing that state or by calling
 * the editor, and the popup closes once nothing is due. The helpers at the top give the dialogs a
 * common frame, text and row of buttons.
 */
#include <fmt/core.h>

#include "tools/editor/map_editor.h"
#include "tools/gui/widgets.h"
#include "tools/screen/panels.h"

namespace wc {
namespace {

using gui::Emphasis;

constexpr ImGuiWindowFlags kDialogFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize;

// To be followed by the window's Begin and `ImGui::PopStyleVar`.
void PlaceDialog(Vec2 centre, float width) {
  // The pivot of one half puts the window's middle, not its corner, at `centre`. Equal least and
  // greatest widths fix the width, while the height follows the contents. The padding must be
  // pushed before Begin, which reads it, and popped right after so that windows inside don't take
  // it on.
  ImGui::SetNextWindowPos(centre, ImGuiCond_Always, {0.5f, 0.5f});
  ImGui::SetNextWindowSizeConstraints({width, 0}, {width, FLT_MAX});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, Px(22, 18));
}

void ShowTexts(std::string_view title, std::string_view text) {
  gui::Label(title, GuiFont::kTitle);
  ImGui::PushTextWrapPos();
  gui::Label(text, GuiFont::kBody, theme::kCaption);
  ImGui::PopTextWrapPos();
  ImGui::Dummy(Px(0, 6));
}

// The size of each of a row of buttons.
Vec2 BeginButtons(int count) {
  ImGui::Dummy(Px(0, 8));
  return {gui::ShareOfLine(count), Px(34)};
}

// The false turns off key repeat, so holding a key counts once.
bool IsPressed(Key key) { return ImGui::IsKeyPressed(static_cast<int>(key), false); }

// Escape counts as a press, except while a text field has the keyboard. Both values are taken
// before they are combined, so the button is drawn in either case. The next button goes on the
// same line.
bool CancelButton(const char* name, const char* label, Vec2 size) {
  const bool isEscaped = !ImGui::GetIO().WantTextInput && IsPressed(Key::kEscape);
  const bool isPressed = gui::Button(name, label, size);
  ImGui::SameLine();
  return isPressed || isEscaped;
}

// The enum's value doubles as the place in the list, so MAPSIZE must run from kMinBoardSide upward
// without gaps, starting at 0.
void ShowSizeList(MAPSIZE& size) {
  std::vector<std::string> names;
  for (int side = kMinBoardSide; side <= kMaxBoardSide; ++side) names.push_back(fmt::format("MAP_{0}x{0}", side));
  int chosen = static_cast<int>(size);
  gui::Dropdown("mapSize", names, chosen, gui::ShareOfLine(1));
  size = static_cast<MAPSIZE>(chosen);
}

void ShowMessage(MapEditor& editor) {
  const std::string_view message = editor.message;
  // The first line is the title and the rest is the text. Without a line break `find` gives npos,
  // and both mins hold the positions within the message: for "Saved" the title ends at 5 and the
  // text starts at min(6, 5) = 5, which leaves it empty.
  const std::size_t titleEnd = std::min(message.find('\n'), message.size());
  ShowTexts(message.substr(0, titleEnd), message.substr(std::min(titleEnd + 1, message.size())));
  // Whatever has the keys, they close it, though not the key that brought it up.
  const bool isKeyed = !ImGui::IsWindowAppearing() && (IsPressed(Key::kEnter) || IsPressed(Key::kEscape));
  // The button comes first in the condition, so that it is drawn even when a key closes the
  // message. Clearing must wait until here, since the title and text were views into this string.
  if (CancelButton("message/ok", "OK", BeginButtons(1)) || isKeyed) editor.message.clear();
}

void ShowSavePrompt(MapEditor& editor) {
  const std::filesystem::path file = editor.ShownStageFile();
  ShowTexts("Save the changes?", fmt::format("Stage {} of {} has changes that are not in its file.",
                                             file.stem().string(), file.parent_path().filename().string()));
  const Vec2 size = BeginButtons(3);
  if (CancelButton("savePopup/cancel", "Cancel", size)) editor.AnswerSavePrompt(SaveAnswer::kCancel);
  if (gui::Button("savePopup/ignore", "Discard", size)) editor.AnswerSavePrompt(SaveAnswer::kIgnore);
  ImGui::SameLine();
  if (gui::Button("savePopup/save", "Save", size, Emphasis::kConfirm)) editor.AnswerSavePrompt(SaveAnswer::kSave);
}

void ShowNewMap(MapEditor& editor) {
  ShowTexts("New map", "An empty board in place of this one. It is saved under the stage's number.");
  gui::TextField("mapName", editor.newMapPopup->mapName, gui::ShareOfLine(1), "name");
  ShowSizeList(editor.newMapPopup->mapSize);
  const Vec2 size = BeginButtons(2);
  // Leaves at once, because the lines below still read the popup's state.
  if (CancelButton("newMapPopup/cancel", "Cancel", size)) return editor.newMapPopup.reset();
  ImGui::BeginDisabled(editor.newMapPopup->mapName.empty());
  if (gui::Button("newMapPopup/create", "Create", size, Emphasis::kConfirm)) editor.ConfirmNewMap();
  ImGui::EndDisabled();
}

void ShowLoadList(MapEditor& editor) {
  ShowTexts("Load a file", "The files that lie beside the working folders. The one you pick becomes this stage.");
  // The pick is only noted in the loop and loaded at the end, after the child frame is closed, so
  // that loading cannot change the list while it is being walked.
  std::string picked;
  ImGui::BeginChildFrame(ImGui::GetID("files"), Px(0, 300));
  for (const std::string& name : editor.loadPopup->files) {
    if (gui::Row("loadPopup/" + name, name)) picked = name;
  }
  if (editor.loadPopup->files.empty()) gui::Caption("There are none in assets/StageData/stage.");
  ImGui::EndChildFrame();
  if (CancelButton("loadPopup/closeBtn", "Close", BeginButtons(1))) editor.loadPopup.reset();
  if (!picked.empty()) editor.LoadListed(picked);
}

// The order is the priority. A message raised over the new-map dialog is shown first, and once it
// is cleared the dialog returns, since its state was kept.
auto DueDialog(const MapEditor& editor) -> void (*)(MapEditor&) {
  if (!editor.message.empty()) return ShowMessage;
  if (editor.IsAskingToSave()) return ShowSavePrompt;
  if (editor.newMapPopup) return ShowNewMap;
  return editor.loadPopup ? ShowLoadList : nullptr;
}

void ShowReset(MapEditor& editor) {
  const bool canCancle = editor.resetPopup->canCancle;
  ShowTexts(editor.resetPopup->mapName,
            canCancle ? "Start again with an empty board of this size." : "Choose a board size to begin this stage.");
  ShowSizeList(editor.resetPopup->mapSize);
  const Vec2 size = BeginButtons(canCancle ? 2 : 1);
  // Without leave to cancel, CancelButton isn't called at all, so Escape does nothing either and a
  // size has to be chosen.
  if (canCancle && CancelButton("resetPopup/cancle", "Cancel", size)) return editor.resetPopup.reset();
  if (gui::Button("resetPopup/create", "Create", size, Emphasis::kConfirm)) editor.ConfirmReset();
}

}  // namespace

void ShowResetDialog(MapEditor& editor, Vec2 centre) {
  PlaceDialog(centre, Px(360));
  ImGui::Begin("resetPopup", nullptr, kDialogFlags);
  ImGui::PopStyleVar();
  ShowReset(editor);
  ImGui::End();
}

void ShowModalDialog(MapEditor& editor) {
  const auto show = DueDialog(editor);
  // OpenPopup is called only on the change from closed to open; one popup then serves whichever
  // dialog is due.
  if (show && !ImGui::IsPopupOpen("dialog")) ImGui::OpenPopup("dialog");
  PlaceDialog(Vec2(ImGui::GetIO().DisplaySize) / 2.f, Px(480));
  const bool isOpen = ImGui::BeginPopupModal("dialog", nullptr, kDialogFlags);
  ImGui::PopStyleVar();
  // EndPopup belongs only to a BeginPopupModal that gave true, whereas the style variable above is
  // popped either way.
  if (!isOpen) return;
  if (show) show(editor);
  // Asked again because the dialog may just have cleared its state. If another is due by now, the
  // popup stays open and shows that one in the next frame.
  if (!DueDialog(editor)) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

}  // namespace wc
