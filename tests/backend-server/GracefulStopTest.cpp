// Stopping the server lets a request in flight finish and answer.
#include "backend-harness/TestServer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace racing::testing {
namespace {

// Holds the recovery mail until the test lets it go, so a request is surely in flight.
class HeldMailer final : public server::Mailer {
public:
    // Marks the mail as entered, then blocks the calling thread until release(). Waiting gives up
    // the mutex, which lets the other two methods take it meanwhile.
    void send(const server::MailMessage&) override {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_; });
    }
    void waitUntilEntered() {
        std::unique_lock lock(mutex_);
        // The predicate is tested before sleeping, so this returns at once if send() got there
        // first.
        changed_.wait(lock, [&] { return entered_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    // Guards both flags, which change only from false to true, so one object can hold back mail
    // only until its first release.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool released_ = false;
};

TEST(GracefulStop, ARequestInFlightIsAnsweredBeforeTheServerStops) {
    HeldMailer* mailer = nullptr;
    auto server = std::make_unique<TestServer>(Storage::Sqlite, [&](server::ServerSettings&, server::ServerParts& parts) {
        auto held = std::make_unique<HeldMailer>();
        // The server takes ownership of the mailer on the next line; this plain pointer is good
        // only while the server keeps it.
        mailer = held.get();
        parts.mailer = std::move(held);
    });
    // A copy, since the address is still needed after the server is gone.
    const std::string url = server->baseUrl();
    ASSERT_EQ(postJson(url, "/client/register",
                       R"({"TitleId":"TEST1","Email":"stop@example.com","Password":"secret1","Username":"stopper"})")
                  .status,
              200);
    RawAnswer inFlight;
    std::thread request([&] {
        inFlight = postJson(url, "/client/send-account-recovery-email", R"({"TitleId":"TEST1","Email":"stop@example.com"})");
    });
    // Past this line the request is inside send(), so the stop that follows meets unfinished work.
    mailer->waitUntilEntered();
    // Stopping runs on its own thread because it may have to wait for the held request, which only
    // the release() below lets go.
    std::thread stopper([&] { server.reset(); });
    mailer->release();
    stopper.join();
    // The request thread writes inFlight without a lock; joining it first is what makes reading
    // the answer below valid.
    request.join();
    EXPECT_EQ(inFlight.status, 200) << inFlight.body;
    EXPECT_EQ(get(url, "/health").status, 0);  // nobody listens any more
}

}  // namespace
}  // namespace racing::testing
