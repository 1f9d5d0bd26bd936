/*
 * Sends pointer events through the window's queue and checks which widget answers. Points count
 * from the middle of the window and the canvas has one unit to a pixel, so event points and node
 * positions can be compared directly. Buttons write their name into the diary when clicked, which
 * makes the diary the list of clicks.
 */
#include "engine/running_engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/recycling_list.h"

namespace wc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum InputEvent::Kind;

class Pointer : public RunningEngine {
 protected:
  Button& AddButton(Node& parent, const char* name, Vec2 position = {0, 0}) {
    auto& button = parent.AddChild(name, position, {100, 100}).Add<Button>();
    button.onClick = Note(name);
    return button;
  }
  // All in one burst, as a fast hand gives it.
  void Stroke(Vec2 from, Vec2 to) {
    Point(kPointerDown, from);
    Point(kPointerMove, to);
    Point(kPointerUp, to);
    Step(3, 1.f / 60);
  }

  Node& canvas = Canvas();
};

TEST_F(Pointer, OnlyTheForemostTargetHearsAClickAndOnlyWhenReleasedOverIt) {
  // "raised" covers x from -50 to 50 and "later" from 10 to 110, so 30 lies on both and 80 on
  // "later" alone. The higher order beats the later place among the children.
  AddButton(canvas, "raised").node().order = 1;
  Button& later = AddButton(canvas, "later", {60, 0});
  Stroke({30, 0}, {30, 0});
  // Released at 300, outside the button that was pressed, so no click.
  Stroke({80, 0}, {300, 0});
  Stroke({80, 0}, {90, 0});
  EXPECT_THAT(diary, ElementsAre("raised", "later"));

  diary.clear();
  // Now in front by its layer, the disabled button still catches the press at 30 and keeps it from
  // "raised" beneath.
  later.SetInteractable(false);
  later.node().layer = 1;
  Stroke({30, 0}, {30, 0});
  EventSystem::Get().SetEnabled(false);
  Stroke({-30, 0}, {-30, 0});
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Pointer, AButtonMayBeDestroyedInItsOwnClickOrUnderTheFinger) {
  Button& button = AddButton(canvas, "first");
  // The name is read from the closure after the button holding that closure was destroyed. It is
  // long so that its text lies in heap memory of its own, where a closure freed too early would
  // show.
  button.onClick = [&, name = std::string("a name too long to be stored in place")] {
    button.node().Destroy();
    diary.push_back(name);
  };
  Stroke({0, 0}, {0, 0});
  Node& second = AddButton(canvas, "second").node();
  Point(kPointerDown, {0, 0});
  Step();
  second.Destroy();
  Point(kPointerUp, {0, 0});
  Step(2);
  EXPECT_THAT(diary, ElementsAre("a name too long to be stored in place"));
}

TEST_F(Pointer, AScrollViewTakesOverADragClipsItsContentAndSpringsBack) {
  ScrollView& view = ScrollView::AddTo(canvas.AddChild("view", {0, 0}, {200, 200}));
  view.contentLength = 400;
  AddButton(view.content(), "top", {0, -100});
  AddButton(view.content(), "clipped", {0, -300});
  // The view shows y from -100 to 100. "clipped" lies around -200, outside it, and must not be hit
  // there.
  Stroke({0, -200}, {0, -200});
  // Press and release are both over "top", but the drag belongs to the view by then, so the button
  // stays silent.
  Stroke({0, -20}, {0, 20});
  EXPECT_THAT(diary, IsEmpty());
  // Five seconds let the content settle at its furthest offset, 400 - 200 = 200. That lifts
  // "clipped" from -200 to 0, where the next stroke finds it.
  Step(300, 1.f / 60);
  EXPECT_EQ(view.offset(), 200);
  Stroke({0, 0}, {0, 0});
  EXPECT_THAT(diary, ElementsAre("clipped"));
}

TEST_F(Pointer, ARecyclingListKeepsOnlyTheRowsInSight) {
  Node& viewport = canvas.AddChild("view", {0, 0}, {200, 400});
  ScrollView& view = ScrollView::AddTo(viewport);
  auto& list = viewport.Add<RecyclingList>();
  list.buildRow = [](Node&) {};
  list.rowHeight = [](int index) { return index == 3 ? 300.f : 100.f; };
  list.fillRow = [](Node& row, int index) { row.name = std::to_string(index); };
  list.Reload(10'000);
  // Each jump passes far more rows than the view shows, and the last ones aim beyond the end of
  // the list, which must still leave the last row in sight.
  for (float offset = 0; offset < 2e6f; offset += 33'333) {
    view.JumpTo(offset);
    Step();
  }
  EXPECT_LE(view.content().children().size(), 7u);
  ASSERT_TRUE(World::FindShown("9999"));
  // The 9,999 rows before it take 9,998 * 100 + 300 = 1,000,100 units, counted downwards.
  EXPECT_EQ(World::FindShown("9999")->position.y, -1'000'100);
}

}  // namespace
}  // namespace wc
