/*
 * Drives PlayerData through its file gb.bin: what a load yields from missing, current, older,
 * damaged or hostile content, and what the next save may replace. A case places bytes with
 * LoadSample or WriteFileSafely, or JSON text with LoadJson, then compares the loaded fields, the
 * file, the ".damaged" copies beside it, the captured stderr and the queued notices. Most checks
 * rest on loading again, since a fresh PlayerData shows what reached the disk rather than what
 * memory holds. Notices are drained when taken, so a later check sees just the ones added since.
 */
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "state/nrbf/stream_builder.h"
#include "state/records/profile_fixture.h"

namespace wc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST_F(Profile, ANewOneIsNotWrittenUntilItIsSaved) {
  PlayerData player = Load();
  const ProfileRecord expected{.coin = kStartGold,
                               .lastOpenLevel = -1,
                               .extraList = {{"MUSIC_02_PIECE", 20}, {"MUSIC_03_PIECE", 20}, {"MUSIC_06_PIECE", 20}},
                               .itemCount = {3, 3, 3, 3, 3},
                               .lastCreateTime = kStoppedStamp};
  EXPECT_TRUE(expected == player) << player.ToJson();
  EXPECT_FALSE(PlayerData::isExistData(folder.path()));

  // A setter writes the file by itself; no Save() is called here.
  player.SetCoin(5);
  // Play time runs from the stored creation stamp to the calendar's present, so two hours give 2 *
  // 3600 = 7200 seconds.
  calendar.now += std::chrono::hours(2);
  EXPECT_TRUE(PlayerData::isExistData(folder.path()));
  EXPECT_EQ(Load().Coin(), 5);
  EXPECT_EQ(Load().TotalPlayTime().count(), 7200);
}

TEST_F(Profile, EveryFieldSurvivesTheFileAndTheCloud) {
  auto expected = nlohmann::ordered_json::parse(Sample("gb.json"));
  // A load fills slots 1 and 2 with blank snapshots, so the expectation takes that form rather
  // than whatever the sample text has there.
  expected["slots"][1] = expected["slots"][2] = {{"musicSet", 0}, {"bgmData", nlohmann::json::array()}};

  PlayerData player = LoadSample("gb.bin");
  EXPECT_EQ(player.ToJson(), expected.dump());
  ASSERT_TRUE(player.Save());
  EXPECT_TRUE(Load() == player);
  // With the file gone, the last comparison can rest only on what the JSON text carried.
  DeleteFile(file);
  EXPECT_TRUE(LoadJson(player.ToJson()) == player);
}

TEST_F(Profile, ClassRecordsWithoutMemberTypesReadTheSame) {
  const PlayerData typed = LoadSample("gb.bin");
  EXPECT_TRUE(LoadSample("gb-untyped.bin") == typed);
}

TEST_F(Profile, AnOlderOneIsUpgraded) {
  settings.SetInt("GetNum_Cell_2", 9);
  settings.SetInt("GetNum_Cell_4096", 2);
  settings.SetInt("GetNum_Cell_16384", 1);
  // The sample has a count of its own, so the 9 in the settings is neither taken over nor removed.
  EXPECT_EQ(LoadSample("gb.bin").numCell[0], 812);
  EXPECT_TRUE(settings.HasKey("GetNum_Cell_2"));

  const PlayerData player = LoadSample("gb-older.bin");
  EXPECT_EQ(player.coin, 1270);
  EXPECT_EQ(player.scoreList.size(), 11u);
  EXPECT_EQ(player.itemCount, (std::array<int, 20>{3, 3, 3, 3, 3}));
  // The number in a key picks the index: 2 goes to 0, 4096 (2 to the 12th) to 11, but 16384 (2 to
  // the 14th) to 15, so the index is not simply the power less one.
  EXPECT_EQ(player.numCell, (std::array<int, 64>{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1}));
  EXPECT_EQ(player.lastCreateTime, kStoppedStamp);
  EXPECT_FALSE(settings.HasKey("GetNum_Cell_2") || settings.HasKey("GetNum_Cell_16384"));
  // The settings keys are gone by now, so this second load can get the counts only from a file
  // that the first load has already written.
  EXPECT_EQ(Load().numCell, player.numCell) << "the counts must outlive a run that never saves";
}

// The keys may go only once the file holds the counts. If they went after a failed write, the next
// run would find the counts in neither place.
TEST_F(Profile, TheOldCountsStayWhileTheUpgradeCannotBeWritten) {
  settings.SetInt("GetNum_Cell_2", 9);
  WriteFileSafely(file, Sample("gb-older.bin"));
  BreakWrites();
  EXPECT_EQ(Load().numCell[0], 9);
  EXPECT_TRUE(settings.HasKey("GetNum_Cell_2"));
}

// Short arrays are filled up with zeros, the thirteenth layer count is dropped, 9 stars become 3
// and null list entries vanish. The last open level, absent from the text, comes out as 4, the id
// of the one score, and a piece count of 1 is raised to the 20 that a new profile has.
TEST_F(Profile, WhatWouldIndexOutsideATableIsRepaired) {
  const PlayerData player = LoadJson(R"({"coin": 9, "dailyRewardTime": 7, "itemCount": [4, 5], "numCell": [],
      "slots": [{"musicSet": 2, "bgmData": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]}],
      "scoreList": [null, {"id": 4, "star": 9, "itemUseCount": [1]}], "musicItem": [null, "kept"],
      "extraList": [null, {"key": "HARDMODE", "value": 3}, {"key": "MUSIC_03_PIECE", "value": 1}]})");
  EXPECT_EQ(player.coin, 9);
  EXPECT_EQ(player.dailyRewardTime, 0);
  EXPECT_EQ(player.itemCount, (std::array<int, 20>{4, 5}));
  EXPECT_EQ(player.slots[0]->bgmData, (LayerCounts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_THAT(player.scoreList, ElementsAre(ScoreData{.id = 4, .star = 3, .itemUseCount = {1}}));
  EXPECT_THAT(player.musicItem, ElementsAre("kept"));
  EXPECT_EQ(player.currentTheme(), 0);
  EXPECT_EQ(player.lastOpenLevel, 4);
  EXPECT_EQ(player.GetExtraItem("MUSIC_03_PIECE"), 20);
}

// A selection survives only if its slot holds a usable snapshot; otherwise it becomes -1. Index 2
// fails for a list of two, and index 3 fails although the text has a fourth slot, because only
// slots 0 to 2 count.
TEST_F(Profile, TheChosenSnapshotMustExist) {
  const std::pair<const char*, int> kCases[] = {
      {R"({"selectedBgm": 1, "slots": [null, {"bgmData": [1]}]})", 1},
      {R"({"selectedBgm": 0, "slots": [null, {"bgmData": [1]}]})", -1},
      {R"({"selectedBgm": 2, "slots": [null, {"bgmData": [1]}]})", -1},
      {R"({"selectedBgm": 3, "slots": [{}, {}, {}, {"bgmData": [1]}]})", -1},
      {R"({"selectedBgm": -2})", -1},
      {R"({"selectedBgm": 0, "slots": [{"bgmData": []}]})", -1},
      {R"({"selectedBgm": 0, "slots": [{"musicSet": 11, "bgmData": [1]}]})", -1},
  };
  for (const auto& [json, selected] : kCases) EXPECT_EQ(LoadJson(json).selectedBgm, selected) << json;

  using namespace nrbf;
  // Here bgmData is a null record, not an array of length zero. The JSON case with an empty array
  // loses its selection, while this one must keep 0.
  WriteFileSafely(file, Stream(Instance(1, "PlayerData", {"selectedBgm", "slots"}), Int(0), ArrayHead(2, 1),
                               Instance(3, "MyBGMSlotData", {"bgmData"}), RecordType::kObjectNull));
  EXPECT_EQ(Load().selectedBgm, 0) << "counts that are absent rather than empty keep the choice";
}

TEST_F(Profile, AnUnreadableFileIsKeptAside) {
  SetLogEnabled(false);
  // One stream breaks off in the middle, the other is whole but holds a different kind of record.
  // Both lead to a new profile with the starting gold.
  const std::string damaged[] = {Sample("gb.bin").substr(0, 3000), Sample("MS.bin")};
  for (const std::string& bytes : damaged) {
    WriteFileSafely(file, bytes);
    CaptureStderr();
    PlayerData player = Load();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("gb.bin.damaged"));
    EXPECT_EQ(player.coin, kStartGold);
    EXPECT_TRUE(player.Save());
  }
  EXPECT_TRUE(ReadFile(folder / "gb.bin.damaged") == damaged[0]);
  // The first name is taken by different bytes, so the second copy gets a number instead of
  // replacing the first.
  EXPECT_TRUE(ReadFile(folder / "gb.bin.damaged-2") == damaged[1]);
}

// A profile linked to a folder of the player's: the folder keeps its name and all it holds, and no save lands there.
TEST_F(Profile, ALinkToAFolderIsNeverMoved) {
  SetLogEnabled(false);
  const TempFolder players;
  WriteFileSafely(players / "important/letter", "dear");
  std::filesystem::create_symlink(players / "important", file);
  PlayerData player = Load();
  EXPECT_EQ(player.coin, kStartGold);
  EXPECT_FALSE(player.Save());
  EXPECT_EQ(ReadFile(players / "important/letter"), "dear");
  EXPECT_FALSE(std::filesystem::exists(players / "important.damaged"));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  // Load and save both meet the link, yet exactly one notice is queued, and it speaks of saving,
  // not of damage.
  const SavedDataNotice told{
      .kind = SavedDataNotice::Kind::kCannotSave, .file = SavedFile::kProfile, .error = NotARegularFile()};
  EXPECT_THAT(TakeSavedDataNotices(), ElementsAre(told));
}

TEST_F(Profile, OneThatNoBuildWroteKeepsItsBytesBeforeItIsWrittenOver) {
  SetLogEnabled(false);
  for (const char* sample : {"gb.bin", "gb-older.bin", "gb-untyped.bin"}) EXPECT_TRUE(LoadSample(sample).Save());
  EXPECT_FALSE(std::filesystem::exists(folder / "gb.bin.damaged")) << "an older build's file is no damaged one";

  std::string bytes = Sample("gb-older.bin");
  // The byte 9 before the name is its length in the stream. Skipping it and changing one letter
  // keeps every length right, so the stream still parses but has a member name that is not known.
  bytes[bytes.find("\x09scoreList") + 1] = 'S';
  WriteFileSafely(file, bytes);
  CaptureStderr();
  PlayerData player = Load();
  EXPECT_THAT(GetCapturedStderr(), AllOf(HasSubstr("\"ScoreList\""), HasSubstr("gb.bin.damaged")));
  // The rest of the record is still used: this is the coin count of the untouched sample.
  EXPECT_EQ(player.coin, 1270);
  EXPECT_TRUE(player.Save());
  EXPECT_TRUE(ReadFile(folder / "gb.bin.damaged") == bytes);
  const SavedDataNotice told{
      .kind = SavedDataNotice::Kind::kDamaged, .file = SavedFile::kProfile, .keptAs = folder / "gb.bin.damaged"};
  EXPECT_THAT(TakeSavedDataNotices(), ElementsAre(told));

  WriteFileSafely(file, bytes);
  Load();
  EXPECT_FALSE(std::filesystem::exists(folder / "gb.bin.damaged-2")) << "the same bytes are kept once";
  // The earlier notice was taken above, so an empty list proves that the second load added none.
  EXPECT_THAT(TakeSavedDataNotices(), testing::IsEmpty());
}

TEST_F(Profile, TextThatIsNoUtf8IsWrittenBackAsUtf8) {
  SetLogEnabled(false);
  std::string bytes = Sample("gb.bin");
  // Offset 8 is the "o" of "move". A lone 0xFF is never valid UTF-8; it comes back as U+FFFD, and
  // the value 37 stays with the changed key.
  bytes[bytes.find("classicmovecount") + 8] = '\xFF';
  WriteFileSafely(file, bytes);
  EXPECT_TRUE(Load().Save());
  const PlayerData player = Load();
  EXPECT_EQ(player.GetExtraItem("classicm\uFFFDvecount"), 37);
  EXPECT_TRUE(ReadFile(folder / "gb.bin.damaged") == bytes);
}

TEST_F(Profile, AFailedSaveIsReportedAndKeepsTheOldFile) {
  SetLogEnabled(false);
  PlayerData player = LoadSample("gb.bin");
  BreakWrites();
  CaptureStderr();
  player.SetCoin(1);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("gb.bin"));
  // The new value stays in memory although it could not be written, so a later save can still
  // store it.
  EXPECT_EQ(player.coin, 1);
  EXPECT_FALSE(player.Save());
  // A failed write gives false, whereas text that is no profile throws, as the next test shows.
  EXPECT_FALSE(PlayerData::SaveFromJson(folder.path(), player.ToJson()));
  EXPECT_TRUE(ReadFile(file) == Sample("gb.bin"));
}

TEST_F(Profile, TextThatIsNoProfileChangesNothing) {
  WriteFileSafely(file, Sample("gb.bin"));
  // The numbers are one past their type's range: 2147483648 is 2 to the 31st, 9223372036854775808
  // is 2 to the 63rd. The last two texts are well-formed JSON, refused for their depth of 500,000
  // arrays and their list of 100,001 scores.
  const std::string kTexts[] = {
      "",
      "null",
      "[]",
      "7",
      R"({"coin": 1)",
      R"({"coin": "1"})",
      R"({"coin": 1.5})",
      R"({"coin": 2147483648})",
      R"({"lastCreateTime": 9223372036854775808})",
      R"({"itemCount": [null]})",
      R"({"scoreList": {}})",
      std::string(500'000, '[') + std::string(500'000, ']'),
      R"({"scoreList": [{})" + nrbf::Repeated(",{}", 100'000) + "]}",
  };
  for (const std::string& text : kTexts) {
    EXPECT_THROW((void)PlayerData::SaveFromJson(folder.path(), text), std::runtime_error) << text.substr(0, 50);
  }
  EXPECT_TRUE(ReadFile(file) == Sample("gb.bin"));
}

}  // namespace
}  // namespace wc
