/*
 * Follows a user through the editor: choosing stages and folders, answering the save prompt,
 * making new boards and starting the game. An action that would lose changes is held back until
 * AnswerSavePrompt decides whether it goes on. The popups for a reset or a new map wait in the
 * same way for their confirm call. Folder and stage number are kept in the stored settings, so
 * opening the editor again must lead back to the same place.
 */
#include "platform/files.h"
#include "tools/editor_desk.h"

namespace wc {
namespace {

using testing::ElementsAre;
using enum SaveAnswer;
using Workflow = EditorDesk;

// Folders are listed by name, so Hard comes before Normal.
constexpr int kHardFolder = 0;

TEST_F(Workflow, StageNumbersAreClampedAndWrapAround) {
  // 9999 must stay last, because the steps below start from it: 10000, then round to 1, then back
  // to 10000.
  const std::pair<const char*, int> kTyped[] = {{"", 1},  {"-", 1},         {"-5", 1},
                                                {"0", 1}, {"12345", 10000}, {"9999", 9999}};
  for (const auto& [text, number] : kTyped) {
    editor->levelSelectField = text;
    editor->OnStageNumberChanged();
    EXPECT_EQ(editor->stageloaderIdx() + 1, number) << text;
  }
  for (const auto& [step, number] : {std::pair{1, "10000"}, {1, "1"}, {-1, "10000"}}) {
    editor->StepStage(step);
    EXPECT_EQ(editor->levelSelectField, number);
  }
}

TEST_F(Workflow, EachAnswerOfTheSavePromptOnAStageOrFolderChange) {
  const struct {
    bool changesFolder;
    SaveAnswer answer;
    const char* shownMemo;
    const char* memoOnDisk;
    const char* place;
  } kCases[] = {
      {false, kSave, "Normal/2.json", "edited", "Normal 2"}, {false, kIgnore, "Normal/2.json", "old", "Normal 2"},
      {false, kCancel, "edited", "old", "Normal 1"},         {true, kSave, "Hard/1.json", "edited", "Hard 1"},
      {true, kIgnore, "Hard/1.json", "old", "Hard 1"},       {true, kCancel, "edited", "old", "Normal 1"},
  };
  for (const auto& [changesFolder, answer, shownMemo, memoOnDisk, place] : kCases) {
    SCOPED_TRACE(fmt::format("folder {}, answer {}", changesFolder, static_cast<int>(answer)));
    // The place left by the case before is forgotten, so that Open starts at Normal 1 again.
    stored.DeleteKey("LASTSTAGE");
    stored.DeleteKey("WORKINGFOLODER");
    Put("Normal/1.json", MemoStage("old"));
    Open().settings.memo = "edited";
    // Writing to the field directly doesn't mark the settings as changed.
    editor->SetMapSettingDirty(true);
    changesFolder ? editor->OnWorkingFolderChanged(kHardFolder) : editor->StepStage(1);
    ASSERT_TRUE(editor->IsAskingToSave());
    editor->AnswerSavePrompt(answer);

    EXPECT_EQ(editor->settings.memo, shownMemo);
    EXPECT_EQ(editor->isDirty(), answer == kCancel);
    EXPECT_EQ(Get("Normal/1.json").memo, memoOnDisk);
    // The edit may go only to the stage being left, so both possible destinations must still hold
    // their own memo.
    EXPECT_EQ(Get("Normal/2.json").memo + Get("Hard/1.json").memo, "Normal/2.jsonHard/1.json");
    // Looks at the current editor at each call, so it also serves after Open has replaced it.
    const auto where = [&] { return editor->currWorkingFolderName() + " " + editor->levelSelectField; };
    EXPECT_EQ(where(), place);
    EXPECT_EQ(editor->ShownStageFile(), editor->currWorkingFolder() / (editor->levelSelectField + ".json"));
    Open();
    EXPECT_EQ(where(), place) << "at the next visit";
  }
}

TEST_F(Workflow, AMissingStageAsksForASizeBeforeAnythingElse) {
  Paint("Stone", 1, 1);
  // From stage 1 to stage 12, which has no file.
  editor->StepStage(11);
  editor->AnswerSavePrompt(kIgnore);
  // Must not replace the open popup with one that can be cancelled.
  editor->ResetMap();
  EXPECT_EQ(editor->resetPopup.value().mapName, "Normal\nStage12");
  // There is no board yet, so nothing counts as changed and nothing can be saved.
  EXPECT_FALSE(editor->resetPopup->canCancle || editor->isDirty() || editor->Save());

  editor->resetPopup->mapSize = MAPSIZE::MAP_6x6;
  editor->ConfirmReset();
  EXPECT_TRUE(editor->Save());
  EXPECT_EQ(Get("Normal/12.json").stages.size(), 36u);
}

TEST_F(Workflow, NewMapComesAfterThePromptAndNeedsAName) {
  Paint("Stone", 1, 1);
  for (const SaveAnswer answer : {kCancel, kIgnore}) {
    // In the second round this shows that cancelling the prompt opened no popup.
    EXPECT_FALSE(editor->newMapPopup);
    editor->NewMap();
    editor->AnswerSavePrompt(answer);
  }
  // Without a name nothing happens, and the board keeps the side of 4 it was opened with.
  editor->ConfirmNewMap();
  EXPECT_EQ(editor->board.side(), 4);
  editor->newMapPopup.value().mapName = "draft";
  editor->ConfirmNewMap();
  EXPECT_EQ(editor->board.side(), 3);
  EXPECT_FALSE(editor->newMapPopup);
}

TEST_F(Workflow, AnUnknownFolderGivesTheFirstAndNoFolderMakesOne) {
  stored.SetString("WORKINGFOLODER", "Gone");
  // The fallback is the first folder in the list, here Hard, not the one used at the first start.
  EXPECT_EQ(Open().settings.memo, "Hard/1.json");
  // Removes the whole stage folder with both themes.
  std::filesystem::remove_all(File(""));
  EXPECT_THAT(Open().folderNames(), ElementsAre("Normal"));
  EXPECT_TRUE(std::filesystem::is_directory(File("Normal")));
}

TEST_F(Workflow, PlayHandsOverTheFileUnlessTheGameWouldRefuseIt) {
  editor->OnWorkingFolderChanged(kHardFolder);
  editor->Play();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].stageFilename, File("Hard/1.json"));

  editor->StepStage(1);
  // Gives stage 2 a board but no file.
  editor->ConfirmReset();
  editor->Play();
  // Leaving the board unsaved means there is still no file to hand over, so the message names it
  // and no second play is recorded.
  editor->AnswerSavePrompt(kIgnore);
  EXPECT_EQ(played.size(), 1u);
  EXPECT_THAT(editor->message, testing::HasSubstr("Hard/2.json"));
}

TEST_F(Workflow, OpensTheFolderAndDeletesTheProfile) {
  // The path that Open passed to the editor as the player's data.
  WriteFileSafely(folder / "gb.bin", "profile");
  editor->OpenFolder();
  editor->RemovePlayerData();
  EXPECT_THAT(openedFolders, ElementsAre(File("Normal")));
  EXPECT_FALSE(std::filesystem::exists(folder / "gb.bin"));
}

}  // namespace
}  // namespace wc
