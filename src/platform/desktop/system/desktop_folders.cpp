/*
 * Builds the game's folder paths from the environment and the program's own location. The user
 * folders come from an XDG variable or, failing that, from a folder below the home. The asset
 * folders must exist and hold something, or the whole search throws, while the user folders are
 * neither checked nor made here.
 */
#include "platform/desktop/system/desktop_folders.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/desktop/system/environment.h"

namespace wc {
namespace {

namespace fs = std::filesystem;

fs::path Home() {
  // An empty or relative HOME is passed over for the home in the user database.
  if (const fs::path home = Environment("HOME"); home.is_absolute()) return home;
  const passwd* user = getpwuid(getuid());
  if (!user) throw std::runtime_error("no home folder: HOME is not set");
  return user->pw_dir;
}

// By the XDG rules a relative path counts as none.
fs::path UserFolder(const char* variable, const fs::path& belowHome) {
  const fs::path chosen = Environment(variable);
  // With HOME=/home/me and no XDG_CACHE_HOME, the cache is /home/me/.cache/wildchorus. Home()
  // runs, and can throw, only when the variable gives no absolute path.
  return (chosen.is_absolute() ? chosen : Home() / belowHome) / "wildchorus";
}

fs::path AssetFolder(const fs::path& folder) {
  std::error_code error;
  // is_empty gives false when it fails, so an unreadable folder is caught by the last test alone.
  if (!fs::is_directory(folder, error) || fs::is_empty(folder, error) || error) {
    throw std::runtime_error(fmt::format("the game's assets are missing: nothing in {}", folder.string()));
  }
  return fs::canonical(folder);
}

}  // namespace

Folders FindDesktopFolders(const fs::path& program) {
  // Links are resolved first, /proc/self/exe among them: /usr/bin/game leads to
  // /usr/share/wildchorus.
  const fs::path shared = fs::weakly_canonical(program).parent_path().parent_path() / "share/wildchorus";
  return {
      .data = FindDesktopDataFolder(),
      .cache = UserFolder("XDG_CACHE_HOME", ".cache"),
      .config = UserFolder("XDG_CONFIG_HOME", ".config"),
      .state = FindDesktopStateFolder(),
      .assets = AssetFolder(shared / "assets"),
      .bakedAssets = AssetFolder(shared / "baked"),
  };
}

fs::path FindDesktopStateFolder() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

fs::path FindDesktopDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

}  // namespace wc
