/*
 * Reads the analytics file as short lines of text and deletes it, so that a call tells only of the
 * events written since the one before.
 */
#include "support/player/reported_events.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/device.h"
#include "platform/files.h"

namespace wc {
namespace {

std::string Describe(const nlohmann::ordered_json& event) {
  std::string text = event.at("event");
  const auto& parameters = event.at("parameters");
  // A screen view whose two values differ lists its parameters like any other event.
  if (text == "screen" && parameters.at("name") == parameters.at("class")) {
    return text + " " + parameters.at("name").get<std::string>();
  }
  for (const auto& [name, value] : parameters.items()) text += " " + name + "=" + value.get<std::string>();
  return text;
}

}  // namespace

std::vector<std::string> TakeEvents() {
  const std::filesystem::path file = Device::Get().folders.state / "analytics.jsonl";
  // A missing file reads as empty text and gives no events.
  std::istringstream lines(ReadFile(file).value_or(""));
  DeleteFile(file);
  std::vector<std::string> events;
  for (std::string line; std::getline(lines, line);) events.push_back(Describe(nlohmann::ordered_json::parse(line)));
  return events;
}

}  // namespace wc
