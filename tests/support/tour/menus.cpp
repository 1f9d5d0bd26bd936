/*
 * Visits the main menu and what opens from it: settings, messages, songs, the collection and the
 * two extra themes. Each function starts a new player, so what one prepares or leaves open does
 * not reach the next. Most screens are reached by taps; a few, such as toasts and theme locks, are
 * opened by direct calls. TourTheme needs two players, one for the locked theme and one who has
 * just earned it.
 */
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "music/albums/ui_music_shop.h"
#include "music/sound_set.h"
#include "state/hub/data_manager.h"
#include "support/player/stage_progress.h"
#include "support/tour/legs.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/messages/basic_popup.h"
#include "ui/stage_list/theme.h"

namespace wc {
namespace {

void TourMainMenu(Tour& tour) {
  Player& player = tour.Start({.prepare = [] { ClearStages(0, 7); }});
  tour.Stop("main_menu", 1.5f);
  player.Back();
  tour.StopAndBack("exit");
  player.Tap("main_menu/classic");
  tour.Stop("board_size");
  player.Tap("5x5");
  // No back key here, because the board choice must stay open for the 6x6 tap. The one that ends
  // the next line leads back to the main menu.
  tour.Stop("board_size_5x5_locked");
  tour.Peek("6x6", "board_size_6x6_locked");
  player.Tap("main_menu/stages");
  tour.Stop("stage_list");
}

void TourSettings(Tour& tour) {
  Player& player = tour.Start();
  // These belong to this player's device, so they are set after the start and before the settings
  // open.
  ServiceSettings& pages = player.device.online.settings;
  pages.ratingAddress = pages.privacyAddress = pages.termsAddress = "https://example.org";
  player.Tap("main_menu/settings");
  tour.Stop("settings");
  tour.Peek("language", "language");
  tour.Peek("menu_music", "menu_music");
  tour.Peek("customer", "support");
  player.Tap("help");
  tour.StopAtEachPage("help_popup", "help");
}

void TourMessages(Tour& tour) {
  Player& player = tour.Start();
  for (const char* key : {"NEED_GOLD", "NEED_STAR", "SHARE_COPIED", "SHARE_FAILED"}) {
    MainScene().OpenNoti(Phrase(key));
    tour.Stop(fmt::format("toast_{}", key));
  }
  // Toasts pass without a key press, so the last one must be gone before the first message is
  // shown.
  player.UntilGone("toast");
  for (const char* key : {"LOAD_FAIL_CLASSIC", "LOAD_FAIL_STAGE", "NET_01"}) {
    OpenMessage(Phrase(key, 210));
    tour.StopAndBack(fmt::format("message_{}", key));
  }
}

void TourSongs(Tour& tour) {
  Player& player = tour.Start();
  player.Tap("main_menu/songs");
  tour.StopAtEachPage("music_popup", "songs");
  for (int set = 0; set < kMusicSetCount; ++set) {
    // Looked up afresh for each album. The popup must be open, as the result is used without a
    // check.
    auto* shop = FindVisible("music_popup")->Get<UIMusicShop>();
    shop->ScrollTo(set);  // as a player brings an album into view to tap it
    shop->OnSelected(set);
    tour.Stop(fmt::format("song_{}", SongOf(static_cast<SOUND_SET>(set))->letter), 0.2f);
  }
}

void TourCollection(Tour& tour) {
  Player& player = tour.Start();
  player.Tap("main_menu/collection");
  tour.StopAtEachPage("collection_popup", "collection");
  for (const MusicCollectionDataSet& set : GameData().musicCollectionDataSet) {
    World::FindShown(set.missionData.front().key)->Get<Button>()->onClick();  // wherever the list has scrolled to
    // Set 1 is shown after listen has been tapped and the others as they open, so the popup is
    // seen both ways.
    if (set.set == 1) player.Tap("listen");
    tour.StopAndBack(fmt::format("collection_piece_{}", set.set));
  }
}

void TourTheme(Tour& tour, int theme) {
  const std::string name = LookOfTheme(theme).scenery;
  // Runs while the next player is being prepared, so it captures the theme by value.
  const auto browse = [=] {
    Profile().SetCurrentTheme(theme);
    Profile().UpdateLastOpenLevel();
  };
  Player& locked = tour.Start({.assets = WithStageCount(210), .prepare = browse});
  locked.Tap("main_menu/stages");
  tour.Stop(name + "_stage_list");
  OpenThemeLockPopup();
  tour.Stop(name + "_locked");

  // For the hard theme, 100 cleared stages are enough and hard mode is marked unopened, so its
  // notice is due. For the jungle, hard mode is marked as already opened and 50 of its stages are
  // cleared too, so that the jungle's notice comes instead.
  const auto earn = [=] {
    ClearStages(0, 100);
    Profile().SetHardModeOpened(theme == kJungleTheme);
    if (theme == kJungleTheme) ClearStages(kHardTheme, 50);
  };
  // This start ends the first player, so the reference named locked must not be used from here on.
  Player& earned = tour.Start({.assets = WithStageCount(210), .prepare = earn});
  const std::string notice = PopupAddress(theme == kHardTheme ? PopupType::HARD_OPEN : PopupType::JUNGLE_OPEN);
  earned.Until(notice);
  // The back key closes the notice, and the stop after it shows the theme being unlocked.
  tour.StopAndBack(name + "_earned");
  tour.Stop(name + "_unlocked", 2);
}

}  // namespace

void TourMenus(Tour& tour) {
  TourMainMenu(tour);
  TourSettings(tour);
  TourMessages(tour);
  TourSongs(tour);
  TourCollection(tour);
  for (int theme : {kHardTheme, kJungleTheme}) TourTheme(tour, theme);
}

}  // namespace wc
