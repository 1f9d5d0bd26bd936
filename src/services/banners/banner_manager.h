#pragma once

#include <deque>
#include <future>
#include <optional>
#include <string>

#include "base/worker.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "state/records/banner_file.h"

namespace wc::Ostrel {

// The maker's house banners. There is one for the whole process: when it is made it asks the web API for the list, and
// it keeps list and pictures in the cache folder.
class BannerManager : public Component {
 public:
  static BannerManager& Instance();

  // Each call gives the next banner that is in use and whose picture has arrived; null when there is none.
  const BANNER* GetNextBanner();
  // From its making until the reply has been handled and every missing picture has been tried.
  bool IsFetching() const { return !hasReply_ || queueWorking || !loadBannerQueue.empty(); }

  // The name in the cache folder of the picture at that address.
  static std::string Md5Sum(const std::string& text);
  // Read and decoded on a thread of the manager's, since a large picture would hold a frame up for long. Empty when
  // the file cannot be read or is no picture.
  std::future<Sprite> LoadTextureToFile(const std::string& fileName);
  static bool HasTextureOnDisk(const BANNER& banner);
  std::future<Sprite> Texture(const BANNER& banner) { return LoadTextureToFile(Md5Sum(banner.banner_url)); }

  void Awake() override;
  void Update() override;

 private:
  void InitBanner();

  std::optional<RESDATA> currentBanner;
  int currentIdx = -1;  // of the banner handed out last
  std::deque<BANNER> loadBannerQueue;
  bool queueWorking = false;
  bool hasReply_ = false;
  Worker pictureReader_;  // last, so that it stops before what it uses is gone
};

}  // namespace wc::Ostrel
