/*
 * Runs web exchanges on worker threads and delivers their results on the thread that calls poll().
 * A request gets an id, its result is kept in a table under that id, and a job goes into the
 * queue. A worker runs the job and leaves an Answer, which poll() matches to the table and
 * completes. The queue and the answers are shared under one mutex; the tables and ids are touched
 * by the frame loop side alone, without a lock.
 */
#include "platform/engine/web/WebRequests.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/web/ImageDecode.h"
#include "platform/engine/web/Url.h"

namespace engine::web {

namespace {
struct Answer {
  std::uint64_t id = 0;
  WebImage image;        // the response, and for pictures the texture
  std::string failure;   // the log line for a failure, empty when none
};
}  // namespace

// Held by shared_ptr from the owner and from each worker's lambda. The mutex guards jobs, answers,
// unanswered and stopping.
struct WebRequests::Shared {
  WebSettings settings;
  std::mutex mutex;
  std::condition_variable work;
  std::condition_variable answered;
  std::deque<std::function<Answer()>> jobs;
  std::vector<Answer> answers;
  // Jobs queued or running; it falls only once the answer is in answers.
  std::size_t unanswered = 0;
  bool stopping = false;
  std::vector<std::thread> workers;

  // Frame loop side only.
  std::uint64_t nextId = 1;
  std::map<std::uint64_t, AsyncResult<WebResponse>> responses;
  std::map<std::uint64_t, AsyncResult<WebImage>> images;

  void runWorker() {
    std::unique_lock lock(mutex);
    while (true) {
      work.wait(lock, [&] { return stopping || !jobs.empty(); });
      // Checked before the queue is looked at, so jobs still waiting at shutdown are dropped, not
      // run.
      if (stopping) return;
      std::function<Answer()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      // Runs unlocked; otherwise one slow exchange would block the other workers, submit() and
      // poll().
      Answer answer = job();
      lock.lock();
      answers.push_back(std::move(answer));
      --unanswered;
      answered.notify_all();
    }
  }

  void submit(std::function<Answer()> job) {
    {
      std::lock_guard lock(mutex);
      // Raised under the same lock that publishes the job, so no worker can lower the count before
      // it was raised.
      ++unanswered;
      jobs.push_back(std::move(job));
    }
    work.notify_one();
  }

  // Results of requests that never reach a worker still complete through poll().
  void answerAtOnce(Answer answer) {
    std::lock_guard lock(mutex);
    // unanswered stays as it is, because no worker will lower it for this answer.
    answers.push_back(std::move(answer));
  }
};

namespace {

std::string failureLine(const char* method, const Url& url, const WebResponse& response) {
  const std::string request = std::string("web request ") + method + " " + url.withoutQuery();
  // A failed exchange is told by its error first; the status matters only when an answer came, as
  // in "answered status 404".
  if (!response.error.empty()) return request + " failed: " + response.error;
  if (!response.ok()) return request + " answered status " + std::to_string(response.status);
  return {};
}

std::function<Answer()> fetch(std::uint64_t id, const char* method, Url url, const WebSettings& settings,
                              std::function<WebResponse(const Url&, const WebSettings&)> exchange, bool decode) {
  // Copies everything, settings included, because the job runs on a worker after the caller's
  // references may be gone. Of method only the pointer is copied, so it must outlive the job, as
  // the string literals passed here do.
  return [=] {
    Answer answer;
    answer.id = id;
    answer.image.response = exchange(url, settings);
    answer.failure = failureLine(method, url, answer.image.response);
    // Decoding happens on the worker too, and only after a good answer. If it fails, the response
    // is kept, the texture stays null and the reason goes to the log line.
    if (decode && answer.failure.empty()) {
      std::string error;
      answer.image.texture = decodeImage(answer.image.response.body, url.withoutQuery(), error);
      if (!answer.image.texture) answer.failure = std::string("web request GET ") + url.withoutQuery() + ": " + error;
    }
    return answer;
  };
}

Answer badAddress(std::uint64_t id, const std::string& text) {
  Answer answer;
  answer.id = id;
  answer.image.response.error = "not an http or https address";
  // The address itself may carry a secret; only its length is told.
  answer.failure = "web request refused: not an http or https address (" + std::to_string(text.size()) + " characters)";
  return answer;
}

}  // namespace

WebRequests::WebRequests(Log& log, WebSettings settings) : log_(log), shared_(std::make_shared<Shared>()) {
  shared_->settings = std::move(settings);
  // At least one worker, or queued jobs would never run.
  const int workers = shared_->settings.workers > 0 ? shared_->settings.workers : 1;
  for (int i = 0; i < workers; ++i) shared_->workers.emplace_back([shared = shared_] { shared->runWorker(); });
}

WebRequests::~WebRequests() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->work.notify_all();
  // Blocks until exchanges already running have ended. Requests still in the tables are not
  // completed from here.
  for (std::thread& worker : shared_->workers) worker.join();
}

namespace {
using Exchange = std::function<WebResponse(const Url&, const WebSettings&)>;
}  // namespace

template <class Result>
AsyncResult<Result> WebRequests::ask(std::map<std::uint64_t, AsyncResult<Result>>& table, const std::string& url,
                                     const char* method, Exchange exchange, bool decode) {
  const std::uint64_t id = shared_->nextId++;
  AsyncResult<Result> result;
  // The table keeps one handle and the caller gets another; poll() completes the request through
  // the table's.
  table.emplace(id, result);
  if (const auto parsed = parseUrl(url)) {
    shared_->submit(fetch(id, method, *parsed, shared_->settings, std::move(exchange), decode));
  } else {
    // Even a refused address is answered through poll(), so callers meet one order of events:
    // first the handle, later the completion.
    shared_->answerAtOnce(badAddress(id, url));
  }
  return result;
}

AsyncResult<WebResponse> WebRequests::get(const std::string& url) {
  return ask(shared_->responses, url, "GET", httpGet, false);
}

AsyncResult<WebResponse> WebRequests::postForm(const std::string& url, FormFields fields) {
  auto post = [fields = std::move(fields)](const Url& target, const WebSettings& settings) {
    return httpPostForm(target, fields, settings);
  };
  return ask(shared_->responses, url, "POST", std::move(post), false);
}

AsyncResult<WebImage> WebRequests::getImage(const std::string& url) { return ask(shared_->images, url, "GET", httpGet, true); }

std::size_t WebRequests::poll() {
  std::vector<Answer> arrived;
  {
    std::lock_guard lock(shared_->mutex);
    // Taking the whole batch keeps the lock short and leaves it free during completions, which may
    // call get() and so lock the same mutex. Answers that arrive meanwhile wait for the next
    // poll().
    arrived.swap(shared_->answers);
  }
  for (Answer& answer : arrived) {
    if (!answer.failure.empty()) log_.warning(answer.failure);
    // Completions may ask for more requests, so each result leaves its table before it completes.
    if (auto it = shared_->responses.find(answer.id); it != shared_->responses.end()) {
      AsyncResult<WebResponse> result = it->second;
      shared_->responses.erase(it);
      result.complete(std::move(answer.image.response));
    } else if (auto image = shared_->images.find(answer.id); image != shared_->images.end()) {
      AsyncResult<WebImage> result = image->second;
      shared_->images.erase(image);
      result.complete(std::move(answer.image));
    }
  }
  return arrived.size();
}

// Also counts requests that are answered but not yet polled, unlike unanswered.
std::size_t WebRequests::pending() const noexcept { return shared_->responses.size() + shared_->images.size(); }

bool WebRequests::waitUntilAnswered(std::chrono::milliseconds limit) {
  std::unique_lock lock(shared_->mutex);
  // True means the workers' answers are waiting, not that results are complete; poll() still has
  // to deliver them. With nothing outstanding it returns true at once, and false when the limit
  // passes first.
  return shared_->answered.wait_for(lock, limit, [&] { return shared_->unanswered == 0; });
}

}  // namespace engine::web
