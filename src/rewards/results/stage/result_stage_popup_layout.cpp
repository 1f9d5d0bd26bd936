/*
 * Lays out the popup of a cleared stage and ties its parts to `ResultStagePopup`. Nodes added
 * later stand in front of earlier ones, so the order of the calls is also the order of depth.
 * Parts that the animations bring in, such as the new-best tag and the milestone gold, are built
 * here but hidden. State and event names in the animation layer are a contract with the code that
 * triggers them.
 */
#include "board_view/effects/particle_manager.h"
#include "engine/draw/particles.h"
#include "rewards/random_box/gauge/box_meter.h"
#include "rewards/results/result_pieces.h"
#include "rewards/results/stage/result_stage_popup.h"
#include "rewards/results/stage/star_strip_layout.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

const AnimationLayer kStamp{
    .states = {{.name = "empty",
                .tracks = {{"star", Property::kAlpha, {{0, 0}}}, {"glow", Property::kAlpha, {{0, 0}}}}},
               {.name = "stamp",
                .length = 0.45f,
                .tracks = {{"star", Property::kAlpha, {{0, 0}, {0.08f, 1}}},
                           {"star", Property::kScale, {{0, 2.6f}, {0.16f, 1, Ease::kInQuad}}},
                           {"star", Property::kRotation, {{0, 40}, {0.16f, 0}}},
                           {"glow", Property::kAlpha, {{0.14f, 0}, {0.3f, 1}}},
                           {"star-empty", Property::kAlpha, {{0, 1}, {0.16f, 0, Ease::kStep}}},
                           {"", Property::kScale, {{0.16f, 1}, {0.22f, 0.86f}, {0.45f, 1, Ease::kOutBack}}}},
                .next = "End",
                .events = {{0.16f, "land"}}},
               {.name = "End"}},
    .transitions = {{"star1", "stamp"}, {"star2", "stamp"}, {"star3", "stamp"}}};

const ParticleEffect kTwinkles{.loop = true,
                               .emitters = {{.sprites = {"effects/sparkle"},
                                             .colors = {Rgb(0xffb624)},
                                             .rate = 4,
                                             .life = {0.9f, 1.4f},
                                             .area = {470, 130},
                                             .scale = {0.35f, 0.6f},
                                             .startSize = 0.2f,
                                             .fadeIn = 0.2f}}};

void AddStars(Node& body, ResultStagePopup& popup) {
  body.AddChild("twinkles", {0, 90}).Add<ParticleSystem>(kTwinkles);
  for (int i : {0, 2, 1}) {  // the large one in front
    Node& socket = body.AddChild(fmt::format("star_{}", i + 1), kResultStarPlaces[i]);
    socket.scale = Vec2(i == 1 ? 1 : 0.82f);
    // Fans the stars out: 14 for the left one, 0 for the middle one and -14 for the right one.
    socket.rotation = (1 - i) * 14.f;
    Image& glow = Picture(socket, "kit/glow", {0, 0}, Vec2(300));
    glow.color = kGold.WithAlpha(0.5f);
    Picture(socket, "rewards/star-empty");
    Picture(socket, "rewards/star");
    // Stored by star number less one, as `ClearAnimation` looks it up, and not in the order of
    // building.
    popup.clearStarAnim[i] = socket.Add<Animator>(kStamp);
    popup.clearStarAnim[i]->On(
        "land", [&socket] { Hub().m_Particle_Manager->PlayEffect(PARTICLEEFFECT::GETSTAR, socket.WorldPosition()); });
  }
}

// Gives the amount's label, while the hidden node is the pill around it. `RewardStar` therefore
// sets the text on the label and shows its parent, which springs up through `kPopIn`.
Text& MilestoneTag(Node& body) {
  Text& amount = Pill(body, Hue::kGold, kMilestoneGoldPlace, {104, 42});
  amount.node().name = "milestone_gold";
  // Moves the amount to the right to make room for the star at the pill's left end.
  amount.node().position.x = 10;
  Node& tag = *amount.node().parent();
  Picture(tag, "icons/star", {-44, 2}, Vec2(48));
  tag.Add<Animator>(kPopIn);
  tag.SetActive(false);
  return amount;
}

void AddButtons(Node& body, ResultStagePopup& popup) {
  IconButton(
      body, "home", "icons/home", {-194, kResultButtonsY}, [&popup] { popup.GotoMain(); }, Hue::kBlue, 110);
  IconButton(
      body, "retry", "icons/retry", {-70, kResultButtonsY}, [&popup] { popup.GotoRetry(); }, Hue::kBlue, 110);
  // Kept in the popup because `OnEnable` switches it off on the last stage.
  popup.nextBtn = BlankButton(body, "next", {{128, kResultButtonsY}, {246, 122}}, [&popup] { popup.GotoNext(); });
  Label(FaceOf(*popup.nextBtn), "RESULT_NEXT", StyleOn(Hue::kGreen, 48), {-30, 1}, {146, 80});
  Picture(FaceOf(*popup.nextBtn), "icons/play", {76, 0}, Vec2(64));
}

}  // namespace

void BuildResultStagePopup(Node& root) {
  Node& body = ResultStage(root);
  // After the frame's helper, which muffles the music as the popup shows: the silence of the fanfare comes second.
  auto& popup = root.Add<ResultStagePopup>();
  // The back key takes the same path as the home button, with the same lock, rate prompt and theme
  // offer.
  OnPopupBack(root, [&popup] { popup.GotoMain(); });
  Confetti(body);
  Singer(body, 2, {{-188, 360}, 1.25f, true});
  Singer(body, 8, {{186, 354}, 1.2f, true});
  Singer(body, 32, {{0, 396}, 1.5f, true});
  ResultPanel(body, "RESULT_CLEAR");
  popup.m_stage = Label(body, kCaptionStyle.Sized(29), {0, 184}, {300, 40});
  popup.m_score = ScoreWell(body, -106);
  popup.m_gold = GoldWell(body, -224);
  AddStars(body, popup);
  popup.newBest = NewBestTag(body, {180, -46});
  // Hidden until `CountScore` has finished and knows whether to show it.
  popup.newBest->SetActive(false);
  popup.milestoneGold = MilestoneTag(body);
  popup.boxMeter = BoxMeter::AddTo(body, {0, -316}, 464, [&popup] { popup.OpenRandomBox(); });
  AddButtons(body, popup);
  popup.m_debugMoveLeft = Label(body, kOutlinedStyle.Sized(24), {0, -560}, {600, 40});
  // `OnEnable` fills this label in any case, but it is visible to designers alone.
  popup.m_debugMoveLeft->node().SetActive(IsDesigner());
  // Comes last so that the flying stars and the milestone gold pass in front of the panel, the
  // wells and the buttons.
  AddStarStrip(body, popup);
}

}  // namespace wc
