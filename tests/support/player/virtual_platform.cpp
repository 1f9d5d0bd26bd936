/*
 * Stands in for the machine the game runs on: a window fed from a queue of events, a shell that
 * only records requests, and a clock that moves when told to. One VirtualPlatform outlasts several
 * runs of the application; ForNewRun clears what belongs to a single run and hands out the rest.
 */
#include "support/player/virtual_platform.h"

#include "platform/desktop/display/offscreen_renderer.h"
#include "platform/desktop/online/desktop_online_services.h"
#include "support/common/project_paths.h"

namespace wc {
namespace {

using namespace std::chrono;

constexpr IntVec2 kLandscapeSize{1600, 900};
// Midday, so that it is the same date in nearly every time zone.
constexpr auto kFirstMoment = sys_days(2025y / March / 3) + 12h;

// An offscreen renderer keeps the size it was made with, and its textures cannot move to another. This one is made as
// large as any window of a test, and reads back only the window's corner.
class ResizableRenderer : public Renderer {
 public:
  // A window of 720 by 1280 gets a surface of 2304 by 1728, which still has room when it turns to
  // 1600 by 900.
  explicit ResizableRenderer(const Window& window)
      : window_(window),
        inner_(MakeOffscreenRenderer({std::max(window.PixelSize().x, 2304), std::max(window.PixelSize().y, 1728)})) {}

  std::unique_ptr<Texture> CreateTexture(IntVec2 size) override { return inner_->CreateTexture(size); }
  std::unique_ptr<Texture> CreateTarget(IntVec2 size) override { return inner_->CreateTarget(size); }
  void BeginFrame(std::optional<Color> background) override { inner_->BeginFrame(background); }
  void Draw(const Triangles& triangles) override { inner_->Draw(triangles); }
  void DrawInto(Texture* target) override { inner_->DrawInto(target); }
  void Present() override { inner_->Present(); }

  Bitmap ReadPixels() override {
    const Bitmap all = inner_->ReadPixels();
    Bitmap corner(std::min(window_.PixelSize().x, all.width), std::min(window_.PixelSize().y, all.height));
    // Copied row by row, as the rows of the surface are longer than the window's.
    for (int y = 0; y < corner.height; ++y) std::copy_n(&all.At(0, y), corner.width, &corner.At(0, y));
    return corner;
  }

 private:
  const Window& window_;
  std::unique_ptr<Renderer> inner_;
};

}  // namespace

std::optional<InputEvent> VirtualWindow::NextEvent() {
  if (events.empty()) return std::nullopt;
  InputEvent event = std::move(events.front());
  events.pop_front();
  return event;
}

void VirtualWindow::SetOrientation(Orientation orientation) {
  // portraitSize_ is set only while the window lies in landscape. A second call for landscape
  // therefore changes nothing, and the portrait size is not overwritten with 1600 by 900.
  if (orientation == Orientation::kLandscape && !portraitSize_) portraitSize_ = std::exchange(size_, kLandscapeSize);
  if (orientation == Orientation::kPortrait && portraitSize_) size_ = *std::exchange(portraitSize_, std::nullopt);
}

Renderer& VirtualWindow::renderer() {
  // Made at the first request and kept across runs, at the size chosen then.
  if (!renderer_) renderer_ = std::make_unique<ResizableRenderer>(*this);
  return *renderer_;
}

bool VirtualShell::Share(const ShareMessage& message) {
  shared.push_back(message);
  return true;
}

bool VirtualShell::OpenAddress(std::string_view address) {
  opened.emplace_back(address);
  return true;
}

VirtualPlatform::VirtualPlatform(const std::filesystem::path& home, IntVec2 windowSize)
    : folders{.data = home,
              .cache = home / "cache",
              .config = home / "config",
              .state = home / "state",
              .assets = SourcePath("assets"),
              .bakedAssets = BuildPath("assets")},
      window(windowSize) {
  calendar.now = kFirstMoment;
}

Platform VirtualPlatform::ForNewRun(std::uint64_t seed) {
  // Events left over from the last run, such as a quit, must not reach the next one. The calendar
  // is left alone, so a restarted game goes on at the same moment.
  window.events.clear();
  window.minimised = false;
  window.SetOrientation(Orientation::kPortrait);
  // Replaces the services of the previous run, so the application that used them should be gone by
  // now; Player::Launch destroys it first.
  online = MakeDesktopOnlineServices(folders, calendar, FolderGameService::Clock::kVirtual);
  return {window, audio, calendar, shell, notifications, online, folders, seed};
}

void VirtualPlatform::Advance(float seconds) {
  calendar.now += duration_cast<system_clock::duration>(duration<float>(seconds));
  audio.Advance(seconds);
}

}  // namespace wc
