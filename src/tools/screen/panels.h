#pragma once

#include "base/geometry.h"

// The parts of the editor's screen. Each is laid out anew every frame, in the current Dear ImGui window.

namespace wc {

class AIManager;
class BoardEditor;
class MapEditor;

void ShowToolbar(MapEditor& editor);
void ShowToolPanel(BoardEditor& board);
void ShowBoardPanel(BoardEditor& board);
void ShowSettingsPanel(MapEditor& editor);
void ShowTesterPanel(MapEditor& editor);

// In place of the board; the toolbar can still lead to another stage.
void ShowResetDialog(MapEditor& editor, Vec2 centre);
// The message, the save prompt, the new-map dialog or the load list, whichever is due.
void ShowModalDialog(MapEditor& editor);

// Over the whole window.
void ShowTesterScreen(AIManager& tester);

// All of the above, and the keyboard's shortcuts.
void ShowEditor(MapEditor& editor);

}  // namespace wc
