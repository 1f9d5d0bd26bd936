#include "base/log.h"
#include "state/nrbf/binary_form.h"
#include "state/nrbf/json_form.h"
#include "state/records/profile/player_data.h"
#include "state/records/profile/profile_fields.h"
#include "state/records/record_file.h"
#include "state/records/saved_data_report.h"

namespace wc {
namespace {

// Throws std::runtime_error when the text is no profile.
std::string FileBytesOf(std::string_view json) {
  // A field that the profile never had means a damaged text or one of a newer game: taking the rest would lose it.
  std::string bytes =
      nrbf::WriteStream(ProfileType(), nrbf::ReadJson(ProfileType(), json, nrbf::UnknownFields::kRefuse));
  // A short text can stand for more records than a load accepts; such a file must not replace a good one.
  nrbf::ReadStream(bytes, {&ProfileType()});
  return bytes;
}

}  // namespace

const nrbf::Type& ProfileType() { return nrbf::TypeOf<ProfileRecord>(); }

std::filesystem::path PlayerData::FilePath(const std::filesystem::path& dataFolder) { return dataFolder / "gb.bin"; }

bool PlayerData::isExistData(const std::filesystem::path& dataFolder) {
  std::error_code error;
  return std::filesystem::exists(FilePath(dataFolder), error);
}

bool PlayerData::Save(Durability durability) {
  return WriteRecordFile(file_, ProfileType(), nrbf::ToValue<ProfileRecord>(*this), durability);
}

std::string PlayerData::ToJson() const {
  return nrbf::WriteJson(ProfileType(), nrbf::ToValue<ProfileRecord>(*this), nrbf::JsonStyle::kCompact);
}

bool PlayerData::IsProfileJson(std::string_view json) {
  try {
    FileBytesOf(json);
    return true;
  } catch (const std::runtime_error& error) {
    LogError(std::string("Load Fail ") + error.what());
    return false;
  }
}

bool PlayerData::SaveFromJson(const std::filesystem::path& dataFolder, std::string_view json) {
  return WriteFileSafely(FilePath(dataFolder), FileBytesOf(json), Durability::kFlushed);
}

}  // namespace wc
