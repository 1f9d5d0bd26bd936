#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/common/temp_folder.h"

namespace wc {

// A program running beside the test. It is killed when this object goes.
class ChildProgram {
 public:
  using Variables = std::map<std::string, std::string>;

  // The variables are added to the environment; an empty value removes one.
  explicit ChildProgram(const std::vector<std::string>& command, const Variables& variables = {});
  ~ChildProgram();

  void Signal(int signal) const;
  // Its exit code, or 128 plus the signal that ended it.
  int Wait();

  // All that it has written so far.
  std::string Output() const;
  std::string Errors() const;
  // In bytes, while it is running.
  long PeakMemory() const;
  // Of all its threads, so far.
  double CpuSeconds() const;

 private:
  TempFolder streams_;
  pid_t id_ = 0;
};

// Puts all of a game's folders below `home`, and its sound nowhere.
ChildProgram::Variables PrivateDesktop(const std::filesystem::path& home);

}  // namespace wc
