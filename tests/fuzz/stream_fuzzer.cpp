// Any bytes give an error, or a record that survives being written and read again.

#include "base/log.h"
#include "state/nrbf/binary_form.h"
#include "state/nrbf/error.h"
#include "state/nrbf/json_form.h"
#include "state/records/profile/profile_fields.h"
#include "state/records/record_file.h"

using namespace wc;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  nrbf::Document record;
  try {
    // The stream itself tells which of the four types it holds; `record.type` points to that one.
    record = nrbf::ReadStream({data, size}, {&ProfileType(), &SavedGameType(), &MissionListType(), &BannerListType()});
  } catch (const nrbf::Error&) {
    return 0;
  }
  const nrbf::Type& type = *record.type;
  // Only the type that was found is offered now, and an error thrown here is not caught, so a
  // written record must be readable.
  const nrbf::Value copy = nrbf::ReadStream(nrbf::WriteStream(type, record.value), {&type}).value;
  if (WriteJson(type, copy, nrbf::JsonStyle::kAsStored) != WriteJson(type, record.value, nrbf::JsonStyle::kAsStored)) {
    Fatal("The copy differs");
  }
  // The result is dropped; the conversion is run to see that it copes with any profile that could
  // be read.
  if (&type == &ProfileType()) nrbf::FromValue<ProfileRecord>(record.value);
  return 0;
}
