#pragma once

#include <string_view>

namespace wc {

// A diagnostic line on stderr; dropped while the log is off.
void Log(std::string_view line);
void SetLogEnabled(bool enabled);
bool IsLogEnabled();

// Something the player or a developer must be able to find out about. Written even while the log is off.
void LogError(std::string_view line);

// Ends the program over a broken promise inside the code. Never for bad input.
[[noreturn]] void Fatal(std::string_view line);

class LogFile;
// From now on every line that goes to stderr also goes to `file`; null stops that. `LogFile` calls it.
void CopyLogTo(LogFile* file);

}  // namespace wc
