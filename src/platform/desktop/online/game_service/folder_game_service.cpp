/*
 * Acts as the game's online service with files in one folder, holding achievements, scores and
 * saved games. Calls queue their file work on worker_, and the answers wait in answers_ until
 * Update runs them. workMutex_ guards unfinished_ and answers_, which both sides touch. signedIn_,
 * shownProgress_ and presenter_ have no lock, so calls must come from the thread that runs Update.
 * Until the answer to SignIn has run there, other requests are refused or ignored.
 */
#include "platform/desktop/online/game_service/folder_game_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/log.h"
#include "platform/desktop/online/game_service/progress.h"
#include "platform/desktop/online/game_service/saved_game.h"
#include "platform/files.h"

namespace wc {
namespace {

namespace fs = std::filesystem;

// A file that is missing gives an empty record; one that is there but cannot be used gives nothing.
template <typename Record>
std::optional<Record> Load(const fs::path& file) {
  std::error_code error;
  // If exists() itself fails, the file does not pass for missing: an empty record would let the
  // next write replace it without MoveAside.
  if (!fs::exists(file, error) && !error) return Record{};
  return Record::Decode(ReadFile(file).value_or(""));
}

// A folder whose parent has gone is on a synced drive that is not mounted: one made there would be a stub, which the
// drive hides when it comes back with the player's saves.
std::error_code MakeUnlessParentIsGone(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return {};
  if (!fs::is_directory(folder.parent_path(), error)) return std::make_error_code(std::errc::no_such_device);
  fs::create_directory(folder, error);
  return error;
}

// `change` tells whether it changed anything. Nothing is written once the folder has gone.
void ChangeProgress(const fs::path& file, const std::function<bool(Progress&)>& change) {
  std::error_code ignored;
  if (!fs::is_directory(file.parent_path(), ignored)) return;
  std::optional<Progress> stored = Load<Progress>(file);
  // A file that cannot be used gives way to a fresh record only if MoveAside succeeds; otherwise
  // the change is dropped.
  if (!stored && !MoveAside(file)) return;
  Progress progress = std::move(stored).value_or(Progress{});
  if (change(progress)) WriteFileSafely(file, progress.Encode());
}

// Keeps slashes and dots out of the name that SavedGameFile gets. The unsigned char matters, as
// isalnum is undefined for negative values.
bool IsPlainName(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

FolderGameService::FolderGameService(fs::path folder, const Calendar& calendar, Clock clock)
    : folder_(std::move(folder)), calendar_(calendar), clock_(clock) {}

void FolderGameService::Update() {
  // What an answer asks for waits for a later frame.
  std::vector<std::function<void()>> answers;
  {
    std::unique_lock lock(workMutex_);
    // With the virtual clock a frame waits for all posted work, so answers arrive in the same
    // Update however slow the disk is.
    if (clock_ == Clock::kVirtual) workDone_.wait(lock, [this] { return unfinished_.empty(); });
    // Taken out under the lock but run without it, since an answer may post new work, which takes
    // the same mutex.
    answers = std::exchange(answers_, {});
  }
  for (const auto& answer : answers) answer();
}

// Waits for the posted work until the deadline and returns what is still undone, so an empty list
// means that all was finished. Answers are not run here.
std::vector<std::string> FolderGameService::Finish(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(workMutex_);
  workDone_.wait_until(lock, deadline, [this] { return unfinished_.empty(); });
  return {unfinished_.begin(), unfinished_.end()};
}

void FolderGameService::Post(std::string what, std::function<void()> work) {
  {
    const std::lock_guard guard(workMutex_);
    // Listed before the worker gets it, or the work could end first and pop an entry that is not
    // there yet.
    unfinished_.push_back(std::move(what));
  }
  worker_.Post([this, work = std::move(work)] {
    work();
    const std::lock_guard guard(workMutex_);
    // The front entry is the one just done only because worker_ takes the work in order, one piece
    // at a time.
    unfinished_.pop_front();
    workDone_.notify_all();
  });
}

void FolderGameService::Aside(std::string what, std::function<std::function<void()>()> work) {
  Post(std::move(what), [this, work = std::move(work)] {
    // The answer is queued before Post strikes the work off unfinished_, so once that list is
    // empty every answer is ready for Update.
    std::function<void()> answer = work();
    const std::lock_guard guard(workMutex_);
    answers_.push_back(std::move(answer));
  });
}

std::string FolderGameService::InFolder(std::string_view what) const {
  return fmt::format("{} at {}", what, folder_.string());
}

void FolderGameService::SignIn(SignInAnswer answer) {
  Aside(InFolder("signing in"), [this, answer] {
    const std::error_code error = MakeUnlessParentIsGone(folder_);
    if (error) LogError(fmt::format("cannot use the game service's folder {}: {}", folder_.string(), error.message()));
    return [this, answer, error] {
      // Set in the answer and not in the work, so that only the thread of Update touches
      // signedIn_.
      signedIn_ = !error;
      answer(signedIn_ ? ServiceStatus::kSuccess : ServiceStatus::kAuthenticationError);
    };
  });
}

void FolderGameService::UnlockAchievement(const std::string& id) {
  if (!signedIn_ || id.empty()) return;
  // The file and the time are taken now, so the record has the moment of the unlock even if the
  // worker is behind.
  Post(InFolder("recording an achievement"), [file = ProgressFile(), id, now = calendar_.Now()] {
    // emplace keeps the first time for an id that is already there and returns false, so nothing
    // is written again.
    ChangeProgress(file, [&](Progress& progress) { return progress.achievements.emplace(id, now).second; });
  });
}

void FolderGameService::PostScore(const std::string& leaderboardId, std::int64_t score) {
  if (!signedIn_ || leaderboardId.empty()) return;
  Post(InFolder("posting a score"),
       [file = ProgressFile(), leaderboardId, entry = LeaderboardEntry{score, calendar_.Now()}] {
         ChangeProgress(file, [&](Progress& progress) { return progress.AddScore(leaderboardId, entry); });
       });
}

void FolderGameService::OpenSavedGame(const std::string& name, MetadataAnswer answer) {
  // Judged now, as the worker must not read signedIn_. A refusal still goes through Aside, so the
  // answer comes from Update and not from within this call.
  const ServiceStatus access = CheckAccess(name);
  Aside(InFolder(fmt::format("opening the saved game {}", name)), [this, name, answer, access] {
    const ServiceStatus status = ReachFolder(access);
    SavedGameMetadata metadata;
    if (status == ServiceStatus::kSuccess) {
      // A damaged one opens too, or it could never be replaced.
      if (const auto stored = Load<SavedGame>(SavedGameFile(name))) metadata = stored->metadata;
      // Set for a new or damaged saved game too, because reading and committing find the file by
      // this name.
      metadata.name = name;
    }
    return [=] { answer(status, metadata); };
  });
}

void FolderGameService::ReadSavedGame(const SavedGameMetadata& opened, BytesAnswer answer) {
  const ServiceStatus access = CheckAccess(opened.name);
  Aside(InFolder(fmt::format("reading the saved game {}", opened.name)), [this, name = opened.name, answer, access] {
    ServiceStatus status = ReachFolder(access);
    std::optional<std::string> bytes;
    if (status == ServiceStatus::kSuccess) {
      const auto stored = Load<SavedGame>(SavedGameFile(name));
      // A damaged file is an error, but a missing or empty one is a success without bytes, so the
      // caller can tell a new player from a broken save.
      if (!stored) status = ServiceStatus::kInternalError;
      if (stored && !stored->bytes.empty()) bytes = stored->bytes;
    }
    return [=] { answer(status, bytes); };
  });
}

void FolderGameService::CommitSavedGame(const SavedGameMetadata& updated, std::string_view bytes,
                                        MetadataAnswer answer) {
  const ServiceStatus access = CheckAccess(updated.name);
  // Metadata and bytes are copied because the work runs after this call returns, when the caller's
  // own may be gone.
  SavedGameMetadata metadata = updated;
  metadata.lastModified = std::chrono::floor<std::chrono::seconds>(calendar_.Now());
  // Cut off, the write leaves the saved game as it was: it replaces the file only once it is whole.
  Aside(InFolder(fmt::format("writing the saved game {}", updated.name)),
        [this, metadata, bytes = std::string(bytes), answer, access] {
          ServiceStatus status = ReachFolder(access);
          if (status == ServiceStatus::kSuccess) {
            const fs::path file = SavedGameFile(metadata.name);
            // Loaded only to learn whether the file is missing or usable and may be replaced; a
            // damaged one must be moved aside first.
            const bool mayReplace = Load<SavedGame>(file) || MoveAside(file);
            if (!mayReplace || !WriteFileSafely(file, SavedGame{metadata, bytes}.Encode())) {
              status = ServiceStatus::kInternalError;
            }
          }
          return [=] { answer(status, metadata); };
        });
}

void FolderGameService::ShowScreen(ServiceScreen screen) {
  if (!signedIn_) return;
  Aside(InFolder("reading the achievements and scores"), [this, screen] {
    // Work posted earlier is done by now, so a score posted just before is among those shown.
    Progress progress = Load<Progress>(ProgressFile()).value_or(Progress{});
    return [this, screen, progress = std::move(progress)] {
      // Stored before the presenter runs, so that UnlockedAchievements and BestScores give it this
      // progress. They keep giving it until the next ShowScreen is answered, whatever is recorded
      // meanwhile.
      shownProgress_ = progress;
      if (const auto presenter = presenter_) presenter(screen);  // a copy: it may replace itself
    };
  });
}

void FolderGameService::SetScreenPresenter(std::function<void(ServiceScreen)> presenter) {
  presenter_ = std::move(presenter);
}

std::map<std::string, std::chrono::system_clock::time_point> FolderGameService::UnlockedAchievements() const {
  return signedIn_ ? shownProgress_.achievements : decltype(shownProgress_.achievements){};
}

std::vector<LeaderboardEntry> FolderGameService::BestScores(const std::string& leaderboardId) const {
  if (!signedIn_) return {};
  const auto found = shownProgress_.leaderboards.find(leaderboardId);
  return found == shownProgress_.leaderboards.end() ? std::vector<LeaderboardEntry>{} : found->second;
}

// Runs on the worker, so it takes the access judged at the call and adds only the check of the
// folder.
ServiceStatus FolderGameService::ReachFolder(ServiceStatus access) const {
  // A drive that has gone must not pass for a player who never saved.
  std::error_code ignored;
  if (access != ServiceStatus::kSuccess) return access;
  return fs::is_directory(folder_, ignored) ? ServiceStatus::kSuccess : ServiceStatus::kInternalError;
}

ServiceStatus FolderGameService::CheckAccess(const std::string& savedGameName) const {
  // Being signed out is reported before a bad name. Once signed in, save_1 passes, while an empty
  // name or save.1 gives kBadInput.
  if (!signedIn_) return ServiceStatus::kAuthenticationError;
  return IsPlainName(savedGameName) ? ServiceStatus::kSuccess : ServiceStatus::kBadInput;
}

}  // namespace wc
