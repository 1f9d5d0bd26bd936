/*
 * Holds the contents of the help page as plain data: chapters in the order of their tabs, topics
 * from top to bottom. A topic names either an icon or the parts of a board cell, and what it
 * leaves unset keeps a default that the layout skips.
 */
#include "ui/settings/help/help_topics.h"

namespace wc {

// Builds a new list at each call. The `const char*` fields here point to literals, which outlive
// it; text put together at run time would need an owner that lasts as long as the list is used.
std::vector<HelpChapter> HelpChapters() {
  // A chapter starts with the name of its tab button, the phrase key of its heading and the tab's
  // icon. A topic's fields must be named in the order in which `HelpTopic` declares them.
  // HELP_TIMEBOMB, for one, becomes a cell with animal 256, its badge and a "5" at {38, 42}.
  // HELP_MOVES shows an icon, and its text, HELP_MOVES_DESC, receives the number stored under
  // ITEM_ADD_MOVE.
  return {
      {"basics",
       "HELP_BASICS",
       "icons/note",
       {
           {.key = "HELP_SWIPE", .icon = "rewards/hand"},
           {.key = "HELP_MERGE", .animal = 4},
           {.key = "HELP_MUSIC", .icon = "icons/music"},
           {.key = "HELP_COMBO", .icon = "rewards/crown"},
           {.key = "HELP_CLASSIC", .icon = "rewards/classic"},
           {.key = "HELP_STAGES", .icon = "rewards/star"},
           {.key = "HELP_KEY", .animal = 128, .badge = "board/badge-key"},
       }},
      {"goals",
       "HELP_GOALS",
       "icons/flag",
       {
           {.key = "HELP_GOAL_BASIC", .icon = "icons/mission-basic"},
           {.key = "HELP_GOAL_SCORE", .icon = "icons/mission-score"},
           {.key = "HELP_GOAL_FRUIT", .animal = 8, .badge = "board/badge-fruit"},
           {.key = "HELP_GOAL_FLAG", .under = "board/flag", .number = "16", .numberPlace = {-21, 52}},
           {.key = "HELP_GOAL_TILE", .under = "board/floor-2", .over = "board/floor-pips-2"},
           {.key = "HELP_GOAL_BUSH", .over = "board/bush-4"},
       }},
      {"obstacles",
       "HELP_OBSTACLES",
       "icons/stone",
       {
           {.key = "HELP_STONE", .over = "board/stone"},
           {.key = "HELP_WOOD", .over = "board/wood"},
           {.key = "HELP_WALL", .over = "board/wall-upright"},
           {.key = "HELP_VINE", .animal = 16, .over = "board/vine"},
           {.key = "HELP_LEAVES", .animal = 2, .over = "board/leaves-2"},
           {.key = "HELP_BOMB", .animal = 32, .badge = "board/badge-bomb"},
           {.key = "HELP_REVERSE", .animal = 64, .badge = "board/badge-reverse"},
           {.key = "HELP_TIMEBOMB",
            .animal = 256,
            .badge = "board/badge-timebomb",
            .number = "5",
            .numberPlace = {38, 42}},
       }},
      {"items",
       "HELP_ITEMS",
       "icons/hammer",
       {
           {.key = "HELP_HAMMER", .icon = "rewards/hammer"},
           {.key = "HELP_MOVES", .icon = "rewards/moves", .gameSettingKey = "ITEM_ADD_MOVE"},
           {.key = "HELP_SHUFFLE", .icon = "rewards/shuffle"},
           {.key = "HELP_REMOVE_2", .icon = "rewards/remove-2"},
           {.key = "HELP_REMOVE_4", .icon = "rewards/remove-4"},
       }},
  };
}

}  // namespace wc
