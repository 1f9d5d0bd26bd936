/*
 * Saves and loads the one cloud save in a chain of answers: open it, then either read it or commit
 * the profile to it. Each step starts the next from its callback, and the chain ends in
 * OnSaveWorkSuccess or OnSaveWorkFail, if set.
 */
#include <fmt/core.h>

#include "engine/device.h"
#include "services/game_service/native_manager.h"
#include "state/hub/game_context.h"

namespace wc {
namespace {

constexpr char kSavedGameName[] = "savegame";

}  // namespace

void Native_Manager::SaveGame() { OpenSavedGame(LAST_WORK::SAVEGAME, "Saving progress to the cloud..."); }

void Native_Manager::LoadFromCloud() { OpenSavedGame(LAST_WORK::LOADGAME, "Load from the cloud..."); }

void Native_Manager::OpenSavedGame(LAST_WORK work, const char* logLine) {
  // After a successful sign-in, LoginAnswered calls SaveGame or LoadFromCloud again, which leads
  // back here.
  if (!IsLogin()) return LoginFor(work);
  // Tells SavedGameOpened which way to go on; a second operation begun before that answer would
  // change it.
  mSaving = work == LAST_WORK::SAVEGAME;
  Log(logLine);
  Service().OpenSavedGame(kSavedGameName, WhileAlive(&Native_Manager::SavedGameOpened));
}

void Native_Manager::SavedGameOpened(ServiceStatus status, const SavedGameMetadata& game) {
  if (status != ServiceStatus::kSuccess) return FailSaveWork("opening", status);
  if (!mSaving) return Service().ReadSavedGame(game, WhileAlive(&Native_Manager::SavedGameLoaded));
  Log("Saving to " + game.name);
  SavedGameMetadata updated = game;
  updated.playedTime = Profile().TotalPlayTime();
  updated.description = "Saved Game at " + DateTime::Now(Device::Get().calendar).ToString();
  // The profile is turned into JSON now, so the save holds its state at the time of the opening,
  // not of the request.
  Service().CommitSavedGame(updated, Profile().ToJson(), WhileAlive(&Native_Manager::SavedGameWritten));
}

void Native_Manager::SavedGameLoaded(ServiceStatus status, const std::optional<std::string>& data) {
  if (status != ServiceStatus::kSuccess) return FailSaveWork("reading", status);
  Log(fmt::format("SaveGameLoaded, success={}", StatusName(status)));
  Log(data ? "Decoding cloud data from bytes." : "No data saved to the cloud yet...");
  // A cloud without data is a success too: the callback gets an empty value and has to handle it.
  if (OnSaveWorkSuccess) OnSaveWorkSuccess(data, std::nullopt);
}

void Native_Manager::SavedGameWritten(ServiceStatus status, const SavedGameMetadata& game) {
  if (status != ServiceStatus::kSuccess) return FailSaveWork("saving", status);
  Log("Game " + game.description + " written");
  if (OnSaveWorkSuccess) OnSaveWorkSuccess(std::nullopt, game);
}

void Native_Manager::FailSaveWork(const char* step, ServiceStatus status) {
  Log(fmt::format("Error {} game: {}", step, StatusName(status)));
  // Unlike a failed sign-in, this leaves both callbacks set.
  if (OnSaveWorkFail) OnSaveWorkFail();
}

}  // namespace wc
