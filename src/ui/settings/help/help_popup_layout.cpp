/*
 * Builds the help page and its tabs in one pass over `HelpChapters`. The view's `contentLength`
 * doubles as the cursor: each tab notes it as its target, then `AddChapter` puts the chapter there
 * and moves it on.
 */
#include "engine/widgets/scroll_view.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"
#include "ui/settings/help/help_popup.h"
#include "ui/settings/help/help_topics.h"

namespace wc {
namespace {

// Both heights include the gap to what follows: a pill of 50 takes 76, a card of 168 takes 182.
constexpr float kHeadingHeight = 76;
constexpr float kTopicHeight = 182;

void AddCell(Node& cell, const HelpTopic& topic) {
  cell.scale = Vec2(0.76f);
  Picture(cell, "board/cell").color = Rgb(0x5d6480);
  // Added from the ground up so that later pictures cover earlier ones; parts left null or 0 are
  // skipped.
  if (topic.under) Picture(cell, topic.under);
  if (topic.animal) Singer(cell, topic.animal, {});
  if (topic.over) Picture(cell, topic.over);
  if (topic.badge) Picture(cell, topic.badge);
  if (topic.number) Label(cell, StyleOn(Hue::kRed, 32), topic.numberPlace).Set(topic.number);
}

void AddTopic(Node& page, const HelpTopic& topic, float y) {
  Node& card = Picture(page, "kit/card", {0, y}, {560, kTopicHeight - 14}).node();
  // An icon wins over the parts of a cell, which are then ignored.
  if (topic.icon) {
    Picture(card, topic.icon, {-206, 2}, {112, 112});
  } else {
    AddCell(card.AddChild("cell", {-206, 14}), topic);
  }
  Label(card, topic.key, kHeadingStyle.Sized(30).Aligned(Align::kLeft), {64, 54}, {396, 40});
  // A topic without a setting key skips the lookup and passes 0.
  Label(card, kBodyStyle.Sized(23).Colored(kCaptionBrown).Aligned(Align::kLeft), {64, -18}, {396, 104})
      .SetPhrase(topic.key + "_DESC", topic.gameSettingKey ? Hub().gameSettingDict[topic.gameSettingKey] : 0);
}

// The page runs downwards from 0. In the first chapter the pill is centred at -38 and the first
// card at -76 - 91 + 4 = -163. Its seven topics end at 76 + 7 * 182 = 1350, where the second tab
// leads.
void AddChapter(ScrollView& view, const HelpChapter& chapter) {
  float& length = view.contentLength;
  Pill(view.content(), Hue::kViolet, {0, -length - kHeadingHeight / 2}, {340, 50}).SetPhrase(chapter.titleKey);
  length += kHeadingHeight;
  for (const HelpTopic& topic : chapter.topics) {
    AddTopic(view.content(), topic, -length - kTopicHeight / 2 + 4);
    length += kTopicHeight;
  }
}

}  // namespace

void BuildHelpPopup(Node& root) {
  auto& popup = root.Add<HelpPopup>();
  const FrameLook look{.title = "SETTING_HELP", .height = 1060, .width = 660, .growsOnTallWindow = true};
  Node& panel = PopupFrame(root, look);
  OnPopupBack(root, [&popup] { popup.Close(); });
  Node& well = StretchWith(Picture(panel, "kit/well", {0, 6}, {596, 912}).node(), look.height);
  ScrollView& view = ScrollView::AddTo(well.AddChild("pages").FillParent({0, 4}));
  popup.scrollRect = view;

  // Steps of 124 from -186 put four tabs at -186, -62, 62 and 186, centred on the panel; another
  // number of chapters needs another start.
  for (float x = -186; const HelpChapter& chapter : HelpChapters()) {
    // `start` is copied now, before `AddChapter` lengthens the page. `chapter` must not be
    // captured, since the list is gone after the loop.
    const auto turnTo = [&view, start = view.contentLength] {
      Hub().Play_SFX(SFX::BUTTON_SOUND);
      view.GlideTo(start);
    };
    PinToBottom(IconButton(panel, chapter.name, chapter.icon, {x, -516}, turnTo, Hue::kBlue, 100).node(), look.height);
    AddChapter(view, chapter);
    x += 124;
  }
}

}  // namespace wc
