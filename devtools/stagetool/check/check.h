#pragma once

#include <string>
#include <vector>

#include "stagetool/parallel.h"
#include "stagetool/stage_files.h"

namespace wc {

// Every fault of the files as a line "file: field: reason": what keeps one from loading or from being fit to ship,
// layouts that repeat among them, and, where they include all stages of a theme, what that theme lacks in variety.
std::vector<std::string> CheckStages(const Paths& files, const SpawnTables& tables, const Workers& workers = {});

}  // namespace wc
