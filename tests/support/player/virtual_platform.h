#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/calendar.h"
#include "platform/notifications.h"
#include "platform/online/online_services.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "support/audio/virtual_audio_output.h"

namespace wc {

// A window that needs no display. Its renderer is made when something is first drawn.
class VirtualWindow : public Window {
 public:
  explicit VirtualWindow(IntVec2 size) : size_(size) {}

  std::deque<InputEvent> events;
  bool minimised = false;

  void Resize(IntVec2 size) { size_ = size; }
  // For measuring the game's own share of a frame. Before the first drawing only.
  void UseRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

  std::optional<InputEvent> NextEvent() override;
  void WaitForEvent(float) override {}  // its time is virtual
  IntVec2 PixelSize() const override { return size_; }
  float DotsPerInch() const override { return 160; }
  void SetOrientation(Orientation orientation) override;
  void Minimise() override { minimised = true; }
  bool IsMinimised() const override { return minimised; }
  void Raise() override { minimised = false; }
  void Hide() override {}
  Renderer& renderer() override;

 private:
  IntVec2 size_;
  std::optional<IntVec2> portraitSize_;  // while it is landscape
  std::unique_ptr<Renderer> renderer_;
};

class VirtualCalendar : public Calendar {
 public:
  std::chrono::system_clock::time_point now;

  std::chrono::system_clock::time_point Now() const override { return now; }
};

// Notes what it is asked to do.
class VirtualShell : public Shell {
 public:
  std::string language = "en";
  std::vector<ShareMessage> shared;
  std::vector<std::string> opened;  // addresses and folders

  bool Share(const ShareMessage& message) override;
  bool OpenAddress(std::string_view address) override;
  bool OpenFolder(const std::filesystem::path& folder) override { return OpenAddress(folder.string()); }
  std::string Language() const override { return language; }
};

class VirtualNotifications : public Notifications {
 public:
  std::map<int, Notification> scheduled;

  void Schedule(const Notification& notification) override { scheduled[notification.identifier] = notification; }
  void Cancel(int identifier) override { scheduled.erase(identifier); }
  void Update() override {}
};

// A device whose time passes only when it is told to, with all its files below one folder.
struct VirtualPlatform {
  VirtualPlatform(const std::filesystem::path& home, IntVec2 windowSize);

  // With the online services started afresh, as a new process would find them.
  Platform ForNewRun(std::uint64_t seed);
  void Advance(float seconds);

  Folders folders;
  VirtualWindow window;
  VirtualAudioOutput audio;
  VirtualCalendar calendar;
  VirtualShell shell;
  VirtualNotifications notifications;
  OnlineServices online;
};

}  // namespace wc
