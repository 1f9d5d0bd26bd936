/*
 * Starts with one link to the whole original and replaces links by real folders only along the
 * paths of the changes.
 */
#include "support/player/asset_overlay.h"

#include "platform/files.h"

namespace wc {
namespace {

namespace fs = std::filesystem;

// Turns the link `folder` into a real folder of links.
void Unfold(const fs::path& folder) {
  if (!fs::is_symlink(folder)) return;
  const fs::path original = fs::read_symlink(folder);
  fs::remove(folder);
  fs::create_directory(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(original)) {
    fs::create_symlink(entry.path(), folder / entry.path().filename());
  }
}

}  // namespace

void MakeAssetOverlay(const fs::path& original, const fs::path& overlay, const AssetChanges& changes) {
  fs::create_symlink(original, overlay);
  for (const auto& [key, text] : changes) {
    fs::path path = overlay;
    // For `ui/en.json` this unfolds the overlay and then `ui`, leaving links to all their other
    // entries.
    for (const fs::path& step : fs::path(key)) {
      Unfold(path);
      path /= step;
    }
    // Takes away the link and not the original file.
    fs::remove(path);
    if (text) WriteFileSafely(path, *text, Durability::kCached);
  }
}

}  // namespace wc
