/*
 * Builds the leaderboards screen: two tabs over one well that shows the page of the chosen board.
 * A tap on a tab empties the well, asks the service for that board's scores and fills the well
 * again, so no page is kept between taps. The table of boards drives both the tabs and the pages.
 */
#include "engine/device.h"
#include "platform/online/online_services.h"
#include "services/game_service/achievement.h"
#include "services/hall_of_fame/service_screens.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

constexpr float kRowPitch = 78;
// Ten rows and a margin of 10 at both ends: 800.
constexpr float kPageHeight = 10 * kRowPitch + 20;
constexpr int kMedals = 3;

struct Leaderboard {
  const char* name;
  const char* idName;
  const char* icon;
  const char* titleKey;
  const char* emptyKey;
  const char* entryKey;  // none shows the plain number
};

constexpr Leaderboard kLeaderboards[]{
    {"scores", GPGSIds::leaderboard_classic_best_score, "icons/classic", "LEADERBOARD_CLASSIC",
     "LEADERBOARD_CLASSIC_EMPTY", nullptr},
    {"stages", GPGSIds::leaderboard_best_stage, "icons/map", "LEADERBOARD_STAGE", "LEADERBOARD_STAGE_EMPTY",
     "LEADERBOARD_STAGE_ENTRY"},
};

void AddRow(Node& page, const Leaderboard& board, const LeaderboardEntry& entry, int rank) {
  // Ranks count from 1, and half a pitch takes the row to its centre. Rank 1 lies at 400 - 10 - 39
  // = 351 and rank 10 at -351; an eleventh would fall below the page's edge at -400.
  const Vec2 place{0, kPageHeight / 2 - 10 - (rank - 0.5f) * kRowPitch};
  Node& row = Picture(page, rank == 1 ? "kit/well-lit" : "kit/card", place, {560, kRowPitch - 8}).node();
  row.name = fmt::format("rank_{}", rank);
  if (rank <= kMedals) Picture(row, fmt::format("trophies/rank-{}", rank), {-228, 2}, {66, 66});
  Label(row, rank <= kMedals ? kOutlinedStyle : kCaptionStyle.Sized(30), {-228, 3}).SetNumber(rank);

  Text& score = Label(row, kAmountStyle.Sized(36).Aligned(Align::kLeft), {-34, 3}, {280, 52});
  board.entryKey ? score.SetPhrase(board.entryKey, entry.score) : score.SetNumber(entry.score);
  Label(row, kCaptionStyle.Aligned(Align::kRight), {184, 2}, {144, 36}).Set(DayText(entry.reached));
}

void FillPage(Node& page, const Leaderboard& board) {
  const OnlineServices& online = Device::Get().online;
  const auto entries = online.gameService->BestScores(online.settings.GameServiceId(board.idName));
  // The rank is only the position in the list, so the order of the entries decides it and equal
  // scores get different ranks.
  for (int rank = 1; const LeaderboardEntry& entry : entries) AddRow(page, board, entry, rank++);
  if (!entries.empty()) return;
  Singer(page, 2, {.position = {0, 110}, .scale = 1.3f});
  Label(page, board.emptyKey, kBodyStyle.Colored(kCaptionBrown), {0, -120}, {460, 150});
}

// Shows the board in the well, and rings its tab.
void Select(Node& panel, const Leaderboard& board) {
  Node& well = *panel.Find("well");
  well.DestroyChildren();
  FillPage(well, board);
  panel.Find("highlight")->position.x = panel.Find(board.name)->position.x;
}

}  // namespace

void BuildLeaderboardsScreen(Node& root) {
  constexpr float kTabY = 392;
  Node& panel = PopupFrame(root, {.title = "LEADERBOARD_TITLE", .height = 1020, .width = 660});
  Picture(panel, "kit/well", {0, -72}, {596, kPageHeight});
  Picture(panel, "kit/highlight", {0, kTabY - 2}, {296, 100});
  for (float x = -150; const Leaderboard& board : kLeaderboards) {
    // Both references outlast this function: the board is an element of a constant table, and the
    // panel holds the button that runs this.
    const auto select = [&panel, &board] {
      Hub().Play_SFX(SFX::BUTTON_SOUND);
      Select(panel, board);
    };
    const ButtonLook look{{x, kTabY}, {280, 84}, Hue::kBlue, board.icon};
    LabelOf(TextButton(panel, board.name, board.titleKey, look, select)).style.size = 28;
    x += 300;
  }
  // Comes after the loop because it looks up the first tab. Calling it directly opens the screen
  // without the button's sound.
  Select(panel, kLeaderboards[0]);
}

}  // namespace wc
