/*
 * Describes the banner records to the storage code and uses these descriptions to parse the
 * server's JSON reply and to keep the banner list in a cache file. The reply wraps the list
 * together with a status, while the file holds the list alone.
 */
#include "state/records/banner_file.h"

#include "base/log.h"
#include "state/nrbf/binding.h"
#include "state/nrbf/error.h"
#include "state/nrbf/json_form.h"
#include "state/records/record_file.h"

namespace wc {
namespace nrbf {

WC_STORED_RECORD(BANNER, "Ostrel.BANNER", WC_FIELD(banner_seq_app), WC_FIELD(market_div), WC_FIELD(bundle_id),
                 WC_FIELD(use_yn), WC_FIELD(sort_period), WC_FIELD(app_url), WC_FIELD(banner_type),
                 WC_FIELD(banner_url), WC_FIELD(target_url), WC_FIELD(start_date), WC_FIELD(expire_date),
                 WC_FIELD(reg_datetime), WC_FIELD(fileCheck));

WC_STORED_RECORD(RESDATA, "Ostrel.RESDATA", WC_FIELD(BANNERS));

WC_STORED_RECORD(BannerData, "Ostrel.BannerData", WC_FIELD(RESDATA), WC_FIELD(STATUS));

}  // namespace nrbf

// Reading and writing both take the file's type from here, so the two cannot drift apart.
const nrbf::Type& BannerListType() { return nrbf::TypeOf<RESDATA>(); }

std::optional<BannerData> ParseBannerReply(std::string_view json) {
  try {
    // Fields unknown here are skipped, so a reply may grow. Lacking ones become empty: the reply
    // {} is read without an Error, as a false STATUS and no banners.
    return nrbf::FromValue<BannerData>(nrbf::ReadJson(nrbf::TypeOf<BannerData>(), json, nrbf::UnknownFields::kIgnore));
  } catch (const nrbf::Error& error) {
    Log(std::string("Banner reply: ") + error.what());
    return {};
  }
}

std::filesystem::path BannerFilePath(const std::filesystem::path& cacheFolder) { return cacheFolder / "bn.bin"; }

std::optional<RESDATA> ReadBannerFile(const std::filesystem::path& cacheFolder) {
  const auto stored = ReadRecordFile(BannerFilePath(cacheFolder), BannerListType());
  if (!stored) return {};
  return nrbf::FromValue<RESDATA>(*stored);
}

bool WriteBannerFile(const std::filesystem::path& cacheFolder, const RESDATA& banners) {
  return WriteRecordFile(BannerFilePath(cacheFolder), BannerListType(), nrbf::ToValue(banners), Durability::kCached);
}

}  // namespace wc
