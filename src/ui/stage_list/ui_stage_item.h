#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "ui/stage_list/theme.h"

namespace wc {

class Image;
class Text;

// One stage's button in the list. It is named after the stage that it shows, "stage_12".
class UIStageItem : public Component {
 public:
  // `progress` must outlive it.
  explicit UIStageItem(const ThemeProgress& progress) : progress_(progress) {}

  static inline bool stageClicked = false;  // one tap is taken for each start of the scene

  Ref<Button> button;
  Ref<Node> root;  // sinks under the finger
  Ref<Image> icon;
  Ref<Text> stageNum;
  Ref<Image> starView;
  Ref<Image> missionIconView;
  // On the current stage only.
  Ref<Node> iconBG;
  Ref<Image> iconBGColor;
  Ref<Node> playTag;

  void SetItem(int stage, int starNum, bool isLock);
  // Starts the marker's cycle of colours over; it goes on while the marker is shown.
  void ColorTween();
  void SelectStage(int idx);
  void SetVisible(bool isVisible) { node().SetActive(isVisible); }

  void Awake() override;
  void Update() override;

 private:
  void ShowLook(Button::Look look);
  void OnClick();

  const ThemeProgress& progress_;
  Sprite btnNormal, btnNormalCurrent, btnPress, btnLock;
  int stageIdx_ = 0;
  bool looksLocked_ = false;
  float cycleTime_ = 0;  // of the current stage's colours
};

UIStageItem& AddStageItem(Node& parent, Vec2 position, const ThemeProgress& progress);

}  // namespace wc
