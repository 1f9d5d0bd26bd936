/*
 * Holds the script of every tutorial as data: a table pairs an address with a function that gives
 * its pages. Small builders such as Say, Swipe and Zone make one PageScript each, and Meeting
 * makes the function for the lessons that share a three-page pattern. RegisterTutorials hands the
 * table to Scenes, and a lesson's pages are worked out when its scene is built, so they can depend
 * on the profile at that moment. IsTutorial checks a name against the same table.
 */
#include "ui/tutorial/lessons.h"

#include <algorithm>

#include "board/controller/game_manager.h"
#include "engine/scene/scenes.h"
#include "state/hub/data_manager.h"
#include "ui/tutorial/guide.h"
#include "ui/tutorial/page_script.h"

namespace wc {
namespace {

using enum TutorialEnum;
using Pages = std::vector<PageScript>;

constexpr Spot kGoalBox{.node = "goal_box"};
constexpr Spot kScoreStrip{.node = "score_strip", .isBelowBoard = true};
constexpr Spot kSnapshotButton{.node = "snapshot", .isBelowBoard = true};

Spot Cells(int x, int y, int width = 1, int height = 1) { return {.cell = {x, y}, .span = {width, height}}; }
// Rows and columns here are four cells long, for a board of side 4. UIMaskPosition ignores a span
// that leaves the board, so a lesson on another size must give its own, as Score does with five
// cells.
Spot Row(int y) { return Cells(0, y, 4, 1); }
Spot Column(int x) { return Cells(x, 0, 1, 4); }

PageScript Say(const char* line, Spot spot = {}) { return {TOUCH_FULLSCREEN, {line}, spot}; }
// All the lines belong to one page: a tap changes the text, and the page closes after the last
// line.
PageScript Story(std::vector<std::string> lines, Spot spot = {}) { return {TOUCH_STORY, std::move(lines), spot}; }
PageScript Show(const char* line, void (*picture)(Node&)) {
  // TOUCH_NONE still goes on at a tap: OpenTutorial treats it like TOUCH_FULLSCREEN. With no spot
  // the whole window is dimmed behind the picture.
  return {.kind = TOUCH_NONE, .lines = {line}, .illustrate = picture};
}
PageScript Swipe(TutorialEnum direction, const char* line, Spot spot) { return {direction, {line}, spot}; }
PageScript Zone(const char* line, Spot spot, void (UITutorial::*action)(), bool isAboutPopup = false) {
  return {.kind = TOUCH_TOUCHZONE, .lines = {line}, .spot = spot, .zoneAction = action, .isAboutPopup = isAboutPopup};
}

// A classic board is random, so this asks for a swipe that merges, or at least moves, on the board as it stands. It
// cannot follow a swipe page: it would open before that swipe is played.
PageScript BestSwipe(const char* line) {
  // Captures nothing, because PageScript::chooseSwipe is a plain function pointer.
  const auto choose = [] {
    Board().currentSimulator->saveall();
    // The cast relies on the simulator numbering its directions as TutorialEnum does.
    return static_cast<TutorialEnum>(Board().currentSimulator->GetDirectionFromStageAI());
  };
  // TOUCH_LEFT is there to make AddPage build a swipe page with its hand. OpenTutorial replaces it
  // with the chosen direction before the page is shown.
  return {.kind = TOUCH_LEFT, .lines = {line}, .spot = {.node = "board_backdrop"}, .chooseSwipe = choose};
}

Pages Classic() {
  return {Story({"TUTORIAL_CLASSIC_1", "TUTORIAL_CLASSIC_2"}),
          BestSwipe("TUTORIAL_CLASSIC_3"),
          Show("TUTORIAL_CLASSIC_4", IllustrateMerge),
          BestSwipe("TUTORIAL_CLASSIC_5"),
          Show("TUTORIAL_CLASSIC_6", IllustrateChorus),
          Say("TUTORIAL_CLASSIC_7", {.node = "album", .isBelowBoard = true}),
          Say("TUTORIAL_CLASSIC_8", {.node = "score_box"})};
}

Pages Snapshot() {
  // The lesson fills the first slot, so it only reminds a player who has a snapshot of their own there.
  const auto& slot = Profile().slots[0];
  if (slot && slot->bgmData) return {Story({"TUTORIAL_SNAPSHOT_1", "TUTORIAL_SNAPSHOT_4"}, kSnapshotButton)};
  return {Say("TUTORIAL_SNAPSHOT_1"), Zone("TUTORIAL_SNAPSHOT_2", kSnapshotButton, &UITutorial::TutorialBGM_1),
          Zone("TUTORIAL_SNAPSHOT_3", {.node = "slot0/save"}, &UITutorial::TutorialBGM_2, true),
          Say("TUTORIAL_SNAPSHOT_4")};
}

// The rest are each made for the board of one stage, where no newcomer can get in the way of their swipes.

Pages FirstStage() {
  return {Story({"TUTORIAL_STAGE_1", "TUTORIAL_STAGE_2"}, kGoalBox), Swipe(TOUCH_LEFT, "TUTORIAL_STAGE_3", Row(2)),
          Swipe(TOUCH_UP, "TUTORIAL_STAGE_4", Cells(0, 2, 1, 2)), Say("TUTORIAL_STAGE_5", {.node = "move_box"}),
          Say("TUTORIAL_STAGE_6", kScoreStrip)};
}

Pages Score() {
  return {Say("TUTORIAL_SCORE_1", kGoalBox), Swipe(TOUCH_LEFT, "TUTORIAL_SCORE_2", Cells(0, 4, 5, 1)),
          Swipe(TOUCH_UP, "TUTORIAL_SCORE_3", Cells(0, 1, 1, 4)), Say("TUTORIAL_SCORE_4", kScoreStrip)};
}

Pages Hammer() {
  return {Say("TUTORIAL_HAMMER_1", Row(3)),
          Zone("TUTORIAL_HAMMER_2", {.node = "hammer", .isBelowBoard = true}, &UITutorial::Tutorial1_1),
          Zone("TUTORIAL_HAMMER_3", Cells(1, 3), &UITutorial::Tutorial1_2),
          Swipe(TOUCH_LEFT, "TUTORIAL_HAMMER_4", Row(3)), Say("TUTORIAL_HAMMER_5")};
}

// A first meeting in three pages: what the piece is, a swipe that shows it at work, and what to take from that.
std::function<Pages()> Meeting(std::string topic, Spot piece, TutorialEnum swipe, Spot lane, Spot outcome) {
  // Copies the arguments, as the function outlives this call and runs when the scene is built. For
  // the topic "FRUIT" the pages use TUTORIAL_FRUIT_1, TUTORIAL_FRUIT_2 and TUTORIAL_FRUIT_3.
  return [=] {
    const auto line = [&](int page) { return std::vector{fmt::format("TUTORIAL_{}_{}", topic, page)}; };
    return Pages{{TOUCH_FULLSCREEN, line(1), piece}, {swipe, line(2), lane}, {TOUCH_FULLSCREEN, line(3), outcome}};
  };
}

struct Lesson {
  const char* name;
  std::function<Pages()> pages;
};

// Cells are given as x, y, width, height. For the wall, the piece covers columns 1 to 2 and rows 1
// to 2, the swipe runs down column 1, and the outcome lights rows 0 to 2 of that column.
const Lesson kLessons[]{
    {"tutorial_classic", Classic},
    {"tutorial_snapshot", Snapshot},
    {"tutorial_stage", FirstStage},
    {"tutorial_score", Score},
    {"tutorial_hammer", Hammer},
    {"tutorial_fruit", Meeting("FRUIT", Cells(0, 3), TOUCH_LEFT, Row(3), kGoalBox)},
    {"tutorial_flag", Meeting("FLAG", Cells(0, 3), TOUCH_LEFT, Row(3), Cells(0, 1, 1, 2))},
    {"tutorial_tile", Meeting("TILE", Cells(0, 3, 3, 1), TOUCH_LEFT, Row(2), kGoalBox)},
    {"tutorial_bush", Meeting("BUSH", Cells(0, 3), TOUCH_LEFT, Cells(0, 2, 4, 2), Cells(2, 3))},
    {"tutorial_stone", Meeting("STONE", Cells(2, 2), TOUCH_RIGHT, Cells(0, 2, 4, 2), Cells(1, 2, 2, 1))},
    {"tutorial_wood", Meeting("WOOD", Cells(1, 3), TOUCH_RIGHT, Row(3), Cells(1, 3, 3, 1))},
    {"tutorial_wall", Meeting("WALL", Cells(1, 1, 2, 2), TOUCH_DOWN, Column(1), Cells(1, 0, 1, 3))},
    {"tutorial_vine", Meeting("VINE", Cells(2, 2), TOUCH_RIGHT, Row(2), Cells(2, 2))},
    {"tutorial_leaves", Meeting("LEAVES", Cells(0, 3), TOUCH_LEFT, Cells(0, 2, 4, 2), Cells(0, 3, 2, 1))},
    {"tutorial_bomb", Meeting("BOMB", Cells(1, 3), TOUCH_DOWN, Column(1), Column(1))},
    {"tutorial_reverse", Meeting("REVERSE", Cells(1, 3), TOUCH_UP, Column(1), kGoalBox)},
    {"tutorial_timebomb", Meeting("TIMEBOMB", Cells(3, 3), TOUCH_RIGHT, Row(3), Cells(3, 1))},
};

}  // namespace

void RegisterTutorials(Scenes& scenes) {
  for (const Lesson& lesson : kLessons) {
    // The reference stays good because the table is static. The pages are a temporary that lives
    // until BuildTutorial returns, so nothing built there may keep a pointer to a PageScript.
    scenes.Register(lesson.name, [&lesson](Node& root) { BuildTutorial(root, lesson.pages()); });
  }
}

// Since `name` is a string_view, this compares the text and not the pointers. The match is exact,
// including case.
bool IsTutorial(std::string_view name) { return std::ranges::count(kLessons, name, &Lesson::name) > 0; }

}  // namespace wc
