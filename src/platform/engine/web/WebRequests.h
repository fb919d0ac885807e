#pragma once
// Web requests off the frame loop: each request runs on a worker thread; its result waits in a
// queue until poll(), which the program calls once per frame on the frame loop, completes it.
// So completion callbacks and timed routines awaiting a result always run on the frame loop.
//
//   engine::Routine login(engine::web::WebRequests& web) {
//     // Take the answer by value: the awaited result lives only as long as the co_await.
//     engine::web::WebResponse answer = co_await web.postForm(url, std::move(fields));
//     ...
//   }
//
// A request never fails by exception: a bad address, a refused certificate, a timeout or an
// error status all complete the result with the reason. One log line tells each failure (the
// address without its query; form values are never logged).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Async.h"
#include "platform/engine/web/HttpFetch.h"
#include "platform/engine/web/WebResponse.h"
#include "platform/engine/web/WebSettings.h"

namespace engine {
class Log;
}

namespace engine::web {

struct Url;

class WebRequests {
 public:
  explicit WebRequests(Log& log, WebSettings settings = {});
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;
  // Stops the workers after the requests in flight; results not yet polled never complete.
  ~WebRequests();

  AsyncResult<WebResponse> get(const std::string& url);
  AsyncResult<WebResponse> postForm(const std::string& url, FormFields fields);
  // Fetches and decodes a picture.
  AsyncResult<WebImage> getImage(const std::string& url);

  // Completes the results that have arrived; returns how many. Frame loop only.
  std::size_t poll();
  // Requests asked for and not yet completed by poll().
  std::size_t pending() const noexcept;
  // Blocks until every request asked for has an answer waiting for poll() (or the limit passes);
  // for shutdown and for tools that step the game by hand. True when nothing is in flight.
  bool waitUntilAnswered(std::chrono::milliseconds limit);

 private:
  struct Shared;
  template <class Result>
  AsyncResult<Result> ask(std::map<std::uint64_t, AsyncResult<Result>>& table, const std::string& url,
                          const char* method, std::function<WebResponse(const Url&, const WebSettings&)> exchange,
                          bool decode);

  Log& log_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine::web
