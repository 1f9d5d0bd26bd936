#pragma once

#include <future>
#include <list>
#include <stop_token>

#include "platform/online/http_client.h"

namespace wc {

// Each request runs on a thread of its own, since even libcurl's non-blocking calls can take longer than a frame
// (loading certificates), as can checking and storing a picture. Destruction ends them without answers.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(std::chrono::milliseconds downloadTimeOut = std::chrono::seconds(30));
  ~CurlHttpClient() override;

  void Update() override;
  std::vector<std::string> Finish(std::chrono::steady_clock::time_point deadline) override;
  bool IsReachable(const std::string& address) const override;
  void Send(const JsonRequest& request, Answer answer) override;
  void DownloadImage(const std::string& address, const std::filesystem::path& file, Answer answer) override;

 private:
  struct Job {
    std::future<HttpReply> reply;
    Answer answer;
    std::string what;  // for the log
  };

  void Start(std::string what, std::function<HttpReply(std::stop_token)> work, Answer answer);

  std::chrono::milliseconds downloadTimeOut_;
  std::stop_source stop_;
  std::list<Job> jobs_;
};

}  // namespace wc
