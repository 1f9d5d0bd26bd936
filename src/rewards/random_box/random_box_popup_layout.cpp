/*
 * Builds the box popup: star total, description, three chests with their tap areas, and the two
 * main buttons. It hands `RandomBoxPopup` the nodes that `ShowControls` later switches.
 */
#include "rewards/random_box/random_box_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_close.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

constexpr float kHeight = 700;
constexpr float kChestPitch = 190;
constexpr float kFloorY = -222;

// It covers the chest and the question mark that hovers where the prize will be.
Node& TapArea(Node& panel, int chest, float x, std::function<void()> onClick) {
  // With its centre 150 above the floor and a height of 330, the area reaches from 15 below the
  // chest's foot to 315 above it. The width of 182 leaves a gap of 8 between neighbours.
  Node& area = panel.AddChild(fmt::format("open_{}", chest + 1), {x, kFloorY + 150}, {kChestPitch - 8, 330});
  MakePressable(area, std::move(onClick));
  Node& bubble = Picture(area, "kit/bubble", {0, 74}, {104, 92}).node();
  Picture(bubble, "kit/bubble-tail", {0, -46});
  Label(bubble, StyleOn(Hue::kViolet, 56).Colored(kGold), {0, 2}).Set("?");
  bubble.Add<Animator>(kFloat);
  return area;
}

void AddChests(Node& panel, RandomBoxPopup& popup) {
  // In the order of `RandomBoxType`, as the index also picks the chest's type and its tap area.
  constexpr std::array kOpeners{&RandomBoxPopup::ShowFreeGift, &RandomBoxPopup::ShowSecondGift,
                                &RandomBoxPopup::ShowThirdGift};
  // The wells stand at x -190, 0 and 190. A loop of their own adds them all before the first
  // chest.
  for (int i = 0; i < std::ssize(kOpeners); ++i) Picture(panel, "kit/well", {(i - 1) * kChestPitch, -76}, {182, 350});
  for (int i = 0; i < std::ssize(kOpeners); ++i) {
    const float x = (i - 1) * kChestPitch;
    popup.randomBoxItem[i] = AddChest(panel, static_cast<RandomBoxType>(i), {x, kFloorY});
    popup.touches[i] = TapArea(panel, i, x, [&popup, open = kOpeners[i]] { (popup.*open)(); });
  }
}

}  // namespace

void BuildRandomBoxPopup(Node& root) {
  auto& popup = root.Add<RandomBoxPopup>();
  Node& panel = PopupFrame(root, {.title = "BOX_TITLE", .height = kHeight, .width = 650, .host = 256});
  OnPopupBack(root, [&popup] { popup.Close(); });
  popup.popupClose = root.Get<PopupClose>();
  // `ShowControls` hides this button while chests open, so the path has to match the frame's node
  // names.
  popup.btnClose = root.Find("body/close");

  popup.totalStar = Pill(panel, Hue::kViolet, {12, 256}, {140, 50});
  popup.totalStar->node().name = "total_stars";
  Picture(panel, "icons/star", {-56, 258}, Vec2(70));
  popup.boxDesc = Label(panel, kBodyStyle.Sized(28), {0, 164}, {550, 104});
  AddChests(panel, popup);

  // Both buttons sit at y 10 - 350 = -340, astride the panel's lower edge; `ShowControls` shows
  // one at a time.
  constexpr Vec2 kButtonPlace{0, 10 - kHeight / 2}, kButtonSize{340, 110};
  popup.btnGetAll = TextButton(panel, "get_all", "BOX_OPEN_ALL", {kButtonPlace, kButtonSize, Hue::kGold}, [&popup] {
                      popup.GetAll();
                    }).node();
  popup.btnGetResult =
      TextButton(panel, "collect", "BOX_COLLECT", {kButtonPlace, kButtonSize}, [&popup] { popup.GetReward(); }).node();
}

}  // namespace wc
