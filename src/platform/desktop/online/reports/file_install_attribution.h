#pragma once

#include <filesystem>
#include <utility>

#include "platform/calendar.h"
#include "platform/desktop/online/time_text.h"
#include "platform/files.h"
#include "platform/online/install_attribution.h"

namespace wc {

// No store tells a desktop where an installation came from, so all there is to note is when it first ran.
class FileInstallAttribution : public InstallAttribution {
 public:
  FileInstallAttribution(std::filesystem::path file, const Calendar& calendar)
      : file_(std::move(file)), calendar_(calendar) {}

  void Start() override {
    if (!std::exchange(started_, true) && !ReadFile(file_)) WriteFileSafely(file_, FormatTime(calendar_.Now()) + '\n');
  }

 private:
  std::filesystem::path file_;
  const Calendar& calendar_;
  bool started_ = false;
};

}  // namespace wc
