/*
 * Builds one collection row from kit pictures, labels and a button, and stores a reference to each
 * part that changes later in the row's component. The three reward views are stacked at one place,
 * since they stand for states that exclude each other.
 */
#include "music/collection/collection_item.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr Vec2 kRewardSize{128, 124};

Text& AddAmount(Node& parent, const TextStyle& style) {
  Picture(parent, "icons/gold", {0, 20}, {56, 56});
  return Label(parent, style, {0, -28}, {100, 40});
}

void AddRewardViews(CollectionItem& item, Node& place) {
  item.viewRewardNone = Picture(place, "kit/well", {0, 0}, kRewardSize).node();
  item.btnText1 = AddAmount(*item.viewRewardNone, kCaptionStyle.Sized(30));

  // Twelve units smaller than the well each way, so 116 by 112.
  item.btnReward = BlankButton(place, "reward", {.size = kRewardSize - Vec2(12), .hue = Hue::kGreen});
  // The button's own node serves as the ready view, so hiding the view also takes away the button.
  item.viewReward = item.btnReward->node();
  item.viewReward->Add<Animator>(kPulse);
  item.btnText = AddAmount(FaceOf(*item.btnReward), StyleOn(Hue::kGreen, 30));

  item.viewRewardComplete = Picture(place, "rewards/stamp").node();
}

}  // namespace

void BuildCollectionItem(Node& root) {
  auto& item = root.Add<CollectionItem>();
  Node& card = Picture(root, "kit/card", {0, 0}, {676, 280}).node();
  item.cover = card.AddChild("cover", {-265, 72}, {96, 96}).Add<Image>();
  item.txtDescription = Label(card, kHeadingStyle.Sized(34).Aligned(Align::kLeft), {-8, 92}, {386, 46});
  Picture(card, "icons/music", {-187, 50}, {30, 30});
  item.txtSong = Label(card, kCaptionStyle.Aligned(Align::kLeft), {10, 50}, {350, 34});
  item.txtProgress = Pill(card, Hue::kViolet, {252, 74}, {112, 46});
  item.collectIconRoot = Picture(card, "kit/well", {-66, -48}, {496, kRewardSize.y}).node();
  AddRewardViews(item, card.AddChild("prize", {252, -48}));
}

}  // namespace wc
