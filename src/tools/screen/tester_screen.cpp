/*
 * Shows the tester at work: a backdrop with the close button and the scrolling log, and over it a
 * window with the result of a single move. The log's position is kept in vSbarValue, which the
 * wheel and the scroll bar both change and from which the log picks its text. The result window
 * follows the newest move or, with that turned off, the one chosen by slider or buttons. All
 * lasting state is in the AIManager; the functions here keep none between frames.
 */
#include <fmt/core.h>

#include <algorithm>

#include "board/rules/tester/ai_logger.h"
#include "tools/gui/widgets.h"
#include "tools/screen/panels.h"
#include "tools/tester/ai_manager.h"
#include "tools/tester/result_text.h"

namespace wc {
namespace {

constexpr Color kGround = Rgb(56, 56, 56);
constexpr float kResultWidth = 420;

constexpr char kLogGlossary[] =
    "테스터(현재) 작업시작: test of the current stage begins\n테스터 작업시작: range test begins\n"
    "제네레이터 작업시작: generator begins\n작업폴더: working folder\n스테이지: stage\n반복횟수: plays\n"
    "시작레벨, 종료레벨: first and last stage\n테스트 시작: the test starts\n"
    "Then one line a play: its number, a dot for each move, and how it ended";

// The bar's value is the share of the log that lies above the view.
void ShowScrollBar(AIManager& tester, float height) {
  // The value runs from 0 to 1 less the thumb, but a vertical slider has its greatest value at the
  // top, so it is turned over. With a thumb of 0.25, the log's end is 0.75, which gives 0 from the
  // bottom. The min holds a value that is past the end.
  const float thumb = tester.ThumbSize();
  const float last = 1 - thumb;
  float fromBottom = last - std::min(tester.vSbarValue, last);
  // The grab is as long as the view's share of the log, but never too short to catch.
  ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, std::max(thumb * height, Px(16)));
  if (ImGui::VSliderFloat("##log", {Px(16), height}, &fromBottom, 0, last, "")) tester.vSbarValue = last - fromBottom;
  ImGui::PopStyleVar();
  gui::NameLastItem("tester/scroll");
}

void ShowLog(AIManager& tester) {
  const AILogger& log = AILogger::Instance();
  const float height = std::min(ImGui::GetContentRegionAvail().y, ImGui::GetIO().DisplaySize.y * 0.9f);
  // An entry can take two lines, and the view must still reach the last.
  tester.linesInView = std::max(height / ImGui::GetTextLineHeight() - 4, 1.f);
  ImGui::SetCursorPosX(Px(kResultWidth + 70));  // clear of the result window
  ImGui::PushStyleColor(ImGuiCol_ChildBg, kNoColor);
  // The window's own scrolling is off, because the text is already chosen by vSbarValue. The width
  // leaves room for the scroll bar on the right.
  ImGui::BeginChild("log", {-Px(24), height}, false, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PushTextWrapPos();
  gui::Label(log.GetString(tester.vSbarValue));
  ImGui::PopTextWrapPos();
  if (ImGui::IsWindowHovered()) {
    // One notch of the wheel moves three lines: in a log of 300 that is a share of 0.01. The max
    // avoids dividing by zero while the log is empty.
    const float step = ImGui::GetIO().MouseWheel * 3 / std::max(log.lineCount(), 1);
    // ThumbSize must not be above 1, since clamp needs its bounds in order.
    tester.vSbarValue = std::clamp(tester.vSbarValue - step, 0.f, 1 - tester.ThumbSize());
  }
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ImGui::SameLine();
  ShowScrollBar(tester, height);
}

// Gives one width for all columns, that of the widest cell plus a gap. Spans in the same column
// add up: widths of 20 and 15 in column 0 and 30 in column 1 make 35. Lines that keep to column 0
// are left out, as running text would stretch the table.
float ColumnWidth(const std::vector<ResultLine>& lines) {
  float widest = Px(32);
  for (const ResultLine& line : lines) {
    if (line.empty() || line.back().column == 0) continue;
    // Sized by the last span, so a line's spans must come in rising order of column.
    std::vector<float> widths(line.back().column + 1);
    for (const ResultSpan& span : line) widths[span.column] += ImGui::CalcTextSize(span.text.c_str()).x;
    widest = std::max(widest, std::ranges::max(widths));
  }
  return widest + Px(10);
}

void ShowResultText(const std::string& text) {
  const std::vector<ResultLine> lines = ParseResultText(text);
  // The font has to be set before ColumnWidth measures, or the columns would be sized for other
  // letters.
  ImGui::PushFont(Gui::Get().fonts.Font(GuiFont::kSmall));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  const float left = ImGui::GetCursorPosX();
  const float columnWidth = ColumnWidth(lines);
  for (const ResultLine& line : lines) {
    if (line.empty()) ImGui::Dummy(Px(0, 3));
    // A line of one span wraps at the window's width; -1 turns wrapping off, so that table cells
    // stay on their line.
    ImGui::PushTextWrapPos(line.size() == 1 ? Px(kResultWidth) : -1);
    for (const ResultSpan& span : line) {
      if (&span != line.data())
        ImGui::SameLine(span.column == (&span - 1)->column ? 0 : left + span.column * columnWidth);
      gui::Label(span.text, GuiFont::kSmall, span.color.value_or(theme::kText));
    }
    ImGui::PopTextWrapPos();
  }
  ImGui::PopStyleVar();
  ImGui::PopFont();
}

void ShowResultControls(AIManager& tester) {
  // Brings the slider to the result on show before it is drawn, so that it moves along with auto
  // update and the buttons.
  tester.loggerPointer = tester.ShownResultIndex();
  ImGui::SetNextItemWidth(Px(kResultWidth - 12));
  // While the newest result is followed, the slider only displays the position.
  ImGui::BeginDisabled(tester.isAutoUpdate);
  ImGui::SliderInt("##result", &tester.loggerPointer, 0, std::max(tester.resultLogger.resultCount - 1, 0), "",
                   ImGuiSliderFlags_NoInput);
  gui::NameLastItem("result/slider");
  ImGui::EndDisabled();
  if (gui::Button("result/previous", "이전", Px(80, 0))) tester.StepResult(-1);
  gui::Tip("Previous");
  ImGui::SameLine();
  if (gui::Button("result/next", "다음", Px(80, 0))) tester.StepResult(1);
  gui::Tip("Next");
  ImGui::SameLine(0, Px(16));
  gui::Checkbox("result/auto", "Auto", tester.isAutoUpdate);
  gui::Tip("Follow the newest move");
}

void ShowResultWindow(AIManager& tester) {
  // Sets only the first position, so the window stays where the user drags it.
  ImGui::SetNextWindowPos(Px(20, 120), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSizeConstraints(Px(240, 240), Vec2(ImGui::GetIO().DisplaySize) - Px(40, 126));
  ImGui::Begin("Result", nullptr,
               ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar);
  ShowResultControls(tester);
  // The result's index goes on a line of its own above its text.
  ShowResultText(fmt::format("{}\n{}", tester.ShownResultIndex(), tester.ShownResult()));
  ImGui::End();
}

}  // namespace

void ShowTesterScreen(AIManager& tester) {
  gui::BeginBackdrop("testerScreen", kGround, Px(10));
  const Vec2 closeSize(Px(300), ImGui::GetIO().DisplaySize.y * 0.05f);
  if (gui::Button("tester/close", "취소/닫기", closeSize)) tester.StopWork();
  gui::Tip("Cancel / close");
  gui::Label("AI 테스터", GuiFont::kTitle);
  gui::Tip(std::string("AI tester\n\n") + kLogGlossary);
  // The log itself stops at the play's number.
  if (!tester.setupError().empty()) gui::Label(tester.setupError(), GuiFont::kSmall, theme::kGold);
  ShowLog(tester);
  ImGui::End();
  // Comes after the backdrop's End, as this is a separate window that floats over it.
  ShowResultWindow(tester);
}

}  // namespace wc
