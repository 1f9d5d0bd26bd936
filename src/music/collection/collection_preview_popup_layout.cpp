/*
 * Builds the preview popup and arranges its animals. One animal is made for each music layer;
 * after CollectionPreviewPopup::Init has switched on those of the piece, LineUpAnimals fits them
 * into the stage.
 */
#include "music/collection/collection_preview_popup.h"
#include "music/sound_set.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_close.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

constexpr Vec2 kStage{540, 400};
constexpr Vec2 kAnimalRoom{150, 216};

Node& AddAnimal(Node& stage, int value) {
  Node& animal = stage.AddChild(std::to_string(value));
  Picture(animal, "board/shadow", {0, 8});
  Singer(animal, value, {.position = {0, 8}});
  Label(animal, kOutlinedStyle.Sized(40), {0, -74}, {130, 56}).SetNumber(value);
  return animal;
}

}  // namespace

// Takes one row for up to three animals and two for more, then the largest scale at which the grid
// fits both ways. Five animals give two rows of three columns; the scale is the smaller of 520 /
// 450 and 380 / 432, about 0.88.
void LineUpAnimals(const std::array<Ref<Node>, kMusicLayerCount>& animals) {
  std::vector<Ref<Node>> shown;
  std::ranges::copy_if(animals, std::back_inserter(shown), [](const Ref<Node>& animal) { return animal->IsActive(); });
  const int count = static_cast<int>(shown.size());
  const int rows = count > 3 ? 2 : 1;
  // Rounds up. With no active animal it is 0, but then the loop below, which divides by it, does
  // not run.
  const int columns = (count + rows - 1) / rows;
  const float scale = std::min((kStage.x - 20) / (kAnimalRoom.x * columns), (kStage.y - 20) / (kAnimalRoom.y * rows));
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // The last row can be shorter and is centred by its own length: the last two of five stand
    // half a column left and right of the middle.
    const int inRow = std::min(columns, count - row * columns);
    shown[i]->scale = Vec2(scale);
    shown[i]->position = Vec2(i % columns - (inRow - 1) / 2.f, (rows - 1) / 2.f - row) * kAnimalRoom * scale;
  }
}

void BuildCollectionPreviewPopup(Node& root) {
  auto& popup = root.Add<CollectionPreviewPopup>();
  Node& panel = PopupFrame(root, {.height = 780, .width = 620});
  root.Get<PopupHelper>()->soundEffect = false;
  // Going back takes the popup's own Close, so that a playing preview is stopped first.
  OnPopupBack(root, [&popup] { popup.Close(); });
  popup.pupopClose = root.Get<PopupClose>();

  Rays(panel, {0, 400}, 340);
  Node& medal = Picture(panel, "kit/card", {0, 400}, {156, 156}).node();
  popup.icon = medal.AddChild("piece", {0, 4}, {112, 112}).Add<Image>();
  popup.title = Label(panel, kHeadingStyle.Sized(34), {0, 256}, {520, 100});

  Node& stage = Picture(panel, "kit/well", {0, -8}, kStage).node();
  for (int layer = 0; layer < kMusicLayerCount; ++layer) popup.animals[layer] = AddAnimal(stage, ValueOfLayer(layer));
  Label(panel, "COLLECTION_GOAL", kCaptionStyle.Wrapped(), {0, -266}, {520, 90});

  // Both buttons lie at the same place and toggle; ShowPlaying leaves one of them visible. Each is
  // named for the state in which it shows, so btnStop is the one that starts the preview.
  const auto toggle = [&popup] { popup.ButtonPreview(); };
  popup.btnStop =
      TextButton(panel, "listen", "COLLECTION_LISTEN", {{0, -380}, {320, 104}, Hue::kGreen, "icons/play"}, toggle)
          .node();
  popup.btnPlay =
      TextButton(panel, "stop", "COLLECTION_STOP", {{0, -380}, {320, 104}, Hue::kBlue, "icons/stop"}, toggle).node();
}

}  // namespace wc
