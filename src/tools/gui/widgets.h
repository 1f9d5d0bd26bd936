#pragma once

#include <string>

#include "engine/draw/text/text_style.h"
#include "tools/gui/gui.h"
#include "tools/gui/theme.h"

// The editor's controls. Each has a name, by which `Gui::places` finds it; widths are pixels, and 0 is "as needed".

namespace wc::gui {

// The text's first characters that fit in so many bytes.
std::string_view Beginning(std::string_view text, std::size_t bytes);

// A window that fills the screen behind all others, to be ended by `ImGui::End`.
void BeginBackdrop(const char* name, Color color, float padding);

Rect LastItemRect();
void NameLastItem(std::string name);
void Tip(std::string_view text);  // for the last item

void Label(std::string_view text, GuiFont font = GuiFont::kBody, Color color = theme::kText);
void Caption(std::string_view text);  // beside a control
void Heading(std::string_view text);

// The width of one of `count` equal controls that fill the rest of the line.
float ShareOfLine(int count);

enum class Emphasis { kPlain, kConfirm, kPlay };
bool Button(const std::string& name, const char* label, Vec2 size = {0, 0}, Emphasis emphasis = Emphasis::kPlain);
// A blank button that shows whether it is the chosen one.
bool Tile(const std::string& name, Vec2 size, bool isChosen);
// On the last item: an icon that fits a square, with a label beneath it.
void DrawTileFace(const Sprite& icon, const std::string& label, float iconSide);
// One of a list.
bool Row(const std::string& name, const std::string& label, bool isChosen = false);
bool Checkbox(const std::string& name, const char* label, bool& isOn);

// These give true when the text has changed.
bool TextField(const std::string& name, std::string& text, float width, const char* hint = "");
// Takes only digits after an optional minus, and no more of them than an int holds.
bool IntegerField(const std::string& name, std::string& text, float width, const char* hint = "");

// Gives true when another option was picked. An option's name is "name/option".
bool Dropdown(const std::string& name, std::span<const std::string> options, int& chosen, float width);

// Text in the game's lettering; the style's size is in pixels.
void Letters(const std::string& text, const TextStyle& style, Vec2 centre);

}  // namespace wc::gui
