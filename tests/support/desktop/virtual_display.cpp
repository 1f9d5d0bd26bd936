/*
 * Runs Xvfb as a child process, learns its display number through a pipe, and holds DISPLAY at
 * that number until the destructor stops and reaps the server.
 */
#include "support/desktop/virtual_display.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace wc {

VirtualDisplay::VirtualDisplay(IntVec2 size) {
  // The server picks a free number, and writes it down the pipe when it is ready.
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe for Xvfb");
  const std::string writeEnd = std::to_string(ends[1]);
  const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
  server_ = fork();
  if (server_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-noreset", nullptr);
    // Reached only when exec fails; the read below then ends with no digits and the constructor
    // throws.
    _exit(127);
  }
  // While this copy stayed open, the read below could not see end of file if the server died.
  close(ends[1]);
  std::string number;
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
  close(ends[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  display_.emplace("DISPLAY", ":" + number);
}

VirtualDisplay::~VirtualDisplay() {
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

}  // namespace wc
