/*
 * Builds the board choice: three size buttons with small grids, padlocks on the two larger ones,
 * and a hint card below. The builder fills the references that the component uses for taps, locks
 * and hints. Locked sizes are greyed while building, but stay buttons, since a tap on one brings
 * up the hint.
 */
#include "ui/board_size/classic_mode_select_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

// The hint starts at scale 0, so it is unseen until `ShowHint` triggers "open". That state names
// no successor.
const AnimationLayer kHint{
    .states = {
        {.name = "hidden", .tracks = {{"", Property::kScale, {{0, 0}}}}},
        {.name = "open", .length = 0.3f, .tracks = {{"", Property::kScale, {{0, 0.6f}, {0.3f, 1, Ease::kOutBack}}}}},
    }};

void AddGrid(Node& face, int side, Vec2 centre) {
  // The pitch shrinks as the side grows, so every grid fills the same frame: a side of 4 gives 33
  // and squares of 29, a side of 6 gives 22 and squares of 18.
  const float pitch = 132.f / side;
  Image& frame = Picture(face, "kit/rounded", centre, {142, 142});
  frame.color = kInk.WithAlpha(0.75f);
  frame.rimScale = 0.6f;
  for (int cell = 0; cell < side * side; ++cell) {
    // Column and row, shifted so that the grid is centred: with a side of 4 the columns run from
    // -1.5 to 1.5, or -49.5 to 49.5 after the pitch.
    const Vec2 place = Vec2(cell % side, cell / side) - Vec2((side - 1) / 2.f);
    Image& square = Picture(frame.node(), "kit/rounded", place * pitch, Vec2(pitch - 4));
    square.color = kCream;
    square.rimScale = 0.25f;
  }
}

Button& AddSize(Node& panel, MAPSIZE size, float x, Hue openHue) {
  const int side = SideOf(size);
  const Hue hue = ClassicModeSelectPopup::IsOpen(size) ? openHue : Hue::kGrey;
  Button& button = BlankButton(panel, fmt::format("{0}x{0}", side), {{x, -46}, {180, 256}, hue});
  AddGrid(FaceOf(button), side, {0, 34});
  Label(FaceOf(button), StyleOn(hue, 46), {0, -76}, {150, 60}).Set(fmt::format("{0}×{0}", side));
  return button;
}

Node& AddPadlock(const Button& size) { return Picture(FaceOf(size), "rewards/lock", {0, 36}, {112, 112}).node(); }

void AddHint(Node& panel, ClassicModeSelectPopup& popup) {
  Node& hint = Picture(panel, "kit/card", {0, -330}, {600, 170}).node();
  hint.name = "hint";
  // Both animals stand on the same spot; `ShowHint` leaves just one of them active before the card
  // appears.
  popup.unlockAnimal1 = Singer(hint, 2048, {.position = {-210, 12}, .scale = 0.72f});
  popup.unlockAnimal2 = Singer(hint, 4096, {.position = {-210, 12}, .scale = 0.72f});
  popup.textUnlock = Label(hint, kBodyStyle, {72, 4}, {400, 130});
  popup.animUnlock = hint.Add<Animator>(kHint);
}

}  // namespace

void BuildBoardSizePopup(Node& root) {
  auto& popup = root.Add<ClassicModeSelectPopup>();
  Node& panel = PopupFrame(root, {.title = "MENU_CLASSIC", .height = 450, .width = 650, .host = 32});
  Label(panel, "MODE_CHOOSE", kHeadingStyle.Sized(32), {0, 126}, {560, 50});
  // Buttons 180 wide at steps of 194 leave gaps of 14.
  popup.btn4x4 = AddSize(panel, MAPSIZE::MAP_4x4, -194, Hue::kGreen);
  popup.btn5x5 = AddSize(panel, MAPSIZE::MAP_5x5, 0, Hue::kBlue);
  popup.btn6x6 = AddSize(panel, MAPSIZE::MAP_6x6, 194, Hue::kViolet);
  // Both get a padlock, open or not; `Awake` hides the ones that are not needed.
  popup.Unlock5x5 = AddPadlock(*popup.btn5x5);
  popup.Unlock6x6 = AddPadlock(*popup.btn6x6);
  AddHint(panel, popup);
}

}  // namespace wc
