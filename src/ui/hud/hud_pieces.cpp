/*
 * Supplies the pieces that the classic and the stage display share: the rows, the captioned boxes,
 * the score with its rising gain, and the item buttons. The functions that take a TopInfo store
 * references to what they make in it. The two score animations announce their end by an "end"
 * event, which ScoreJumpAnim answers by playing the state "End".
 */
#include "ui/hud/hud_pieces.h"

#include "ui/button_manager.h"
#include "ui/hud/score_jump_anim.h"
#include "ui/items/item_look.h"
#include "ui/scripts/small_scripts.h"

namespace wc {
namespace {

// Swells to 1.16 and settles at 1. The state names no successor: the event at its full length of
// 0.4 leads back to "End" through ZoomAnimEnd.
const AnimationLayer kScoreZoom{
    .states = {{.name = "End"},
               {.name = "action",
                .length = 0.4f,
                .tracks = {{"", Property::kScale, {{0, 1}, {0.08f, 1.16f, Ease::kOutQuad}, {0.4f, 1, Ease::kOutBack}}}},
                .events = {{0.4f, "end"}}}}};

const AnimationLayer kGainJump{.states = {{.name = "End", .tracks = {{"", Property::kAlpha, {{0, 0}}}}},
                                          {.name = "action",
                                           .length = 0.9f,
                                           .tracks = {{"", Property::kY, {{0, -14}, {0.9f, 16, Ease::kOutCubic}}},
                                                      {"", Property::kScale, {{0, 0.5f}, {0.2f, 1, Ease::kOutBack}}},
                                                      {"", Property::kAlpha, {{0.6f, 1}, {0.9f, 0}}}},
                                           .events = {{0.9f, "end"}}}}};

// Indexed by the number of an ItemType, so the order has to match that enum. A type added without
// an entry here would get a null pointer.
constexpr void (Button_Manager::*kItemActions[kItemTypeCount])(){
    &Button_Manager::Item_Shuffle, &Button_Manager::Item_Genarate_2, &Button_Manager::Item_Genarate_4,
    &Button_Manager::Item_AddMove, &Button_Manager::Item_Hammer};

}  // namespace

Node& HeaderRow(Node& sheet) { return TopRow(sheet, "header", 572); }

Node& FooterRow(Node& sheet) { return BottomRow(sheet, "footer", -556); }

Image& CaptionedBox(Node& parent, std::string name, std::string phraseKey, float x, float width) {
  Image& box = Picture(parent, "themes/box-normal", {x, kBoxRowY}, {width, kBoxHeight});
  box.node().name = std::move(name);
  // The caption's centre is at y 60, just under the box's top edge at 62.
  Pill(box.node(), Hue::kViolet, {0, kBoxHeight / 2 - 2}, {128, 34}).SetPhrase(std::move(phraseKey));
  return box;
}

void AddScoreLabels(TopInfo& display, Node& parent, float textSize, Vec2 position, Vec2 box, Vec2 gainOffset) {
  Text& score = Label(parent, kAmountStyle.Sized(textSize), position, box);
  score.node().name = "score";
  score.SetNumber(0);
  // One label serves both, so the zoom plays on the score itself.
  display.score = display.m_ScoreAddZoomLabel = score;
  display.m_ScoreAddZoomAnim = score.node().Add<Animator>(kScoreZoom);
  // The capture adds the component now, not when the event fires. It sits on the same node as the
  // animator that calls it.
  display.m_ScoreAddZoomAnim->On("end", [&ending = score.node().Add<ScoreJumpAnim>()] { ending.ZoomAnimEnd(); });

  // A sibling of the score and not its child, so the score's zoom doesn't scale it.
  Text& gain = Label(parent, kOutlinedStyle.Colored(kGold).Sized(32), position + gainOffset);
  gain.node().name = "score_gain";
  gain.node().Add<RendererSortingLayer>(1);
  // AnimEnd hides it again after a rise, so it has to be made active before each one.
  gain.node().SetActive(false);
  display.m_ScoreAddAnimation = gain;
  display.m_ScoreAddJumpingAnim = gain.node().Add<Animator>(kGainJump);
  display.m_ScoreAddJumpingAnim->On("end", [&ending = gain.node().Add<ScoreJumpAnim>()] { ending.AnimEnd(); });
}

void AddItemButtons(TopInfo& display, float badgeY) {
  Node& row = FooterRow(display.node());
  for (const ItemType type : kAllItems) {
    const ItemLook& look = LookOf(type);
    // The place comes from the look's slot, not from the loop's order: slot 0 is at x -228 and
    // slot 2 at 12. The type is captured by value because the press comes after the loop.
    Button& button = IconButton(row, look.name, look.icon, {-228 + 120.f * look.slot, 0},
                                [type] { (Buttons().*kItemActions[static_cast<int>(type)])(); });
    display.ItemButton(type) = button;
    display.ItemLabel(type) = CountBadge(button.node(), {42, badgeY});
  }
}

}  // namespace wc
