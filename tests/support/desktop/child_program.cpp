/*
 * Starts a program with its output and errors sent to files, and lets a test signal, measure and
 * await it. The process id is the shared state: it is nonzero from the start until Wait() has
 * collected the child, and the destructor kills a child still running.
 */
#include "support/desktop/child_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <list>
#include <stdexcept>
#include <utility>

#include "platform/files.h"
#include "support/desktop/scoped_variable.h"

namespace wc {

ChildProgram::ChildProgram(const std::vector<std::string>& command, const Variables& variables) {
  // Must last until the spawn below, which passes on this process's environ. An empty value is
  // handed over as nullopt.
  std::list<ScopedVariable> environment;
  for (const auto& [name, value] : variables) {
    environment.emplace_back(name.c_str(), value.empty() ? std::nullopt : std::optional(value));
  }
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (streams_ / "out").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (streams_ / "err").c_str(), O_WRONLY | O_CREAT, 0600);
  const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

ChildProgram::~ChildProgram() {
  if (id_ == 0) return;
  Signal(SIGKILL);
  Wait();
}

void ChildProgram::Signal(int signal) const {
  // An id of 0 would make kill() signal the test's own process group.
  if (id_ != 0) kill(id_, signal);
}

int ChildProgram::Wait() {
  int status = 0;
  // Clears the id, since the system may give a collected one to another process.
  waitpid(std::exchange(id_, 0), &status, 0);
  // A death by signal follows the shell's custom: SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ChildProgram::Output() const { return ReadFile(streams_ / "out").value_or(""); }

std::string ChildProgram::Errors() const { return ReadFile(streams_ / "err").value_or(""); }

// Valid while the child runs; without its status file the result is 0. The kernel counts in units
// of 1024 bytes.
long ChildProgram::PeakMemory() const {
  std::ifstream status("/proc/" + std::to_string(id_) + "/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  long kilobytes = 0;
  status >> kilobytes;
  return kilobytes * 1024;
}

double ChildProgram::CpuSeconds() const {
  std::ifstream stat("/proc/" + std::to_string(id_) + "/stat");
  std::string field;
  // The name in the second field has no blank; the user's and the system's clock ticks are the 14th and 15th.
  for (int i = 1; i < 14; ++i) stat >> field;
  long user = 0, system = 0;
  stat >> user >> system;
  // At 100 ticks a second, 150 ticks are 1.5 seconds.
  return static_cast<double>(user + system) / sysconf(_SC_CLK_TCK);
}

ChildProgram::Variables PrivateDesktop(const std::filesystem::path& home) {
  return {{"XDG_DATA_HOME", home / "data"},   {"XDG_CACHE_HOME", home / "cache"}, {"XDG_CONFIG_HOME", home / "config"},
          {"XDG_STATE_HOME", home / "state"}, {"SDL_AUDIODRIVER", "dummy"},       {"LANGUAGE", "en"}};
}

}  // namespace wc
