/*
 * Builds the main menu, sets it beside the stage list under one sliding animator, and makes the
 * landscape behind them. `BuildMainMenu` fills the menu from the band, the logo, the top bar and
 * the groups of buttons, whose presses go to the button manager or the scene script. On the way
 * the builders store marks and animators in the hub, the button manager and the scene script, so
 * those must exist before the menus are built.
 */
#include "engine/widgets/fill_screen.h"
#include "rewards/daily_missions/mission_manager.h"
#include "rewards/daily_reward/side_buttons.h"
#include "rewards/random_box/gauge/random_box_info.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"
#include "ui/main_menu/main_menu.h"
#include "ui/main_scene/coin_update.h"
#include "ui/main_scene/gold_counter.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/share/share_bonus.h"
#include "ui/stage_list/stage_button.h"
#include "ui/stage_list/ui_stage_list.h"

namespace wc {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kSlideWay = 900;

// The view that leaves fades as it goes, since a wide window would still show it, and ends with no size, so that
// nothing of it can be pressed.
std::vector<Track> Slide(const char* leaving, const char* coming, float direction, float seconds) {
  // With `direction` 1 the leaving view runs from 0 to 900 while the coming one runs from -900 to
  // 0. With `seconds` 0 both keys of a track fall together, and the state simply holds the end of
  // the slide.
  return {{leaving, Property::kX, {{0, 0}, {seconds, direction * kSlideWay}}},
          {leaving, Property::kAlpha, {{0, 1}, {seconds, 0}}},
          {leaving, Property::kScale, {{0, 1}, {seconds, 0, Ease::kStep}}},
          {coming, Property::kX, {{0, -direction * kSlideWay}, {seconds, 0}}},
          {coming, Property::kAlpha, {{0, 0}, {seconds, 1}}}};
}

// "stage" and "back" play a slide, then pass to "stageidle" and "main", which hold the pose the
// slide ended in. Each pair must therefore name the same views and direction, or the menus would
// jump when the slide is over.
const AnimationLayer kMenusAnimation{.states = {
                                         {.name = "main", .tracks = Slide("stage_list", "main_menu", 1, 0)},
                                         {.name = "stageidle", .tracks = Slide("main_menu", "stage_list", -1, 0)},
                                         {.name = "stage",
                                          .length = kSlideSeconds,
                                          .tracks = Slide("main_menu", "stage_list", -1, kSlideSeconds),
                                          .next = "stageidle"},
                                         {.name = "back",
                                          .length = kSlideSeconds,
                                          .tracks = Slide("stage_list", "main_menu", 1, kSlideSeconds),
                                          .next = "main"},
                                     }};

// It waits behind the classic button until it is called up.
const AnimationLayer kPeekAnimation{
    .states = {
        {.name = "hidden", .tracks = {{"", Property::kScale, {{0, 0}}}}},
        {.name = "open", .length = 0.9f, .tracks = {{"", Property::kScale, {{0.5f, 0}, {0.9f, 1, Ease::kOutBack}}}}},
    }};

void AddPlayButtons(Node& menu) {
  Button& play = TextButton(menu, "play", "COMMON_04", {{0, -312}, {462, 134}, Hue::kGold, "icons/play"});
  // The result of `Find` is used at once, so the face must have a child called "play" at this
  // point.
  FaceOf(play).Find("play")->name = "icon";
  auto& stageButton = play.node().Add<StageButton>();
  stageButton.stageText = LabelOf(play);
  stageButton.stageText->style.size = 64;
  // Set only now, because the handler needs the `StageButton` that sits on the button's own node.
  // The captured reference lives as long as that node does.
  play.onClick = [&stageButton] { stageButton.PlayStage(); };
  play.node().Add<Animator>(kPulse);
  Button& stages = TextButton(menu, "stages", "MENU_STAGES", {{-120, -444}, {224, 94}, Hue::kBlue, "icons/map"}, [] {
    Hub().Play_SFX(SFX::BUTTON_SOUND);
    MainScene().OnMainToStage();
  });

  // Added before the classic button, so that it lies behind it. The scene script gets its
  // animator, whose "open" state stays at scale 0 for half a second and then springs up in 0.4 s.
  Node& cat = menu.AddChild("cat", {246, -450});
  cat.rotation = -24;
  Singer(cat, 32, {.position = {0, 22}, .scale = 0.5f});
  MainScene().classicBtnCat = cat.Add<Animator>(kPeekAnimation);
  Button& classic = TextButton(menu, "classic", "MENU_CLASSIC", {{120, -444}, {224, 94}, Hue::kViolet, "icons/classic"},
                               [] { MainScene().OnClassic(); });
  ShareLabelSize(menu, {&stages, &classic});
}

// The places of the buttons at the sides, from the top.
constexpr Vec2 LeftSlot(int row) { return {-300, 140 - 122.f * row}; }
// Rows 0, 1 and 2 stand at 140, 18 and -104; the left column mirrors this one.
constexpr Vec2 RightSlot(int row) { return {300, 140 - 122.f * row}; }

void AddSideButtons(Node& menu) {
  SideButtons::AddTo(menu, LeftSlot(0));
  Button& missions = CaptionedButton(menu, "missions", "icons/missions", "MISSION_BUTTON", LeftSlot(1),
                                     [] { Buttons().OnMissionButton(); });
  // The mission manager keeps hold of this mark, which is built here along with its button.
  Hub().m_Mission_Manager->m_MissionMark_Mainmenu = Mark(missions.node(), {36, 36});
  CaptionedButton(menu, "stats", "icons/stats", "MYPAGE_BUTTON", LeftSlot(2), [] { Buttons().Button_Stats(); });
  CaptionedButton(menu, "collection", "icons/collection", "COLLECTION_TITLE", RightSlot(0),
                  [] { Buttons().Button_Music(); });
  Button& share = CaptionedButton(menu, "share", "icons/share", "SHARE_BUTTON", RightSlot(1),
                                  [] { Buttons().Button_Share_main(); });
  Buttons().m_shareMark = ShareBonusMark(share.node(), {24, 40});
  Buttons().m_shareMark->scale = Vec2(0.85f);
  Button& songs =
      CaptionedButton(menu, "songs", "icons/music", "MUSIC_01", RightSlot(2), [] { Buttons().Button_BeatSelect(); });
  // Appended to a list rather than assigned, so marks that are already in it stay.
  Buttons().m_BeatSelectNewMark.push_back(Mark(songs.node(), {36, 36}));
}

void AddTopBar(Node& menu) {
  Node& window = menu.AddChild("bunting");
  window.Add<FillScreen>();
  // Tied to the window's own top corners through `FillScreen`, whereas the bar below is tied to
  // the middle of the menu's top edge.
  Picture(window, "menu/bunting-left", {-4, 4}).node().AnchorTo({0, 1}).Add<Animator>(kSway);
  Picture(window, "menu/bunting-right", {4, 4}).node().AnchorTo({1, 1}).Add<Animator>(kSway);

  Node& bar = menu.AddChild("top_bar", {0, -58}).AnchorTo({0.5f, 1});
  GoldCounter(bar, {0, 0});
  const auto openHallOfFame = [] { Buttons().Button_Social(); };
  IconButton(bar, "social", "icons/leaderboard", {-300, 0}, openHallOfFame, Hue::kCream, 86);
  const auto openSettings = [] { Buttons().PopupOpen(PopupType::SETTING); };
  IconButton(bar, "settings", "icons/settings", {300, 0}, openSettings, Hue::kCream, 86);
}

// Stands level with the stages and classic buttons, to the left of the former, whose edge is at
// -120 - 112 = -232.
void AddEditorButton(Node& menu) {
  IconButton(
      menu, "editor", "icons/grid", {-300, -444}, [] { MainScene().OnMapEditor(); }, Hue::kRed, 88);
}

// The logo above the band and the buttons below it are the menu's top and bottom rows.
void BuildMainMenu(Node& menu) {
  // `TopRow`, `BottomRow` and the top bar measure from this node's height, so it has to fill its
  // parent.
  menu.FillParent();
  BuildBand(menu.AddChild("band"));
  Picture(TopRow(menu, "title", 358), "logo/logo").node().Add<Animator>(kFloat);
  AddTopBar(menu);
  AddSideButtons(menu);
  // With `y` 0 the row's origin is the middle of a plain canvas, so the buttons' positions read as
  // canvas positions. On a canvas 200 taller the row and all in it sit 50 lower.
  Node& buttons = BottomRow(menu, "buttons", 0);
  AddPlayButtons(buttons);
  buttons.Instantiate("random_box", BuildRandomBoxInfo).position = {0, -550};
  if (OffersEditor()) AddEditorButton(buttons);
}

}  // namespace

void BuildMenuScenery(Node& root) {
  const char* scenery = LookOfTheme(Profile().currentTheme()).scenery;
  // `Backdrop` gives an image without a sprite; the theme is read once, here, to choose it.
  Backdrop(root, "landscape").sprite = Sprite::Backdrop(fmt::format("menu/{}.jpg", scenery));
}

// The child names "main_menu" and "stage_list" are the paths that the tracks of `kMenusAnimation`
// move.
void BuildMenus(Node& root) {
  BuildMainMenu(root.AddChild("main_menu"));
  BuildStageList(root.AddChild("stage_list"));
  MainScene().mainMenuAnimator = root.Add<Animator>(kMenusAnimation);
}

}  // namespace wc
