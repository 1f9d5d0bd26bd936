/*
 * Builds the music-set popup: a scrolling grid of albums, a title card below it and the select
 * button. The component finds its entries by node name and child order, so AddAlbum and
 * UIMusicShop::ItemSetup have to agree on both. Texts and backgrounds set here are starting values
 * that OnEnable and OnSelected replace.
 */
#include "engine/widgets/scroll_view.h"
#include "music/albums/ui_music_shop.h"
#include "music/beat/sound_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

constexpr int kColumns = 3;
// ScrollTo's half entry of 105 is half of this height, so the two change together.
constexpr Vec2 kPitch{188, 210};
constexpr float kCoverSide = 150;
constexpr Vec2 kPanelSize{640, 910};
// The list reaches up under the ribbon's band, which a row then passes beneath, and down to the title card. Its first
// row starts below the ribbon's tails.
constexpr float kListTop = kPanelSize.y / 2 - kRibbonBand;
// The title card's top edge is at -332 + 46 = -286, so the list ends 2 beneath it and no gap
// shows.
constexpr float kListBottom = -288;
constexpr float kListLead = kRibbonTails - kRibbonBand;

// The album being heard bounces, and a record turns at its corner.
const AnimationLayer kAlbumAnimation{
    .states = {{.name = "stop", .tracks = {{"heard", Property::kAlpha, {{0, 0}}}}},
               {.name = "play",
                .length = 2,
                .tracks = {{"heard/record", Property::kRotation, {{0, 0}, {2, -360, Ease::kLinear}}},
                           {"", Property::kRotation, {{0, -2}, {0.5f, 2}, {1, -2}, {1.5f, 2}, {2, -2}}}},
                .loop = true}}};

void AddAlbum(Node& content, int index, const char* background) {
  const auto set = static_cast<SOUND_SET>(index);
  const int row = index / kColumns;
  const int inRow = std::min(kColumns, kMusicSetCount - row * kColumns);
  // Centres a row by its own number of albums: three stand at x -188, 0 and 188, while two left
  // over for the last row stand at -94 and 94. The first row's middle is 105 below the lead.
  const Vec2 place{(index % kColumns - (inRow - 1) / 2.f) * kPitch.x, -kListLead - (row + 0.5f) * kPitch.y};
  // ChangeSetName recognises a set by this form of name, and ItemSetup looks up "bg" and
  // "music_image" below it.
  Node& album = content.AddChild(std::string("Set") + SongOf(set)->letter, place);
  Picture(album, background, {0, 0}, kPitch - Vec2(8)).node().name = "bg";
  Label(album, SongOf(set)->titleKey, kCaptionStyle.Sized(21).Colored(kInk), {0, -81}, {168, 30});

  Node& cover = album.AddChild("music_image", {0, 14}, Vec2(kCoverSide));
  Picture(cover, Sound_Manager::GetAlbumCover(set), {0, 0}, Vec2(kCoverSide));
  Node& heard = cover.AddChild("heard");
  Picture(heard, "kit/highlight", {0, 0}, Vec2(kCoverSide + 4));
  Picture(heard, "icons/record", {58, -46}, {62, 62});
  // The animator sits on the cover, so the track with the empty path rocks the whole cover by 2
  // degrees either way, while "heard/record" makes a full turn in the same 2 seconds and the loop
  // closes without a jump.
  cover.Add<Animator>(kAlbumAnimation);
  MakePressable(cover);
}

}  // namespace

void BuildMusicShop(Node& root) {
  auto& shop = root.Add<UIMusicShop>();
  Node& panel = PopupFrame(root, {.title = "MUSIC_01", .height = kPanelSize.y, .width = kPanelSize.x});
  root.Get<PopupHelper>()->soundEffect = false;
  // Back goes through CloseButton too, so the counts and the song in use are restored on this way
  // out as well.
  OnPopupBack(root, [&shop] { shop.CloseButton(); });
  shop.animator = root.Get<Animator>();
  shop.selecteBG = "kit/well-lit";
  shop.defaultBG = "kit/well";

  Node& list = panel.AddChild("albums", {0, (kListTop + kListBottom) / 2}, {580, kListTop - kListBottom});
  shop.scroll = ScrollView::AddTo(list);
  shop.listLead = kListLead;
  // The division rounds up to whole rows: 11 sets make (11 + 2) / 3 = 4 rows, 840 high, plus the
  // lead.
  shop.scroll->contentLength = kListLead + (kMusicSetCount + kColumns - 1) / kColumns * kPitch.y;
  for (int index = 0; index < kMusicSetCount; ++index) AddAlbum(shop.scroll->content(), index, shop.defaultBG);
  // Reads the children made just above, so it has to follow the loop.
  shop.ItemSetup();
  panel.Find("ribbon")->SetParent(panel);  // over the list, which passes beneath it

  Text& mark = Pill(panel, Hue::kGreen, {-232, 484}, {110, 40});
  mark.SetPhrase("MUSIC_NEW");
  mark.node().parent()->rotation = 10;
  // The pill is the text's parent; hiding only the text would leave an empty pill.
  shop.m_newMarks = {mark.node().parent()};

  Picture(panel, "kit/card", {0, -332}, {584, 92});
  for (const float side : {-1, 1})
    Picture(panel, "icons/note", {side * 246, -328}, {52, 52}).node().Add<Animator>(kFloat);
  shop.m_AlbumTitle = Label(panel, kHeadingStyle.Sized(42), {0, -328}, {430, 60});
  shop.m_Button_Select =
      TextButton(panel, "select", "MUSIC_02", {{0, -445}, {320, 104}}, [&shop] { shop.Button_Select(); });
  shop.m_ButtenSelect_Label = LabelOf(*shop.m_Button_Select);
}

}  // namespace wc
