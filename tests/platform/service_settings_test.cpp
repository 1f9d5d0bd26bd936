/*
 * Loads the shipped settings together with a settings file of the user's and checks which values
 * win and what is complained of. LoadWith writes that file, captures stderr while loading and
 * keeps it in complaints, so each call replaces the text of the one before.
 */
#include "platform/online/service_settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/common/project_paths.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

using testing::HasSubstr;

class Settings : public testing::Test {
 protected:
  ServiceSettings LoadWith(std::string_view userFile) {
    WriteFileSafely(folders.config / "settings.json", userFile);
    testing::internal::CaptureStderr();
    const ServiceSettings settings = LoadServiceSettings(folders);
    complaints = testing::internal::GetCapturedStderr();
    return settings;
  }

  TempFolder home;
  // The assets are the project's own, while data and config lie in a temporary home.
  Folders folders{.data = home / "data", .config = home / "config", .assets = SourcePath("assets")};
  std::string complaints;
};

TEST_F(Settings, AsShippedThereIsNoServerAndNoKey) {
  const ServiceSettings settings = LoadServiceSettings(folders);
  EXPECT_EQ(settings.APIURI + settings.roundTripKey, "");
  EXPECT_EQ(settings.gameServiceFolder, home / "data/game_service");
}

TEST_F(Settings, TheUserOverridesSingleKeys) {
  const ServiceSettings settings = LoadWith(
      R"({"APIURI": "http://a", "gameServiceFolder": "/sync", "gameServiceIds": {"leaderboard_best_stage": "mine"}})");
  EXPECT_EQ(complaints, "");
  EXPECT_EQ(settings.APIURI, "http://a");
  EXPECT_EQ(settings.gameServiceFolder, "/sync");
  EXPECT_EQ(settings.GameServiceId("leaderboard_best_stage"), "mine");
  // An identifier the user did not name keeps its shipped value.
  EXPECT_EQ(settings.GameServiceId("leaderboard_classic_best_score"), "classic_best_score");
  // A relative folder is counted from the config folder that holds the file, not from the working
  // directory.
  EXPECT_EQ(LoadWith(R"({"gameServiceFolder": "near"})").gameServiceFolder, home / "config/near");
}

TEST_F(Settings, MistakesAreNamedAndSkippedWithoutShowingValues) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"roundTripKey": "secret)", "not a JSON object"},
      {R"({"roundTripKey": ["secret"]})", "\"roundTripKey\" must be a JSON string"},
      {R"({"roundtripkey": "secret"})", "no setting \"roundtripkey\""},
      {R"({"gameServiceIds": {"leaderboard_best_stage": 1}})", "\"leaderboard_best_stage\" must be"},
  };
  for (const auto& [text, complaint] : kCases) {
    EXPECT_EQ(LoadWith(text).roundTripKey, "");
    // The message may name the key but not repeat its value, which could be a secret in a log.
    EXPECT_THAT(complaints, AllOf(HasSubstr(complaint), Not(HasSubstr("secret"))));
    EXPECT_EQ(ReadFile(folders.config / "settings.json"), text);
  }
}

TEST_F(Settings, AMissingShippedFileIsAnError) {
  // This folder holds no shipped settings, and the loader must throw, not go on with defaults.
  folders.assets = home.path();
  EXPECT_THROW(LoadServiceSettings(folders), std::runtime_error);
}

}  // namespace
}  // namespace wc
