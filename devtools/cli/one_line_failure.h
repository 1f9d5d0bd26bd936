#pragma once

#include <CLI/CLI.hpp>

namespace wc {

// Has the app refuse in one line, as the scripts of devtools/ do, and name an argument that it does not know before
// anything else: CLI11 would name a missing one first, and point to --help on a second line.
inline void RefuseInOneLine(CLI::App& app) {
  app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
    const std::vector<std::string> unknown = failed->remaining(true);
    const std::string what = unknown.empty() ? error.what() : "unknown argument " + unknown.front();
    return failed->get_name() + ": " + what + " (see --help)\n";
  });
}

}  // namespace wc
