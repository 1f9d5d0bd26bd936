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

// The record as stored. Nothing, and the reason in the diagnostic log, when the file does not hold one. A file that
// holds what no build of the game writes (a member it never had, a text that is no UTF-8) gives what could be read,
// and its bytes are kept beside it first, which is logged and told to the player.
std::optional<nrbf::Value> ReadRecordFile(const std::filesystem::path& path, const nrbf::Type& type);

// A failure is reported on stderr and leaves the old file intact. For a file of the player's progress the outcome is
// reported to the player (saved_data_report.h).
bool WriteRecordFile(const std::filesystem::path& path, const nrbf::Type& type, const nrbf::Value& record,
                     Durability durability);

}  // namespace wc
