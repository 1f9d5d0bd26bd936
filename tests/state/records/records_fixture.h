#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "platform/calendar.h"
#include "platform/files.h"
#include "support/common/project_paths.h"
#include "support/common/temp_folder.h"

namespace wc {

// A file from a standard serializer, or the JSON of what it holds.
inline std::filesystem::path SamplePath(const std::string& name) { return SourcePath("tests/fixtures/saves") / name; }
inline std::string Sample(const std::string& name) { return ReadFile(SamplePath(name)).value(); }

inline std::string ShippedGameData() { return ReadFile(SourcePath("assets/GameData.json")).value(); }

struct StoppedCalendar : Calendar {
  std::chrono::system_clock::time_point Now() const override { return now; }

  std::chrono::system_clock::time_point now =
      std::chrono::sys_days(std::chrono::year(2024) / 7 / 12) + std::chrono::seconds(12 * 3600 + 34 * 60 + 56);
};

// The stamp of that moment, in the UTC form.
inline constexpr int64_t kStoppedStamp = 5250249863387387904;

}  // namespace wc
