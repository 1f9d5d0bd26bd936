/*
 * Picks the picture behind the board and the board's colours from the theme and the game mode.
 * `ChangeBG` turns a set number into a look and the look into a file key, then fills the images of
 * that look and empties the others.
 */
#include "board_view/grid/surroundings.h"

#include <fmt/core.h>

#include "engine/draw/image.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

enum class Look { kNormal, kHard, kJungle };
constexpr int kJunglePictures = 5;

// Set 7 has no normal picture, so even theme 0 gives it the hard look; set 3 turns hard or jungle
// only in a stage of another theme.
Look LookFor(int set) {
  const int theme = Profile().currentTheme();
  const bool hasNormalPicture = set < 5 || set == 10;
  if (hasNormalPicture && (MainSceneScript::mode != GameMode::Stage || theme == 0)) return Look::kNormal;
  return theme == 2 ? Look::kJungle : Look::kHard;
}

std::string PictureKey(Look look, int set) {
  if (look == Look::kNormal) return fmt::format("play/play_bg{}.jpg", set + 1);
  if (look == Look::kHard) return fmt::format("play/Hard/BG{:02}.jpg", set + 1);
  // The sets wrap round the five pictures: set 7 gives 7 % 5 + 1, "BG03".
  return fmt::format("play/Jungle/BG{:02}.png", set % kJunglePictures + 1);
}

}  // namespace

bool BoardHasWarmColors() { return Profile().currentTheme() != 0 && MainSceneScript::mode != GameMode::Classic; }

void Button_Manager::ChangeBG(int idx) {
  const int set = idx >= 0 && idx < kMusicSetCount ? idx : 0;
  const Look look = LookFor(set);
  const Sprite picture = Sprite::Backdrop(PictureKey(look, set));
  const auto show = [&](Image& image, Look imageLook) {
    // Clearing the sprite, not just hiding the image, lets go of its handle, so an unused
    // backdrop's memory can be released.
    image.sprite = imageLook == look ? picture : Sprite();
    image.SetEnabled(imageLook == look);
  };
  for (const Ref<Image>& piece : {m_BG_Left, m_BG_Center, m_BG_Right}) show(*piece, Look::kNormal);
  show(*m_BG_Hard, Look::kHard);
  show(*m_BG_Jungle, Look::kJungle);
}

void Button_Manager::SetPanelColor() {
  const bool isWarm = BoardHasWarmColors();
  m_BG1->color = isWarm ? Rgb(65, 55, 51) : Rgb(70, 77, 94);
  m_BG2->color = isWarm ? Rgb(94, 80, 71) : Rgb(54, 51, 61);
}

}  // namespace wc
