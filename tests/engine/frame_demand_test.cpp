/*
 * Checks when the engine has a new picture and how long it may rest between frames. Drawn steps
 * one frame and draws only if there is something new. After DrawOnDemand a still scene gives no
 * picture until a change mark, a window event or a tween calls for one, and hiding the scene
 * brings back drawing in every frame.
 */
#include "engine/scene/frame_demand.h"
#include "engine/motion/tween.h"
#include "engine/running_engine.h"

namespace wc {
namespace {

class Frames : public RunningEngine {
 protected:
  // Makes a frame and draws it when it is to be drawn; says whether it was.
  bool Drawn() {
    Step();
    if (!engine.HasNewPicture()) return false;
    engine.Draw();
    return true;
  }
};

TEST_F(Frames, TheGameDrawsEveryFrameAndNeverRests) {
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Drawn()) << frame;
  EXPECT_EQ(engine.RestAfterFrame(), 0);
}

TEST_F(Frames, OnDemandOnlyAChangeOrWhatMovesIsDrawnAndTheRestIsAskedFor) {
  Node& scene = root.AddChild("scene");
  FrameDemand& demand = FrameDemand::Get();
  demand.DrawOnDemand(scene.Add<Component>());
  Drawn();
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(engine.RestAfterFrame(), 0.5f) << "even at rest, the engine looks around now and then";

  demand.MarkChanged();
  EXPECT_TRUE(engine.HasNewPicture());
  engine.Draw();
  EXPECT_FALSE(engine.HasNewPicture()) << "drawn";

  demand.Ask(0.2f);
  // The shorter of the two waits counts, whichever was asked for last.
  demand.Ask(0.3f);
  EXPECT_FLOAT_EQ(engine.RestAfterFrame(), 0.2f);
  Step();
  EXPECT_EQ(engine.RestAfterFrame(), 0.5f) << "a frame asks for its successor itself";

  device.window.events.push_back({InputEvent::Kind::kExposed});
  EXPECT_TRUE(Drawn()) << "the window lost its picture";
  device.window.Resize({400, 300});
  EXPECT_TRUE(Drawn()) << "the window changed its size";

  // At 0.1 s a frame the tween is under way at 0.1 and 0.2 s, passes its end of 0.25 s in the
  // third frame, and leaves nothing to draw in the fourth.
  TweenValue(scene, 0, 1, 0.25f, [](float) {});
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_TRUE(Drawn()) << "a tween moves, frame " << frame;
    EXPECT_EQ(engine.RestAfterFrame(), 0);
  }
  EXPECT_TRUE(Drawn()) << "its last step";
  EXPECT_FALSE(Drawn());

  scene.SetActive(false);
  EXPECT_TRUE(Drawn()) << "every frame again once the scene stops";
  EXPECT_EQ(engine.RestAfterFrame(), 0);
}

}  // namespace
}  // namespace wc
