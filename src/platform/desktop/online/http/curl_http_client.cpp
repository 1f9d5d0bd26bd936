/*
 * Runs blocking transfers on threads of their own and hands their replies back on the thread that
 * calls Update. Send and DownloadImage wrap their work in Start, which keeps a future and the
 * answer in the job list; Update polls the futures and calls the answers of those that are ready.
 * One stop source is shared by all jobs, so after Finish or destruction has triggered it, later
 * work would also see the stop.
 */
#include "platform/desktop/online/http/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <mutex>

#include "platform/desktop/online/http/reachability.h"
#include "platform/desktop/online/http/transfer.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/web_address.h"

namespace wc {
namespace {

constexpr std::size_t kMaxReplyBytes = 1 << 20;
constexpr std::size_t kMaxImageBytes = 8 << 20;

HttpReply Download(const JsonRequest& request, const std::filesystem::path& file, std::stop_token stop) {
  const HttpReply reply = Transfer(request, kMaxImageBytes, stop);
  if (!reply.Succeeded()) return reply;
  // Decoded only as a check, before the write, so that a reply that is no picture does not replace
  // a file already there.
  if (!DecodeImage(reply.body)) return {.error = "not a PNG or JPEG picture of a fit size"};
  if (!WriteFileSafely(file, reply.body)) return {.error = "the picture cannot be stored"};
  // The body is left out on success, since the picture is now in the file.
  return {};
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds downloadTimeOut) : downloadTimeOut_(downloadTimeOut) {}

// Must come before the members go: a future from std::async waits in its destructor for its
// thread, and the stop keeps that wait short.
CurlHttpClient::~CurlHttpClient() { stop_.request_stop(); }

void CurlHttpClient::Update() {
  // Taken out first, since an answer may start the next request.
  std::list<Job> finished;
  for (auto next = jobs_.begin(); next != jobs_.end();) {
    // Steps on before the splice, which moves this node, and iterators to it, into the other list.
    const auto job = next++;
    if (job->reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      finished.splice(finished.end(), jobs_, job);
    }
  }
  for (Job& job : finished) job.answer(job.reply.get());
}

std::vector<std::string> CurlHttpClient::Finish(std::chrono::steady_clock::time_point deadline) {
  stop_.request_stop();
  std::vector<std::string> running;
  // Those that have ended go without their answers; one still running stays, as its future would wait for it.
  std::erase_if(jobs_, [&](const Job& job) {
    // The deadline is one point in time for all jobs together, so several slow ones do not add up
    // their waits.
    if (job.reply.wait_until(deadline) == std::future_status::ready) return true;
    running.push_back(job.what);
    return false;
  });
  return running;
}

bool CurlHttpClient::IsReachable(const std::string& address) const {
  return IsWebAddress(address) && (IsLoopback(address) || HasNetwork());
}

void CurlHttpClient::Send(const JsonRequest& request, Answer answer) {
  Start(
      fmt::format("the request to {}", request.address),
      [request](std::stop_token stop) { return Transfer(request, kMaxReplyBytes, stop); }, std::move(answer));
}

void CurlHttpClient::DownloadImage(const std::string& address, const std::filesystem::path& file, Answer answer) {
  const JsonRequest request{.method = "GET", .address = address, .timeOut = downloadTimeOut_};
  Start(
      fmt::format("the picture from {}", address),
      [request, file](std::stop_token stop) { return Download(request, file, stop); }, std::move(answer));
}

void CurlHttpClient::Start(std::string what, std::function<HttpReply(std::stop_token)> work, Answer answer) {
  auto run = [work = std::move(work), stop = stop_.get_token()] {
    // The first job does the set-up on its own thread, and jobs that start meanwhile wait in
    // call_once until libcurl is ready.
    static std::once_flag once;
    std::call_once(once, curl_global_init, CURL_GLOBAL_DEFAULT);
    return work(stop);
  };
  jobs_.push_back({std::async(std::launch::async, std::move(run)), std::move(answer), std::move(what)});
}

}  // namespace wc
