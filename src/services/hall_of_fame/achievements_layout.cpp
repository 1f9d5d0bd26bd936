/*
 * Builds the achievements screen: a gauge of how many goals are reached, above a scrolling list
 * with one card per goal. The service is asked once, while the screen is being built, and its
 * answer goes into plain cards that pair a goal with its unlock time. The gauge, the emblems and
 * the texts all draw from those cards, so a later unlock shows only when the screen is built
 * again.
 */
#include <algorithm>

#include "engine/device.h"
#include "engine/widgets/scroll_view.h"
#include "platform/online/online_services.h"
#include "services/game_service/achievement.h"
#include "services/hall_of_fame/service_screens.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

// From one card's centre to the next. The card itself is 12 lower, so 138 high.
constexpr float kCardPitch = 150;
constexpr Color kShade = Rgb(0x5c4a80);

struct Card {
  AchievementGoal goal;
  bool isScore;
  std::optional<std::chrono::system_clock::time_point> unlocked;
};

// Those that are unlocked come first.
std::vector<Card> ReadCards() {
  const auto unlocked = Device::Get().online.gameService->UnlockedAchievements();
  std::vector<Card> cards;
  for (const AchievementGoal& goal : kScoreGoals) cards.push_back({goal, true, {}});
  for (const AchievementGoal& goal : kSuperBlockGoals) cards.push_back({goal, false, {}});
  for (Card& card : cards) {
    // A goal that the service's map lacks keeps an empty `unlocked`, and that alone marks it as
    // locked from here on.
    const auto found = unlocked.find(AchievementId(card.goal.kind));
    if (found != unlocked.end()) card.unlocked = found->second;
  }
  // It has to be stable: in both halves the score goals still precede the super block goals, each
  // in the order of its table.
  std::ranges::stable_partition(cards, [](const Card& card) { return card.unlocked.has_value(); });
  return cards;
}

// An achievement that is still locked waits in the shade.
void AddEmblem(Node& emblem, const Card& card) {
  Picture(emblem, "kit/circle", {0, 0}, {114, 114}).color = card.unlocked ? Rgb(0x8a5ce0) : Rgb(0xd9c7a8);
  if (card.unlocked) Rays(emblem, {0, 0}, 124);
  // The figure has a node of its own so that the shading below reaches it alone. The circle and
  // the lock hang on the emblem and keep their colours.
  Node& figure = emblem.AddChild("figure");
  if (card.isScore) {
    Picture(figure, fmt::format("trophies/score-{}", card.goal.value), {0, 0}, {104, 104});
  } else {
    Node& singer = Singer(figure, card.goal.value, {.position = {0, 4}, .scale = 0.55f, .isSuper = true});
    if (!card.unlocked) singer.Get<Animator>()->SetEnabled(false);
  }
  if (card.unlocked) return;
  for (Component* part : figure.AllComponents()) {
    if (auto* image = dynamic_cast<Image*>(part)) image->color = kShade;
  }
  Picture(emblem, "icons/lock", {40, -36}, {44, 44});
}

void AddCard(Node& page, const Card& card, float y) {
  Node& node = Picture(page, "kit/card", {0, y}, {560, kCardPitch - 12}).node();
  node.name = AchievementName(card.goal.kind);
  AddEmblem(node.AddChild("emblem", {-206, 3}), card);

  // The title's key ends in the goal's value, so 500 would give ACHIEVEMENT_SCORE_500. The
  // description has one key for the whole family and is handed the value instead.
  const std::string family = card.isScore ? "ACHIEVEMENT_SCORE_" : "ACHIEVEMENT_SUPER_";
  const TextStyle nameStyle = kHeadingStyle.Sized(30).Colored(card.unlocked ? kInk : kCaptionBrown);
  Label(node, family + std::to_string(card.goal.value), nameStyle.Aligned(Align::kLeft), {-4, 36}, {260, 42});
  Label(node, kBodyStyle.Sized(23).Colored(kCaptionBrown).Aligned(Align::kLeft), {64, -18}, {396, 64})
      .SetPhrase(family + "DESC", card.goal.value);
  if (card.unlocked) Pill(node, Hue::kGreen, {198, 36}, {134, 32}).Set(DayText(*card.unlocked));
}

}  // namespace

void BuildAchievementsScreen(Node& root) {
  const std::vector<Card> cards = ReadCards();
  const FrameLook look{.title = "ACHIEVEMENT_TITLE", .height = 1060, .width = 660, .growsOnTallWindow = true};
  Node& panel = PopupFrame(root, look);
  Gauge& tally = Gauge::AddTo(panel, {24, 428}, {500, 38});
  tally.node().name = "tally";
  tally.SetProgress(std::ranges::count_if(cards, [](const Card& card) { return card.unlocked.has_value(); }),
                    std::ssize(cards));
  PinToTop(tally.node(), look.height);
  PinToTop(Picture(panel, "icons/achievement", {-236, 426}, {62, 62}).node(), look.height);

  Node& well = StretchWith(Picture(panel, "kit/well", {0, -52}, {596, 876}).node(), look.height);
  ScrollView& view = ScrollView::AddTo(well.AddChild("list").FillParent({0, 4}));
  view.contentLength = 8;
  for (const Card& card : cards) {
    // The list runs downwards, hence the minus. The first card is centred at -8 - 75 + 2 = -81 and
    // the second at -231, and two cards leave a length of 308.
    AddCard(view.content(), card, -view.contentLength - kCardPitch / 2 + 2);
    view.contentLength += kCardPitch;
  }
}

}  // namespace wc
