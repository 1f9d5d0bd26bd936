#pragma once

#include "engine/scene/node.h"

namespace wc {

class Text;
class Toggle;

inline constexpr char kSaveTimeKey[] = "SAVETIME";  // of the last cloud save, as it is shown

// The settings menu, and the pause menu of a game.
class MenuPopup : public Component {
 public:
  static inline bool needUpdateSaveTime = false;

  Ref<Toggle> bgmSwitch;
  Ref<Toggle> sfxSwitch;
  // The pause menu has neither of these.
  Ref<Toggle> notiSwitch;
  Ref<Text> saveTime;

  // These only draw a switch.
  void SetBGM(bool isOn);
  void SetSFX(bool isOn);
  void SetNoti(bool isOn);
  // The player has moved a switch.
  void OnBGM(bool isOn);
  void OnSFX(bool isOn);
  void OnNoti(bool isOn);

  // The menus' buttons.
  void OnLanguage();
  void OnHelp();
  void OnMYBGM();
  void OnCS();
  void OnStats();
  void OnSave();
  void OnLoad();
  void OnDebugAllClear();
  void OnDebugReset();
  void OnDebugGold();
  // For a page that lies within a menu, and is no popup of its own.
  void CloseHelp(Node& page);

  // Ignored while the menu is opening or closing.
  void CloseMenu();
  bool IsPlaying() const;

  // Once the stage's mission is cleared these two only close the menu, and the result follows.
  void ingameHome();
  void ingameRetry();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void UpdateSaveTime();
};

void BuildSettingsMenu(Node& root);
void BuildPauseMenu(Node& root);

}  // namespace wc
