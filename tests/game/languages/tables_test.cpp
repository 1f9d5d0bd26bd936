/*
 * Compares the shipped phrase tables with each other and with the game data, without starting a
 * game. English is the reference: the other tables must match its keys, placeholders and tags, and
 * it must hold the keys that missions, music pieces and prizes name.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/languages.h"
#include "game/languages/phrase_tables.h"
#include "state/records/tables/game_data.h"

namespace wc {
namespace {

// Such as "{0}" and "<b>". A translation may put them in another order.
std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
  // A multiset ignores the order but keeps the count, so a "{0}" used twice must appear twice in
  // the translation. "<b>{0}</b>" gives "<b>", "{0}" and "</b>".
  std::multiset<std::string> found;
  for (std::size_t at = text.find_first_of("{<"); at != text.npos; at = text.find_first_of("{<", at + 1)) {
    found.insert(text.substr(at, text.find_first_of("}>", at) - at + 1));
  }
  return found;
}

TEST(ShippedPhrases, EveryLanguageHasTheEnglishKeysPlaceholdersAndTags) {
  const PhraseTable english = ShippedPhrases("English");
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    const PhraseTable table = ShippedPhrases(language.name);
    for (const auto& [key, text] : english) EXPECT_TRUE(table.contains(key)) << key << " is missing";
    for (const auto& [key, text] : table) {
      // Together with the loop above this makes both key sets equal. It has to be an ASSERT,
      // because at() below would throw for an unknown key.
      ASSERT_TRUE(english.contains(key)) << key << " is not in English";
      EXPECT_EQ(PlaceholdersAndTags(text), PlaceholdersAndTags(english.at(key))) << key;
      EXPECT_EQ(text.empty(), english.at(key).empty()) << key;
    }
  }
}

TEST(ShippedPhrases, HaveEveryKeyThatTheGameDataNames) {
  const auto data = GameDataObject::Parse(ReadFile(SourcePath("assets/GameData.json")).value());
  std::set<std::string> named;
  for (const MissionDataSet& day : data.missionSet) {
    for (const MissionData& mission : day.missionData) named.insert(mission.languageKey);
  }
  for (const MusicCollectionDataSet& set : data.musicCollectionDataSet) {
    for (const MusicCollectionData& piece : set.missionData) named.insert(piece.languageKey);
  }
  for (const RandomBoxTable& prize : data.randomBoxData) {
    if (!prize.Gold()) named.insert(prize.item_name);
    if (!prize.script.empty()) named.insert(prize.script);
  }
  const PhraseTable english = ShippedPhrases("English");
  for (const std::string& key : named) EXPECT_TRUE(english.contains(key)) << key;
}

}  // namespace
}  // namespace wc
