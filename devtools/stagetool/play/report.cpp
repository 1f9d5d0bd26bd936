/*
 * Boils the plays of a stage down to one row of figures and prints such rows as a table or as
 * JSON. The constructor does all the reckoning; both printers only read the fields.
 */
#include "stagetool/play/report.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <numeric>

namespace wc {

// The level picks the move limit and must be an index into moveLimitArray. The argument is named
// played because the body fills the member plays.
StageReport::StageReport(const std::filesystem::path& path, const StageData& stage, int level, const Plays& played)
    : file(path.string()),
      mission(MissionName(stage.mapType)),
      size(stage.Width()),
      moveLimit(stage.moveLimitArray[level]) {
  // One entry for each win, sorted, which both the count of wins and Quantile rely on.
  const std::vector<int> moves = OfWins(played, &Play::moves);
  plays = static_cast<int>(played.size());
  wins = static_cast<int>(moves.size());
  clearRate = ShareOf(played, Ending::Cleared);
  lostToMoves = ShareOf(played, Ending::OutOfMoves);
  // An emptied board is counted as stuck, so that clearRate and the three losses add up to 1
  // whenever there are plays.
  lostStuck = ShareOf(played, Ending::Stuck) + ShareOf(played, Ending::BoardEmpty);
  lostToTimeBomb = ShareOf(played, Ending::TimeBomb);
  // A share of 0 picks the first entry, the smallest; without a win it gives 0.
  fewestMoves = Quantile(moves, 0);
  medianMoves = Quantile(moves, 0.5);
  meanMoves = wins > 0 ? std::accumulate(moves.begin(), moves.end(), 0.0) / wins : 0;
  medianScore = Quantile(OfWins(played, &Play::finalScore), 0.5);
  twoStarShare = StarShare(played, 2);
  threeStarShare = StarShare(played, 3);
}

std::string ReportTable(const std::vector<StageReport>& reports) {
  // The head line above must match these widths: 7 + 4 + 5 + 7 and three spaces make its 26, and
  // the next five columns with four spaces its 30.
  constexpr std::string_view kRow = "{:<7} {:>4} {:>5} {:>7} | {:>6} {:>6} {:>6} {:>4} {:>4} | {:>5} {:>5} {:>5}  {}\n";
  const auto percent = [](double share) { return fmt::format("{:.0f}%", share * 100); };
  std::string table = fmt::format("{:26} | {:30} | {}\n", "", "of the wins", "lost by");
  table += fmt::format(kRow, "mission", "size", "limit", "cleared", "moves", "fewest", "score", "2*+", "3*", "moves",
                       "stuck", "bomb", "stage");
  for (const StageReport& row : reports) {
    table += fmt::format(kRow, row.mission, row.size, row.moveLimit, percent(row.clearRate), row.medianMoves,
                         row.fewestMoves, row.medianScore, percent(row.twoStarShare), percent(row.threeStarShare),
                         percent(row.lostToMoves), percent(row.lostStuck), percent(row.lostToTimeBomb), row.file);
  }
  return table;
}

// The field names become the keys of the JSON, so renaming a field changes what readers of it see.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StageReport, file, mission, size, moveLimit, plays, wins, clearRate, lostToMoves,
                                   lostStuck, lostToTimeBomb, fewestMoves, medianMoves, medianScore, meanMoves,
                                   twoStarShare, threeStarShare)

std::string ReportJson(const std::vector<StageReport>& reports) {
  // A path need not be valid UTF-8, and dump would throw for one by default; replace writes a
  // substitute character instead.
  return nlohmann::json(reports).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace wc
