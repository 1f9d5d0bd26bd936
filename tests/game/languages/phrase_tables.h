/*
 * Reads the phrases of one language from the source assets; a missing or malformed file throws
 * instead of giving an empty table.
 */
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/files.h"
#include "support/common/project_paths.h"

namespace wc {

using PhraseTable = std::map<std::string, std::string>;

inline PhraseTable ShippedPhrases(std::string_view language) {
  return nlohmann::json::parse(ReadFile(SourcePath("assets/phrases") / (std::string(language) + ".json")).value());
}

}  // namespace wc
