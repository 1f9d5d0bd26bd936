/*
 * Turns SDL events into the game's input events one at a time. Translate first updates pointer_ if
 * the event tells where the pointer is, then WithoutPosition picks the kind and its details, and
 * last pointer_ is stamped on the result. Key, wheel, text and focus events so carry the place
 * where the pointer was last seen. Events must therefore be passed in the order in which SDL gave
 * them.
 */
#include "platform/desktop/display/sdl_events.h"

#include <utility>

namespace wc {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_SPACE, Key::kSpace},    {SDLK_ESCAPE, Key::kEscape},
    {SDLK_AC_BACK, Key::kEscape}, {SDLK_RETURN, Key::kEnter},
    {SDLK_KP_ENTER, Key::kEnter}, {SDLK_TAB, Key::kTab},
    {SDLK_DELETE, Key::kDelete},  {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_LEFT, Key::kLeft},      {SDLK_RIGHT, Key::kRight},
    {SDLK_UP, Key::kUp},          {SDLK_DOWN, Key::kDown},
    {SDLK_HOME, Key::kHome},      {SDLK_END, Key::kEnd},
    {SDLK_PAGEUP, Key::kPageUp},  {SDLK_PAGEDOWN, Key::kPageDown},
    {SDLK_LCTRL, Key::kControl},  {SDLK_LSHIFT, Key::kShift},
    {SDLK_LALT, Key::kAlt},       {SDLK_RALT, Key::kAlt},
};

Key KeyOf(const SDL_Keysym& symbol) {
  const SDL_Keycode code = symbol.sym;
  // Letters and digits keep their SDL code, which is their ASCII value, so they need no entry in
  // the table.
  if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return Key{code};
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) return key;
  }
  // Under a Cyrillic or Thai layout, shortcuts go by the key's place.
  if (code > 0x7f && symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
    // SDL numbers the scancodes from A to Z in order: the key where a US keyboard has C gives 'a'
    // + 2, which is 'c', whatever it types.
    return Key{'a' + (symbol.scancode - SDL_SCANCODE_A)};
  }
  return Key::kNone;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
  const Key key = KeyOf(event.keysym);
  // A held key makes SDL send repeats; dropping them leaves one kKeyDown for each press.
  if (key == Key::kNone || event.repeat) return std::nullopt;
  return InputEvent{.kind = event.type == SDL_KEYDOWN ? Kind::kKeyDown : Kind::kKeyUp, .key = key};
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& event) {
  const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::kPointerDown : Kind::kPointerUp;
  if (event.button == SDL_BUTTON_LEFT) return InputEvent{.kind = kind, .button = PointerButton::kPrimary};
  if (event.button == SDL_BUTTON_RIGHT) return InputEvent{.kind = kind, .button = PointerButton::kSecondary};
  if (event.button == SDL_BUTTON_MIDDLE) return InputEvent{.kind = kind, .button = PointerButton::kMiddle};
  return std::nullopt;
}

std::optional<InputEvent> WithoutPosition(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromButton(event.button);
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::kPointerMove};
    case SDL_MOUSEWHEEL:
      // preciseY keeps the fractions of a notch that fine wheels and touchpads send.
      return InputEvent{.kind = Kind::kWheel, .wheel = event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::kText, .text = event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Kind::kFocusLost};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{Kind::kFocusGained};
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) return InputEvent{Kind::kExposed};
      return std::nullopt;
    case SDL_QUIT:
      return InputEvent{Kind::kQuit};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event, IntVec2 sizeInPoints,
                                                     IntVec2 sizeInPixels) {
  // SDL's y runs down and the game's runs up, so y is flipped in points and then scaled. In a
  // window of 400 by 800 points and 800 by 1600 pixels, (100, 200) becomes (200, 1200). Neither
  // side of sizeInPoints may be zero, as it divides.
  const auto toPixels = [&](int x, int y) {
    return Vec2(x, sizeInPoints.y - y) * Vec2(sizeInPixels) / Vec2(sizeInPoints);
  };
  if (event.type == SDL_MOUSEMOTION) pointer_ = toPixels(event.motion.x, event.motion.y);
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    pointer_ = toPixels(event.button.x, event.button.y);
  }
  std::optional<InputEvent> input = WithoutPosition(event);
  if (input) input->position = pointer_;
  return input;
}

}  // namespace wc
