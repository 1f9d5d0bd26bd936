/*
 * Builds a chest from a closed and an open picture, a hidden prize and a particle burst, and
 * defines the animation that drives them. `RandomBoxItem` triggers the "start" and "open" states;
 * the animation's events then start the sound and the burst. The tracks find their nodes by path,
 * so node names and track paths must change together.
 */
#include "engine/draw/particles.h"
#include "rewards/random_box/prize_icons.h"
#include "rewards/random_box/random_box_item.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr float kPop = 0.7f;             // when the lid flies open
constexpr float kRattleSeconds = 0.25f;  // of the sound, before its pop
constexpr Vec2 kChestCentre{0, 72};
constexpr Vec2 kPrizePlace{0, 236};

// Holds the scale at `before` and flips it in one step at `kPop`. The closed picture goes from 1
// to 0 as the open one goes from 0 to 1, so exactly one of them is visible.
Track Switched(const char* path, float before) {
  return {path, Property::kScale, {{0, before}, {kPop, 1 - before, Ease::kStep}}};
}

// Ever faster and wider.
Track Rattle() {
  Track track{"chest", Property::kRotation, {{0, 0}}};
  float time = 0;
  // The first keys fall at 0.102, 0.196 and 0.282 seconds with rotations of 3, -4 and 5. The step
  // shrinks by 0.008 each time and turns negative at swing 14, so the time peaks near 0.70. The
  // limit has to stay below that peak, or the loop never ends: `kPop` cannot go much past 0.74
  // with these steps.
  for (int swing = 1; (time += 0.11f - 0.008f * swing) < kPop - 0.04f; ++swing) {
    track.keys.push_back({time, (swing % 2 ? 1 : -1) * (2.f + swing)});
  }
  track.keys.push_back({kPop, 0});
  return track;
}

// "open" runs for 1.5 seconds and passes to "End", the name `IsChestOpenEnd` looks for. The sound
// starts at 0.7 - 0.25 = 0.45 seconds, so that its own pop meets the lid at 0.7.
const AnimationLayer kChestAnimation{
    .states = {
        {.name = "start",
         .length = 1,
         .tracks = {{"chest", Property::kScaleY, {{0, 1}, {0.5f, 1.04f}, {1, 1}}},
                    {"chest/open", Property::kScale, {{0, 0}}},
                    {"prize", Property::kScale, {{0, 0}}}},
         .loop = true},
        {.name = "open",
         .length = 1.5f,
         .tracks = {Rattle(),
                    Switched("chest/closed", 1),
                    Switched("chest/open", 0),
                    {"chest",
                     Property::kScaleY,
                     {{0, 1}, {kPop, 0.8f, Ease::kInQuad}, {kPop + 0.08f, 1.25f}, {1.3f, 1, Ease::kOutElastic}}},
                    {"chest",
                     Property::kScaleX,
                     {{0, 1}, {kPop, 1.12f, Ease::kInQuad}, {kPop + 0.08f, 0.9f}, {1.3f, 1, Ease::kOutElastic}}},
                    {"prize", Property::kScale, {{kPop, 0}, {1.1f, 1, Ease::kOutBack}}},
                    {"prize", Property::kY, {{kPop, -140}, {1.1f, 0, Ease::kOutBack}}}},
         .next = "End",
         .events = {{kPop - kRattleSeconds, "rattle"}, {kPop, "pop"}}},
        {.name = "End"},
    }};

// One ring swells, stars and notes fly up in a fan and fall back, and sparkles scatter and slow
// down. The longest life, 1.1 seconds, fits within the duration of 1.2.
const ParticleEffect kBurst{.duration = 1.2f,
                            .emitters = {{.sprites = {"effects/ring"},
                                          .colors = {kGold},
                                          .burst = 1,
                                          .life = 0.4f,
                                          .startSize = 0.4f,
                                          .endSize = 2.6f,
                                          .fadeOut = 0.8f},
                                         {.sprites = {"effects/star-gold", "effects/note-pink", "effects/note-mint"},
                                          .burst = 16,
                                          .life = {0.8f, 1.1f},
                                          .direction = {45, 135},
                                          .speed = {450, 900},
                                          .gravity = 1500,
                                          .scale = {0.5f, 0.9f},
                                          .spin = {-300, 300}},
                                         {.sprites = {"effects/sparkle"},
                                          .colors = {kWhite, kGold},
                                          .burst = 14,
                                          .life = {0.5f, 0.9f},
                                          .speed = {300, 700},
                                          .drag = 4,
                                          .scale = {0.5f, 1},
                                          .endSize = 0.3f}}};

}  // namespace

RandomBoxItem& AddChest(Node& parent, RandomBoxType type, Vec2 position) {
  // Node names and sprites count from 1, so `Normal` becomes "chest_1" with "rewards/chest-1".
  const int number = static_cast<int>(type) + 1;
  Node& root = parent.AddChild(fmt::format("chest_{}", number), position);
  auto& item = root.Add<RandomBoxItem>();
  item.boxType = type;

  Node& chest = root.AddChild("chest");  // it rocks and squashes about its foot
  chest.scale = Vec2(0.94f);
  Picture(chest, fmt::format("rewards/chest-{}", number), kChestCentre).node().name = "closed";
  Picture(chest, fmt::format("rewards/chest-{}-open", number), kChestCentre).node().name = "open";

  Node& prize = root.AddChild("prize", kPrizePlace);
  Rays(prize, {0, 0}, 230, kGold.WithAlpha(0.85f));
  item.itemType1 = PrizeIcons(prize, {0, 0}, 0.76f);
  // The float has an animator of its own on the icons, so it does not compete with the opening,
  // which moves their parent.
  item.itemType1->Add<Animator>(kFloat);
  item.goldCount = Label(prize, kOutlinedStyle.Sized(40), {0, -52}, {150, 0});

  Node& burst = root.AddChild("burst", kChestCentre);
  burst.layer = kPopupEffectLayer;
  // Stays off until the "pop" event, so the burst waits for the lid.
  burst.SetActive(false);
  burst.Add<ParticleSystem>(kBurst);

  // It sits on the chest's root because the track paths, such as "chest/open" and "prize", start
  // from there.
  item.randomAnim = root.Add<Animator>(kChestAnimation);
  item.randomAnim->On("rattle", [] { Hub().Play_SFX(SFX::RANDOMBOX_OPEN); });
  item.randomAnim->On("pop", [&burst] { burst.SetActive(true); });
  return item;
}

}  // namespace wc
