/*
 * Passes events and screen views to the platform's analytics service. The helpers build on each
 * other, from GA_Event_Service through GA_Event_Common to LogEvent, while two tag functions
 * describe the current theme and board size.
 */
#include <fmt/core.h>

#include "engine/device.h"
#include "platform/online/online_services.h"
#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {

void Data_Manager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  Device::Get().online.analytics->LogEvent(eventName, parameters);
}

void Data_Manager::GA_Event_Common(const std::string& eventName, const std::string& key, const std::string& value) {
  LogEvent(eventName, {{key, value}});
}

void Data_Manager::GA_Event_Service(const std::string& key, const std::string& value) {
  GA_Event_Common("Service", key, value);
}

void Data_Manager::GA_LOG_SCREEN(const std::string& screen) { Device::Get().online.analytics->LogScreenView(screen); }

void Data_Manager::GA_Event_GoldCashSpend(const std::string& itemName) {
  const bool isInGame = MainSceneScript::mode == GameMode::Classic || MainSceneScript::mode == GameMode::Stage;
  const std::string theme = GetGameMode();
  // One spend gives two events, a total and one for its place: in a game with theme 2 these are
  // "Total" and "Jungle", and outside a game "Total" and "Shop".
  GA_Event_Common("GoldCashSpend", "Total", itemName);
  GA_Event_Common("GoldCashSpend", !isInGame ? "Shop" : theme.empty() ? "Normal" : theme, itemName);
}

std::string Data_Manager::GetGameMode() {
  const int theme = Profile().currentTheme();
  return theme == 1 ? "Savana" : theme == 2 ? "Jungle" : "";
}

std::string Data_Manager::GetMapSizeTag() {
  const int side = SideOf(selectedMapsize);
  // The side is written twice, so a side of 5 within the limits gives "55".
  return side >= kMinBoardSide && side <= kMaxBoardSide ? fmt::format("{0}{0}", side) : "";
}

}  // namespace wc
