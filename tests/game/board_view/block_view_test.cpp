/*
 * Drives a real game through a simulated player and compares what the board's block views, the
 * music layers and the portrait show with the cells behind them. A test builds a board from a text
 * picture, waits until it accepts moves, then acts through the player or straight on Board() and
 * Hub(), and reads pictures, animator states or playing layers back from the node tree. Board,
 * hub, music and the mode and size settings are shared globals, so a Player must exist before they
 * are used. In a picture the last row is y = 0, so in "8t3v / 2 . . ." the 8 stands at (0, 1).
 */
#include <gmock/gmock.h>
#include <bit>

#include "board/controller/game_manager.h"
#include "board_view/blocks/panel_script.h"
#include "board_view/effects/block_create_manager.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "game/music/hearing.h"
#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Searches the live views by cell coordinates. An empty cell throws, so a test stops with a
// message and does not go on with a missing view. The reference belongs to the board's list: look
// the view up again after a move, since another view may then stand on the cell.
Panel_Script& ViewAt(int x, int y) {
  for (const auto& view : Board().panelList) {
    if (view->x == x && view->y == y) return *view;
  }
  throw PlayerError("no view on that cell");
}

// Collects names in component order, which the ElementsAre checks depend on. Images that are not
// running or have no sprite are left out, so a hidden layer counts as not drawn. The names are
// copied and stay valid when the sprites change later.
std::vector<std::string> PicturesOf(const Node& node) {
  std::vector<std::string> names;
  for (Component* component : node.AllComponents()) {
    const auto* image = dynamic_cast<Image*>(component);
    if (image && image->IsRunning() && image->sprite) names.emplace_back(image->sprite.Name());
  }
  return names;
}

TEST(BlockView, ShowsWhatItsCellHolds) {
  Player player({.stage = StageText("2t5 4t6 16384v 2 / S W B3 8fl2")});
  AwaitBoard(player);
  EXPECT_THAT(PicturesOf(ViewAt(0, 0).node()), ElementsAre("board/stone"));
  EXPECT_THAT(PicturesOf(ViewAt(1, 0).node()), ElementsAre("board/wood"));
  EXPECT_THAT(PicturesOf(ViewAt(2, 0).node()), ElementsAre("board/bush-3"));
  EXPECT_THAT(PicturesOf(ViewAt(3, 0).node()), IsSupersetOf({"animals/8/face", "board/badge-fruit", "board/leaves-2"}));
  EXPECT_THAT(PicturesOf(ViewAt(2, 1).node()), IsSupersetOf({"animals/16384/body", "board/vine"}));
  // A block without a bomb has the count -1, which keeps it apart from a bomb that has run down to
  // 0.
  EXPECT_EQ(ViewAt(2, 1).timeBombCount, -1);
  // Entry 3 of attr1TypeObject is the bomb. The two bombs pin the border of the warning state: a
  // count of 5 already warns, a count of 6 is still normal. The state name is spelled as in the
  // animator, so correcting it here alone breaks the check.
  EXPECT_TRUE(ViewAt(0, 1).attr1TypeObject[3]->Get<Animator>()->IsIn("warnning"));
  EXPECT_TRUE(ViewAt(1, 1).attr1TypeObject[3]->Get<Animator>()->IsIn("normal"));
}

TEST(BlockView, ASuperTwoWearsItsCostumeAndItsViewPassesItOnToNoOther) {
  Player player;
  StartClassic(player, "2 . . . / 2 8 . .");
  // The flags are indexed by value, starting with 2 at index 0. It is set before the move, so that
  // the views are brought up to date with the costume already earned.
  Hub().isSuperCell[0] = true;
  PlayMove(player, RIGHT);
  for (const auto& view : Board().panelList) {
    // Comparing with == checks both directions: a 2 must wear the costume, and a view that shows
    // another value must not have kept it.
    EXPECT_EQ(view->isSuperCell, view->m_BlockNum == 2);
    EXPECT_EQ(view->FaceSprite->sprite.Name().ends_with("_super"), view->m_BlockNum == 2);
  }
}

TEST(BlockView, ARedrawDoesNotDisturbABlockThatStays) {
  // The same seeded game twice: the views change hands in one of them.
  const auto posesOver = [](bool redraws) {
    Player player({.stage = StageText("8t3v / 2 . . .")});
    AwaitBoard(player);
    player.Wait(1.1f);
    // The vine holds the 8 at (0, 1) while the 2 slides away and back up, so the board is redrawn
    // twice around a block that stays. No frame passes between the calls, so both games have run
    // for the same time when the poses are sampled.
    if (redraws) Board().MovePanel(RIGHT), Board().MovePanel(UP);
    std::vector<float> poses;
    for (int frame = 0; frame < 8; ++frame) {
      player.Step();
      const Panel_Script& view = ViewAt(0, 1);
      // Two numbers are stored per frame, so even entries are the head's rotation and odd entries
      // the bomb's scale. Entries 14 and 15 belong to the eighth and last frame.
      poses.insert(poses.end(), {view.head->pose.rotation, view.attr1TypeObject[3]->pose.scale.x});
    }
    return poses;
  };
  const std::vector<float> atRest = posesOver(false);
  // These two checks prove that the block is moving at all. Without them the comparison below
  // would also pass for two frozen blocks.
  EXPECT_NE(atRest[0], atRest[14]) << "it dances";
  EXPECT_NE(atRest[1], atRest[15]) << "its bomb throbs";
  EXPECT_EQ(posesOver(true), atRest);
}

TEST(BlockView, AnimalsSingThePartOfTheirValueInTheSongsVariant) {
  // Pairs a song set with the letter its states begin with. On set 1 the block 16384 must be in
  // state "B16384" on animator layers 1, 2 and 3, and on set 0 in "A16384".
  const std::pair<int, char> kCases[]{{0, 'A'}, {1, 'B'}, {2, 'A'}, {10, 'A'}};
  for (const auto& [set, variant] : kCases) {
    Player player({.stage = StageWithSong("8 . 2 16384", set)});
    AwaitBoard(player);
    for (const auto& view : Board().panelList) {
      for (const int layer : {1, 2, 3}) {
        EXPECT_EQ(view->rootAnimator->State(layer).name, variant + std::to_string(view->m_BlockNum)) << set;
      }
    }
  }
}

TEST(BlockView, ALayerOfTheMusicLeavesWithItsLastBlockAndNoSooner) {
  Player player({.stage = StageText("8 . . 4 / 2 2 . . / 4 4 . .")});
  AwaitBoard(player);
  const auto sings = [](int layer) { return Music().m_AudioList[layer].IsPlaying(); };
  // All three layers must be heard first, otherwise a silent layer later on could simply be one
  // that never started.
  player.Until([&] { return sings(0) && sings(1) && sings(2); });
  PlayMove(player, LEFT);
  player.Wait(0.05f);
  // The move turns the rows into 8 4, 4 and 8. The last 2s are gone, so layer 0 stops, while
  // layers 1 and 2 still have their 4s and 8s.
  EXPECT_THAT((std::array{sings(0), sings(1), sings(2)}), ElementsAre(false, true, true));

  Board().ItemDeleteBlock(4);
  player.Wait(0.1f);
  // Removing the 4s by item must silence layer 1 without any move being played. The 8s keep layer
  // 2 going.
  EXPECT_THAT((std::array{sings(1), sings(2)}), ElementsAre(false, true));
}

TEST(BlockView, BlocksThatAContinueBlastsSingUntilTheNextMove) {
  Player player({.stage = StageText("2 4 4 8")});
  AwaitBoard(player);
  const auto singing = [] {
    const auto& layers = Music().m_AudioList;
    return std::array{layers[0].IsPlaying(), layers[1].IsPlaying(), layers[2].IsPlaying()};
  };
  player.Until([&] { return singing() == std::array{true, true, true}; });
  Board().ContinueRemoveCell(2);
  player.Wait(0.5f);
  // Half a second after the blast nothing has gone quiet yet. This differs from removal by item,
  // where the layer stops at once; here the next move silences layer 0.
  EXPECT_THAT(singing(), ElementsAre(true, true, true));
  PlayMove(player, UP);
  EXPECT_THAT(singing(), ElementsAre(false, true, true));
}

// The bonus is twice the value, doubled again for a costume. In Classic it is halved on side 5 and
// quartered on side 6, so a costumed 8 on side 6 gives 8 * 2 * 2 / 4 = 8. Side 8 and Stage mode
// have no reduction, a bush does not change the result, and stone and wood give 0.
TEST(BlockView, EndBonusGoesByValueCostumeAndClassicSize) {
  using enum GameMode;
  using enum BlockType;
  const struct {
    GameMode mode;
    int side, value;
    bool isSuper;
    BlockType type;
    int bonus;
  } kCases[]{
      {Classic, 4, 2048, false, Normal, 4096}, {Classic, 4, 8, true, Normal, 32}, {Classic, 5, 2, false, Normal, 2},
      {Classic, 6, 2, false, Normal, 1},       {Classic, 6, 8, true, Normal, 8},  {Classic, 8, 8, false, Normal, 16},
      {Stage, 6, 8, false, Normal, 16},        {Stage, 4, 2, false, Bush3, 4},    {Stage, 4, 10002, false, Stone, 0},
      {Stage, 4, 10000, false, Wood, 0},
  };
  Player player({.stage = StageText("2")});
  Panel_Script& view = ViewAt(0, 0);
  // One view is reused for the whole table. Every input is written again in each round, including
  // the static mode and map size, so no case inherits a setting from the one before.
  for (const auto& each : kCases) {
    MainSceneScript::mode = each.mode;
    Data_Manager::selectedMapsize = MapSizeOf(each.side);
    view.m_BlockNum = each.value;
    view.isSuperCell = each.isSuper;
    view.cellType = each.type;
    EXPECT_EQ(view.EndBonus(), each.bonus) << each.value << " on " << each.side;
  }
}

TEST(BlockView, TheEndBonusFliesToTheScoreAndLeavesASmile) {
  Player player({.stage = StageText("64 S W")});
  AwaitBoard(player);
  ViewAt(1, 0).m_BlockNum = 10002;
  Hub().GameOverScoreAnim();
  // The text for 64 * 2 appears before anything is credited, and the score is still 0 at that
  // moment. It is added by the time the count of running bonus actions is back to 0, and the
  // obstacles add nothing.
  player.Until("+128");
  EXPECT_EQ(Hub().m_Score, 0);
  player.Until([] { return Data_Manager::CountGameOverScoreAction == 0; });
  EXPECT_EQ(Hub().m_Score, 128);
  EXPECT_THAT(Hub().TempAddScore, testing::IsEmpty());
  EXPECT_THAT(PicturesOf(ViewAt(0, 0).node()), Contains("animals/64/mouth_smile"));
}

TEST(BlockView, TheLongestEndBonusStaysInANarrowWindowAllTheWay) {
  // The far rows' texts sweep round the middle of the screen.
  const char* corners = "16384 16384 16384 16384 / . / . / 16384 16384 16384 16384";
  // The same corners are played once as a Classic game and once as a stage, because the
  // surroundings of the board differ between the two.
  for (const std::string& stage : {std::string(), StageText(corners)}) {
    Player player({.stage = stage});
    stage.empty() ? StartClassic(player, corners) : AwaitBoard(player);
    Hub().GameOverScoreAnim();
    int seen = 0;
    while (Data_Manager::CountGameOverScoreAction > 0) {
      player.Step();
      for (Component* component : BlockCreate_Manager::m_EffectRoot->AllComponents()) {
        const auto* text = dynamic_cast<Text*>(component);
        if (!text || !text->IsRunning()) continue;
        ++seen;
        // Distance of the text's outer edge from the middle of the screen in canvas units: its
        // centre, converted from world units, plus half its width. The absolute value covers the
        // left and the right side with one limit.
        const float reach = std::abs(text->node().WorldPosition().x) / kWorldPerCanvas + text->Measure().extent.x / 2;
        ASSERT_LT(reach, 360);
      }
    }
    // Guards against an empty pass: if no running text were ever found, the loop above would have
    // checked nothing.
    EXPECT_GT(seen, 100);
  }
}

TEST(Portrait, DrawsAnimalsCostumesAndObstacles) {
  Player player;
  UICharacter& portrait = Portrait(*MainScene().canvasUI);
  // Index 11 is the costume flag of 4096, as 2 has index 0 and each doubling adds one.
  Hub().isSuperCell[11] = true;
  portrait.SetCharacter(4096, true);
  EXPECT_THAT(PicturesOf(portrait.node()), ElementsAre("animals/4096/body_super", "animals/4096/face_super",
                                                       "animals/4096/eyes_smile", "animals/4096/mouth_smile"));
  // 32768 borrows the pictures of the 2, yet the caption keeps the true number.
  portrait.SetCharacter(32768, false);
  EXPECT_THAT(PicturesOf(portrait.node()), Contains("animals/2/face"));
  EXPECT_EQ(player.TextOf("portrait"), "32768");
  portrait.SetCharacter(10000, false);
  EXPECT_THAT(PicturesOf(portrait.node()), ElementsAre("board/wood"));
  EXPECT_EQ(player.TextOf("portrait"), "");

  // The cell type outranks the value, so a 2 is drawn as stone. Going back to Normal must clear
  // the stone again, since the same portrait is reused.
  portrait.cellType = BlockType::Stone;
  portrait.SetCharacter(2, false);
  EXPECT_THAT(PicturesOf(portrait.node()), ElementsAre("board/stone"));
  portrait.cellType = BlockType::Normal;
  portrait.SetCharacter(2, false);
  EXPECT_THAT(PicturesOf(portrait.node()), Not(Contains("board/stone")));
}

TEST(Portrait, DrawsWhatItsTemplateAsksAtItsFirstFrame) {
  Player player;
  const struct {
    int defaultNum;
    bool randomStart;
  } kCases[]{{64, false}, {-1, true}, {8, true}};
  // A default number of 0 or more wins even when a random start is asked for, as in {8, true}.
  // With -1 the draw must be a power of two from 2 to 32768. The stone type set beforehand must
  // not survive the first frame.
  for (const auto& [defaultNum, randomStart] : kCases) {
    UICharacter& portrait = Portrait(*Hub().PopupRoot);
    portrait.cellType = BlockType::Stone;
    portrait.defaultNum = defaultNum;
    portrait.randomStart = randomStart;
    player.Step();
    const int drawn = std::stoi(player.TextOf("portrait"));
    if (defaultNum >= 0) {
      EXPECT_EQ(drawn, defaultNum);
    } else {
      EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(drawn)) && drawn >= 2 && drawn <= 32768) << drawn;
    }
    EXPECT_THAT(PicturesOf(portrait.node()), Not(Contains("board/stone")));
    // The old portrait has to be gone before the next round, because the caption is looked up by
    // the name "portrait".
    portrait.node().Destroy();
    player.Step();
  }
}

TEST(Portrait, ReportsClicksOnlyWhileItHasAHandler) {
  Player player;
  UICharacter& portrait = Portrait(*Hub().PopupRoot);
  portrait.SetCharacter(2, false);
  int clicks = 0;
  portrait.SetOnClick([&clicks] { ++clicks; });
  player.Tap("portrait");
  EXPECT_EQ(clicks, 1);
  // A null handler makes the portrait untappable, so it is not enough that clicks go uncounted.
  portrait.SetOnClick(nullptr);
  EXPECT_FALSE(player.CanTap("portrait"));
}

}  // namespace
}  // namespace wc
