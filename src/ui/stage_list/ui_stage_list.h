#pragma once

#include <array>
#include <future>
#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "ui/stage_list/theme.h"

namespace wc {

class Image;
class RecyclingList;
class UIStageItem;

inline constexpr int kStagesPerRow = 4;
inline constexpr int kStageRowHeight = 189;

inline constexpr int kBannerHeight = 166;

struct HouseBanner {
  Sprite picture;
  std::string address;
};

// One recycled row of the list.
class UIStageItemView : public Component {
 public:
  std::array<Ref<UIStageItem>, kStagesPerRow> rowCellViews;
  // Beneath the buttons, and shown in the current stage's row only.
  Ref<Image> inHouseImage;  // its node's parent is the banner's frame
  Ref<Node> randomBoxInfoRoot;

  void SetData(int startingIndex, bool showInhouse, const std::optional<HouseBanner>& banner,
               const ThemeProgress& progress);
  void BannerClick();
  // A hidden row has no extent, and its buttons return only with the next `SetData`.
  void Show();
  void Hide();

 private:
  std::optional<HouseBanner> currentBanner;
};

// The stages of the current theme, four to a row. It opens on the row of the current stage.
class UIStageList : public Component {
 public:
  const ThemeProgress progress;
  Ref<RecyclingList> scroller;

  void Start() override;
  void Update() override;

 private:
  int CurrentRow() const;
  float RowHeight(int row) const;

  std::optional<HouseBanner> banner;
  std::future<Sprite> pendingPicture;  // of the banner
};

// The whole view: the list, its surroundings and the theme switch.
void BuildStageList(Node& root);

}  // namespace wc
