#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files.h"
#include "state/nrbf/type.h"
#include "state/nrbf/value.h"

// What the four binary files share. The game reaches them through their own headers.
namespace wc {

// The stored forms of their root records.
const nrbf::Type& ProfileType();
const nrbf::Type& SavedGameType();
const nrbf::Type& MissionListType();
const nrbf::Type& BannerListType();

// Throws nrbf::Error when the file is missing, unreadable or too large to be one of them.
std::string ReadStreamFile(const std::filesystem::path& path);

// The record as stored, or nothing. A file that is missing or empty is no fault. One that holds what no build of the
// game writes (cut short, garbage, a member it never had, a text that is no UTF-8) gives what could be read, if
// anything, and its bytes are kept beside it first, which is logged and told to the player; should no copy be
// possible, the file itself goes aside, and should that fail too, WriteRecordFile leaves it as it is. Something
// other than a file in its place is logged and left alone.
std::optional<nrbf::Value> ReadRecordFile(const std::filesystem::path& path, const nrbf::Type& type);

// A failure is reported on stderr and leaves the old file intact. For a file of the player's progress the outcome is
// reported to the player (saved_data_report.h). A damaged file whose bytes are kept nowhere else is not written over.
bool WriteRecordFile(const std::filesystem::path& path, const nrbf::Type& type, const nrbf::Value& record,
                     Durability durability);

}  // namespace wc
