/*
 * Stands in for the device's game service and hands requests on to the folder service, except at a
 * chosen step. A refused request, or a read answered from given bytes, puts its answer in a queue
 * that the next Update empties, so the caller hears of it later and not inside its own call.
 * Install has to come before Get, and a test may change the failing step at any time after that.
 */
#pragma once

#include <utility>

#include "engine/device.h"
#include "platform/desktop/online/game_service/folder_game_service.h"
#include "platform/online/online_services.h"

namespace wc {

// The desktop's game service, with one step that can be made to fail and a note of what was unlocked.
class FaultyService : public FolderGameService {
 public:
  enum class Step { kNone, kSignIn, kOpen, kRead, kCommit };

  using FolderGameService::FolderGameService;

  // For `PlayerOptions::prepare`.
  static FaultyService& Install(Step failing = Step::kNone) {
    OnlineServices& online = Device::Get().online;
    online.gameService =
        std::make_unique<FaultyService>(online.settings.gameServiceFolder, Device::Get().calendar, Clock::kVirtual);
    Get().failing = failing;
    return Get();
  }
  // Throws std::bad_cast if the installed service is of another kind.
  static FaultyService& Get() { return dynamic_cast<FaultyService&>(*Device::Get().online.gameService); }

  Step failing = Step::kNone;
  std::optional<std::string> cloudBytes;  // read in place of what was saved
  std::vector<std::string> unlocks;

  void Update() override {
    // The queue is emptied before the first answer runs, so a request made from within an answer
    // waits for the next Update instead of growing the list being walked.
    for (const auto& answer : std::exchange(answers_, {})) answer();
    FolderGameService::Update();
  }
  void SignIn(SignInAnswer answer) override {
    if (failing != Step::kSignIn) return FolderGameService::SignIn(answer);
    answers_.push_back([answer] { answer(ServiceStatus::kAuthenticationError); });
  }
  void UnlockAchievement(const std::string& id) override {
    unlocks.push_back(id);
    FolderGameService::UnlockAchievement(id);
  }
  void OpenSavedGame(const std::string& name, MetadataAnswer answer) override {
    if (failing != Step::kOpen) return FolderGameService::OpenSavedGame(name, answer);
    answers_.push_back([answer] { answer(ServiceStatus::kTimeOut, {}); });
  }
  void ReadSavedGame(const SavedGameMetadata& opened, BytesAnswer answer) override {
    if (failing != Step::kRead && !cloudBytes) return FolderGameService::ReadSavedGame(opened, answer);
    // Given bytes win over a failing read: with both set, the answer is a success.
    const ServiceStatus status = cloudBytes ? ServiceStatus::kSuccess : ServiceStatus::kInternalError;
    answers_.push_back([=, this] { answer(status, cloudBytes); });
  }
  void CommitSavedGame(const SavedGameMetadata& updated, std::string_view bytes, MetadataAnswer answer) override {
    if (failing != Step::kCommit) return FolderGameService::CommitSavedGame(updated, bytes, answer);
    answers_.push_back([answer] { answer(ServiceStatus::kBadInput, {}); });
  }

 private:
  std::vector<std::function<void()>> answers_;
};

}  // namespace wc
