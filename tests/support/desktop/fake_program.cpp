/*
 * Writes a shell script that logs its arguments, and reads that log only when this process has no
 * child left.
 */
#include "support/desktop/fake_program.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include "platform/files.h"
#include "support/common/eventually.h"

namespace wc {

FakeProgram::FakeProgram(const std::string& name) {
  WriteFileSafely(folder_ / name,
                  fmt::format("#!/bin/sh\necho \"$(printf '[%s]' \"$@\")\" >> '{}'\n", (folder_ / "calls").string()));
  std::filesystem::permissions(folder_ / name, std::filesystem::perms::owner_all);
}

std::string FakeProgram::Calls() const {
  const auto noChildLeft = [] {
    siginfo_t child;
    // WNOWAIT leaves an ended child for its owner to reap; the call fails once none is left,
    // running or ended.
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) != 0;
  };
  return Eventually(noChildLeft) ? ReadFile(folder_ / "calls").value_or("") : "a child was never reaped";
}

}  // namespace wc
