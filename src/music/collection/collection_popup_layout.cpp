/*
 * Builds the collection popup: a title band that stays in place, and below it a scroll view with
 * the explanation and the node that CollectionPopup::Awake fills with rows.
 */
#include "engine/widgets/scroll_view.h"
#include "music/collection/collection_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_close.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

constexpr Vec2 kTop{0.5f, 1};
constexpr float kTitleHeight = 140;
constexpr float kWidestWindow = 6000;

void AddExplanation(Node& content) {
  Singer(content, 64, {.position = {-250, -128}, .isSuper = true});
  Node& bubble = Picture(content, "kit/bubble", {92, -128}, {480, 190}).node();
  Picture(bubble, "kit/bubble-tail", {-240, 0}).node().rotation = -90;
  Label(bubble, "COLLECTION_HOW", kBodyStyle.Sized(27), {0, 2}, {430, 160});
}

}  // namespace

void BuildCollectionPopup(Node& root) {
  auto& popup = root.Add<CollectionPopup>();
  Node& page = PopupShell(root);
  root.Find("dimmer")->Get<ColorFill>()->color = Rgb(0x4a3283);
  root.Get<PopupHelper>()->soundEffect = false;  // previews are heard over it

  // A margin of 70 at top and bottom and a shift of 70 downwards leave the upper 140 to the title
  // band and keep the list's lower edge on the page's.
  Node& list = page.AddChild("list").FillParent({0, kTitleHeight / 2});
  list.position.y = -kTitleHeight / 2;
  popup.scrollrect = ScrollView::AddTo(list);
  AddExplanation(popup.scrollrect->content());
  // The bubble above reaches down to -128 - 95 = -223, so the first row starts 27 below it.
  popup.collectionSetRoot = popup.scrollrect->content().AddChild("sets", {0, -250});

  Node& head = page.AddChild("head").AnchorTo(kTop);
  // Wider than the page on purpose, so that the band has no visible ends in a wide window.
  Node& band = head.AddChild("band", {0, -kTitleHeight / 2}, {kWidestWindow, kTitleHeight});
  band.Add<ColorFill>(Rgb(0x6238c0));
  band.AddChild("edge", {0, -kTitleHeight / 2}, {kWidestWindow, 4}).Add<ColorFill>(kInk);
  Ribbon(head, {0, -64}, 400).SetPhrase("COLLECTION_TITLE");
  IconButton(
      head, "close", "icons/close", {304, -68}, [&root] { root.Get<PopupClose>()->Close(); }, Hue::kRed, 76);
}

}  // namespace wc
