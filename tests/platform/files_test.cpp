/*
 * Tests safe file replacement by putting wrappers between the code and five system calls. Each
 * wrapper asks Fails, which can kill the process, note the call or report a full disk, as
 * killingCall and failingCall tell. The tests set these variables around one write and look at
 * what is left: the old or the new bytes whole, and no pile of temporaries. Others cover links,
 * special files, competing writers and a folder lock held elsewhere.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "support/common/temp_folder.h"

namespace wc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The linker sends these system calls through the wrappers below, where a test can break one.
std::string_view failingCall;
// Set only in a death test's child, so the parent process is never killed.
std::string_view killingCall;
// One list per thread, so writers in two threads do not race on it.
thread_local std::vector<std::string_view> callsMade;

bool Fails(std::string_view call) {
  if (call == killingCall) raise(SIGKILL);
  // A run of equal calls is kept once: 2503 bytes need three writes of at most 1000, but add a
  // single "write".
  if (callsMade.empty() || callsMade.back() != call) callsMade.push_back(call);
  // ENOSPC is what gives the "No space left" text that a test looks for.
  if (call == failingCall) errno = ENOSPC;
  return call == failingCall;
}

}  // namespace

extern "C" {
// With the linker's --wrap option a call to open goes to __wrap_open, and __real_open names the
// original, so these names and the C linkage must stay exact.
int __real_open(const char*, int, mode_t);
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_close(int);
int __real_rename(const char*, const char*);

int __wrap_open(const char* path, int flags, mode_t mode) {
  return Fails("open") ? -1 : __real_open(path, flags, mode);
}
// The real write runs first, so a kill or failure here finds up to 1000 bytes already in the file.
ssize_t __wrap_write(int file, const void* data, size_t size) {
  const ssize_t written = __real_write(file, data, std::min<size_t>(size, 1000));  // a write may always be short
  return Fails("write") ? -1 : written;
}
int __wrap_fsync(int file) { return Fails("fsync") ? -1 : __real_fsync(file); }
// Really closed before the failure is reported, so a pretended one leaks no descriptor.
int __wrap_close(int file) { return __real_close(file) != 0 || Fails("close") ? -1 : 0; }
int __wrap_rename(const char* from, const char* to) { return Fails("rename") ? -1 : __real_rename(from, to); }
}

namespace {

constexpr std::string_view kSteps[] = {"open", "write", "fsync", "close", "rename"};

class Files : public testing::Test {
 protected:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename());
    }
    // Directory entries come in no fixed order.
    std::ranges::sort(names);
    return names;
  }

  TempFolder folder;
  const std::filesystem::path file = folder / "save";
};

TEST_F(Files, BytesComeBackFromAFolderMadeOnTheWay) {
  for (const std::string& bytes : {std::string("a\0b", 3), std::string(), std::string(2500, 'x') + "end"}) {
    ASSERT_TRUE(WriteFileSafely(folder / "a/b/save", bytes));
    EXPECT_EQ(ReadFile(folder / "a/b/save"), bytes);
  }
  EXPECT_TRUE(DeleteFile(folder / "a/b/save"));
  EXPECT_TRUE(DeleteFile(folder / "a/b/save"));
  EXPECT_FALSE(DeleteFile(folder / "a"));
}

TEST_F(Files, OnlyARegularFileIsRead) {
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  // Opening a pipe without a writer could wait for good, and /dev/zero has no end, so both must be
  // turned away before reading.
  for (const auto& path : {file, folder.path(), folder / "pipe", std::filesystem::path("/dev/zero")}) {
    EXPECT_EQ(ReadFile(path), std::nullopt) << path;
  }
}

TEST_F(Files, TheFlushComesBeforeTheRenameUnlessCached) {
  callsMade.clear();
  WriteFileSafely(file, "new");
  // The first fsync puts the bytes on disk before the name points to them; otherwise a power cut
  // after the rename could leave a broken save. kCached skips both flushes but still renames, so
  // readers find a whole file.
  EXPECT_THAT(callsMade, ElementsAre("open", "write", "fsync", "close", "rename", "fsync", "close"));
  callsMade.clear();
  WriteFileSafely(file, "new", Durability::kCached);
  EXPECT_THAT(callsMade, ElementsAre("open", "write", "close", "rename", "close"));
}

TEST_F(Files, AFailureAtAnyStepKeepsTheOldFileAndIsReported) {
  for (const std::string_view step : kSteps) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    CaptureStderr();
    failingCall = step;
    const bool written = WriteFileSafely(file, "new");
    failingCall = {};
    EXPECT_THAT(GetCapturedStderr(), HasSubstr(file.string() + ": No space left"));
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_THAT(Names(), ElementsAre("save"));
  }
}

TEST_F(Files, KillsKeepTheOldFileAndLeaveNoPileOfTemporaries) {
  ASSERT_TRUE(WriteFileSafely(file, "old"));
  for (const std::string_view step : kSteps) {
    // The step is set in the child alone. Its text of 18 bytes is longer than "next" below, so a
    // leftover that was reused without being cut short would show in the last read.
    EXPECT_EXIT((killingCall = step, WriteFileSafely(file, "the longer new one")), testing::KilledBySignal(SIGKILL),
                "");
    EXPECT_EQ(ReadFile(file), "old") << step;
    // At most the save and one temporary, however many kills came before.
    EXPECT_LE(Names().size(), 2u) << step;
  }
  ASSERT_TRUE(WriteFileSafely(file, "next"));
  EXPECT_EQ(ReadFile(file), "next");
  EXPECT_THAT(Names(), ElementsAre("save"));
}

TEST_F(Files, AnUnwritableFolderWarnsOnce) {
  WriteFileSafely(file, "a file where the folder should be");
  CaptureStderr();
  for (const char* name : {"profile", "missions", "profile"}) EXPECT_FALSE(WriteFileSafely(file / name, "x"));
  EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1);
}

TEST_F(Files, TwoWritersOfOneFileNeverMixTheirBytes) {
  // At 1000 bytes a write these take nine and five calls, which leaves many points where the two
  // could mix.
  const std::string first(9000, 'a'), second(5000, 'b');
  const auto keepWriting = [&](const std::string& bytes) {
    for (int round = 0; round < 200; ++round) {
      ASSERT_TRUE(WriteFileSafely(file, bytes, Durability::kCached));
      const auto found = ReadFile(file);
      ASSERT_TRUE(found == first || found == second);
    }
  };
  const std::jthread other(keepWriting, first);
  keepWriting(second);
}

TEST_F(Files, MovingAsideReplacesNoEarlierCopy) {
  CaptureStderr();
  for (const char* bytes : {"first", "second"}) {
    WriteFileSafely(file, bytes);
    EXPECT_TRUE(MoveAside(file));
  }
  EXPECT_FALSE(MoveAside(file));
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("kept as save.damaged-2"));
  EXPECT_EQ(ReadFile(folder / "save.damaged"), "first");
  EXPECT_EQ(ReadFile(folder / "save.damaged-2"), "second");
}

// A file that the player has linked into a synced folder is changed there, and the link is kept.
TEST_F(Files, ALinkedFileStaysLinked) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(WriteFileSafely(folder / "synced/save", "old"));
  fs::create_symlink("synced/save", folder / "direct");
  fs::create_symlink(folder / "direct", folder / "chained");
  // A plain rename onto the link would replace the link itself, so the write has to find the
  // target first.
  for (const char* name : {"direct", "chained"}) {
    ASSERT_TRUE(WriteFileSafely(folder / name, name));
    EXPECT_TRUE(fs::is_symlink(folder / name));
    EXPECT_EQ(ReadFile(folder / "synced/save"), name);
  }

  CaptureStderr();
  EXPECT_TRUE(MoveAside(folder / "chained"));
  GetCapturedStderr();
  EXPECT_EQ(ReadFile(folder / "synced/save.damaged"), "chained");
  ASSERT_TRUE(WriteFileSafely(folder / "synced/save", "unreadable"));
  // Unlike MoveAside, which renamed the target within its own folder, KeepCopy puts the copy next
  // to the link.
  EXPECT_EQ(KeepCopy(folder / "direct", "unreadable")->path, folder / "direct.damaged") << "beside the link";
  EXPECT_FALSE(fs::exists(folder / "synced/save.damaged-2")) << "nothing new beside the target";
  fs::remove(folder / "direct.damaged");
  ASSERT_TRUE(WriteFileSafely(folder / "direct", "after"));
  EXPECT_TRUE(DeleteFile(folder / "direct"));
  EXPECT_FALSE(fs::exists(folder / "synced/save"));
  EXPECT_THAT(Names(), ElementsAre("chained", "direct", "synced"));

  // A link into a drive that is not there makes no folder of its own.
  fs::create_symlink("unmounted/save", folder / "away");
  CaptureStderr();
  EXPECT_FALSE(WriteFileSafely(folder / "away", "x"));
  GetCapturedStderr();
  EXPECT_FALSE(fs::exists(folder / "unmounted"));
}

// Nothing but a regular file is replaced, moved or deleted, at the end of a link or not: a folder of the player's keeps
// its name and all it holds.
TEST_F(Files, WhatIsNoRegularFileIsLeftAlone) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(WriteFileSafely(folder / "important/letter", "dear"));
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  fs::create_symlink("important", folder / "to_folder");
  fs::create_symlink("pipe", folder / "to_pipe");
  CaptureStderr();
  for (const char* name : {"important", "to_folder", "pipe", "to_pipe"}) {
    EXPECT_EQ(TryWriteFileSafely(folder / name, "x"), NotARegularFile()) << name;
    EXPECT_FALSE(MoveAside(folder / name)) << name;
    EXPECT_FALSE(DeleteFile(folder / name)) << name;
  }
  GetCapturedStderr();
  EXPECT_THAT(Names(), ElementsAre("important", "pipe", "to_folder", "to_pipe"));
  EXPECT_EQ(ReadFile(folder / "important/letter"), "dear");
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
}

// Another program that holds the folder's lock makes a write fail as busy; it never holds the game up for good.
TEST_F(Files, ALockHeldElsewhereIsWaitedForABoundedTime) {
  ASSERT_TRUE(WriteFileSafely(file, "old"));
  const int held = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  // Run in a child so that alarm(30) ends only that process if the wait has no limit, which then
  // fails the exit check.
  EXPECT_EXIT(
      {
        alarm(30);
        const std::error_code error = TryWriteFileSafely(file, "new");
        _exit(error == std::errc::device_or_resource_busy && ReadFile(file) == "old" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  // Closing the last descriptor gives up the lock, so the next write goes through.
  close(held);
  EXPECT_TRUE(WriteFileSafely(file, "new"));
}

}  // namespace
}  // namespace wc
