/*
 * Lays out the settings menu and the pause menu. Each builder first collects its entries, because
 * their row counts decide the panel's height, and only then makes the frame. After that a running
 * `top` starts below the ribbon and is passed by reference from one section to the next, so the
 * order of the calls is the order on screen. The `MenuPopup` receives the switches and the save
 * time label it later updates.
 */
#include "engine/device.h"
#include "platform/online/online_services.h"
#include "services/game_service/native_manager.h"
#include "state/hub/game_context.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/popup_helper.h"
#include "ui/settings/menu/menu_popup.h"

namespace wc {
namespace {

constexpr float kPanelWidth = 620;
constexpr float kHeadRoom = 66;  // under the ribbon
// The pitches serve both the height of the panel and the steps down through it, so changing one
// here keeps the two in agreement.
constexpr float kSwitchPitch = 84;
constexpr float kEntryPitch = 96;
constexpr float kSaveTimeHeight = 32;
constexpr float kLinkPitch = 46;

// A button of a menu. The menus grow with their lists of these.
struct Entry {
  const char* name;
  // A phrase key in the menus, but the literal text for the designers' buttons.
  const char* phraseKey;
  // Null for the designers' buttons, which draw no icon.
  const char* icon;
  std::function<void()> action;
};
using Entries = std::vector<Entry>;

Entries SettingsEntries(MenuPopup& menu) {
  return {
      {"language", "SETTING_LANGUAGE", "icons/language", [&menu] { menu.OnLanguage(); }},
      {"help", "SETTING_HELP", "icons/help", [&menu] { menu.OnHelp(); }},
      {"menu_music", "SETTING_MENU_MUSIC", "icons/record", [&menu] { menu.OnMYBGM(); }},
      {"customer", "SETTING_CUSTOMER", "icons/mail", [&menu] { menu.OnCS(); }},
      {"achievements", "ACHIEVEMENT_TITLE", "icons/achievement", [] { Buttons().ShowAchieveMent(); }},
      {"leaderboards", "LEADERBOARD_TITLE", "icons/leaderboard", [] { Buttons().ShowLeaderBoard(); }},
      {"cloud_save", "SETTING_CLOUD_SAVE", "icons/cloud-up", [&menu] { menu.OnSave(); }},
      {"cloud_load", "SETTING_CLOUD_LOAD", "icons/cloud-down", [&menu] { menu.OnLoad(); }},
  };
}

Entries PauseEntries(MenuPopup& menu) {
  Entries entries{{"help", "SETTING_HELP", "icons/help", [&menu] { menu.OnHelp(); }}};
  // The mode is read while the menu is being built, so the entry does not come or go afterwards.
  if (MainSceneScript::mode == GameMode::Classic) {
    entries.push_back({"stats", "MYPAGE_BUTTON", "icons/stats", [&menu] { menu.OnStats(); }});
  }
  return entries;
}

// Only those that have an address.
Entries WebLinks() {
  const ServiceSettings& pages = Device::Get().online.settings;
  Entries links;
  // Tests the address only; the link's action looks it up again when it is pressed.
  const auto add = [&](const std::string& address, const Entry& link) {
    if (!address.empty()) links.push_back(link);
  };
  add(pages.ratingAddress, {"rate", "SETTING_RATE", "icons/heart", [] { Buttons().Button_Rating(); }});
  add(Phrase("SHARE_04"), {"more_games", "SETTING_MORE_GAMES", "icons/gamepad", [] { Buttons().Button_MoreGame(); }});
  add(pages.privacyAddress, {"privacy", "SETTING_PRIVACY", "icons/lock", [] { Buttons().Button_PP(); }});
  add(pages.termsAddress, {"terms", "SETTING_TERMS", "icons/document", [] { Buttons().Button_TOS(); }});
  return links;
}

// Entries stand two to a row, and an odd last one in the middle.
int RowCount(const Entries& entries) { return (entries.size() + 1) / 2; }

// Gives the centre of a cell. With three entries and a pitch of 96, index 1 stands at x 137, y
// `top` - 48, and index 2, being alone in its row, at x 0, y `top` - 144.
Vec2 GridPlace(const Entries& entries, int index, float top, float pitch) {
  const bool isAlone = index % 2 == 0 && index + 1 == std::ssize(entries);
  return {isAlone ? 0 : index % 2 ? 137 : -137, top - (index / 2 + 0.5f) * pitch};
}

// Each of these three fills the panel from `top` downward, and moves `top` past what it has added.

Toggle& AddSwitch(Node& panel, float& top, const char* name, const char* phraseKey, const char* icon,
                  std::function<void(bool)> onChange) {
  // The row is centred in its pitch and drawn 10 shorter, which leaves a gap between neighbouring
  // rows.
  Node& row = Picture(panel, "kit/well", {0, top - kSwitchPitch / 2}, {536, kSwitchPitch - 10}).node();
  top -= kSwitchPitch;
  Picture(row, icon, {-220, 0}, {54, 54});
  Label(row, phraseKey, kHeadingStyle.Sized(31).Aligned(Align::kLeft), {-22, 0}, {312, 56});
  return Switch(row, name, {200, 0}, std::move(onChange));
}

void AddEntries(Node& panel, float& top, const Entries& entries) {
  // This gap is not part of the height that the builders add up, so it is taken from the foot
  // room.
  top -= 8;
  std::vector<Button*> buttons;
  for (int index = 0; const Entry& entry : entries) {
    // `index` advances here, once per entry, and `GridPlace` still gets the value from before the
    // step.
    const ButtonLook look{GridPlace(entries, index++, top, kEntryPitch), {262, 84}, Hue::kBlue, entry.icon};
    Button& button = TextButton(panel, entry.name, entry.phraseKey, look, entry.action);
    LabelOf(button).style.size = 28;
    buttons.push_back(&button);
  }
  // Needs the whole list of buttons, so it has to wait until the loop has made them.
  ShareLabelSize(panel, buttons);
  top -= RowCount(entries) * kEntryPitch;
}

void AddLinks(Node& panel, float& top, const Entries& links) {
  for (int index = 0; const Entry& link : links) {
    // A link is a plain node with an icon and a caption, as tall as its pitch, so the pressable
    // areas of two rows meet without a gap.
    Node& node = panel.AddChild(link.name, GridPlace(links, index++, top, kLinkPitch), {262, kLinkPitch});
    Picture(node, link.icon, {-104, 0}, {34, 34});
    Label(node, link.phraseKey, kCaptionStyle.Colored(Rgb(0x1f66c2)).Aligned(Align::kLeft), {24, 0}, {206, 38});
    MakePressable(node, link.action);
  }
  top -= RowCount(links) * kLinkPitch;
}

void AddSoundSwitches(Node& panel, float& top, MenuPopup& menu) {
  // The handlers keep a reference to `menu`, so it must live as long as the switches do.
  menu.bgmSwitch =
      AddSwitch(panel, top, "music", "SETTING_MUSIC", "icons/music", [&menu](bool isOn) { menu.OnBGM(isOn); });
  menu.sfxSwitch =
      AddSwitch(panel, top, "sound", "SETTING_SOUND", "icons/sound", [&menu](bool isOn) { menu.OnSFX(isOn); });
}

// For designers only, and so not translated.
void AddDesignerButtons(Node& panel, float y, MenuPopup& menu) {
  const Entries entries{{"all_clear", "All clear", nullptr, [&menu] { menu.OnDebugAllClear(); }},
                        {"reset", "Reset", nullptr, [&menu] { menu.OnDebugReset(); }},
                        {"gold", "Gold", nullptr, [&menu] { menu.OnDebugGold(); }}};
  // The centres fall at -200, 0 and 200; with a width of 188 that leaves 12 between the buttons.
  for (float x = -200; const Entry& entry : entries) {
    const Button& button = BlankButton(panel, entry.name, {{x, y}, {188, 60}, Hue::kRed}, entry.action);
    Label(FaceOf(button), StyleOn(Hue::kRed, 26)).Set(entry.phraseKey);
    x += 200;
  }
}

}  // namespace

void BuildSettingsMenu(Node& root) {
  constexpr float kFootRoom = 100;
  auto& menu = root.Add<MenuPopup>();
  const Entries entries = SettingsEntries(menu), links = WebLinks();
  // Must count every section added below. With eight entries and four links it is 66 + 252 + 384 +
  // 32 + 92 + 100 = 926.
  const float height = kHeadRoom + 3 * kSwitchPitch + RowCount(entries) * kEntryPitch + kSaveTimeHeight +
                       RowCount(links) * kLinkPitch + kFootRoom;
  Node& panel = PopupFrame(root, {.title = "SETTING_TITLE", .height = height, .width = kPanelWidth, .host = 256});
  // Moves the parent, and the panel along with it, so positions inside the panel are unaffected.
  panel.parent()->position.y = -56;
  root.Get<PopupHelper>()->soundEffect = false;  // the menu music is chosen from here, by ear

  // Positions count from the middle of the panel, with y growing upward, so its upper edge is at
  // `height / 2`.
  float top = height / 2 - kHeadRoom;
  AddSoundSwitches(panel, top, menu);
  menu.notiSwitch =
      AddSwitch(panel, top, "reminder", "SETTING_REMINDER", "icons/bell", [&menu](bool isOn) { menu.OnNoti(isOn); });
  AddEntries(panel, top, entries);
  // Created without text; `UpdateSaveTime` fills it in, or hides it while no time is stored.
  menu.saveTime = Label(panel, kCaptionStyle.Sized(22), {0, top - kSaveTimeHeight / 2}, {536, kSaveTimeHeight});
  menu.saveTime->node().name = "save_time";
  top -= kSaveTimeHeight;
  AddLinks(panel, top, links);
  // Both foot texts hang from `top`, so they move up when links are left out.
  Label(panel, "SETTING_MAKER", kCaptionStyle.Sized(22).Aligned(Align::kLeft), {-70, top - 30}, {380, 34});
  Label(panel, kCaptionStyle.Sized(22).Aligned(Align::kRight), {194, top - 30}, {132, 34})
      .Set("ver " + Native_Manager::GetVersionString());
  // Placed 44 below the panel's lower edge, so these buttons need no share of its height.
  if (IsDesigner()) AddDesignerButtons(panel, -height / 2 - 44, menu);
}

void BuildPauseMenu(Node& root) {
  constexpr float kFootRoom = 104;
  auto& menu = root.Add<MenuPopup>();
  const Entries entries = PauseEntries(menu);
  // One entry or two both make a single row, so the height is 66 + 168 + 96 + 104 = 434 in either
  // case.
  const float height = kHeadRoom + 2 * kSwitchPitch + RowCount(entries) * kEntryPitch + kFootRoom;
  Node& panel = PopupFrame(root, {.title = "PAUSE_TITLE", .height = height, .width = kPanelWidth, .host = 64});

  float top = height / 2 - kHeadRoom;
  AddSoundSwitches(panel, top, menu);
  AddEntries(panel, top, entries);
  // The centre lies 10 above the lower edge, so the resume button, 112 tall, reaches 46 below the
  // panel.
  const float edge = 10 - height / 2;
  IconButton(panel, "home", "icons/home", {-222, edge}, [&menu] { menu.ingameHome(); });
  TextButton(panel, "resume", "PAUSE_RESUME", {{0, edge}, {310, 112}}, [&menu] { menu.CloseMenu(); });
  IconButton(panel, "retry", "icons/retry", {222, edge}, [&menu] { menu.ingameRetry(); });
}

}  // namespace wc
