/*
 * Checks the life of nodes and components: the order of calls in a frame, waking and destruction,
 * handles, scene loads, anchors and pools. Witness writes each of its callbacks into the fixture's
 * diary with the name of its node, so one list shows how callbacks interleave with sequences,
 * tweens and dispatched calls. The expected lists are exact; a callback that comes twice or in
 * another place fails the test.
 */
#include "engine/motion/animator.h"
#include "engine/running_engine.h"
#include "engine/scene/pool.h"

namespace wc {
namespace {

using testing::ElementsAre;
using Scene = RunningEngine;

class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>& diary) : diary_(diary) {}

  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("shown"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("hidden"); }
  void OnDestroy() override { Note("destroyed"); }
  void OnDespawn() override { Note("despawned"); }

 private:
  void Note(const char* call) { diary_.push_back(node().name + " " + call); }
  // Refers to the fixture's diary, which is declared before the engine and so is destroyed after
  // it: callbacks during the engine's teardown still have somewhere to write.
  std::vector<std::string>& diary_;
};

// Both functions are taken by value, since the coroutine uses them frames after the call that
// started it has returned.
Sequence NoteTwice(std::function<void()> inFrame, std::function<void()> atEnd) {
  co_await NextFrame();
  inFrame();
  co_await EndOfFrame();
  atEnd();
}

TEST_F(Scene, AFrameRunsInItsOneOrder) {
  static const AnimationLayer kEvent{.states = {{.name = "go", .length = 1, .events = {{0, "event"}}}}};
  Node& node = root.AddChild("a");
  auto& witness = node.Add<Witness>(diary);
  node.Add<Animator>(kEvent).On("event", Note("animator"));
  // The tween, the sequence and the dispatched call are set up in the reverse of the order in
  // which they must run, so the result cannot come from the order of registration.
  DelayedCall(node, 0, Note("tween"));
  witness.StartSequence(NoteTwice(Note("sequence"), Note("end of frame")));
  Dispatcher::Get().Enqueue(node, Note("dispatched"));
  Step();
  EXPECT_THAT(diary, ElementsAre("a awake", "a shown", "dispatched", "a start", "a update", "sequence", "tween",
                                 "animator", "a late", "end of frame"));
}

TEST_F(Scene, ATemplateWakesWholeBeforeAnyOfItIsShownAndGoesInReverse) {
  // Nothing wakes while the builder runs, hence "built" comes first. "off" is made inactive: it
  // wakes and is destroyed with the others but is neither shown nor hidden.
  Node& copy = root.Instantiate("a", [&](Node& a) {
    a.Add<Witness>(diary);
    a.AddChild("b").Add<Witness>(diary);
    a.Instantiate(
        "off", [&](Node& off) { off.Add<Witness>(diary); }, false);
    diary.push_back("built");
  });
  copy.Destroy();
  // A second Destroy in the same frame must add nothing to the diary.
  copy.Destroy();
  EXPECT_THAT(diary, ElementsAre("built", "a awake", "b awake", "off awake", "a shown", "b shown", "a hidden",
                                 "b hidden", "off destroyed", "b destroyed", "a destroyed"));
}

TEST_F(Scene, AHandleReadsEmptyFromTheDestructionOnAndItsMemoryLastsTheFrame) {
  const Ref<Node> child = root.AddChild("parent").AddChild("child");
  // Destroying the parent empties the handle to the child at once, while the child's memory stays
  // readable until the frame is over. After the step the handle may be tested but no longer
  // followed.
  child->parent()->Destroy();
  EXPECT_FALSE(child);
  EXPECT_EQ(child->name, "child");
  EXPECT_EQ(World::FindShown("child"), nullptr);
  Step();
  EXPECT_FALSE(child);
}

TEST_F(Scene, ALoadReplacesTheSceneAtTheEndOfTheFrameAndGivesInputBack) {
  for (const char* name : {"one", "two"}) Scenes::Get().Register(name, [](Node&) {});
  Scenes::Get().Load("one");
  Step();
  EventSystem::Get().SetEnabled(false);
  Scenes::Get().Load("two");
  // Load only makes a request: "one" stays in place until the step that brings "two".
  EXPECT_TRUE(World::FindShown("one"));
  Step();
  EXPECT_FALSE(World::FindShown("one"));
  EXPECT_TRUE(World::FindShown("two"));
  EXPECT_TRUE(EventSystem::Get().IsEnabled());
}

TEST_F(Scene, AnchorsFollowTheParentAndWorldPositionsGoBothWays) {
  Node& parent = root.AddChild("parent", {10, 0}, {100, 200});
  parent.scale = {2, 2};
  Node& corner = parent.AddChild("corner", {-5, -5}).AnchorTo({1, 1});
  // The corner is half the size from the middle, (50, 100). With the offset that is (45, 95),
  // doubled by the scale (90, 190), and moved by the parent's position (100, 190).
  EXPECT_EQ(corner.WorldPosition(), Vec2(100, 190));
  // The margins count on both sides: 100 - 2 * 10 and 200 - 2 * 20, in the parent's own units.
  EXPECT_EQ(parent.AddChild("inner").FillParent({10, 20}).LocalRect().Size(), Vec2(80, 160));
  // This is the middle of the parent, which seen from its corner is (-50, -100).
  corner.SetWorldPosition({10, 0});
  EXPECT_EQ(corner.position, Vec2(-50, -100));
}

TEST_F(Scene, APoolReusesItsCopiesAndForgetsADelayThatWasOvertaken) {
  auto& pool = root.AddChild("pool").Add<Pool>(
      "copy", [&](Node& copy) { copy.Add<Witness>(diary); }, 1);
  Node& first = pool.Spawn({0, 0}, root);
  // The immediate Despawn overtakes this delay, and the repeated one after it does nothing. When
  // the copy is out again, the old 0.3 s must not take it away.
  pool.Despawn(first, 0.3f);
  pool.Despawn(first);
  pool.Despawn(first);
  EXPECT_EQ(&pool.Spawn({0, 0}, root), &first);
  Node& second = pool.Spawn({0, 0}, root);
  pool.Despawn(second, 0.3f);
  Step(2);
  EXPECT_TRUE(second.IsShown());
  Step(2);
  EXPECT_FALSE(second.IsShown());
  EXPECT_TRUE(first.IsShown());
  EXPECT_EQ(pool.CopiesMade(), 2);
  // Once for each copy: the immediate return of the first and the delayed one of the second.
  EXPECT_EQ(std::ranges::count(diary, "copy despawned"), 2);
}

}  // namespace
}  // namespace wc
