/*
 * Checks the readers and writers of the saved game, the day's missions and the banner cache. Each
 * reader takes a folder, finds its own file there and returns an empty optional for a record that
 * breaks its rules. The writers do not apply those rules, so the tests can write an impossible
 * record and prove that reading refuses it. The sample folder serves as a read-only source, and
 * writes go to a temporary folder.
 */
#include <cmath>

#include "base/log.h"
#include "state/records/banner_file.h"
#include "state/records/mission_file.h"
#include "state/records/records_fixture.h"
#include "state/records/saved_game_file.h"

namespace wc {
namespace {

using testing::ElementsAre;

// A label for the failure message and a change that breaks one rule. The generic lambdas capture
// nothing, so they convert to this plain function pointer with the record type filled in.
template <class Record>
using Damage = std::pair<const char*, void (*)(Record&)>;

class SmallFiles : public testing::Test {
 protected:
  TempFolder folder;
  // The folder itself, since the readers add the file name.
  const std::filesystem::path samples = SamplePath("");
};

TEST_F(SmallFiles, ASavedGameComesBack) {
  GAMESCENE_DATA game = ReadSavedGame(samples).value();
  EXPECT_EQ(game.m_Score, 2916);
  EXPECT_EQ(
      game.m_PanelList.at(6),
      (PANEL_DATA{.m_BlockNum = 2, .m_PosX = 2, .m_PosY = 1, .blockType = BlockType::Normal, .goldBoxKey = true}));

  game.m_TempAddScore = {10, 20, 30};
  ASSERT_TRUE(WriteSavedGame(folder.path(), game));
  EXPECT_EQ(ReadSavedGame(folder.path()), game);

  // An absent list does not come back absent: the item counts return as five zeros and the bonuses
  // as an empty list.
  game.m_TempAddScore.reset();
  game.itemUseCount.reset();
  WriteSavedGame(folder.path(), game);
  EXPECT_THAT(ReadSavedGame(folder.path())->itemUseCount, testing::Optional(ElementsAre(0, 0, 0, 0, 0)));
  EXPECT_THAT(ReadSavedGame(folder.path())->m_TempAddScore, testing::Optional(ElementsAre()));
}

TEST_F(SmallFiles, AnImpossibleGameIsUnreadable) {
  // Each change breaks one rule of an otherwise sound game. 32768 is a power of two but above the
  // highest value allowed. Each bonus of 900,000,000 fits an int, but three add up to
  // 2,700,000,000, past the limit of 2,147,483,647.
  const Damage<GAMESCENE_DATA> kDamages[] = {
      {"size too large", [](auto& game) { game.mapSize = MAPSIZE{6}; }},
      {"size negative", [](auto& game) { game.mapSize = MAPSIZE{-1}; }},
      {"cell beside the board", [](auto& game) { game.m_PanelList.back().m_PosX = 4; }},
      {"cell below the board", [](auto& game) { game.m_PanelList[0].m_PosY = -1; }},
      {"cell taken twice", [](auto& game) { game.m_PanelList[0].m_PosX = 1; }},
      {"no cell", [](auto& game) { game.m_PanelList.clear(); }},
      {"unknown kind", [](auto& game) { game.m_PanelList[0].blockType = BlockType{8}; }},
      {"unknown attribute", [](auto& game) { game.m_PanelList[0].attrType2 = CellType2{2}; }},
      {"no power of two", [](auto& game) { game.m_PanelList[0].m_BlockNum = 6; }},
      {"value too high", [](auto& game) { game.m_PanelList[0].m_BlockNum = 32768; }},
      {"negative score", [](auto& game) { game.m_Score = -4; }},
      {"bonuses that overflow", [](auto& game) { game.m_TempAddScore = std::vector(3, 900'000'000); }},
      {"time that is no number", [](auto& game) { game.m_Time = NAN; }},
  };
  for (const auto& [name, damage] : kDamages) {
    // Read anew each time, so that no change carries over into the next case.
    GAMESCENE_DATA game = ReadSavedGame(samples).value();
    damage(game);
    // The write has to succeed, or the check below would pass merely because there is no file or
    // an earlier one is still there.
    ASSERT_TRUE(WriteSavedGame(folder.path(), game));
    EXPECT_FALSE(ReadSavedGame(folder.path())) << name;
  }
}

TEST_F(SmallFiles, OnlyThreeSoundMissionsComeBack) {
  const MissionDataFileList sample = ReadMissionFile(samples).value();
  EXPECT_EQ(sample.m_MissionData_List.at(1), (MissionDataFile{2, "mission_make_blocks", 3, 1, 256, 50}));
  ASSERT_TRUE(WriteMissionFile(folder.path(), sample));
  EXPECT_EQ(ReadMissionFile(folder.path()), sample);

  // The second mission has a goal of 3, so a count of 4 is past it; likewise four cleared missions
  // are more than the three a day has.
  const Damage<MissionDataFileList> kDamages[] = {
      {"two", [](auto& day) { day.m_MissionData_List.pop_back(); }},
      {"four", [](auto& day) { day.m_MissionData_List.push_back(day.m_MissionData_List[0]); }},
      {"no text", [](auto& day) { day.m_MissionData_List[0].MissionDescription = ""; }},
      {"no such block", [](auto& day) { day.m_MissionData_List[0].MissionTarget = 3; }},
      {"counted past the goal", [](auto& day) { day.m_MissionData_List[1].MissionProgressing = 4; }},
      {"negative reward", [](auto& day) { day.m_MissionData_List[2].RewardCoin = -1; }},
      {"odd flag", [](auto& day) { day.m_MissionData_List[2].isRewarded = 2; }},
      {"four cleared", [](auto& day) { day.ClearMissionCount = 4; }},
  };
  for (const auto& [name, damage] : kDamages) {
    MissionDataFileList day = sample;
    damage(day);
    ASSERT_TRUE(WriteMissionFile(folder.path(), day));
    EXPECT_FALSE(ReadMissionFile(folder.path())) << name;
  }
}

TEST_F(SmallFiles, BannersGoFromTheReplyIntoTheCache) {
  // The server's reply wraps the same data that the cache stores, so the sample text can stand in
  // for its RESDATA part.
  const BannerData reply = ParseBannerReply(R"({"STATUS": true, "RESDATA": )" + Sample("bn.json") + "}").value();
  EXPECT_TRUE(reply.STATUS);
  // The Korean letters in the name show that text beyond ASCII comes through parsing intact.
  EXPECT_EQ(reply.RESDATA.BANNERS.at(1).banner_url, "https://example.com/banners/배너_2.png");
  EXPECT_EQ(ReadBannerFile(samples), reply.RESDATA);
  ASSERT_TRUE(WriteBannerFile(folder.path(), reply.RESDATA));
  EXPECT_EQ(ReadBannerFile(folder.path()), reply.RESDATA);
  // Text that is no JSON gives an empty result instead of an exception.
  EXPECT_FALSE(ParseBannerReply("error"));
}

// The serializer's other mode leaves the member types out of its class records.
TEST_F(SmallFiles, ClassRecordsWithoutMemberTypesReadTheSame) {
  const std::filesystem::path& in = folder.path();
  WriteFileSafely(SavedGamePath(in), Sample("GameSceneData-untyped.bin"));
  WriteFileSafely(MissionFilePath(in), Sample("MS-untyped.bin"));
  WriteFileSafely(BannerFilePath(in), Sample("bn-untyped.bin"));
  // Needed before the comparisons: two empty optionals are equal, so files that all failed to read
  // would pass them.
  ASSERT_TRUE(ReadSavedGame(in) && ReadMissionFile(in) && ReadBannerFile(in));
  EXPECT_EQ(ReadSavedGame(in), ReadSavedGame(samples));
  EXPECT_EQ(ReadMissionFile(in), ReadMissionFile(samples));
  EXPECT_EQ(ReadBannerFile(in), ReadBannerFile(samples));
}

TEST_F(SmallFiles, OnesThatNoBuildWroteKeepTheirBytes) {
  SetLogEnabled(false);
  const std::filesystem::path& in = folder.path();
  const std::pair<std::filesystem::path, const char*> kFiles[] = {
      {SavedGamePath(in), "m_DragCount"}, {MissionFilePath(in), "SelectedCount"}, {BannerFilePath(in), "reg_datetime"}};
  for (const auto& [path, member] : kFiles) {
    std::string bytes = Sample(path.filename().string());
    // Flipping bit 0x20 changes the case of an ASCII letter: "m" (0x6D) becomes "M" (0x4D). The
    // name keeps its length, so the stream stays readable but has an unknown member.
    bytes[bytes.find(member)] ^= 0x20;
    WriteFileSafely(path, bytes);
  }
  EXPECT_TRUE(ReadSavedGame(in) && ReadMissionFile(in) && ReadBannerFile(in)) << "what can be read is used";
  for (const auto& [path, member] : kFiles) {
    // Reading alone makes the copy; nothing has been saved, and the original is still in place.
    EXPECT_TRUE(ReadFile(path.string() + ".damaged") == ReadFile(path)) << path.filename();
  }
}

TEST_F(SmallFiles, AMissingOrForeignFileGivesNothing) {
  const std::filesystem::path& in = folder.path();
  // Logging is on, so the silence checked below comes from the readers and not from the switch.
  SetLogEnabled(true);
  testing::internal::CaptureStderr();
  // Each reader runs only if the one before it gave nothing, so a pass means that all three were
  // tried.
  EXPECT_FALSE(ReadSavedGame(in) || ReadMissionFile(in) || ReadBannerFile(in));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a file not written yet is no fault";
  for (const auto& path : {SavedGamePath(in), MissionFilePath(in), BannerFilePath(in)}) {
    // A sound stream, but of a profile, so it is the kind of record that must be refused.
    WriteFileSafely(path, Sample("gb.bin"));
  }
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ReadSavedGame(in) || ReadMissionFile(in) || ReadBannerFile(in));
  EXPECT_NE(testing::internal::GetCapturedStderr(), "") << "a foreign file is reported";
}

}  // namespace
}  // namespace wc
