/*
 * Runs the song list from opening to closing. ItemSetup collects the entries, Awake ties their
 * buttons to OnSelected, and OnEnable puts the preview pattern into the hub's layer counts and
 * plays the song in use. Each selection loads a set and restarts the loop; Button_Select makes the
 * previewed set the one in use, and CloseButton puts back counts and music. OriginBeat is the set
 * to return to, currentBeat the one being heard.
 */
#include "music/albums/ui_music_shop.h"

#include "engine/device.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/static_reset.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

const StaticReset reset([] { UIMusicShop::OnCloseComplete = nullptr; });

}  // namespace

// An entry's id is the list's size before the push, so the first child becomes set 0 and EntryOf
// can index by set. Don't rebuild the list after a selection: lastMusic points into it.
void UIMusicShop::ItemSetup() {
  musicShopList.clear();
  for (const auto& album : scroll->content().children()) {
    const Node& cover = *album->Find("music_image");
    musicShopList.push_back({.button = cover.Get<Button>(),
                             .background = album->Find("bg")->Get<Image>(),
                             .animator = cover.Get<Animator>(),
                             .beatID = static_cast<SOUND_SET>(musicShopList.size())});
  }
}

void UIMusicShop::Awake() {
  // Mends the setting that read as the first song.
  if (Settings().GetInt(kSelectedBeatKey) != static_cast<int>(SelectedBeat())) Settings().SetInt(kSelectedBeatKey, 0);
  for (const MusicShopData& entry : musicShopList) {
    entry.button->onClick = [this, index = static_cast<int>(entry.beatID)] { OnSelected(index); };
  }
}

void UIMusicShop::OnEnable() {
  if (IsMenuMusic()) MainScene().StopMainMusic();
  for (const Ref<Node>& mark : m_newMarks) mark->SetActive(Settings().GetInt(kBeatSeenKey) == 0);
  // Saves the game's counts and installs the pattern in one step. This comes before OnSelected,
  // whose restart of the loop cues the layers from the hub's counts.
  Cell_Count_backup = std::exchange(Hub().Cell_Count, Cell_Count_preview);
  OriginBeat = SelectedBeat();
  EntryOf(OriginBeat).background->sprite = selecteBG;
  OnSelected(static_cast<int>(OriginBeat));
  ScrollTo(static_cast<int>(OriginBeat));
}

// A merge under way when the popup opened retires its pair from whatever counts the hub holds: they are the game's,
// and the pattern must stay whole.
void UIMusicShop::KeepBoardChanges() {
  // Carries over what changed since the last call. If a merge takes a layer from the pattern's 1
  // to -1, the difference of -2 turns a saved 5 into 3. The pattern is then put back, so that the
  // next call doesn't count the same change twice.
  for (int layer = 0; layer < kMusicLayerCount; ++layer) {
    Cell_Count_backup[layer] += Hub().Cell_Count[layer] - Cell_Count_preview[layer];
  }
  Hub().Cell_Count = Cell_Count_preview;
}

// Rows lie at negative y, hence the minus. For the second row the middle is listLead + 315, so the
// largest offset is 210, which keeps the lead free above the row. In a view too short for both
// limits, std::max keeps the clamp's bounds in order and the row's lower edge wins.
void UIMusicShop::ScrollTo(int index) {
  constexpr float kHalfEntry = 105;
  const float middle = -musicShopList[index].background->node().parent()->position.y;
  const float lowest = middle + kHalfEntry - scroll->ViewLength();
  scroll->JumpTo(std::clamp(scroll->offset(), lowest, std::max(lowest, middle - kHalfEntry - listLead)));
}

void UIMusicShop::OnSelected(int index) {
  if (isClosing_) return;  // the song in use is back already
  if (lastMusic) lastMusic->animator->SetTrigger("stop");
  lastMusic = &musicShopList[index];
  lastMusic->animator->SetTrigger("play");
  currentBeat = lastMusic->beatID;

  m_AlbumTitle->Set(Sound_Manager::GetAlbumTitle(currentBeat));
  m_ButtenSelect_Label->SetPhrase(currentBeat == OriginBeat ? "MUSIC_08" : "MUSIC_02");
  m_Button_Select->SetInteractable(!SaysPlaying());
  // The set changes first, because the restart takes the loop's length from the current set.
  Music().ChangeSet(currentBeat);
  Music().StartAudioAnyway();
}

bool UIMusicShop::SaysPlaying() const { return currentBeat == OriginBeat; }

void UIMusicShop::Button_Select() {
  if (isClosing_ || SaysPlaying()) return;
  EntryOf(OriginBeat).background->sprite = defaultBG;
  EntryOf(currentBeat).background->sprite = selecteBG;
  Music().ChangeAlbumTitle(currentBeat);
  Settings().SetInt(kSelectedBeatKey, static_cast<int>(currentBeat));
  // Must move before CloseButton, which goes back to OriginBeat when the two differ.
  OriginBeat = currentBeat;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  CloseButton();
}

// This is about the popup's animation, not the music: it holds until the animator reaches "End",
// and again from the start of closing.
bool UIMusicShop::IsPlaying() const { return isClosing_ || !animator->IsIn("End"); }

void UIMusicShop::CloseButton() {
  if (IsPlaying()) return;
  isClosing_ = true;
  Settings().SetInt(kBeatSeenKey, 1);
  if (currentBeat != OriginBeat) Music().ChangeSet(OriginBeat);
  // Takes in the changes since the last Update before the saved counts return. isClosing_ is set
  // by now, so Update can't lay the pattern over them again.
  KeepBoardChanges();
  Hub().Cell_Count = Cell_Count_backup;
  if (IsMenuMusic()) {
    MainScene().StartMainMusic();
  } else {
    Music().StartAudioAnyway();
  }
  animator->SetTrigger("close");
  StartSequence(CloseSequence());
  Hub().state = MENU_STATE::NONE;
}

Sequence UIMusicShop::CloseSequence() {
  co_await PopupAnimationPlayed(animator);
  // Emptied before the call, so it runs once and the callback may set a new one.
  if (const auto complete = std::exchange(OnCloseComplete, nullptr)) complete();
  Buttons().PopupCloseInstance(node());
}

}  // namespace wc
