/*
 * Implements the game's window on SDL: it sizes the window, answers questions about its screen and
 * turns SDL events into input. An event comes from SDL's queue or is the one that WaitForEvent
 * took and kept, which NextEvent handles first. The window has a size in points and one in pixels,
 * which can differ on dense screens, so the translation of events gets both.
 */
#include "platform/desktop/display/desktop_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/desktop/display/sdl_events.h"
#include "platform/desktop/display/sdl_renderer.h"
#include "platform/desktop/display/sdl_surface.h"

namespace wc {
namespace {

constexpr float kShareOfScreen = 0.9f;  // leaves room for the title bar
constexpr int kSmallestSide = 240;
constexpr float kUsualDotsPerInch = 96;

IntVec2 SizeThatFits(int display, Orientation orientation) {
  // These values remain if SDL cannot tell the usable area.
  SDL_Rect screen{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(display, &screen);
  const IntVec2 shape = orientation == Orientation::kPortrait ? IntVec2(9, 16) : IntVec2(16, 9);
  // Cutting to a whole factor keeps the shape exact. For portrait on 1920 by 1040 the height
  // decides: 0.9 * 65 = 58.5 becomes 58, which gives 522 by 928.
  return shape * static_cast<int>(kShareOfScreen * std::min(1.f * screen.w / shape.x, 1.f * screen.h / shape.y));
}

SdlPtr<SDL_Window> CreatePortraitWindow(const SdlVideo& video) {
  const IntVec2 size = SizeThatFits(0, Orientation::kPortrait);
  return video.CreateWindow(size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

class DesktopWindow : public Window {
 public:
  explicit DesktopWindow(const Bitmap& icon) : window_(CreatePortraitWindow(video_)), renderer_(*window_) {
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    // SDL makes its own copy of the icon, so the temporary surface may go at the end of the
    // statement.
    if (!icon.pixels.empty()) SDL_SetWindowIcon(window_.get(), ToSurface(icon).get());
  }

  std::optional<InputEvent> NextEvent() override {
    // Events that translate to nothing are passed over, so an empty result means that no event is
    // left for now.
    for (SDL_Event event; Take(event);) {
      if (auto input = translator_.Translate(event, PointSize(), PixelSize())) return input;
    }
    return std::nullopt;
  }

  void WaitForEvent(float seconds) override {
    SDL_Event event;
    // Does not wait while an event is kept, as a second one would overwrite it. Rounding up keeps
    // a short wait from becoming none: 0.0004 seconds gives 1 millisecond, not 0.
    if (!waiting_ && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000)))) waiting_ = event;
  }

  IntVec2 PixelSize() const override { return renderer_.PixelSize(); }

  float DotsPerInch() const override {
    // Virtual screens and projectors report no physical size, or an absurd one.
    float reported = 0;
    SDL_GetDisplayDPI(Display(), nullptr, nullptr, &reported);
    // Outside 60 to 500 the density is estimated from the pixels per point: two pixels to a point
    // give 192.
    return reported >= 60 && reported <= 500 ? reported : kUsualDotsPerInch * PixelSize().y / PointSize().y;
  }

  void SetOrientation(Orientation orientation) override {
    // A repeated call must not undo a size that the player has given the window.
    if (orientation == orientation_) return;
    orientation_ = orientation;
    // Read before the window is resized, so that it is fitted to and centred on the display it is
    // on now.
    const int display = Display();
    const IntVec2 size = SizeThatFits(display, orientation);
    SDL_SetWindowSize(window_.get(), size.x, size.y);
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }

  void Minimise() override { SDL_MinimizeWindow(window_.get()); }
  bool IsMinimised() const override { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }
  void Raise() override {
    if (IsMinimised()) SDL_RestoreWindow(window_.get());  // not otherwise: it would undo a maximised window
    SDL_RaiseWindow(window_.get());
  }
  void Hide() override { SDL_HideWindow(window_.get()); }

  Renderer& renderer() override { return renderer_; }

 private:
  // The one that a wait took comes first.
  bool Take(SDL_Event& event) {
    if (!waiting_) return SDL_PollEvent(&event);
    event = *std::exchange(waiting_, std::nullopt);
    return true;
  }

  // SDL reports failure as a negative index, which falls back to the first display.
  int Display() const { return std::max(SDL_GetWindowDisplayIndex(window_.get()), 0); }

  IntVec2 PointSize() const {
    IntVec2 size{0, 0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
  }

  // The order of these members matters: the window is created through the video and the renderer
  // from the window, and they are destroyed in reverse.
  SdlVideo video_{SdlVideo::Output::kDisplay};
  SdlPtr<SDL_Window> window_;
  SdlRenderer renderer_;
  EventTranslator translator_;
  std::optional<SDL_Event> waiting_;
  Orientation orientation_ = Orientation::kPortrait;
};

}  // namespace

std::unique_ptr<Window> OpenDesktopWindow(const Bitmap& icon) { return std::make_unique<DesktopWindow>(icon); }

}  // namespace wc
