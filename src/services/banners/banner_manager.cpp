/*
 * Keeps the banner list and its pictures in the cache folder and hands the banners out in turn.
 * Awake asks for the list, the reply changes the cached file, and InitBanner reads that file back
 * and queues the missing pictures. Update then downloads them one at a time, and GetNextBanner
 * passes over a banner until its picture is on disk.
 */
#include "services/banners/banner_manager.h"

#include <nlohmann/json.hpp>

#include "engine/device.h"
#include "platform/files.h"
#include "platform/online/crypto.h"
#include "platform/online/online_services.h"
#include "services/banners/banner_picture.h"
#include "services/banners/network_helper.h"
#include "services/banners/process_wide.h"

namespace wc::Ostrel {
namespace {

const std::filesystem::path& CacheFolder() { return Device::Get().folders.cache; }
const std::string& ApplicationId() { return Device::Get().online.settings.applicationId; }

// The name depends on the address alone: a new address means a new download, and banners with the
// same address share one file.
std::filesystem::path PictureFile(const BANNER& banner) {
  return CacheFolder() / BannerManager::Md5Sum(banner.banner_url);
}

std::string RequestBody() {
  // The JSON dump supplies the quotes around the identifier and escapes what is inside.
  return R"({"market_div" : "and", "bundle_id" : )" + nlohmann::json(ApplicationId()).dump() + "}";
}

// Only a server that says that it has no valid list leaves the old one standing.
void UpdateCacheFile(const std::string& replyText) {
  const std::optional<BannerData> reply = ParseBannerReply(replyText);
  if (reply && !reply->STATUS) return;
  // A reply that cannot be parsed removes the old list too, as does an empty one.
  DeleteFile(BannerFilePath(CacheFolder()));
  if (reply && !reply->RESDATA.BANNERS.empty()) WriteBannerFile(CacheFolder(), reply->RESDATA);
}

}  // namespace

BannerManager& BannerManager::Instance() { return ProcessWide<BannerManager>("BannerManager"); }

void BannerManager::Awake() {
  // Without a connection this callback runs inside the call, so InitBanner may be done before
  // Awake returns. The file is updated even if the manager has gone; only InitBanner needs it
  // alive.
  NetworkHelper::Request("HouseBannerGet", "POST", RequestBody(), [self = Ref(*this)](const std::string& text) {
    UpdateCacheFile(text);
    if (self) self->InitBanner();
  });
}

void BannerManager::InitBanner() {
  // Set before the early return, so that IsFetching can end when there is no list.
  hasReply_ = true;
  currentBanner = ReadBannerFile(CacheFolder());
  if (!currentBanner) return;
  for (BANNER& banner : currentBanner->BANNERS) {
    if (!banner.Use() || banner.bundle_id != ApplicationId() || banner.banner_url.empty()) continue;
    banner.fileCheck = HasTextureOnDisk(banner);
    if (!banner.fileCheck) loadBannerQueue.push_back(banner);
  }
}

void BannerManager::Update() {
  if (queueWorking || loadBannerQueue.empty()) return;
  const BANNER banner = std::move(loadBannerQueue.front());
  loadBannerQueue.pop_front();
  Log("Download " + banner.banner_url);
  // Set before the download starts, so that a finish that came at once would not be overwritten.
  queueWorking = true;
  const auto finish = [self = Ref(*this)](const HttpReply& reply) {
    if (!reply.Succeeded()) Log(reply.error);
    if (self) self->queueWorking = false;
  };
  Device::Get().online.http->DownloadImage(banner.banner_url, PictureFile(banner), finish);
}

const BANNER* BannerManager::GetNextBanner() {
  if (!currentBanner) return nullptr;
  const std::vector<BANNER>& banners = currentBanner->BANNERS;
  for (int step = 1; step <= std::ssize(banners); ++step) {
    // Starting from -1, the first call looks at index 0. With three banners and index 2 handed out
    // last, the order is 0, 1, 2, so a sole usable banner repeats. The pointer returned is into
    // currentBanner and ends when InitBanner replaces the list.
    const int index = (currentIdx + step) % std::ssize(banners);
    if (!banners[index].Use() || !HasTextureOnDisk(banners[index])) continue;
    currentIdx = index;
    return &banners[index];
  }
  return nullptr;
}

std::string BannerManager::Md5Sum(const std::string& text) { return Md5Hex(text); }

bool BannerManager::HasTextureOnDisk(const BANNER& banner) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PictureFile(banner), ignored);
}

std::future<Sprite> BannerManager::LoadTextureToFile(const std::string& fileName) {
  const auto texture = std::make_shared<std::promise<Sprite>>();
  pictureReader_.Post([texture, file = CacheFolder() / fileName] {
    std::optional<Bitmap> picture = ReadBannerPicture(file);
    // A failure also sets a value, an empty sprite, so that whoever waits on the future gets an
    // answer.
    texture->set_value(picture ? Sprite::FromBitmap(std::move(*picture)) : Sprite());
  });
  return texture->get_future();
}

}  // namespace wc::Ostrel
