/*
 * Turns queued window events into the key, button and pointer state that Dear ImGui reads once a
 * frame. FeedFrame takes events off the front until one does more than move the pointer or the
 * wheel, and Apply writes each into the shared ImGuiIO. The constructor fills the key map, without
 * which Dear ImGui could not tell which entry is which key.
 */
#include "tools/gui/gui_input.h"

#include <algorithm>

#include "tools/gui/dear_imgui.h"

namespace wc {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::kTab},
    {ImGuiKey_LeftArrow, Key::kLeft},
    {ImGuiKey_RightArrow, Key::kRight},
    {ImGuiKey_UpArrow, Key::kUp},
    {ImGuiKey_DownArrow, Key::kDown},
    {ImGuiKey_PageUp, Key::kPageUp},
    {ImGuiKey_PageDown, Key::kPageDown},
    {ImGuiKey_Home, Key::kHome},
    {ImGuiKey_End, Key::kEnd},
    {ImGuiKey_Delete, Key::kDelete},
    {ImGuiKey_Backspace, Key::kBackspace},
    {ImGuiKey_Space, Key::kSpace},
    {ImGuiKey_Enter, Key::kEnter},
    {ImGuiKey_Escape, Key::kEscape},
    {ImGuiKey_A, Key{'a'}},
    {ImGuiKey_C, Key{'c'}},
    {ImGuiKey_V, Key{'v'}},
    {ImGuiKey_X, Key{'x'}},
    {ImGuiKey_Y, Key{'y'}},
    {ImGuiKey_Z, Key{'z'}},
};

// KeysDown is indexed by the game's own key values, which must therefore lie within its bounds.
bool& IsDown(Key key) { return ImGui::GetIO().KeysDown[static_cast<int>(key)]; }

void Apply(const InputEvent& event, float windowHeight) {
  ImGuiIO& io = ImGui::GetIO();
  const Kind kind = event.kind;
  const bool isButton = kind == Kind::kPointerDown || kind == Kind::kPointerUp;
  // Events count y from the bottom: 700 in a window 720 high becomes 20.
  if (isButton || kind == Kind::kPointerMove) io.MousePos = {event.position.x, windowHeight - event.position.y};
  if (isButton) io.MouseDown[static_cast<int>(event.button)] = kind == Kind::kPointerDown;
  if (kind == Kind::kWheel) io.MouseWheel += event.wheel;
  if (kind == Kind::kKeyDown || kind == Kind::kKeyUp) IsDown(event.key) = kind == Kind::kKeyDown;
  if (kind == Kind::kText) io.AddInputCharactersUTF8(event.text.c_str());
  if (kind == Kind::kFocusLost) {  // the releases will go to another window
    std::ranges::fill(io.KeysDown, false);
    std::ranges::fill(io.MouseDown, false);
  }
  // After the focus case, so that lost focus releases the modifiers too.
  io.KeyCtrl = IsDown(Key::kControl);
  io.KeyShift = IsDown(Key::kShift);
  io.KeyAlt = IsDown(Key::kAlt);
}

}  // namespace

GuiInput::GuiInput() {
  for (const auto& [theirs, ours] : kKeys) ImGui::GetIO().KeyMap[theirs] = static_cast<int>(ours);
}

// Move, move, press, release takes two frames: the first applies both moves and the press, the
// second the release. Move, release takes two as well.
bool GuiInput::FeedFrame(float windowHeight) {
  bool hasFed = false;
  while (!waiting_.empty()) {
    const Kind kind = waiting_.front().kind;
    if (kind == Kind::kPointerUp && hasFed) break;  // the end of a drag is seen with the button still down
    Apply(waiting_.front(), windowHeight);
    waiting_.pop_front();
    hasFed = true;
    if (kind != Kind::kPointerMove && kind != Kind::kWheel) break;
  }
  return hasFed;
}

bool GuiInput::IsBusy() const {
  const ImGuiIO& io = ImGui::GetIO();
  return !waiting_.empty() || std::ranges::find(io.MouseDown, true) != std::end(io.MouseDown) ||
         std::ranges::find(io.KeysDown, true) != std::end(io.KeysDown);
}

}  // namespace wc
