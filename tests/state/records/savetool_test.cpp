/*
 * Runs the built savetool as a separate process and judges it by exit status, output streams and
 * files. Each test puts its inputs into a temporary folder, which is the tool's working directory,
 * so the arguments are plain relative names. Every run replaces "out" and "err", so they must be
 * read before the next one.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "state/records/records_fixture.h"

namespace wc {
namespace {

using nlohmann::ordered_json;

class Savetool : public testing::Test {
 protected:
  // Returns the exit status, or -1 if the shell did not exit normally, which matches no expected
  // value. The arguments stay unquoted so that the shell splits them into words.
  int Run(const std::string& arguments) {
    const std::string command = fmt::format("cd '{}' && '{}' {} >out 2>err", folder.path().string(),
                                            BuildPath("bin/savetool").string(), arguments);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Contents(const char* name) { return ReadFile(folder / name).value(); }

  TempFolder folder;
};

TEST_F(Savetool, DumpsAndCopiesAStandardSerializersFilesAsStored) {
  const std::pair<std::string, std::string> kFiles[] = {
      {"gb.bin", "gb.json"},
      {"gb-older.bin", "gb-older.json"},
      {"gb-every-record.bin", "gb-every-record.json"},
      {"GameSceneData.bin", "GameSceneData.json"},
      {"MS.bin", "MS.json"},
      {"bn.bin", "bn.json"},
      // Class records without member types.
      {"gb-untyped.bin", "gb.json"},
      {"GameSceneData-untyped.bin", "GameSceneData.json"},
      {"MS-untyped.bin", "MS.json"},
      {"bn-untyped.bin", "bn.json"},
  };
  for (const auto& [stream, json] : kFiles) {
    SCOPED_TRACE(stream);
    WriteFileSafely(folder / "original", Sample(stream));
    ASSERT_EQ(Run("copy original copy"), 0);
    for (const std::string file : {"original", "copy"}) {
      ASSERT_EQ(Run("dump " + file), 0);
      // Parsing and dumping both sides removes differences in white space, while ordered_json
      // keeps the order of members, so a reordered member still fails.
      EXPECT_EQ(ordered_json::parse(Contents("out")).dump(), ordered_json::parse(Sample(json)).dump());
    }
  }
}

// The other samples share a text or an empty array between owners, which the game writes once for each.
TEST_F(Savetool, WritesTheVeryBytesOfAStandardSerializer) {
  for (const char* name : {"gb-older.bin", "gb-every-record.bin", "GameSceneData.bin"}) {
    WriteFileSafely(folder / "original", Sample(name));
    ASSERT_EQ(Run("copy original copy"), 0);
    // Compares bytes, which is stricter than equal dumps: record order and ids count too.
    EXPECT_TRUE(Contents("copy") == Sample(name)) << name;
  }
}

TEST_F(Savetool, AFailureIsOneLineAndStatusOne) {
  WriteFileSafely(folder / "good", Sample("gb.bin"));
  WriteFileSafely(folder / "cut", Sample("gb.bin").substr(0, 2000));
  WriteFileSafely(folder / "huge", Sample("gb.bin"));
  // Grows the valid stream to 1 GiB (2 to the 30th bytes) with zeros, so its start looks sound and
  // only its size is out of the ordinary.
  std::filesystem::resize_file(folder / "huge", 1L << 30);
  // The last two are failed copies: an unreadable source must not cost the existing target its
  // content, and "cut/x" cannot be made because "cut" is a file.
  for (const char* arguments :
       {"dump missing", "dump cut", "dump huge", "dump .", "copy cut good", "copy good cut/x"}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Run(arguments), 1);
    EXPECT_EQ(Contents("out"), "");
    // The pattern must match the whole text, so an empty message or a second line fails.
    EXPECT_THAT(Contents("err"), testing::MatchesRegex("[^\n]+\n"));
  }
  EXPECT_TRUE(Contents("good") == Sample("gb.bin"));
}

}  // namespace
}  // namespace wc
