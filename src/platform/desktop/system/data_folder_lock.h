#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace wc {

// Keeps a second copy of the game from playing on the saves that a first one holds, where the last to write would
// win. The lock is the system's own on a file in the data folder, so it goes with its process however that ends, and
// no program that the game starts inherits it. Where it cannot be had (a read-only folder, something other than the
// game's own file in its place), the game plays unguarded.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& dataFolder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Another copy holds the folder: this one must not play.
  bool IsHeldElsewhere() const { return isHeldElsewhere_; }
  // Why the folder could not be locked, to be logged once the log has started; empty when it was locked here or is
  // held elsewhere.
  const std::string& Problem() const { return problem_; }
  // Of the copy that holds it; 0 when it cannot be told.
  int HolderProcessId() const;

  // From a copy that found the folder held: asks the holder to bring its window to the front.
  void CallHolder();
  // The holder's side, cheap enough for every frame: true once after one or more calls.
  bool TakeCall();

 private:
  int file_ = -1;
  bool isHeld_ = false;
  bool isHeldElsewhere_ = false;
  timespec lastCall_{};
  std::string problem_;
};

}  // namespace wc
