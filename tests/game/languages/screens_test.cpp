#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/draw/text.h"
#include "engine/scene/scenes.h"
#include "game/languages/phrase_tables.h"
#include "support/player/screen_reader.h"
#include "support/player/stage_progress.h"
#include "support/tour/tour.h"
#include "ui/popups/popup_type.h"

namespace wc {
namespace {

using testing::IsEmpty;

// The beginnings of the keys whose texts no screen of the tour can show.
constexpr std::string_view kNotOnTour[]{
    "ALREADY_RUNNING_",  // said by a second copy, which shows no screen
    "PUSH_",
    "RELEASE_01",
    "SHARE_01",            // handed to the system
    "SETTING_MORE_GAMES",  // needs an address in "SHARE_04"
    "PRIZE_MUSIC_INFO",    // needs a song with pieces missing
    "PLAY_05",             // floats over a combo, without a box
};

// Whether `text` holds the phrase, with anything for its placeholders.
bool Says(std::string_view text, std::string_view phrase) {
  const std::size_t open = phrase.find('{');
  const std::size_t at = text.find(phrase.substr(0, open));
  if (at == text.npos || open == phrase.npos) return at != text.npos;
  return Says(text.substr(at + open), phrase.substr(phrase.find('}', open) + 1));
}

std::vector<std::string> KeysNotAmong(const std::set<std::string>& texts, const Language& language) {
  std::vector<std::string> keys;
  for (const auto& [key, phrase] : ShippedPhrases(language.name)) {
    const std::string plain = WithoutTags(phrase);
    if (std::ranges::any_of(kNotOnTour, [&](std::string_view start) { return key.starts_with(start); })) continue;
    if (std::ranges::none_of(texts, [&](const std::string& text) { return Says(text, plain); })) keys.push_back(key);
  }
  return keys;
}

class EveryScreen : public testing::TestWithParam<int> {};

TEST_P(EveryScreen, HasItsPhrasesAndGlyphsAndFits) {
  const Language& language = kLanguages[GetParam()];
  std::map<std::string, std::string> flaws;  // with the first screen that has each
  std::map<std::string, bool> isPopupSeen;
  std::set<std::string> texts;
  Tour::Walk(language, PlayerOptions().windowSize, [&](Player& player, const std::string& screen) {
    ASSERT_EQ(Phrases::Get().language().name, language.name);
    for (const std::string& flaw : FindFlaws()) flaws.emplace(flaw, screen);
    for (const std::string& text : VisibleTexts()) texts.insert(text);
    for (int type = 0; type < kPopupTypeCount; ++type) {
      const std::string popup = PopupAddress(static_cast<PopupType>(type));
      if (Scenes::Get().Has(popup) && !isPopupSeen[popup]) isPopupSeen[popup] = player.Sees(popup);
    }
  });
  for (const auto& [flaw, screen] : flaws) ADD_FAILURE() << screen << ": " << flaw;
  for (const auto& [popup, isSeen] : isPopupSeen) EXPECT_TRUE(isSeen) << "the tour never opens " << popup;
  EXPECT_THAT(KeysNotAmong(texts, language), IsEmpty()) << "the tour never shows these, or nothing uses them";
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::Range<int>(0, kLanguages.size()),
                         [](const auto& each) { return std::string(kLanguages[each.param].name); });

// The stage list is not in sight then, but it is not built again when it slides in.
TEST(LanguageChange, ShowsAtOnceWhatAStartInThatLanguageShows) {
  Player player({.prepare = [] { ClearStages(0, 3); }});
  const auto openLanguages = [&] {
    player.Tap("main_menu/settings");
    player.Tap("language");
    player.Wait(1);
  };
  const auto stageListTexts = [&] {
    for (const char* popup : {"language_popup", "setting_popup"}) {
      if (player.Sees(popup)) player.Back();
      player.Wait(1);
    }
    player.Tap("main_menu/stages");
    player.Wait(1);
    const std::vector<std::string> texts = VisibleTexts();
    player.Tap("stage_list/back");
    return texts;
  };
  for (const char* language : {"Russian", "Thai", "English"}) {
    SCOPED_TRACE(language);
    openLanguages();
    const std::vector<std::string> before = VisibleTexts();
    player.Tap(language);
    const std::vector<std::string> menus = VisibleTexts(), stageList = stageListTexts();
    EXPECT_NE(menus, before);

    player.CrashAndRestart();
    openLanguages();
    EXPECT_EQ(VisibleTexts(), menus);
    EXPECT_EQ(stageListTexts(), stageList);
  }
}

TEST(Songs, TheOneInUseCannotBeChosenWhateverItsButtonReads) {
  Player player({.prepare = [] { Phrases::Get().SetLanguage("French"); }});
  player.Tap("main_menu/songs");
  player.Wait(1);
  EXPECT_FALSE(player.CanTap("music_popup/select"));
  player.Tap("SetB/music_image");
  EXPECT_TRUE(player.CanTap("music_popup/select"));
}

}  // namespace
}  // namespace wc
