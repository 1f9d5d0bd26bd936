/*
 * Taps through the choice of board size in classic mode: which sizes open for which animals in the
 * profile, what a tap during the popup's opening may lead to, and how the notice for a cleared
 * number comes and goes.
 */
#include <gmock/gmock.h>

#include "state/hub/data_manager.h"
#include "support/player/player.h"
#include "ui/board_size/classic_mode_clear_popup.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

using testing::IsEmpty;

TEST(BoardSize, ALargerBoardOpensWithItsAnimal) {
  const struct {
    int lions, elephants;
    // A null hint means that the board opens. Otherwise it is the phrase shown on refusal, and
    // size is left empty because it is not compared.
    const char *button, *hint;
    MAPSIZE size;
  } kCases[]{{0, 0, "4x4", nullptr, MAPSIZE::MAP_4x4},
             {0, 0, "5x5", "MODE_01", {}},
             {1, 0, "5x5", nullptr, MAPSIZE::MAP_5x5},
             {1, 0, "6x6", "MODE_02", {}},
             {2, 1, "6x6", nullptr, MAPSIZE::MAP_6x6}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.button);
    Player player({.prepare = [&] {
      Profile().numCell[10] = each.lions;
      Profile().numCell[11] = each.elephants;
    }});
    player.Tap("main_menu/classic");
    player.Tap(each.button);
    if (each.hint) {
      player.Until(Phrase(each.hint));
      EXPECT_FALSE(Data_Manager::isSceneLoading);
    } else {
      player.Until("hud");
      EXPECT_EQ(Data_Manager::selectedMapsize, each.size);
      EXPECT_FALSE(player.Sees("board_size_popup"));
    }
    EXPECT_THAT(FindFlaws(), IsEmpty());
  }
}

TEST(BoardSize, ATapWhileItOpensDoesNotLeaveThePopupOverAGame) {
  Player player;
  player.Tap("main_menu/classic");
  player.Wait(0.1f);
  player.TapAt(player.PointOf("4x4"));
  player.Wait(3);
  // Two bools that differ mean exactly one is true. The early tap may start the game or be
  // ignored, but the popup must not stay over a game.
  EXPECT_NE(player.Sees("hud"), player.Sees("board_size_popup"));
}

TEST(BoardSize, TheNoticeGoesByItselfAndHoldsNothingUp) {
  Player player;
  for (const auto& [number, key] : {std::pair{2048, "MODE_03"}, {4096, "MODE_04"}}) {
    const Ref notice = Ref(Buttons().PopupInstantiate<ClassicModeClearPopup>(PopupType::CLASSIC_MODE_CLEAR));
    notice->Open(number);
    player.Until(Phrase(key));
    EXPECT_FALSE(Hub().cannotMove);
    EXPECT_THAT(FindFlaws(), IsEmpty());
    // The Ref turns false once the notice is gone, which has to happen without a tap.
    player.Until([&] { return !notice; });
  }
}

}  // namespace
}  // namespace wc
