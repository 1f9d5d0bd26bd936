/*
 * Turns notices about saved files into text and shows them in the main scene. `Update` collects
 * the notices once the scene has settled and hands each to `Tell`, which opens a message for a
 * damaged file or a failed save and queues a file that saves again. `Update` then shows the queue
 * as toasts, one at a time.
 */
#include "ui/messages/saved_data_messages.h"

#include <algorithm>
#include <cerrno>

#include "engine/assets/phrases.h"
#include "engine/scene/static_reset.h"
#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/messages/basic_popup.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

// The main scene routes itself in its second frame; a message shows over what it chose.
constexpr int kFramesBeforeShowing = 3;

const StaticReset reset(ResetSavedDataReport);

struct FileKeys {
  const char* failed;
  const char* works;
};

// By SavedFile.
constexpr FileKeys kFileKeys[] = {{"SAVE_FAILED_PROFILE", "SAVE_WORKS_PROFILE"},
                                  {"SAVE_FAILED_CLASSIC", "SAVE_WORKS_CLASSIC"},
                                  {"SAVE_FAILED_MISSIONS", "SAVE_WORKS_MISSIONS"}};

// Looks through the whole popup stack, so a message opened by other code holds the toasts back
// too.
bool IsMessageOpen() {
  return std::ranges::any_of(PopupHelper::popupStack,
                             [](const PopupHelper* popup) { return popup->node().Get<BasicPopup>(); });
}

// The enum's value is the index, so the rows of `kFileKeys` must stay in the order of `SavedFile`,
// one for each value.
const FileKeys& KeysOf(SavedFile file) { return kFileKeys[static_cast<int>(file)]; }

const char* ReasonKey(std::error_code error) {
  // The errno constants below fit only these two categories; in another one the same number can
  // mean something else.
  if (error.category() != std::generic_category() && error.category() != std::system_category()) {
    return "SAVE_FAILED_OTHER";
  }
  switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
      return "SAVE_FAILED_FULL";
    case EACCES:
    case EPERM:
      return "SAVE_FAILED_PERMISSION";
    case EROFS:
      return "SAVE_FAILED_READ_ONLY";
    default:
      return "SAVE_FAILED_OTHER";
  }
}

}  // namespace

std::string SavedDataMessage(const SavedDataNotice& notice) {
  switch (notice.kind) {
    case SavedDataNotice::Kind::kDamaged:
      return Phrase("FILE_DAMAGED", notice.keptAs.filename().string());
    case SavedDataNotice::Kind::kCannotSave:
      // Three lines: which file could not be saved, why, and a closing phrase.
      return Phrase(KeysOf(notice.file).failed) + '\n' + Phrase(ReasonKey(notice.error)) + '\n' +
             Phrase("SAVE_FAILED_TRYING");
    case SavedDataNotice::Kind::kSavedAgain:
      return Phrase(KeysOf(notice.file).works);
  }
  return "";
}

void SavedDataMessages::Update() {
  if (frames_ < kFramesBeforeShowing) ++frames_;
  // The counter stops at 3, so the first two updates return here and the third is the first to go
  // on. Notices are not taken before that and stay in the report.
  if (frames_ < kFramesBeforeShowing || Data_Manager::isSceneLoading) return;
  for (const SavedDataNotice& notice : TakeSavedDataNotices()) Tell(notice);
  Node& toasts = *MainScene().notiRoot;
  // A toast just opened is a child of this node, so with two files queued the second waits until
  // the first toast is destroyed.
  if (worksAgain_.empty() || !toasts.children().empty() || IsMessageOpen()) return;
  MainScene().OpenNoti(SavedDataMessage({.kind = SavedDataNotice::Kind::kSavedAgain, .file = worksAgain_.front()}));
  worksAgain_.pop_front();
}

void SavedDataMessages::Tell(const SavedDataNotice& notice) {
  if (notice.kind == SavedDataNotice::Kind::kSavedAgain) {
    // A file already in the queue is not added again, so repeated recoveries give one toast.
    if (std::ranges::find(worksAgain_, notice.file) == worksAgain_.end()) worksAgain_.push_back(notice.file);
    return;
  }
  if (notice.kind == SavedDataNotice::Kind::kCannotSave) std::erase(worksAgain_, notice.file);
  OpenMessage(SavedDataMessage(notice));
}

}  // namespace wc
