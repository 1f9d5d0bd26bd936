#pragma once

#include <string>
#include <vector>

#include "stagetool/play/rehearsal.h"

namespace wc {

// What is printed about the plays of one stage. Moves and scores are those of the wins; shares run from 0 to 1.
struct StageReport {
  StageReport(const std::filesystem::path& file, const StageData& stage, int level, const Plays& plays);

  std::string file;
  std::string mission;
  int size, moveLimit, plays, wins;
  double clearRate, lostToMoves, lostStuck, lostToTimeBomb;
  int fewestMoves, medianMoves, medianScore;
  double meanMoves, twoStarShare, threeStarShare;  // two stars or more
};

std::string ReportTable(const std::vector<StageReport>& reports);
std::string ReportJson(const std::vector<StageReport>& reports);

}  // namespace wc
