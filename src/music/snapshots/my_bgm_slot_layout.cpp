/*
 * Builds one snapshot row. The empty and the filled box cover the same area and the three buttons
 * share one place; everything is created here once, and MyBGMSlot::Show decides what is visible.
 */
#include "music/snapshots/my_bgm_slot.h"
#include "music/sound_set.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr Vec2 kSize{540, 160};
constexpr Vec2 kCoverPlace{-194, 0};
// Lies 18 units inside the cover's lower right corner at (-132, -62), so the record overlaps that
// corner.
constexpr Vec2 kRecordPlace{-150, -44};
constexpr Vec2 kButtonPlace{208, 0};

void AddEmptyBox(MyBGMSlot& slot) {
  slot.boxEmpty = Picture(slot.node(), "kit/well", {0, 0}, kSize).node();
  Picture(*slot.boxEmpty, "icons/record", kCoverPlace, {88, 88}).color = kWhite.WithAlpha(0.25f);
  Label(*slot.boxEmpty, "MYBGM_EMPTY", kCaptionStyle.Sized(30).Aligned(Align::kLeft), {18, 0}, {260, 44});
}

void AddFilledBox(MyBGMSlot& slot) {
  slot.boxSave = Picture(slot.node(), "kit/well-lit", {0, 0}, kSize).node();
  slot.cover = slot.boxSave->AddChild("cover", kCoverPlace, {124, 124}).Add<Image>();
  slot.title = Label(*slot.boxSave, kHeadingStyle.Sized(29).Aligned(Align::kLeft), {18, 48}, {260, 40});
  Node& band = slot.boxSave->AddChild("band", {-92, 2});
  // The singers start on top of each other, and MyBGMSlot::ShowContent spreads them. Its six
  // columns of 43 run from -113.5 to 144.5, between the cover, which ends at -132, and the button
  // around 208.
  for (int layer = 0; layer < kMusicLayerCount; ++layer) {
    slot.singers[layer] = Picture(band, fmt::format("animals/{}/icon", ValueOfLayer(layer)), {0, 0}, {43, 43}).node();
  }
}

void AddMarks(MyBGMSlot& slot) {
  slot.iconStop = Picture(slot.node(), "icons/record", kRecordPlace, {50, 50}).node();
  // An empty parent for the whole playing look, so that one switch shows or hides the highlight,
  // the spinning record and the note.
  slot.iconPlay = slot.node().AddChild("playing");
  Picture(*slot.iconPlay, "kit/highlight", {0, 0}, kSize);
  Picture(*slot.iconPlay, "icons/record", kRecordPlace, {58, 58}).node().Add<Animator>(kFastSpin);
  Picture(*slot.iconPlay, "icons/note", {-248, 58}, {48, 48}).node().Add<Animator>(kFloat);
}

}  // namespace

MyBGMSlot& AddSnapshotSlot(Node& parent, Vec2 position, int slotID) {
  Node& row = parent.AddChild(fmt::format("slot{}", slotID), position);
  auto& slot = row.Add<MyBGMSlot>();
  slot.slotID = slotID;
  AddEmptyBox(slot);
  AddFilledBox(slot);
  AddMarks(slot);
  // The handlers capture the slot by reference, which relies on the buttons living under the
  // slot's own node.
  slot.btnSave = IconButton(
      row, "save", "icons/save", kButtonPlace, [&slot] { slot.Save(); }, Hue::kGreen, 92);
  slot.btnPlay = IconButton(
      row, "play", "icons/play", kButtonPlace, [&slot] { slot.Play(); }, Hue::kGreen, 92);
  slot.btnStop = IconButton(
      row, "stop", "icons/stop", kButtonPlace, [&slot] { slot.Stop(); }, Hue::kBlue, 92);
  return slot;
}

}  // namespace wc
