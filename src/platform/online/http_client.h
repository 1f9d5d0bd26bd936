#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wc {

struct JsonRequest {
  std::string method = "POST";
  std::string address;
  std::string body;
  std::chrono::milliseconds timeOut = std::chrono::seconds(5);
};

struct HttpReply {
  std::string body;   // empty for a failure and for a download
  std::string error;  // for the log

  bool Succeeded() const { return error.empty(); }
};

// Speaks http and https only, also after a redirect, and verifies certificates. No call waits for the network: every
// answer comes once, from a later Update, by when its asker may be gone. A status outside 200 to 299 is a failure.
// Time-outs run on the real clock.
class HttpClient {
 public:
  using Answer = std::function<void(const HttpReply&)>;

  virtual ~HttpClient() = default;

  // Once a frame, on the main thread.
  virtual void Update() = 0;
  // For the end of the process: ends every request without its answer, and waits for that until the deadline. What
  // is still running then, for the log; while there is some, the client must not be destroyed.
  virtual std::vector<std::string> Finish(std::chrono::steady_clock::time_point deadline) = 0;

  // False when it is plain without trying that nothing gets there: no web address, or no network.
  virtual bool IsReachable(const std::string& address) const = 0;

  // A reply of more than 1 MB is a failure.
  virtual void Send(const JsonRequest& request, Answer answer) = 0;

  // Writes the file only for a complete PNG or JPEG of at most 8 MB and 4096 by 4096 pixels that arrived within 30 s.
  virtual void DownloadImage(const std::string& address, const std::filesystem::path& file, Answer answer) = 0;
};

}  // namespace wc
