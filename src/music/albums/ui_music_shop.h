#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "music/sound_set.h"
#include "state/records/profile/profile_record.h"

namespace wc {

class Animator;
class Button;
class Image;
class ScrollView;
class Text;

// The stored setting that is 1 once the music-set popup has been seen.
inline constexpr char kBeatSeenKey[] = "BEATUPDATE1";

struct MusicShopData {
  Ref<Button> button;
  Ref<Image> background;
  Ref<Animator> animator;
  SOUND_SET beatID;
};

// The music-set popup: the player listens to the songs and chooses that of classic games. While it is open the hub's
// layer counts are a fixed pattern; closing puts back the counts and the song in use.
class UIMusicShop : public Component {
 public:
  static constexpr LayerCounts Cell_Count_preview{1, 1, 1, 1, 1, 1};

  // Runs once, when the popup has closed.
  static inline std::function<void()> OnCloseComplete;

  Ref<Animator> animator;
  std::vector<MusicShopData> musicShopList;  // by set
  const char* selecteBG = nullptr;           // behind the song in use
  const char* defaultBG = nullptr;
  Ref<Text> m_AlbumTitle;
  Ref<Button> m_Button_Select;
  Ref<Text> m_ButtenSelect_Label;
  std::vector<Ref<Node>> m_newMarks;
  Ref<ScrollView> scroll;
  float listLead = 0;  // the top of the list that the ribbon's tails hang over

  // Makes an entry of each child of the scroll view's content.
  void ItemSetup();

  void OnSelected(int index);
  void Button_Select();
  void CloseButton();
  bool IsPlaying() const;
  // Scrolls the list just enough to show the album whole.
  void ScrollTo(int index);

  void Awake() override;
  void OnEnable() override;
  void Update() override {
    if (!isClosing_) KeepBoardChanges();
  }

 private:
  MusicShopData& EntryOf(SOUND_SET set) { return musicShopList[static_cast<int>(set)]; }
  bool SaysPlaying() const;
  void KeepBoardChanges();
  Sequence CloseSequence();

  SOUND_SET currentBeat = SOUND_SET::SET_A;  // being previewed
  SOUND_SET OriginBeat = SOUND_SET::SET_A;   // in use
  const MusicShopData* lastMusic = nullptr;
  LayerCounts Cell_Count_backup{};
  bool isClosing_ = false;
};

void BuildMusicShop(Node& root);

}  // namespace wc
