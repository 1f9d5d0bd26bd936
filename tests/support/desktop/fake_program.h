#pragma once

#include <string>

#include "support/common/temp_folder.h"
#include "support/desktop/scoped_variable.h"

namespace wc {

// The only program on PATH while it lives. It notes its arguments.
class FakeProgram {
 public:
  explicit FakeProgram(const std::string& name);

  // A line for each run, with every argument in square brackets. Waits until the runs have ended and were reaped.
  std::string Calls() const;

 private:
  TempFolder folder_;
  ScopedVariable path_{"PATH", folder_.path()};
};

}  // namespace wc
