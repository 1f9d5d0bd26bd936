#pragma once

#include "stagetool/play/balance.h"

// The commands that work on many stages. Each prints its findings, returns the exit status and throws for bad input.

namespace wc {

int PlayCommand(const Paths& files, const SpawnTables& tables, const PlayOptions& options, bool asJson);
int CurveCommand(const Paths& files, const SpawnTables& tables, const PlayOptions& options);
int BalanceCommand(const Paths& files, const SpawnTables& tables, const BalanceOptions& options, bool asJson);
int CheckCommand(const Paths& files, const SpawnTables& tables, const Workers& workers);

}  // namespace wc
