/*
 * Checks where the program looks for its data and assets: from environment variables set for one
 * scope, from a build folder, and from an installed program's path, which leads to the shared
 * asset folders.
 */
#include <gmock/gmock.h>

#include "platform/desktop/system/desktop_folders.h"
#include "platform/files.h"
#include "support/common/project_paths.h"
#include "support/common/temp_folder.h"
#include "support/desktop/scoped_variable.h"

namespace wc {
namespace {

TEST(Folders, FollowTheXdgVariablesThatAreAbsolute) {
  const ScopedVariable home("HOME", "/home/me"), data("XDG_DATA_HOME", "/data"), cache("XDG_CACHE_HOME", "relative"),
      config("XDG_CONFIG_HOME", ""), state("XDG_STATE_HOME", std::nullopt);
  // Only the absolute /data is taken over; the relative cache path gives way to the default under
  // HOME.
  const Folders folders = FindDesktopFolders();
  EXPECT_EQ(folders.data, "/data/wildchorus");
  EXPECT_EQ(folders.cache, "/home/me/.cache/wildchorus");
  EXPECT_EQ(folders.config, "/home/me/.config/wildchorus");
  EXPECT_EQ(folders.state, "/home/me/.local/state/wildchorus");
}

TEST(Folders, ABuildFolderLeadsToTheCheckoutsAssets) {
  const Folders folders = FindDesktopFolders();
  EXPECT_TRUE(equivalent(folders.assets, SourcePath("assets")));
  EXPECT_TRUE(equivalent(folders.bakedAssets, BuildPath("assets")));
}

TEST(Folders, AnInstallationNeedsBothKindsOfAssets) {
  TempFolder prefix;
  WriteFileSafely(prefix / "share/wildchorus/assets/a", "");
  // With only the first kind in place the search must throw and name the folder it lacks.
  EXPECT_THAT([&] { FindDesktopFolders(prefix / "bin/wildchorus"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("share/wildchorus/baked")));
  WriteFileSafely(prefix / "share/wildchorus/baked/b", "");
  EXPECT_TRUE(exists(FindDesktopFolders(prefix / "bin/wildchorus").bakedAssets / "b"));
}

}  // namespace
}  // namespace wc
