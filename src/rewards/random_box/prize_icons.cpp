/*
 * Builds a child node for each prize picture and switches them so that just the drawn prize shows.
 * A new prize needs a row in one of the tables, with the name that its `icon_name` uses.
 */
#include "rewards/random_box/prize_icons.h"

#include "ui/kit/kit.h"

namespace wc {
namespace {

struct PrizeIcon {
  const char* name;
  const char* sprite;
};

constexpr PrizeIcon kPictures[]{
    {"gold_small", "rewards/coins-2"},   {"gold_medium", "rewards/coins-3"}, {"gold_large", "rewards/coins-5"},
    {"item_shuffle", "rewards/shuffle"}, {"item_del_2", "rewards/remove-2"}, {"item_del_4", "rewards/remove-4"},
    {"item_move", "rewards/moves"},      {"item_hammer", "rewards/hammer"},
};

constexpr PrizeIcon kSongCovers[]{{"music_02", "covers/B"}, {"music_03", "covers/C"}, {"music_06", "covers/F"}};

}  // namespace

Node& PrizeIcons(Node& parent, Vec2 position, float scale) {
  Node& icons = parent.AddChild("icons", position);
  icons.scale = Vec2(scale);
  for (const auto& [name, sprite] : kPictures) Picture(icons.AddChild(name), sprite);
  for (const auto& [name, cover] : kSongCovers) {
    // A song prize is two pictures under one named node, so that switching the node shows or hides
    // the cover and its music piece together.
    Node& icon = icons.AddChild(name);
    Picture(icon, cover, {0, 0}, Vec2(140));
    Picture(icon, "rewards/music-piece", {52, -40}, Vec2(84));
  }
  ShowPrizeIcon(icons, "");
  return icons;
}

void ShowPrizeIcon(Node& icons, std::string_view iconName) {
  // A name that matches no child leaves all of them hidden.
  for (const auto& icon : icons.children()) icon->SetActive(icon->name == iconName);
}

}  // namespace wc
