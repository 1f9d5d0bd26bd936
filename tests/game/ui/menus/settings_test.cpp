/*
 * Works the settings popup as a player does and looks for the effect outside it: in the mixer, the
 * scheduled notifications, the opened pages, the profile and the texts on screen. What should be
 * remembered is checked after a restart of the same Player, which keeps its stored data.
 * OpenSettings() comes first in the tests and waits for the popup to come to rest, since IsOn()
 * can look up only a switch that is visible.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/device.h"
#include "engine/widgets/toggle.h"
#include "state/hub/data_manager.h"
#include "support/player/player.h"
#include "support/player/stage_progress.h"
#include "ui/settings/menu/menu_popup.h"

namespace wc {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

bool IsOn(const std::string& name) { return FindVisible("setting_popup/" + name)->Get<Toggle>()->IsOn(); }

bool Hears(AudioBus bus) { return !Device::Get().mixer().AudibleClips(bus).empty(); }

void OpenSettings(Player& player) {
  player.Tap("main_menu/settings");
  player.Wait(1.5f);
}

TEST(Settings, EachSwitchSurvivesARestartByItself) {
  const std::vector<std::string> switches{"music", "sound", "reminder"};
  for (const std::string& flipped : switches) {
    Player player;
    OpenSettings(player);
    player.Tap("setting_popup/" + flipped);
    player.Restart();
    OpenSettings(player);
    // The switches start out on, so after the restart the flipped one alone must be off. A setting
    // stored under another's name would show up here.
    for (const std::string& name : switches) EXPECT_EQ(IsOn(name), name != flipped) << flipped << ' ' << name;
    EXPECT_EQ(Hears(AudioBus::kMusic), flipped != "music");
    EXPECT_THAT(FindFlaws(), IsEmpty());
  }
}

TEST(Settings, TheSoundSwitchesActAtOnce) {
  Player player;
  OpenSettings(player);
  for (const auto& [name, bus] : {std::pair{"sound", AudioBus::kEffects}, {"music", AudioBus::kMusic}}) {
    // The first tap turns the sound off and the second turns it on again, with one frame allowed
    // for the mixer to follow.
    for (bool isOn : {false, true}) {
      player.Tap(name);
      player.Step();
      EXPECT_EQ(Hears(bus), isOn) << name;
    }
  }
}

TEST(Settings, TheReminderIsDueADayAfterTheLastClaim) {
  // The reminder is due 24 hours after the claim: 5 hours on, 19 remain. After 25 hours the time
  // has passed, and without a claim there is nothing to count from, so neither schedules one.
  const struct { std::optional<std::chrono::hours> sinceClaim, delay; } kCases[]{{5h, 19h}, {25h, {}}, {{}, {}}};
  for (const auto& [sinceClaim, delay] : kCases) {
    Player player;
    if (sinceClaim) {
      Settings().SetString("NOTIFICATION_TIME",
                           DateTime::Local(player.device.calendar.now - *sinceClaim).ToStampText());
    }
    auto& scheduled = player.device.notifications.scheduled;
    // An entry put there beforehand, so that the empty list after switching off shows a removal
    // and not just that nothing was ever scheduled.
    scheduled[0] = {};
    OpenSettings(player);
    player.Tap("reminder");
    EXPECT_THAT(scheduled, IsEmpty());
    player.Tap("reminder");
    ASSERT_EQ(scheduled.size(), delay ? 1u : 0u);
    if (!delay) continue;
    // Rounded to minutes because a little time passes between the stamp and the second tap.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(scheduled[0].delay), *delay);
    EXPECT_THAT(scheduled[0].text, AnyOf(Phrase("PUSH_01"), Phrase("PUSH_02"), Phrase("PUSH_03")));
  }
}

TEST(Settings, ALanguageRedrawsTheScreenAndIsRemembered) {
  Player player({.assets = {{"phrases/French.json", R"({"COMMON_04": "Niveau", "SETTING_TITLE": "Réglages"})"}}});
  OpenSettings(player);
  player.Tap("language");
  player.Until("English/highlight");
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.Tap("French");
  EXPECT_TRUE(player.Sees("French/highlight") && !player.Sees("English/highlight"));
  // "Niveau 1" belongs to the main menu behind the popup, so the new language must reach texts
  // that were already on screen.
  EXPECT_TRUE(player.Sees("Réglages") && player.Sees("Niveau 1"));
  player.Restart();
  EXPECT_TRUE(player.Sees("Niveau 1"));
}

TEST(Settings, TheHelpTurnsToEachChapter) {
  Player player;
  OpenSettings(player);
  player.Tap("help");
  // The basics come last so that their page has to be turned to from another one.
  for (const auto& [tab, key] :
       {std::pair{"items", "HELP_HAMMER"}, {"obstacles", "HELP_STONE"}, {"basics", "HELP_SWIPE"}}) {
    player.Tap(std::string("help_popup/") + tab);
    player.Wait(1);
    EXPECT_TRUE(player.Sees(Phrase(key))) << tab;
  }
  EXPECT_THAT(FindFlaws(), IsEmpty());
}

TEST(Settings, APageWithinTheMenuClosesWithAClickAndLeavesTheMenuOpen) {
  Player player;
  OpenSettings(player);
  Node& menu = *FindVisible("setting_popup");
  Node& page = menu.AddChild("page");
  // Waits for the sound of opening the menu to end, so that the click heard below can come only
  // from CloseHelp().
  player.Until([] { return !Hears(AudioBus::kEffects); }, "silence");
  menu.Get<MenuPopup>()->CloseHelp(page);
  EXPECT_FALSE(page.IsShown());
  EXPECT_THAT(Device::Get().mixer().AudibleClips(AudioBus::kEffects), Contains("sfx/BUTTON_SOUND.wav"));
  EXPECT_TRUE(player.Sees("setting_popup"));
}

TEST(Settings, OnlyPagesWithAnAddressAreOffered) {
  Player player;
  player.device.online.settings.privacyAddress = "https://example.org/privacy";
  // An empty address must take the button away, while the privacy page, which has one, is still
  // offered.
  player.device.online.settings.termsAddress.clear();
  OpenSettings(player);
  EXPECT_FALSE(player.Sees("terms"));
  player.Tap("privacy");
  EXPECT_THAT(player.device.shell.opened, ElementsAre("https://example.org/privacy"));
  EXPECT_FALSE(player.Sees("all_clear"));
}

TEST(Settings, ADesignerClearsAndResetsAllStages) {
  Player player({.launch = {.designer = true}, .assets = WithStageCount(10)});
  const struct {
    const char* button;
    // Ten stages with three stars in three themes make 90. The open level counts from zero, so 9
    // is the tenth stage and -1 means none.
    int totalStar, openLevel;
  } kSteps[]{{"all_clear", 90, 9}, {"reset", 0, -1}};
  for (const auto& [button, totalStar, openLevel] : kSteps) {
    OpenSettings(player);
    player.Tap(button);
    // A crash gives no chance to save on the way out, so the change must have been stored before
    // it.
    player.CrashAndRestart();
    EXPECT_EQ(Profile().totalStar, totalStar);
    EXPECT_THAT((std::array{Profile().lastOpenLevel, Profile().lastHOpenLevel, Profile().lastT3OpenLevel}),
                testing::Each(openLevel));
    EXPECT_EQ(Profile().currentTheme(), 0);
  }
}

}  // namespace
}  // namespace wc
