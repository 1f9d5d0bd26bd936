/*
 * Turns page scripts into the nodes of a tutorial. BuildTutorial makes the sheet that covers the
 * screen and takes taps, adds a page for each script, and puts the skip button on top of the
 * window. AddPage joins a hole, an optional picture, the guide and the hand or zone that its kind
 * needs, and returns the record with which UITutorial runs the page.
 */
#include "engine/widgets/fill_screen.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/guide.h"
#include "ui/tutorial/mask.h"
#include "ui/tutorial/page_script.h"

namespace wc {
namespace {

constexpr Vec2 kFootroom{0, -0.02f};  // keeps the rim off the numbers
constexpr float kGuideBelowBoard = -524;
constexpr float kGuideOverBoard = -220;

// The zone comes late, so that a double tap cannot reach into a popup that is still opening.
const AnimationLayer kPageEntrance{
    .states = {{.name = "open",
                .length = 0.5f,
                .tracks = {{"hole/rim", Property::kAlpha, {{0, 0}, {0.2f, 1}}},
                           {"hole/hint", Property::kAlpha, {{0.25f, 0}, {0.5f, 1}}},
                           {"zone", Property::kScale, {{0, 0}, {0.45f, 1, Ease::kStep}}}},
                .next = "End"},
               {.name = "End"}}};

// A named node wins over cells. With neither, the hole gets no size, so the shade covers the whole
// window, and it gets no rim.
Node& AddHole(Node& page, const Spot& spot) {
  Node& hole = page.AddChild("hole");
  hole.Add<MaskShade>();
  if (spot.node) {
    hole.Add<MaskOverNode>(spot.node);
  } else if (spot.cell.x >= 0) {
    auto& place = hole.Add<UIMaskPosition>();
    place.x = spot.cell.x;
    place.y = spot.cell.y;
    place.span = spot.span;
    place.offset = kFootroom;
  } else {
    return hole;
  }
  hole.AddChild("rim").FillParent().Add<Image>(Sprite("tutorial/rim"));
  return hole;
}

TutorialInfomation AddPage(UITutorial& tutorial, const PageScript& script) {
  Node& page = tutorial.sheet->AddChild("page");
  page.Add<Animator>(kPageEntrance);
  Node& hole = AddHole(page, script.spot);
  if (script.illustrate) script.illustrate(page);

  const bool waitsForAnyTap = !IsSwipe(script.kind) && !script.zoneAction;
  // The guide moves up for a spot below the board, so that the bubble does not cover what it
  // speaks of.
  Text& chatBox = AddGuide(page, script.spot.isBelowBoard ? kGuideOverBoard : kGuideBelowBoard, waitsForAnyTap);
  chatBox.SetPhrase(script.lines.front());
  // A null `chooseSwipe` pointer becomes an empty std::function, which is what OpenTutorial tests
  // for. The lines are copied, so the script need not outlive this call.
  TutorialInfomation info{.page = page,
                          .tType = script.kind,
                          .chooseSwipe = script.chooseSwipe,
                          .chatBox = chatBox,
                          .storyList = script.lines,
                          .isAboutPopup = script.isAboutPopup};
  // Asks the open page instead of copying `script.kind`, which is just a placeholder on pages that
  // choose their swipe on opening.
  if (IsSwipe(script.kind)) AddSwipingHand(hole, [&tutorial] { return tutorial.OpenPage().tType; });
  if (script.zoneAction) {
    AddTappingHand(hole);
    info.touchZone = page.AddChild("zone").Add<UIMaskTouch>();
    // The zone and the hole are both children of the page, so UIMaskTouch can copy position and
    // size without converting them.
    info.touchZone->maskTransform = hole;
    // Binds the member function to this tutorial, so the event can be called with no arguments.
    info.touchZoneClickEvent = std::bind_front(script.zoneAction, &tutorial);
  }
  return info;
}

// Ends the tutorial that its button belongs to.
class TutorialSkipButton : public Component {
 public:
  void Awake() override {
    node().Get<Button>()->onClick = [this] { OnSkip(); };
  }

  void OnSkip() {
    Hub().Play_SFX(SFX::BUTTON_SOUND);
    // Goes by way of CloseForce, so UITutorial::OnDisable still returns a lent hammer and clears
    // the swipe filter.
    node().GetInParents<UITutorial>()->CloseForce();
  }
};

}  // namespace

void BuildTutorial(Node& root, std::span<const PageScript> pages) {
  auto& tutorial = root.Add<UITutorial>();
  // The sheet must exist before the loop, as AddPage hangs its pages there. It is a child of
  // `root` so that UITutorial can hide it for a popup and go on running itself.
  tutorial.sheet = root.AddChild("tutorial");
  tutorial.sheet->Add<FillScreen>();
  tutorial.sheet->Add<TapZone>().onDown = [&tutorial] { tutorial.OnPointerDown(); };
  for (const PageScript& script : pages) tutorial.tutorials.push_back(AddPage(tutorial, script));

  // The position counts from the top centre, where the button is anchored below: 252 to the right
  // and 68 down.
  const ButtonLook skipLook{.position = {252, -68}, .size = {180, 88}, .hue = Hue::kCream};
  TextButton(*tutorial.sheet, "skip", "TUTORIAL_SKIP", skipLook).node().AnchorTo({0.5f, 1}).Add<TutorialSkipButton>();
}

}  // namespace wc
