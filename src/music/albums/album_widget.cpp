#include "music/albums/album_widget.h"

#include "music/beat/sound_manager.h"
#include "music/beat/sound_timer.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr float kRingDiameter = 96;
constexpr float kCoverDiameter = 72;

// A stage has its own song, so there the album is only a display.
class ClassicOnly : public Component {
 public:
  ClassicOnly(Button& button, Node& extras) : button_(button), extras_(extras) {}

  void OnEnable() override {
    const bool isClassic = MainSceneScript::mode == GameMode::Classic;
    button_->SetInteractable(isClassic);
    extras_->SetActive(isClassic);
  }

 private:
  Ref<Button> button_;
  Ref<Node> extras_;
};

Image& Disc(Node& parent, std::string name, float diameter, Color color) {
  Image& disc = Picture(parent, "kit/circle", {0, 0}, Vec2(diameter));
  disc.node().name = std::move(name);
  disc.color = color;
  return disc;
}

}  // namespace

Node& AlbumWidget(Node& parent, Vec2 position) {
  Node& album = parent.AddChild("album", position, {140, 136});
  Disc(album, "shadow", kRingDiameter + 7, kInk.WithAlpha(0.22f)).node().position.y = -5;
  Disc(album, "rim", kRingDiameter + 7, kInk);
  Disc(album, "track", kRingDiameter, Rgb(0x54406e));

  Image& progress = Disc(album, "progress", kRingDiameter - 4, Rgb(0x5ff0d8));
  progress.cut = Image::Cut::kSweep;
  progress.fillAmount = 0;
  Music().m_SoundTimer->m_Timer = progress;

  Disc(album, "cover_rim", kCoverDiameter + 5, kInk);
  Image& cover = album.AddChild("cover", {0, 0}, Vec2(kCoverDiameter)).Add<Image>();
  cover.cut = Image::Cut::kDisc;
  Hub().m_GameSceneAlbumCover = cover;
  Hub().m_GameSceneAlbumTitle = Pill(album, Hue::kViolet, {0, -55}, {172, 32});

  Node& mark = Mark(album.AddChild("classic_only"), {42, 36});
  Buttons().m_BeatSelectNewMark.push_back(mark);
  Button& button = MakePressable(album, [] { Buttons().Button_BeatSelect(); });
  album.Add<ClassicOnly>(button, *mark.parent());
  return album;
}

}  // namespace wc
