/*
 * Wraps Dear ImGui's controls for the editor, and reports the rectangles of the named ones to Gui
 * under stable names. Labels, buttons and fields first tell the fonts which characters they show.
 * The functions work together through Dear ImGui's last item, so NameLastItem, Tip and
 * DrawTileFace must directly follow the control they belong to. They need a frame that Gui has
 * begun.
 */
#include "tools/gui/widgets.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/draw/lettering.h"

namespace wc::gui {
namespace {

constexpr int kMostDigits = 9;
constexpr std::size_t kShownBytes = 1024;  // more than the widest field holds

Color Lighter(Color color, float share) {
  return {std::lerp(color.r, 1.f, share), std::lerp(color.g, 1.f, share), std::lerp(color.b, 1.f, share)};
}

bool ColoredButton(const std::string& label, Vec2 size, Color face, Color text) {
  ImGui::PushStyleColor(ImGuiCol_Button, face);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Lighter(face, 0.14f));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, Lighter(face, 0.28f));
  ImGui::PushStyleColor(ImGuiCol_Text, text);
  const bool isPressed = ImGui::Button(label.c_str(), size);
  ImGui::PopStyleColor(4);
  return isPressed;
}

// Called for each typed or pasted character, where a nonzero result refuses it, and again after an
// edit to enforce position and length. A lone minus passes.
int KeepInteger(ImGuiInputTextCallbackData* edit) {
  if (edit->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
    return edit->EventChar != '-' && (edit->EventChar < '0' || edit->EventChar > '9');
  }
  for (int at = 0, digits = 0; at < edit->BufTextLen; ++at) {
    // at-- looks at the same place again after a deletion: 12-3 loses its inner minus and becomes
    // 123. Nine digits always fit a 32-bit int.
    if (edit->Buf[at] == '-' ? at > 0 : ++digits > kMostDigits) edit->DeleteChars(at--, 1);
  }
  return 0;
}

// The text is not copied from frame to frame, however long it is.
bool Field(const std::string& name, std::string& text, float width, const char* hint, ImGuiInputTextFlags flags,
           ImGuiInputTextCallback filter) {
  // A field at rest shows no more than its beginning; one being edited may show any part.
  Gui::Get().fonts.Cover(Beginning(text, kShownBytes));
  ImGui::SetNextItemWidth(width);
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, theme::kCaption.WithAlpha(0.45f));
  const bool isChanged = ImGui::InputTextWithHint(("##" + name).c_str(), hint, &text, flags, filter);
  ImGui::PopStyleColor();
  NameLastItem(name);
  if (isChanged || ImGui::IsItemActivated()) Gui::Get().fonts.Cover(text);
  if (ImGui::IsItemActive()) {
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), Packed(theme::kChosen),
                                        ImGui::GetStyle().FrameRounding, 0, Px(2));
  }
  return isChanged;
}

}  // namespace

// Returns a view into the given text, which must outlive it. A cut inside a character moves back:
// a one-byte letter followed by a three-byte one, cut at 2, leaves 1 byte.
std::string_view Beginning(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (text[bytes] & 0xc0) == 0x80) --bytes;  // not within a character
  return text.substr(0, bytes);
}

// Opens a window over the whole display; the caller closes it with ImGui::End.
void BeginBackdrop(const char* name, Color color, float padding) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, color);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {padding, padding});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin(name, nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoScrollWithMouse);
  // Begin has read these already, so popups and children opened inside keep the usual style.
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor();
}

Rect LastItemRect() { return {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()}; }

void NameLastItem(std::string name) {
  if (ImGui::IsItemVisible()) Gui::Get().Name(std::move(name), LastItemRect());
}

void Tip(std::string_view text) {
  if (!ImGui::IsItemHovered() || ImGui::IsItemActive()) return;
  ImGui::BeginTooltip();
  Label(text);
  ImGui::EndTooltip();
}

void Label(std::string_view text, GuiFont font, Color color) {
  Gui::Get().fonts.Cover(text);
  ImGui::PushFont(Gui::Get().fonts.Font(font));
  ImGui::PushStyleColor(ImGuiCol_Text, color);
  // An empty view may hold a null pointer, hence the literal. Unformatted, so a percent sign shows
  // as it is.
  ImGui::TextUnformatted(text.empty() ? "" : text.begin(), text.empty() ? nullptr : text.end());
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

void Caption(std::string_view text) {
  ImGui::AlignTextToFramePadding();
  Label(text, GuiFont::kBody, theme::kCaption);
}

void Heading(std::string_view text) { Label(text, GuiFont::kSmall, theme::kGold); }

// The count must be positive. Four items in 300 pixels with gaps of 6 get (300 - 18) / 4 = 70.5,
// rounded down to 70 so that they still fit the line.
float ShareOfLine(int count) {
  return std::floor((ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x * (count - 1)) / count);
}

bool Button(const std::string& name, const char* label, Vec2 size, Emphasis emphasis) {
  constexpr std::pair<Color, Color> kColors[] = {
      {theme::kControl, theme::kText}, {theme::kGreen, theme::kInk}, {theme::kGold, theme::kInk}};
  const auto [face, text] = kColors[static_cast<int>(emphasis)];
  Gui::Get().fonts.Cover(label);
  // Dear ImGui forms the identity from ### onwards, so the label may change while the button stays
  // the same one.
  const bool isPressed = ColoredButton(label + ("###" + name), size, face, text);
  NameLastItem(name);
  return isPressed;
}

bool Tile(const std::string& name, Vec2 size, bool isChosen) {
  const bool isPressed = ColoredButton("##" + name, size, isChosen ? theme::kChosen : theme::kControl, theme::kText);
  NameLastItem(name);
  return isPressed;
}

void DrawTileFace(const Sprite& icon, const std::string& label, float iconSide) {
  const Rect tile = LastItemRect(), frame = icon.Frame();
  // The longer side fills iconSide: a frame of 80 by 40 and a side of 40 give 0.5. The minimum of
  // 1 keeps an empty frame from dividing by zero.
  const float scale = iconSide / std::max({frame.Size().x, frame.Size().y, 1.f});
  // Shifts the pivot so that the frame's centre lands 7 layout pixels above the tile's middle,
  // wherever the pivot lies in the frame. The signs differ because the sprite's y points up.
  Gui::Get().Stamp(icon, tile.Center() - Px(0, 7) + frame.Center() * Vec2(-scale, scale), scale);

  Gui::Get().fonts.Cover(label);
  const ImFont* font = Gui::Get().fonts.Font(GuiFont::kSmall);
  const Vec2 full = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, label.c_str());
  // A text 100 wide with room for 80 is drawn at 0.8 of its size; a shorter one is not enlarged.
  const float shrink = std::min((tile.Size().x - Px(2)) / full.x, 1.f);
  const Vec2 corner = Vec2(tile.Center().x, tile.max.y - Px(10)) - full * shrink / 2.f;
  ImGui::GetWindowDrawList()->AddText(font, font->FontSize * shrink, glm::round(corner),
                                      ImGui::GetColorU32(ImGuiCol_Text), label.c_str());
}

bool Row(const std::string& name, const std::string& label, bool isChosen) {
  Gui::Get().fonts.Cover(label);
  const bool isPressed = ImGui::Selectable((label + "###" + name).c_str(), isChosen);
  NameLastItem(name);
  return isPressed;
}

bool Checkbox(const std::string& name, const char* label, bool& isOn) {
  const bool isChanged = ImGui::Checkbox(label, &isOn);
  NameLastItem(name);
  return isChanged;
}

bool TextField(const std::string& name, std::string& text, float width, const char* hint) {
  return Field(name, text, width, hint, 0, nullptr);
}

bool IntegerField(const std::string& name, std::string& text, float width, const char* hint) {
  constexpr ImGuiInputTextFlags kFlags =
      ImGuiInputTextFlags_AutoSelectAll | ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_CallbackEdit;
  return Field(name, text, width, hint, kFlags, KeepInteger);
}

bool Dropdown(const std::string& name, std::span<const std::string> options, int& chosen, float width) {
  const int before = chosen;
  // Read even while the list is closed, so chosen must be a valid index.
  Gui::Get().fonts.Cover(options[chosen]);
  ImGui::SetNextItemWidth(width);
  if (!ImGui::BeginCombo(("##" + name).c_str(), options[chosen].c_str(), ImGuiComboFlags_HeightLarge)) {
    NameLastItem(name);
    return false;
  }
  for (int index = 0; index < std::ssize(options); ++index) {
    if (Row(name + "/" + options[index], options[index], index == before)) chosen = index;
  }
  ImGui::EndCombo();
  return chosen != before;
}

void Letters(const std::string& text, const TextStyle& style, Vec2 centre) {
  const TextBlock block{text, style.Sized(std::round(style.size))};
  const std::shared_ptr<TypesetText> letters = Lettering::Get().Request(block, 1);
  // The sprite's pointer shares ownership of the whole typeset text, so the letters last as long
  // as the stamp does.
  Gui::Get().Stamp(Sprite(std::shared_ptr<SpriteData>(letters, &letters->sprite)), glm::round(centre), 1);
}

}  // namespace wc::gui
