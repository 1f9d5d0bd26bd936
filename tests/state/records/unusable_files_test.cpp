/*
 * Checks what ReadRecordFile and WriteRecordFile do with files that cannot be used: damaged or
 * empty ones, links to nothing and links to a folder. The same steps run for the profile, the
 * missions and the classic game, taken from one table. Read and Write gather the diagnostic lines
 * in a shared member, and the notices meant for the player are taken from the report, which keeps
 * them until then. Read starts the lines afresh and Write adds to them, so a check after both sees
 * the output of both.
 */
#include <random>

#include "base/log.h"
#include "state/records/record_file.h"
#include "state/records/records_fixture.h"
#include "state/records/saved_data_report.h"

namespace wc {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using Kind = SavedDataNotice::Kind;

// The name serves twice: for the sample that supplies good bytes and for the file under test.
struct PlayersFile {
  const char* name;
  const nrbf::Type& type;
  SavedFile file;
};

const PlayersFile kPlayersFiles[] = {{"gb.bin", ProfileType(), SavedFile::kProfile},
                                     {"MS.bin", MissionListType(), SavedFile::kMissions},
                                     {"GameSceneData.bin", SavedGameType(), SavedFile::kClassicGame}};

// Leaves a sound beginning, so reading fails only where the stream breaks off.
std::string CutToHalf(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

// The fixed seed gives the same bytes on every run, since the standard defines the generator's
// sequence; a failure can therefore be repeated. The length stays that of the sample.
std::string Garbage(const std::string& bytes) {
  std::mt19937 random(7);
  std::string garbage(bytes.size(), '\0');
  for (char& byte : garbage) byte = static_cast<char>(random());
  return garbage;
}

class UnusableFiles : public testing::Test {
 protected:
  // Notices are kept outside the fixture, so those of an earlier test would otherwise show up
  // here.
  UnusableFiles() { ResetSavedDataReport(); }

  // What the game reads there, with its diagnostic lines taken away.
  std::optional<nrbf::Value> Read(const fs::path& path, const nrbf::Type& type) {
    CaptureStderr();
    std::optional<nrbf::Value> record = ReadRecordFile(path, type);
    // Replaces the lines of the call before, so an empty string means that this read was silent.
    lines = GetCapturedStderr();
    return record;
  }
  bool Write(const fs::path& path, const PlayersFile& players) {
    CaptureStderr();
    const bool written = WriteRecordFile(path, players.type, Good(players), Durability::kCached);
    lines += GetCapturedStderr();
    return written;
  }
  // A valid record to save, read from the sample; value() throws if the sample itself cannot be
  // read.
  static nrbf::Value Good(const PlayersFile& players) {
    return ReadRecordFile(SamplePath(players.name), players.type).value();
  }

  TempFolder folder;
  std::string lines;
};

TEST_F(UnusableFiles, KeepTheirBytesBesideThemBeforeTheyAreWrittenOverAndAreToldOnce) {
  for (const PlayersFile& players : kPlayersFiles) {
    for (auto* damage : {CutToHalf, Garbage}) {
      // A folder for each kind of damage, so that every copy gets the plain ".damaged" name
      // without a number.
      const TempFolder in;
      const fs::path path = in / players.name, kept = in / (std::string(players.name) + ".damaged");
      const std::string bytes = damage(Sample(players.name));
      SCOPED_TRACE(testing::Message() << players.name << (damage == CutToHalf ? " cut to half" : " of garbage"));
      WriteFileSafely(path, bytes);

      EXPECT_FALSE(Read(path, players.type));
      EXPECT_TRUE(Write(path, players));
      // The save has replaced the file by now, so these bytes exist only in the copy.
      EXPECT_TRUE(ReadFile(kept) == bytes);
      EXPECT_THAT(lines, testing::HasSubstr(kept.filename().string()));
      EXPECT_THAT(TakeSavedDataNotices(), ElementsAre(SavedDataNotice{Kind::kDamaged, players.file, kept}));

      // Puts the same damaged bytes back over the good save. The copy already holds them, so
      // neither a second copy nor a second notice may follow.
      WriteFileSafely(path, bytes);
      EXPECT_FALSE(Read(path, players.type));
      EXPECT_THAT(TakeSavedDataNotices(), IsEmpty()) << "the same bytes are kept and told once";
      EXPECT_FALSE(fs::exists(in / (std::string(players.name) + ".damaged-2")));
    }
  }
}

TEST_F(UnusableFiles, AnEmptyOneIsAsGoodAsMissing) {
  for (const PlayersFile& players : kPlayersFiles) {
    const fs::path path = folder / players.name;
    // Zero bytes hold nothing worth keeping, so there is no diagnostic, copy or notice, unlike a
    // file that was cut short.
    WriteFileSafely(path, "");
    EXPECT_FALSE(Read(path, players.type)) << players.name;
    EXPECT_EQ(lines, "") << players.name;
  }
  EXPECT_THAT(TakeSavedDataNotices(), IsEmpty());
}

// How a player sets up a synced save before the first run: the first save makes the link's target.
TEST_F(UnusableFiles, ALinkToAFileNotMadeYetIsSavedThrough) {
  fs::create_directory(folder / "synced");
  for (const PlayersFile& players : kPlayersFiles) {
    const fs::path path = folder / players.name, target = folder / "synced" / players.name;
    // The target does not exist yet, so the link points to nothing and the first read must treat
    // it as a missing file.
    fs::create_symlink(target, path);
    EXPECT_FALSE(Read(path, players.type)) << players.name;
    EXPECT_EQ(lines, "") << players.name;
    EXPECT_TRUE(Write(path, players)) << players.name;
    // The save must go to the target; putting a new file in the link's place would cut the
    // player's synced folder off.
    EXPECT_TRUE(fs::is_symlink(path));
    // Reads the target directly, not through the link, to prove where the bytes went.
    EXPECT_TRUE(Read(target, players.type)) << players.name;
  }
  EXPECT_THAT(TakeSavedDataNotices(), IsEmpty());
}

// A link to a folder of the player's leaves that folder as it is: nothing is moved, kept or saved there, and the
// player hears that progress cannot be saved.
TEST_F(UnusableFiles, ALinkToAFolderIsLeftAloneAndItsSavesFail) {
  const fs::path important = folder / "important";
  WriteFileSafely(important / "letter", "dear");
  for (const PlayersFile& players : kPlayersFiles) {
    // The links live in a folder of their own, so anything created beside "important" shows up in
    // the count at the end.
    const fs::path path = folder / "data" / players.name;
    fs::create_directories(path.parent_path());
    fs::create_symlink(important, path);
    EXPECT_FALSE(Read(path, players.type)) << players.name;
    EXPECT_FALSE(Write(path, players)) << players.name;
    // The read and the write both meet the folder, but the player gets one notice for each file.
    EXPECT_THAT(
        TakeSavedDataNotices(),
        ElementsAre(SavedDataNotice{.kind = Kind::kCannotSave, .file = players.file, .error = NotARegularFile()}));
  }
  EXPECT_EQ(ReadFile(important / "letter"), "dear");
  // "important" and "data"; a moved or copied "important.damaged" would make three.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
      << "only the two folders";
  EXPECT_EQ(std::distance(fs::directory_iterator(important), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace wc
