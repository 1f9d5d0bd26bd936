/*
 * Runs sequences, tweens and an animator on one node and reads from the diary what happened and in
 * which order. Time moves only through Step, by 0.1 s a frame unless told otherwise, so the
 * durations below translate directly into numbers of frames. The coroutines at the top are the
 * material for the sequence tests, and kDoor is the layer both animator tests play.
 */
#include "engine/motion/animator.h"
#include "engine/running_engine.h"

namespace wc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Action = std::function<void()>;

class Motion : public RunningEngine {
 protected:
  Node& node = root.AddChild("node");
  Component& owner = node.Add<Component>();
};

// One action a frame, the first at once.
Sequence Steps(std::vector<Action> actions) {
  // The vector is taken by value because the coroutine outlives the call: its frame keeps a copy,
  // while the caller's temporary is gone when the loop resumes.
  for (const Action& action : actions) {
    action();
    co_await NextFrame();
  }
}

Sequence WaitThen(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

// The gate is a pointer so that the test can open it later; a bool would be copied into the
// coroutine frame when the sequence starts and never change.
Sequence Nested(Action inner, Action after, const bool* gate, Action last) {
  co_await WaitThen(0.3f, inner);
  after();
  co_await Until([&] { return *gate; });
  last();
}

TEST_F(Motion, ASequenceBeginsInsideTheCallAndWaitsForTimeChildrenAndConditions) {
  bool gate = false;
  owner.StartSequence(Steps({Note("at once")}));
  const SequenceHandle handle = owner.StartSequence(Nested(Note("inner"), Note("after"), &gate, Note("last")));
  // Two frames make 0.2 s, short of the 0.3 s wait. The third ends it, and the parent goes on to
  // "after" in that same frame.
  Step(2);
  EXPECT_THAT(diary, ElementsAre("at once"));
  Step(1);
  EXPECT_THAT(diary, ElementsAre("at once", "inner", "after"));
  Step(5);
  EXPECT_TRUE(handle.IsRunning());
  gate = true;
  Step();
  EXPECT_EQ(diary.back(), "last");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Motion, SequencesStopByNameOnTheirOwnerAndByTagOnAny) {
  Component& other = root.AddChild("other").Add<Component>();
  // A wait of zero seconds still lasts until the next step, so all six are pending when the stops
  // come. The name reaches only what `owner` started, the Invoke included; the tag reaches both
  // owners.
  owner.StartSequence(WaitThen(0, Note("named")), "name");
  owner.Invoke("name", 0, Note("invoked"));
  other.StartSequence(WaitThen(0, Note("same name elsewhere")), "name");
  owner.StartTagged(WaitThen(0, Note("tagged")), &node);
  other.StartTagged(WaitThen(0, Note("tagged elsewhere")), &node);
  owner.StartTagged(WaitThen(0, Note("other tag")), &other);
  owner.StopSequence("name");
  StopTagged(&node);
  Step();
  EXPECT_THAT(diary, ElementsAre("same name elsewhere", "other tag"));
}

TEST_F(Motion, ASequenceThatEndsItselfFinishesItsStepAndNoMore) {
  const std::pair<const char*, void (*)(Component&)> kEndings[]{
      {"destroyed", [](Component& self) { self.node().Destroy(); }},
      {"hidden", [](Component& self) { self.node().SetActive(false); }},
      {"by name", [](Component& self) { self.StopSequence("name"); }},
  };
  for (const auto& [how, end] : kEndings) {
    diary.clear();
    Component& self = root.AddChild("self").Add<Component>();
    // Open from the start, so a sequence that wrongly went on would run through to "last" within
    // the six frames.
    const bool gate = true;
    // The entry is written after the ending call: it shows that the current action runs to its end
    // and that the node's name can still be read then.
    const Action ending = [&, end = end] {
      end(self);
      diary.push_back(self.node().name);
    };
    self.StartSequence(Nested(ending, Note("after"), &gate, Note("last")), "name");
    Step(6);
    EXPECT_THAT(diary, ElementsAre("self")) << how;
  }
}

TEST_F(Motion, ATweenEndsOnItsValueAndOneThatDestroysItsNodeTakesTheOthersAlong) {
  // The ease overshoots its target on the way, yet the third frame, at 0.3 s, has to leave exactly
  // (10, 0).
  TweenPosition(node, {10, 0}, 0.25f).With(Ease::kOutBack).Then(Note("moved"));
  Step(3);
  EXPECT_EQ(node.position, Vec2(10, 0));
  // The node dies inside the tween's own setter, which silences this tween's completion as well as
  // the delayed call on the same node.
  TweenValue(node, 0, 1, 0, [&](float) { node.Destroy(); }).Then(Note("its own completion"));
  DelayedCall(node, 0, Note("later"));
  Step(2);
  EXPECT_THAT(diary, ElementsAre("moved"));
}

TEST_F(Motion, CancelledTweensAreSilentAndOnlyThoseOfTheNodeNamedAreCancelled) {
  DelayedCall(node, 1, Note("cancelled"));
  DelayedCall(root, 1, Note("another node's"));
  CancelTweens(node);
  Step(20);
  EXPECT_THAT(diary, ElementsAre("another node's"));
  DelayedCall(root, 1, Note("swept away"));
  CancelAllTweens();
  Step(20);
  EXPECT_THAT(diary, ElementsAre("another node's"));
}

// "close" fades for 0.2 s, reports "shut" at its end and hands over to "End", which has no tracks.
// "phased" takes its time from a parameter instead of the clock, and its transition needs both
// triggers.
const AnimationLayer kDoor{
    .states = {{.name = "End"},
               {.name = "close",
                .length = 0.2f,
                .tracks = {{"", Property::kAlpha, {{0, 1}, {0.2f, 0}}}},
                .next = "End",
                .events = {{0.2f, "shut"}}},
               {.name = "phased",
                .length = 2,
                .tracks = {{"", Property::kX, {{0, 0}, {2, 8, Ease::kLinear}}}},
                .timeParameter = "phase"}},
    .transitions = {{.trigger = "4", .to = "phased", .otherTrigger = "B"}},
};

TEST_F(Motion, ATriggerActsAtTheAnimationStepAndTheStateThatFollowsKeepsThePose) {
  auto& animator = node.Add<Animator>(kDoor);
  animator.On("shut", Note("shut"));
  // No transition lists "close"; a trigger with the name of a state leads to that state, but not
  // before the next step.
  animator.SetTrigger("close");
  EXPECT_TRUE(animator.IsIn("End"));
  Step();
  EXPECT_TRUE(animator.IsIn("close"));
  EXPECT_THAT(diary, IsEmpty());
  Step(3);
  EXPECT_TRUE(animator.IsIn("End"));
  EXPECT_EQ(node.pose.alpha, 0);
  EXPECT_THAT(diary, ElementsAre("shut"));
  // "End" leaves the alpha at the 0 that "close" reached; hiding and showing the node puts it back
  // to 1.
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_EQ(node.pose.alpha, 1);
}

TEST_F(Motion, TwoTriggersTogetherChooseAStateWhoseTimeAParameterGives) {
  auto& animator = node.Add<Animator>(kDoor);
  // Triggers set in separate frames do not add up to the pair.
  for (const char* alone : {"4", "B"}) {
    animator.SetTrigger(alone);
    Step();
  }
  EXPECT_TRUE(animator.IsIn("End"));
  animator.SetTrigger("4");
  animator.SetTrigger("B");
  animator.SetFloat("phase", 0.25f);
  // A phase of 0.25 is 0.5 s of the 2 s length, and the linear track from 0 to 8 gives 2 there,
  // however many frames pass.
  Step(7);
  EXPECT_EQ(node.pose.offset.x, 2);
}

}  // namespace
}  // namespace wc
