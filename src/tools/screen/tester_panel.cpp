/*
 * Shows the controls that start test runs, and a summary of the last run beneath them. The fields
 * edit texts kept in the editor, and the buttons call the editor, which reads the tester's state
 * back through Summary.
 */
#include <fmt/core.h>

#include "tools/editor/map_editor.h"
#include "tools/gui/widgets.h"
#include "tools/screen/panels.h"

namespace wc {
namespace {

std::string Summary(const AIManager& tester) {
  // A setup error hides the results of any run.
  if (!tester.setupError().empty()) return tester.setupError();
  if (tester.records().empty()) return "The computer plays the saved stage at Hard.";
  long long clears = 0, moves = 0, score = 0;
  for (const TestResultData& record : tester.records()) {
    // Means are taken over cleared plays only, and whole-number division drops the fraction: 50
    // moves in 3 clears give 16.
    if (!record.complete) continue;
    ++clears;
    moves += record.a_move;
    score += record.a_score;
  }
  const std::string rate = fmt::format("Cleared {} of {}", clears, tester.records().size());
  // Without a clear there is nothing to divide by, so the rate stands alone.
  return clears == 0 ? rate : fmt::format("{}, mean {} moves and {} points", rate, moves / clears, score / clears);
}

}  // namespace

void ShowTesterPanel(MapEditor& editor) {
  const float fieldWidth = Px(52);
  // An error counts as a run too, so the heading then names the stage it belongs to.
  gui::Heading(editor.tester.records().empty() && editor.tester.setupError().empty()
                   ? "Tester"
                   : "Tester: last run on " + editor.tester.testedStage());
  gui::Caption("Plays");
  ImGui::SameLine(Px(68));
  gui::IntegerField("testRepeatCount", editor.testRepeatCount, fieldWidth);
  ImGui::SameLine();
  if (gui::Button("testCurrent", "Test this stage", {gui::ShareOfLine(1), 0})) editor.TestCurrent();

  gui::Caption("Range");
  ImGui::SameLine(Px(68));
  gui::IntegerField("testStartStage", editor.testStartStage, fieldWidth, "from");
  ImGui::SameLine();
  gui::IntegerField("testEndStage", editor.testEndStage, fieldWidth, "to");
  constexpr char kRangeTip[] = "Writes its header to the log; plays nothing";
  ImGui::SameLine();
  if (gui::Button("testDefault", "Default")) editor.TestDefault();
  gui::Tip(kRangeTip);
  ImGui::SameLine();
  if (gui::Button("testGenerate", "Generate", {gui::ShareOfLine(1), 0})) editor.TestGenerate();
  gui::Tip(kRangeTip);
  gui::Label(Summary(editor.tester), GuiFont::kSmall, theme::kCaption);
}

}  // namespace wc
