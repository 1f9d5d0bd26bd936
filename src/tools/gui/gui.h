#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/current.h"
#include "engine/assets/sprite.h"
#include "tools/gui/gui_fonts.h"
#include "tools/gui/gui_input.h"

namespace wc {

class Painter;

// Dear ImGui on the game's own input and renderer. All lengths are pixels from the top left of the window.
class Gui : public Current<Gui> {
 public:
  Gui();

  void BeginFrame(std::span<const InputEvent> events, Vec2 windowSize, float seconds);
  // Tells the engine whether the picture has changed, and when the next frame is needed: while input comes and
  // settles, and when a caret blinks.
  void EndFrame();
  // The last frame that was ended, if any.
  void Draw(Painter& painter);

  // Draws a sprite of the game into the current window, with its pivot at the place given.
  void Stamp(Sprite sprite, Vec2 pivot, float pixelsPerUnit, Color tint = kWhite);

  // Notes where a control of the current window is in this frame, unless it is disabled or behind a popup.
  void Name(std::string name, const Rect& place);
  const std::map<std::string, Rect>& places() const { return places_; }

  float scale() const { return scale_; }
  GuiFonts fonts;

 private:
  struct Stamped {
    Sprite sprite;
    Vec2 pivot;
    float pixelsPerUnit;
    ImU32 tint;
  };

  std::size_t PictureDigest() const;
  std::optional<float> UntilCaretBlinks() const;
  void DrawList(const ImDrawList& list, Painter& painter);
  static void DrawStamp(const Stamped& stamp, const Rect& clip, Painter& painter);

  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context_;
  GuiInput input_;
  float scale_ = 0;
  int popupsAtStart_ = 0;  // one that closes in this frame still takes the next frame's click
  int framesSinceInput_ = 0;
  std::size_t lastPicture_ = 0;
  std::deque<Stamped> stamps_;
  std::map<std::string, Rect> places_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

// A length of the layout, which is drawn up for a window of 1280 by 720, in pixels.
inline float Px(float length) { return static_cast<int>(length * Gui::Get().scale() + 0.5f); }
inline Vec2 Px(float x, float y) { return {Px(x), Px(y)}; }

}  // namespace wc
