/*
 * Lists a folder's entries in natural order and gives stage files numbered backups. Names reads,
 * filters and sorts a directory with Compare, which cuts both names into runs of digits and
 * non-digits and compares them pair by pair. BackUpStageFile takes its next number from such a
 * listing.
 */
#include "tools/editor/stage_folder.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/files.h"
#include "tools/editor/stage_settings.h"

namespace wc {
namespace {

namespace fs = std::filesystem;

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The name must not be empty, since its first character decides the kind of run. Repeated calls
// cut "stage12b" into "stage", "12" and "b".
std::string_view TakeRun(std::string_view& name) {
  const auto end = std::ranges::find(name, !IsDigit(name.front()), IsDigit);
  const std::string_view run(name.begin(), end);
  name.remove_prefix(run.size());
  return run;
}

// Made comparable as text: numbers of any length by value, words without regard to case.
std::string SortKey(std::string_view run, std::size_t width, bool isNumber) {
  std::string key(isNumber ? width - run.size() : 0, '0');
  // The character is unsigned because tolower is undefined for most negative values, which a plain
  // char can hold outside ASCII.
  for (const unsigned char character : run) key += static_cast<char>(std::tolower(character));
  return key;
}

std::vector<std::string> Names(const fs::path& folder, auto isWanted) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code unreadable;
    if (isWanted(entry->path(), entry->is_directory(unreadable))) names.push_back(entry->path().filename());
  }
  std::ranges::sort(names, [](const auto& x, const auto& y) { return AlphanumComparatorFast::Compare(x, y) < 0; });
  return names;
}

std::string BackupPrefix(const std::string& mapName) { return "backup_" + mapName + "_"; }

}  // namespace

int AlphanumComparatorFast::Compare(std::string_view x, std::string_view y) {
  const int lengthDifference = static_cast<int>(x.size()) - static_cast<int>(y.size());
  while (!x.empty() && !y.empty()) {
    const std::string_view a = TakeRun(x), b = TakeRun(y);
    const bool areNumbers = IsDigit(a.front()) && IsDigit(b.front());
    // Padding to the longer run makes text order numeric: 2 against 10 becomes "02" against "10".
    // No integer is parsed, so long runs cannot overflow.
    const std::size_t width = std::max(a.size(), b.size());
    if (const int order = SortKey(a, width, areNumbers).compare(SortKey(b, width, areNumbers))) return order;
  }
  // Decides when all paired runs are equal: "a" comes before "a1", and "1" before "01".
  return lengthDifference;
}

std::vector<std::string> SubFolderNames(const fs::path& folder) {
  return Names(folder, [](const fs::path&, bool isFolder) { return isFolder; });
}

std::vector<std::string> JsonFileNames(const fs::path& folder) {
  return Names(folder, [](const fs::path& path, bool isFolder) { return !isFolder && path.extension() == ".json"; });
}

long long FindBackupNumber(const fs::path& folder, const std::string& mapName) {
  const std::string prefix = BackupPrefix(mapName);
  int highest = 0;
  for (const std::string& name : JsonFileNames(folder)) {
    std::string stem = fs::path(name).stem();
    const std::size_t at = stem.find(prefix);
    // For map 7, backup_7_3 leaves "3". A rest that is no integer counts as 0, and gaps are not
    // refilled: 1 and 4 lead to 5.
    if (at != stem.npos) highest = std::max(highest, ParseInteger(stem.erase(at, prefix.size())).value_or(0));
  }
  return highest + 1LL;
}

bool BackUpStageFile(const fs::path& file) {
  std::error_code error;
  // A file that does not exist needs no backup and counts as success; a failed check does not.
  if (!fs::exists(file, error)) return !error;
  const fs::path folder = file.parent_path();
  const std::string mapName = file.stem();
  const auto backup = folder / fmt::format("{}{}.json", BackupPrefix(mapName), FindBackupNumber(folder, mapName));
  const std::optional<std::string> bytes = ReadFile(file);
  return bytes && WriteFileSafely(backup, *bytes);
}

}  // namespace wc
