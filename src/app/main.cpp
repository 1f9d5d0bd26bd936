#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "app/second_copy.h"
#include "base/log_file.h"
#include "platform/desktop/display/desktop_window.h"
#include "platform/desktop/display/shader_cache.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/online/desktop_online_services.h"
#include "platform/desktop/sdl_audio_output.h"
#include "platform/desktop/system/data_folder_lock.h"
#include "platform/desktop/system/desktop_folders.h"
#include "platform/desktop/system/desktop_notifications.h"
#include "platform/desktop/system/desktop_shell.h"
#include "platform/desktop/system/heap.h"
#include "platform/desktop/system/launch.h"
#include "platform/desktop/system/system_calendar.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace wc {
namespace {

constexpr int kUsageError = 2;
// Once the window has gone, what the services' threads are still doing: the process ends within it.
constexpr auto kLongestWaitForServices = std::chrono::seconds(3);

void RunFrames(Engine& engine, Window& window, DataFolderLock& lock) {
  engine.PreferSteadyFrames();
  FramePacer pacer;
  while (true) {
    engine.Step(pacer.WaitForFrame());
    if (engine.HasQuit()) return;
    if (lock.TakeCall()) window.Raise();  // a second start of the game
    if (!window.IsMinimised() && engine.HasNewPicture()) {
      engine.Draw();
      window.renderer().Present();
    }
    if (const float rest = engine.RestAfterFrame(); rest > 0) pacer.Rest([&] { window.WaitForEvent(rest); });
  }
}

// None without a home folder, which the start then reports.
std::unique_ptr<LogFile> StartLogFile() {
  try {
    return std::make_unique<LogFile>(FindDesktopStateFolder(), "Wild Chorus " WC_VERSION);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

// None without a home folder, as above.
std::unique_ptr<DataFolderLock> LockDataFolder() {
  try {
    return std::make_unique<DataFolderLock>(FindDesktopDataFolder());
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

// On the terminal and on the desktop, for a start from either, in the player's language; the copy that plays comes
// to the front as well.
void PointToTheCopyThatPlays(DataFolderLock& lock) {
  lock.CallHolder();
  try {
    const SecondCopyNotice notice =
        SecondCopyNoticeFor(FindDesktopFolders(), DesktopShell().Language(), lock.HolderProcessId());
    LogError(notice.line);
    Launch({"notify-send", "--app-name=Wild Chorus", "--icon=wildchorus", "--", notice.title, notice.text});
  } catch (const std::runtime_error& error) {
    LogError(error.what());  // with no assets to speak from
  }
}

// The window goes as soon as the game has ended and saved, before the scenes and the services are taken down. When
// it went, from which the services' time is counted.
std::chrono::steady_clock::time_point Play(const Platform& platform, const LaunchOptions& options,
                                           DataFolderLock& lock) {
  Application application(platform, options);
  RunFrames(application.engine(), platform.window, lock);
  platform.window.Hide();
  return std::chrono::steady_clock::now();
}

// The lock is there unless the home folder is not, and then finding the folders fails first. False when a service's
// thread was left at work.
bool RunOnDesktop(const LaunchOptions& options, DataFolderLock* lock) {
  KeepLargeBlocksReturnable();
  const Folders folders = FindDesktopFolders();
  const std::optional<Bitmap> icon = DecodeImage(ReadFile(folders.bakedAssets / "app_icon.png").value_or(""));
  AvoidShaderCacheOnFullDisk(folders.cache);
  const std::unique_ptr<Window> window = OpenDesktopWindow(icon.value_or(Bitmap{}));
  SdlAudioOutput audio;
  SystemCalendar calendar;
  DesktopShell shell;
  DesktopNotifications notifications(folders, calendar);
  OnlineServices online = MakeDesktopOnlineServices(folders, calendar);

  const auto windowGone =
      Play({*window, audio, calendar, shell, notifications, online, folders, std::random_device()()}, options, *lock);
  return online.Finish(windowGone + kLongestWaitForServices);
}

}  // namespace
}  // namespace wc

int main(int argc, char** argv) {
  wc::LaunchOptions options;
  CLI::App command("Wild Chorus: slide the animals together, and the board sings.", "wildchorus");
  command.set_version_flag("--version", "Wild Chorus " WC_VERSION);
  command.add_flag("--designer", options.designer, "Show the designers' labels and buttons");
  command.add_flag("--editor", options.editor, "Start in the level editor");
  command.failure_message(CLI::FailureMessage::help);
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return command.exit(error) == 0 ? 0 : wc::kUsageError;
  }
  // The editor too takes the lock, since its Play plays on the same profile. It comes before the log, which a second
  // copy would otherwise turn over under the first one's feet.
  const std::unique_ptr<wc::DataFolderLock> lock = wc::LockDataFolder();
  if (lock && lock->IsHeldElsewhere()) {
    wc::PointToTheCopyThatPlays(*lock);
    return 0;
  }
  std::unique_ptr<wc::LogFile> log = wc::StartLogFile();
  if (lock && !lock->Problem().empty()) wc::LogError(lock->Problem());
  try {
    if (wc::RunOnDesktop(options, lock.get())) return 0;
    // A thread left at work may still touch what an orderly exit would destroy: the process ends now.
    log.reset();
    std::fflush(nullptr);
    std::_Exit(0);
  } catch (const std::runtime_error& error) {
    wc::LogError(error.what());
    return 1;
  }
}
