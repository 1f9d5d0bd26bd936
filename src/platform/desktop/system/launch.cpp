/*
 * Starts a program detached from the game's terminal and files, then leaves a background thread to
 * wait for it. Launch reports a failure to start at once, through its result; a failure of the
 * program itself appears later, and only in the log.
 */
#include "platform/desktop/system/launch.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "base/log.h"

namespace wc {
namespace {

// Gives zero or an error number.
int Spawn(pid_t& child, char* const* words) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // The three standard streams are opened on /dev/null rather than closed, so that no file the
    // program opens takes their numbers.
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // In a process group of its own, a browser is not ended by Ctrl+C on the game.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  const int error = posix_spawnp(&child, words[0], &files, &attributes, words, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

// Waiting collects the ended child, which would otherwise stay as a zombie while the game runs. An
// end by signal is not logged.
void Reap(pid_t child, const std::string& program) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    LogError(fmt::format("{} failed with status {}", program, WEXITSTATUS(status)));
  }
}

}  // namespace

bool Launch(std::vector<std::string> command) {
  std::vector<char*> words;
  // The pointers lead into the strings of `command`, which must stay unchanged until Spawn
  // returns.
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  pid_t child = 0;
  if (const int error = Spawn(child, words.data())) {
    LogError(fmt::format("cannot start {}: {}", command.front(), std::generic_category().message(error)));
    return false;
  }
  // The thread gets its own copy of the name, since `command` is gone once Launch returns.
  std::thread(Reap, child, command.front()).detach();
  return true;
}

}  // namespace wc
