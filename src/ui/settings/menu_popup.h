#pragma once

#include "engine/scene/node.h"

namespace wc {

class Toggle;

// The settings menu, and the pause menu of a game.
class MenuPopup : public Component {
 public:
  Ref<Toggle> bgmSwitch;
  Ref<Toggle> sfxSwitch;
  Ref<Toggle> notiSwitch;  // the pause menu has none

  void OnBGM();
  void OnSFX();
  void OnNoti();

  // Ignored while the menu is opening or closing.
  void CloseMenu();
  bool IsPlaying() const;

  // Once the stage's mission is cleared these two only close the menu, and the result follows.
  void ingameHome();
  void ingameRetry();

  void Awake() override;
  void OnEnable() override { ShowSwitches(); }

 private:
  void ShowSwitches();
};

void BuildSettingsMenu(Node& root);
void BuildPauseMenu(Node& root);

}  // namespace wc
