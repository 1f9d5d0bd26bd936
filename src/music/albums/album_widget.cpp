/*
 * Stacks the head-up display's song widget from discs, back to front, and hands its live parts to
 * their users: the sound timer gets the ring to fill, the hub gets the cover and title that
 * Sound_Manager::ChangeAlbumTitle rewrites, and the button manager gets the mark. The music must
 * have been added first, since the ring is stored in its timer.
 */
#include "music/albums/album_widget.h"

#include "music/beat/sound_manager.h"
#include "music/beat/sound_timer.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/check_mode_toggle.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr float kRingDiameter = 96;
constexpr float kCoverDiameter = 72;

Image& Disc(Node& parent, std::string name, float diameter, Color color) {
  Image& disc = Picture(parent, "kit/circle", {0, 0}, Vec2(diameter));
  disc.node().name = std::move(name);
  disc.color = color;
  return disc;
}

void AddControl(Node& album) {
  constexpr Vec2 kCorner{42, 36};
  Node& inClassic = album.AddChild("in_classic");
  Buttons().m_BeatSelectNewMark.push_back(Mark(inClassic, kCorner));
  Node& inStage = Picture(album, "icons/record", kCorner, {42, 42}).node();
  album.Add<CheckModeToggle>().checkList = {{GameMode::Classic, {inClassic}}, {GameMode::Stage, {inStage}}};
  // The mode is read at each press and not when the widget is built, so the same control serves a
  // stage and a classic game.
  MakePressable(album, [] {
    MainSceneScript::mode == GameMode::Stage ? Buttons().Button_MyBGMIngame() : Buttons().Button_BeatSelect();
  });
}

}  // namespace

Node& AlbumWidget(Node& parent, Vec2 position) {
  Node& album = parent.AddChild("album", position, {140, 136});
  Disc(album, "shadow", kRingDiameter + 7, kInk.WithAlpha(0.22f)).node().position.y = -5;
  Disc(album, "rim", kRingDiameter + 7, kInk);
  Disc(album, "track", kRingDiameter, Rgb(0x54406e));

  // The sweep is 92 wide and the cover's rim over it 77, so a band of 7.5 shows all round. It
  // starts empty; SoundTimer::Tick writes its fill from then on.
  Image& progress = Disc(album, "progress", kRingDiameter - 4, Rgb(0x5ff0d8));
  progress.cut = Image::Cut::kSweep;
  progress.fillAmount = 0;
  Music().m_SoundTimer->m_Timer = progress;

  Disc(album, "cover_rim", kCoverDiameter + 5, kInk);
  Image& cover = album.AddChild("cover", {0, 0}, Vec2(kCoverDiameter)).Add<Image>();
  cover.cut = Image::Cut::kDisc;
  Hub().m_GameSceneAlbumCover = cover;
  Hub().m_GameSceneAlbumTitle = Pill(album, Hue::kViolet, {0, -55}, {172, 32});

  AddControl(album);
  return album;
}

}  // namespace wc
