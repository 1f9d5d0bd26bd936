/*
 * Brings up the messages about damaged files and failed saves. The outcomes are mostly handed
 * straight to the reporting functions, so the disk need not really fail; only the damaged cloud
 * save is a real file. StopAtMessage closes each message before the next is awaited, so that one
 * is not taken for another.
 */
#include <cerrno>

#include "platform/desktop/online/game_service/saved_game.h"
#include "platform/files.h"
#include "state/records/saved_data_report.h"
#include "support/tour/legs.h"
#include "ui/messages/saved_data_messages.h"

namespace wc {
namespace {

void StopAtMessage(Tour& tour, Player& player, const std::string& screen) {
  player.Until("message_popup");
  tour.Stop(screen);
  player.Tap("ok");
  player.UntilGone("message_popup");
}

void TourDamagedFiles(Tour& tour) {
  // Written before the game starts, on the new device, whose folders are not known any earlier.
  // The file is encoded as usual, so the damage lies in the text within it.
  Player& player = tour.Start({.prepareDevice = [](VirtualPlatform& device) {
    const SavedGame damaged{{.name = "savegame"}, R"({"coin": 5, "scoreLisT": []})"};
    WriteFileSafely(device.folders.data / "game_service" / "savegame.save", damaged.Encode());
  }});
  // Only the report is made here; no damaged profile is written.
  ReportDamagedFile(SavedFile::kProfile, player.device.folders.data / "gb.bin.damaged");
  StopAtMessage(tour, player, "damaged_file");
  player.Tap("main_menu/settings");
  player.Tap("cloud_load");
  StopAtMessage(tour, player, "damaged_cloud_save");
}

void TourFailedSaves(Tour& tour) {
  Player& player = tour.Start();
  const std::pair<SavedFile, int> kFailures[] = {
      {SavedFile::kProfile, ENOSPC}, {SavedFile::kMissions, EACCES}, {SavedFile::kClassicGame, EROFS}};
  for (const auto& [file, error] : kFailures) {
    // The numbers are errno values, for a full disk, a denied access and a read-only file system,
    // so they need the generic category to keep that meaning.
    ReportSaveOutcome(file, {error, std::generic_category()});
    StopAtMessage(tour, player, fmt::format("save_failed_{}", static_cast<int>(file)));
  }
  // An empty code means success. It ends the profile's first failure, so that the one after it is
  // a new failure with a message of its own.
  ReportSaveOutcome(SavedFile::kProfile, {});
  ReportSaveOutcome(SavedFile::kProfile, std::make_error_code(std::errc::file_exists));
  StopAtMessage(tour, player, "save_failed_again");
  constexpr SavedFile kFiles[] = {SavedFile::kProfile, SavedFile::kMissions, SavedFile::kClassicGame};
  for (const SavedFile file : kFiles) ReportSaveOutcome(file, {});
  for (const SavedFile file : kFiles) {
    // Each notice is awaited by its own text, in the order in which the successes were reported.
    // These are not closed with a tap.
    player.Until(SavedDataMessage({.kind = SavedDataNotice::Kind::kSavedAgain, .file = file}));
    tour.Stop(fmt::format("saved_again_{}", static_cast<int>(file)));
  }
}

}  // namespace

void TourSavedData(Tour& tour) {
  TourDamagedFiles(tour);
  TourFailedSaves(tour);
}

}  // namespace wc
