/*
 * Plays four scripted games and saves a screenshot at chosen moments, for looking at the display
 * by eye. There are no expectations, so a run fails only if the player cannot carry out a step.
 */
#include <gmock/gmock.h>
#include "game/items/item_play.h"
namespace wc {
namespace {
using enum DRAG_DIRECTION;
using enum MapMissionType;
void S(Player& p, const char* n) { p.Shot(std::string("/tmp/hud_s/") + n + ".png"); }
TEST(Shots, A) {
  Player p({.gold = 1250,
            .stage = StageText(
                "2 4 . 8 / 16 . 2f . / . 32 2 2 / S . 4 4",
                {.mission = Basic, .moves = 6, .stars = {20, 200, 400}, .goals = {{64, 2}, {8, 1}, {1024, 12}}}),
            .prepare = Owning({3, 0, 0, 12, 1})});
  p.Wait(1);
  S(p, "a1");
  AwaitBoard(p);
  p.Swipe(LEFT);
  p.Wait(0.6f);
  S(p, "a2");
  p.Wait(2);
  p.Tap("hammer");
  p.Wait(0.5f);
  S(p, "a3");
  // This uses up the only hammer, so the next tap on the hammer opens the store for shot a5.
  TapCell(p, {0, 3});
  p.Wait(1.2f);
  p.Tap("add_moves");
  // The short wait catches the extra moves while they are being counted; the three seconds
  // afterwards let that finish before the next tap.
  p.Wait(0.2f);
  S(p, "a4");
  p.Wait(3);
  p.Tap("hammer");
  p.Wait(1);
  S(p, "a5");
  p.Back();
  AwaitBoard(p);
  p.Tap("mission");
  p.Wait(1);
  S(p, "a6");
  LoseGame(p);
  p.Wait(4.5f);
  S(p, "a7");
  p.Tap("give_up");
  p.Wait(1);
  S(p, "a8");
}
TEST(Shots, B) {
  // No remover for the 2s is owned, so tapping it shows the store, with little gold.
  Player p({.gold = 40, .prepare = Owning({3, 0, 2, 0, 0})});
  StartClassic(p, kNearlyStuck);
  Hub().AddScore(12480);
  p.Wait(0.4f);
  S(p, "b1");
  p.Tap("remove_2");
  p.Wait(1);
  S(p, "b2");
  p.Back();
  PlayMove(p, LEFT);
  p.Wait(2);
  S(p, "b3");
  p.Tap("continue");
  p.Wait(0.6f);
  S(p, "b4");
}
TEST(Shots, C) {
  // A tall, narrow window with flag goals.
  Player p({.windowSize = {720, 1680},
            .stage = StageText(". 2t1 .^8 .^16 / .^4 .^128 . 8", {.mission = Flag}),
            .prepare = Owning({})});
  p.Wait(0.3f);
  S(p, "c1");
  AwaitBoard(p);
  S(p, "c2");
  PlayMove(p, LEFT);
  p.Wait(2);
  S(p, "c3");
}
TEST(Shots, D) {
  // A wide window with a six-digit score and a stage lost in one move.
  Player p({.windowSize = {1920, 1080}, .stage = HopelessStage()});
  p.Wait(0.5f);
  S(p, "d1");
  AwaitBoard(p);
  Hub().AddScore(123456);
  p.Wait(1);
  S(p, "d2");
  PlayMove(p, LEFT);
  p.Tap("give_up");
  p.Wait(1);
  S(p, "d3");
}
}  // namespace
}  // namespace wc
