/*
 * Assembles the head-up display on its sheet and hands the parts to the hub, its mission manager
 * and the button manager. The classic and the stage display are separate nodes, while the corner
 * buttons and the album widget hang on the sheet's own rows and belong to neither.
 */
#include "music/albums/album_widget.h"
#include "rewards/daily_missions/mission_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/classic/ui_classic_info.h"
#include "ui/hud/hud_pieces.h"
#include "ui/hud/stage/ui_stage_info.h"
#include "ui/items/hammer_hint.h"
#include "ui/main_scene/check_mode_toggle.h"

namespace wc {
namespace {

constexpr float kCornerX = 296;
constexpr float kCornerButtonSide = 84;

// In a stage the button shows the goal instead of the day's missions, so the mark is for classic play alone.
void AddMissionMark(Node& button) {
  // The mode toggle is given this holder and the mission manager the mark inside it, so the two
  // don't switch the same node.
  Node& holder = button.AddChild("mission_mark");
  Hub().m_Mission_Manager->m_MissionButton = button;
  Hub().m_Mission_Manager->m_MissionMark = Mark(holder, {34, 34});
  button.Add<CheckModeToggle>().checkList = {{GameMode::Classic, {holder}}};
}

void AddCornerButtons(Node& header) {
  // The action is left empty here; the stored reference is how the button is reached later.
  Buttons().m_MissionClassicBtn =
      IconButton(header, "mission", "icons/missions", {-kCornerX, 0}, {}, Hue::kBlue, kCornerButtonSide);
  // Reads the reference set just above, so it can't move before it.
  AddMissionMark(Buttons().m_MissionClassicBtn->node());
  IconButton(
      header, "pause", "icons/pause", {kCornerX, 0}, [] { Buttons().PopupOpen(PopupType::PAUSE); }, Hue::kBlue,
      kCornerButtonSide);
}

}  // namespace

void BuildHeadUpDisplay(Node& sheet) {
  Hub().m_TopInfo_Classic = sheet.Instantiate("classic_display", BuildClassicDisplay, false).Get<UIClassicInfo>();
  Hub().m_TopInfo_Stage = sheet.Instantiate("stage_display", BuildStageDisplay, false).Get<UIStageInfo>();
  AddCornerButtons(HeaderRow(sheet));
  AlbumWidget(FooterRow(sheet), {196, 10});
  Buttons().m_ItemUsePopup = sheet.Instantiate("hammer_hint", BuildHammerHint, false);
  // The hub keeps the animator rather than the node, as its trigger "action" sends the banner
  // across.
  Hub().m_WarningMove5 = sheet.Instantiate("moves_warning", BuildMovesWarning, false).Get<Animator>();
}

}  // namespace wc
