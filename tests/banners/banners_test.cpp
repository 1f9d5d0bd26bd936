#include <gmock/gmock.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/image_codec.h"
#include "services/banners/banner_manager.h"
#include "services/banners/network_helper.h"
#include "support/http/loopback_server.h"
#include "support/player/player.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;
using Ostrel::BannerManager;
using Ostrel::NetworkHelper;
using testing::ElementsAre;
using testing::IsEmpty;

std::string PictureBytes() {
  Bitmap picture(640, 150);
  std::ranges::fill(picture.pixels, Pixel{40, 120, 220, 255});
  return EncodePng(picture);
}

// The web API and its pictures. The server's threads have ended before the members above it go.
class Banners : public testing::Test {
 protected:
  Banners() {
    server.routes.Post("/api/HouseBannerGet", [this](const Request& request, Response& response) {
      Note(request.get_header_value("Content-Type") + " " + request.body);
      answer(response);
    });
    server.routes.Get("/picture/.*", [this](const Request& request, Response& response) {
      Note(request.path);
      response.body = PictureBytes();
    });
    server.routes.Get("/text", [](const Request&, Response& response) { response.body = "<html>Sorry</html>"; });
    server.routes.Get("/cut", [](const Request&, Response& response) {
      response.set_content_provider(PictureBytes().size(), "image/png", [](auto, auto, httplib::DataSink& sink) {
        sink.write(PictureBytes().data(), 100);
        return false;
      });
    });
  }
  ~Banners() override { hasEnded = true; }

  json Banner(const std::string& path, const char* use = "Y", const char* application = "game.wildchorus") const {
    return {{"bundle_id", application},
            {"use_yn", use},
            {"banner_url", path.starts_with('/') ? server.Address(path) : path},
            {"target_url", "https://example.org" + path}};
  }
  static std::string List(const std::vector<json>& banners) {
    return json{{"STATUS", true}, {"RESDATA", {{"BANNERS", banners}}}}.dump();
  }
  void Reply(std::string body, int status = 200) {
    answer = [=](Response& response) {
      response.status = status;
      response.body = body;
    };
  }

  PlayerOptions Online() const {
    return {.prepareDevice = [this](VirtualPlatform& device) {
      WriteFileSafely(device.folders.config / "settings.json", json{{"APIURI", server.Address()}}.dump());
    }};
  }
  static void AwaitBanners(Player& player) {
    ASSERT_TRUE(Eventually([&] {
      player.Step();
      return !BannerManager::Instance().IsFetching();
    }));
  }
  // The last letters of the targets of the next banners, and "-" for none.
  static std::string Rotation(int count) {
    std::string letters;
    while (count--) {
      const BANNER* banner = BannerManager::Instance().GetNextBanner();
      letters += banner ? banner->target_url.back() : '-';
    }
    return letters;
  }

  void Note(std::string request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(std::move(request));
  }
  std::vector<std::string> TakeRequests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
  }

  std::mutex mutex;
  std::vector<std::string> requests;
  std::function<void(Response&)> answer;
  std::atomic<bool> hasEnded = false;
  LoopbackServer<> server;
};

TEST_F(Banners, AreFetchedOnceAndTakeTurns) {
  const std::string request = R"(application/json {"market_div" : "and", "bundle_id" : "game.wildchorus"})";
  Reply(List({Banner("/picture/a"), Banner("/picture/x", "N"), Banner("/picture/b"),
              Banner("/picture/y", "Y", "another.game"), Banner("/picture/c")}));
  Player player(Online());
  AwaitBanners(player);
  EXPECT_THAT(TakeRequests(), ElementsAre(request, "/picture/a", "/picture/b", "/picture/c"));
  EXPECT_THAT("abcabc", testing::HasSubstr(Rotation(4)));
  EXPECT_EQ(ReadFile(player.device.folders.cache / BannerManager::Md5Sum(server.Address("/picture/b"))),
            PictureBytes());

  player.Restart();
  AwaitBanners(player);
  EXPECT_THAT(TakeRequests(), ElementsAre(request));
}

TEST_F(Banners, OnlyAServerWithoutAValidListLeavesTheCachedOne) {
  const auto neverAnswer = [this] { answer = [this](Response&) { Eventually([this] { return hasEnded.load(); }); }; };
  const std::string good = List({Banner("/picture/a")});
  const struct {
    const char* name;
    std::function<void()> prepare;
    const char* rotation;
  } kCases[]{
      {"status false", [this] { Reply(R"({"STATUS": false})"); }, "aa"},
      {"empty list", [this] { Reply(List({})); }, "--"},
      {"status 500", [&] { Reply(good, 500); }, "--"},
      {"junk", [this] { Reply("<html>"); }, "--"},
      {"no answer", neverAnswer, "--"},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    Reply(good);
    Player player(Online());
    AwaitBanners(player);
    row.prepare();
    player.Restart();
    AwaitBanners(player);
    EXPECT_EQ(Rotation(2), row.rotation);
    EXPECT_EQ(exists(BannerFilePath(player.device.folders.cache)), row.rotation[0] == 'a');
  }
}

TEST_F(Banners, AFailedDownloadLeavesNoFileAndHoldsNothingUp) {
  const TempFolder elsewhere;
  WriteFileSafely(elsewhere / "private.png", PictureBytes());
  Reply(List({Banner("/cut"), Banner("/text"), Banner("/missing"),
              Banner("file://" + (elsewhere / "private.png").string()), Banner("/picture/a")}));
  Player player(Online());
  AwaitBanners(player);
  EXPECT_EQ(Rotation(3), "aaa");
  std::vector<std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(player.device.folders.cache)) {
    files.push_back(file.path().filename());
  }
  EXPECT_THAT(files, testing::UnorderedElementsAre("bn.bin", BannerManager::Md5Sum(server.Address("/picture/a"))));
}

TEST_F(Banners, TheStageListShowsOneAboveTheBoxAndOpensItsPage) {
  Reply(List({Banner("/picture/a")}));
  Player player(Online());
  AwaitBanners(player);
  const auto reopenList = [&] {
    MainSceneScript::Reload();
    player.Step();
    player.Tap("main_menu/stages");
    player.Wait(1);
  };
  reopenList();
  player.Tap("stage_list/banner");
  EXPECT_THAT(player.device.shell.opened, ElementsAre("https://example.org/picture/a"));
  const Vec2 banner = player.PointOf("stage_list/banner"), lowered = player.PointOf("stage_list/box");
  EXPECT_EQ(player.Picture().At(banner.x, banner.y), (Pixel{40, 120, 220, 255}));
  EXPECT_THAT(FindFlaws(), IsEmpty());
  EXPECT_EQ(std::ranges::count_if(TakeRequests(), [](const std::string& each) { return each[0] != '/'; }), 1);

  WriteFileSafely(player.device.folders.cache / BannerManager::Md5Sum(server.Address("/picture/a")), "damaged");
  reopenList();
  EXPECT_FALSE(player.Sees("stage_list/banner"));
  EXPECT_NEAR(lowered.y - player.PointOf("stage_list/box").y, 166, 1);
}

// So that the stage list need not wait for it, and no frame has to take it to the screen whole.
TEST(BannerPicture, ALargeOneIsReadAsideAndShrunkToItsFrame) {
  Player player;
  Bitmap large(4096, 1024);
  std::ranges::fill(large.pixels, Pixel{40, 120, 220, 255});
  WriteFileSafely(player.device.folders.cache / "large", EncodePng(large));
  std::future<Sprite> texture = BannerManager::Instance().LoadTextureToFile("large");
  EXPECT_EQ(texture.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  const Bitmap shown = texture.get().data()->load().bitmap;
  EXPECT_EQ(shown.width, 1040);
  EXPECT_EQ(shown.height, 260);
  EXPECT_EQ(shown.At(1039, 259), (Pixel{40, 120, 220, 255}));
}

TEST(WebRequest, WithoutAnAddressFailsAtOnce) {
  Player player;
  std::vector<std::string> answers;
  NetworkHelper::Request("HouseBannerGet", "POST", "{}", [&](const std::string& text) { answers.push_back(text); });
  EXPECT_THAT(answers, ElementsAre("error"));
}

TEST(WebRequest, TheLoggedRoundTripNeedsAUsableKey) {
  const std::string key(32, 'k'), body = R"({"name" : "업적"})";
  EXPECT_EQ(NetworkHelper::AES_decrypt(NetworkHelper::AES_encrypt(body, key).value(), key), body);
  EXPECT_EQ(NetworkHelper::AES_encrypt(body, ""), std::nullopt);
}

}  // namespace
}  // namespace wc
