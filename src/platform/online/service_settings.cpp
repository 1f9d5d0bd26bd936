/*
 * Builds the settings from two layers of JSON. LoadServiceSettings parses the shipped file, lays
 * the user's file over it key by key, and then converts the result into a ServiceSettings. The
 * overlay can change values but adds no keys, so the shipped file decides which settings exist and
 * of what type.
 */
#include "platform/online/service_settings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/log.h"
#include "platform/files.h"

namespace wc {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kFileName = "settings.json";

// When there is no text or it is malformed, the result is a discarded value instead of an
// exception; is_object() is false for it.
json ReadJson(const fs::path& file) { return json::parse(ReadFile(file).value_or(""), nullptr, false); }

// The complaints name keys only: a value may be a secret.
void Override(json& settings, const json& changes, const fs::path& file) {
  for (const auto& [key, value] : changes.items()) {
    const auto setting = settings.find(key);
    if (setting == settings.end()) {
      LogError(fmt::format("{}: there is no setting \"{}\"", file.string(), key));
    } else if (setting->type() != value.type()) {
      LogError(fmt::format("{}: \"{}\" must be a JSON {}", file.string(), key, setting->type_name()));
    } else if (value.is_object()) {
      // Objects are merged, not replaced: a user file with one entry under gameServiceIds keeps
      // the other shipped entries.
      Override(*setting, value, file);
    } else {
      *setting = value;
    }
  }
}

void ApplyUserFile(json& settings, const fs::path& file) {
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return;
  const json changes = ReadJson(file);
  if (changes.is_object()) {
    Override(settings, changes, file);
  } else {
    LogError(fmt::format("{} is not a JSON object; the shipped settings are used", file.string()));
  }
}

ServiceSettings FromJson(const json& settings, const Folders& folders) {
  // Joining paths drops the left side when the right one is absolute: "games" lands in the
  // configuration folder, "/srv/games" stays as it is.
  const std::string folder = settings.at("gameServiceFolder");
  return {
      .applicationId = settings.at("applicationId"),
      .APIURI = settings.at("APIURI"),
      .roundTripKey = settings.at("roundTripKey"),
      .ratingAddress = settings.at("ratingAddress"),
      .privacyAddress = settings.at("privacyAddress"),
      .termsAddress = settings.at("termsAddress"),
      .gameServiceFolder = folder.empty() ? folders.data / "game_service" : folders.config / folder,
      .gameServiceIds = settings.at("gameServiceIds"),
  };
}

}  // namespace

std::string ServiceSettings::GameServiceId(std::string_view name) const {
  const auto found = gameServiceIds.find(name);
  return found == gameServiceIds.end() ? "" : found->second;
}

ServiceSettings LoadServiceSettings(const Folders& folders) {
  const fs::path shipped = folders.assets / kFileName;
  json settings = ReadJson(shipped);
  if (settings.is_object()) ApplyUserFile(settings, folders.config / kFileName);
  // A shipped file that did not parse to an object ends here too, as at() throws for it just as
  // for a missing key.
  try {
    return FromJson(settings, folders);
  } catch (const json::exception&) {
    throw std::runtime_error(fmt::format("{} is missing or damaged", shipped.string()));
  }
}

}  // namespace wc
