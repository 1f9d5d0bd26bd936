#include "platform/desktop/online/reports/file_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/desktop/online/time_text.h"
#include "platform/files.h"

namespace wc {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// The size of the file's whole lines. A run that was ended as it wrote leaves half a line, which the next event must
// not join.
std::uintmax_t WholeLinesOf(const fs::path& file, std::uintmax_t size) {
  std::ifstream stream(file, std::ios::binary);
  char last = '\n';
  if (size > 0) stream.seekg(-1, std::ios::end).get(last);
  if (last == '\n') return size;
  const std::string text = ReadFile(file).value_or("");
  const std::size_t end = text.rfind('\n');
  return end == std::string::npos ? 0 : end + 1;
}

}  // namespace

FileAnalytics::FileAnalytics(fs::path file, const Calendar& calendar, std::size_t maxBytes)
    : file_(std::move(file)), calendar_(calendar), maxBytes_(maxBytes) {}

void FileAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  ordered_json values = ordered_json::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  const ordered_json event = {
      {"time", FormatTime(calendar_.Now())}, {"version", version_}, {"event", name}, {"parameters", values}};
  Append(event.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + '\n');
}

void FileAnalytics::Append(const std::string& line) const {
  std::error_code error;
  std::uintmax_t size = fs::file_size(file_, error);
  if (error) {
    size = 0;
    fs::create_directories(file_.parent_path(), error);
  } else if (size + line.size() > maxBytes_) {
    size = 0;
    fs::rename(file_, file_.string() + ".1", error);
  } else if (const std::uintmax_t whole = WholeLinesOf(file_, size); whole != size) {
    size = whole;
    fs::resize_file(file_, size, error);
  }
  if (error) return;

  std::ofstream stream(file_, std::ios::app);
  stream << line;
  stream.close();
  if (!stream) fs::resize_file(file_, size, error);  // half a line would spoil the next one too
}

}  // namespace wc
