/*
 * Runs the curl client against a loopback server in the test's own process. A test routes paths to
 * handlers that answer, redirect or stall, then asks the client, and Await turns the callback into
 * a return value by calling Update until an answer is there. Answers are judged by their error
 * text, their body and what is left in the cache folder. Atomic flags are shared with the server's
 * handlers, so that a stalled one can be noticed and let go.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "platform/desktop/online/http/curl_http_client.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "support/common/temp_folder.h"
#include "support/http/loopback_server.h"

namespace wc {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;
using testing::IsEmpty;

class Http : public testing::Test {
 protected:
  // Lets a handler waiting in Stall return. This body runs before the members are destroyed, so
  // the server is not torn down with a handler still held.
  ~Http() override { testIsOver = true; }

  void Route(const std::string& path, const httplib::Server::Handler& handler) {
    server.routes.Get(path, handler).Post(path, handler);
  }
  void Serve(const std::string& path, const std::string& body, int status = 200) {
    Route(path, [=](const Request&, Response& response) {
      response.status = status;
      response.set_content(body, "application/octet-stream");
    });
  }
  void Redirect(const std::string& path, const std::string& target) {
    Route(path, [=](const Request&, Response& response) { response.set_redirect(target); });
  }
  void Stall(const std::string& path) {
    Route(path, [this](const Request&, Response&) {
      stalling = true;
      // Ends when the test does. gaveUp turns true only if the wait ran out first, which tells
      // that the client was held up by the server.
      gaveUp = !Eventually([this] { return testIsOver.load(); });
    });
  }

  HttpReply Await(HttpClient& asked, const std::function<void(HttpClient::Answer)>& ask) {
    std::vector<HttpReply> replies;
    ask([&, caller = std::this_thread::get_id()](const HttpReply& reply) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      replies.push_back(reply);
    });
    // An answer may not come from inside the request itself, only from a later Update on the
    // asking thread.
    EXPECT_EQ(replies.size(), 0u);
    Eventually([&] { return asked.Update(), !replies.empty(); });
    asked.Update();
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
  }
  HttpReply Send(const JsonRequest& request) {
    return Await(client, [&](auto answer) { client.Send(request, answer); });
  }
  HttpReply Download(HttpClient& asked, const std::string& path) {
    return Await(asked, [&](auto answer) { asked.DownloadImage(server.Address(path), cache / "image", answer); });
  }

  const std::string picture = EncodePng(Bitmap(4096, 2));
  // Declared before the server and the client, these flags are destroyed after them, so a late
  // handler still finds them alive.
  std::atomic<bool> stalling = false;
  std::atomic<bool> gaveUp = false;
  std::atomic<bool> testIsOver = false;
  TempFolder cache;
  LoopbackServer<> server;
  CurlHttpClient client;
};

TEST_F(Http, TheJsonArrivesAsItIsAlsoAfterARedirect) {
  // Only POST is routed here: a client that followed the redirect with a GET would not reach this
  // handler.
  server.routes.Post("/echo", [](const Request& request, Response& response) {
    response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
  });
  Redirect("/moved", "/echo");
  for (const char* path : {"/echo", "/moved"}) {
    const HttpReply reply = Send({.address = server.Address(path), .body = R"({"a" : "동물"})"});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, R"(application/json {"a" : "동물"})");
  }
}

TEST_F(Http, FailedRequestsGiveAReasonAndNoBody) {
  Serve("/broken", "sorry", 500);
  // The limit is inclusive: 1048576 bytes pass and 1048577 are too large.
  Serve("/limit", std::string(1 << 20, 'x'));
  Serve("/large", std::string((1 << 20) + 1, 'x'));
  Redirect("/file", "file:///etc/passwd");
  Redirect("/ftp", "ftp://127.0.0.1:1/");
  Redirect("/circle", "/circle");
  const std::pair<std::string, const char*> kCases[] = {
      {server.Address("/broken"), "status 500"},
      {server.Address("/large"), "too large"},
      {server.Address("/file"), "Unsupported protocol"},
      {server.Address("/ftp"), "Unsupported protocol"},
      {server.Address("/circle"), "redirects"},
      {"http://127.0.0.1:1/", "connect"},
      {"file:///etc/passwd", "not an http"},
      {"/api/HouseBannerGet", "not an http"},
  };
  for (const auto& [address, reason] : kCases) {
    const HttpReply reply = Send({.address = address, .body = "{}"});
    EXPECT_THAT(reply.error, HasSubstr(reason)) << address;
    EXPECT_EQ(reply.body, "") << address;
  }
  EXPECT_EQ(Send({.address = server.Address("/limit"), .body = "{}"}).error, "");
}

TEST_F(Http, ASilentServerTimesOut) {
  Stall("/silent");
  EXPECT_THAT(Send({.address = server.Address("/silent"), .body = "{}", .timeOut = 50ms}).error, HasSubstr("Timeout"));
  // DownloadImage is given no time limit, so the client's own, set in the constructor, has to end
  // it.
  CurlHttpClient impatient(50ms);
  EXPECT_THAT(Download(impatient, "/silent").error, HasSubstr("Timeout"));
}

TEST_F(Http, NeitherAFrameNorQuittingWaitsForTheServer) {
  Stall("/silent");
  {
    CurlHttpClient leaving;
    leaving.DownloadImage(server.Address("/silent"), cache / "image", [](const HttpReply&) { ADD_FAILURE(); });
    // Without this wait the client could be destroyed before the request reached the server, and
    // the block would prove nothing.
    ASSERT_TRUE(Eventually([&] { return leaving.Update(), stalling.load(); }));
  }
  CurlHttpClient finishing;
  // A limit of 60 s outlasts the 10 s given to Finish, so the request's own time-out cannot be
  // what ends it.
  finishing.Send({.address = server.Address("/silent"), .body = "{}", .timeOut = 60s},
                 [](const HttpReply&) { ADD_FAILURE(); });
  EXPECT_THAT(finishing.Finish(std::chrono::steady_clock::now() + 10s), IsEmpty());
  finishing.Update();
  EXPECT_FALSE(gaveUp);
}

TEST_F(Http, OnlyAWholeFitPictureGetsTheFileName) {
  Route("/cut", [this](const Request&, Response& response) {
    // Announces one byte more than it sends and then breaks off, so only the length shows that the
    // answer was cut: the picture's bytes are all there.
    response.set_content_provider(picture.size() + 1, "image/png", [this](size_t, size_t, httplib::DataSink& sink) {
      sink.write(picture.data(), picture.size());
      return false;
    });
  });
  Serve("/missing", picture, 404);
  Serve("/page", "<html>");
  Serve("/half", picture.substr(0, picture.size() / 2));
  Serve("/wide", EncodePng(Bitmap(4097, 1)));
  Serve("/heavy", picture + std::string(8 << 20, 'x'));
  Serve("/good", picture);
  Redirect("/moved", "/good");
  for (const char* path : {"/cut", "/missing", "/page", "/half", "/wide", "/heavy"}) {
    EXPECT_FALSE(Download(client, path).Succeeded()) << path;
    EXPECT_TRUE(is_empty(cache.path())) << path;
  }
  EXPECT_EQ(Download(client, "/moved").error, "");
  EXPECT_EQ(ReadFile(cache / "image"), picture);
}

TEST_F(Http, AnUntrustedCertificateIsRefused) {
  const std::string key = cache / "key", certificate = cache / "certificate";
  // The certificate is signed by its own key, and -nodes leaves that key without a passphrase the
  // server would have to ask for.
  const std::string command = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '" + key +
                              "' -out '" + certificate + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const LoopbackServer<httplib::SSLServer> impostor(certificate.c_str(), key.c_str());
  EXPECT_THAT(Send({.address = impostor.Address(), .body = "{}"}).error, HasSubstr("certificate"));
}

TEST_F(Http, ThisMachineIsAlwaysReachableAndNoAddressNever) {
  EXPECT_TRUE(client.IsReachable(server.Address()));
  EXPECT_FALSE(client.IsReachable(""));
}

}  // namespace
}  // namespace wc
