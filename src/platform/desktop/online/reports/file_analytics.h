#pragma once

#include <filesystem>

#include "platform/calendar.h"
#include "platform/online/analytics.h"

namespace wc {

// Appends each event to a file as a line of JSON: {"time", "version", "event", "parameters": {...}}.
// A file that would pass `maxBytes` becomes "<file>.1", replacing the one before. Nothing leaves the machine.
class FileAnalytics : public Analytics {
 public:
  FileAnalytics(std::filesystem::path file, const Calendar& calendar, std::size_t maxBytes = 512 << 10);

  void Start(const std::string& version) override { version_ = version; }
  void LogEvent(const std::string& name, const EventParameters& parameters) override;

 private:
  void Append(const std::string& line) const;

  std::filesystem::path file_;
  const Calendar& calendar_;
  std::size_t maxBytes_;
  std::string version_;
};

}  // namespace wc
