// Any text gives an error, or a profile that is the same after a trip through its file and through the cloud form.

#include "base/log.h"
#include "state/nrbf/binary_form.h"
#include "state/nrbf/error.h"
#include "state/nrbf/json_form.h"
#include "state/records/profile/profile_fields.h"
#include "state/records/record_file.h"

using namespace wc;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const nrbf::Type& type = ProfileType();
  nrbf::Value parsed;
  try {
    parsed = nrbf::ReadJson(type, {data, size}, nrbf::UnknownFields::kIgnore);
  } catch (const nrbf::Error&) {
    return 0;
  }
  const nrbf::Value loaded = nrbf::ReadStream(nrbf::WriteStream(type, parsed), {&type}).value;
  if (nrbf::FromValue<ProfileRecord>(loaded) != nrbf::FromValue<ProfileRecord>(parsed)) Fatal("The file differs");

  const std::string cloud = WriteJson(type, loaded, nrbf::JsonStyle::kCompact);
  if (WriteJson(type, ReadJson(type, cloud, nrbf::UnknownFields::kRefuse), nrbf::JsonStyle::kCompact) != cloud) {
    Fatal("The cloud form differs");
  }
  return 0;
}
