#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The house banners as the web API sends them and as the cache folder keeps them.
namespace wc {

struct BANNER {
  std::string banner_seq_app;
  std::string market_div;
  std::string bundle_id;  // the application that the banner belongs to
  std::string use_yn;
  std::string sort_period;
  std::string app_url;
  std::string banner_type;
  std::string banner_url;  // the image
  std::string target_url;  // opened when the banner is pressed
  std::string start_date;
  std::string expire_date;
  std::string reg_datetime;
  bool fileCheck = false;  // the image was in the cache folder when the list was loaded

  bool Use() const { return use_yn == "Y"; }

  bool operator==(const BANNER&) const = default;
};

struct RESDATA {
  std::vector<BANNER> BANNERS;

  bool operator==(const RESDATA&) const = default;
};

struct BannerData {
  wc::RESDATA RESDATA;
  bool STATUS = false;  // the reply carries a valid list
};

// Nothing when the text is not such a reply.
std::optional<BannerData> ParseBannerReply(std::string_view json);

std::filesystem::path BannerFilePath(const std::filesystem::path& cacheFolder);

// Nothing when the file is missing or unreadable.
std::optional<RESDATA> ReadBannerFile(const std::filesystem::path& cacheFolder);

// A failure is reported on stderr and leaves the old file intact.
bool WriteBannerFile(const std::filesystem::path& cacheFolder, const RESDATA& banners);

}  // namespace wc
