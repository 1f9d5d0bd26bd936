#include "music/albums/album_widget.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/classic/ui_classic_info.h"
#include "ui/hud/hud_pieces.h"
#include "ui/hud/stage/ui_stage_info.h"

namespace wc {
namespace {

constexpr float kCornerX = 296;
constexpr float kCornerButtonSide = 84;

void AddCornerButtons(Node& header) {
  Buttons().m_MissionClassicBtn =
      IconButton(header, "mission", "icons/missions", {-kCornerX, 0}, {}, Hue::kBlue, kCornerButtonSide);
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
  Hub().m_WarningMove5 = sheet.Instantiate("moves_warning", BuildMovesWarning, false).Get<Animator>();
}

}  // namespace wc
