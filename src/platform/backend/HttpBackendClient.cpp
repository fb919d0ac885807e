/*
 * Sends account, statistics and leaderboard calls to a JSON server over HTTP without making the
 * caller wait. Each public call turns its arguments into a JSON body and a finisher and queues
 * both as a job. A single worker thread posts the jobs in order, turns each awaited answer into a
 * ready callback and queues that in turn. The caller's callbacks run only inside poll(), on the
 * thread that calls it. The session ticket, title id and credentials generation are shared by both
 * sides under one mutex, and a log-in's ticket is stored before its callback is queued.
 */
#include "platform/backend/HttpBackendClient.h"

#include "platform/backend/ResponseParsing.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace racing::backend {

using nlohmann::json;

// Three mutexes guard three groups of members, each group declared below its mutex. Where two are
// held at once the order is stateMutex, then jobsMutex, as in forgetAllCredentials(). The worker
// never takes one while holding another, so the two sides cannot block each other for good.
struct HttpBackendClient::Impl {
    // Runs on the worker with the call's answer; returns the callback to run inside poll().
    using Finish = std::function<std::function<void()>(const Answer&)>;
    struct Job {
        std::string path;
        json body;
        bool sendsTicket = false;
        Finish finish;        // empty: nobody waits for the answer (a sign-out)
        std::string ticket;   // sent instead of the current one when set
    };

    // Not changed after construction, so the worker reads it without a lock; setTitleId() changes
    // the separate titleId.
    BackendClientSettings settings;
    mutable std::mutex stateMutex;
    std::string titleId;
    std::string ticket;
    std::uint64_t credentialsGeneration = 0;  // moves on at every forget

    std::mutex jobsMutex;
    std::condition_variable jobsQueued;
    std::deque<Job> jobs;
    bool stopping = false;

    std::mutex resultsMutex;
    std::condition_variable resultsQueued;
    std::deque<std::function<void()>> results;
    std::size_t unanswered = 0;  // calls asked for whose result is not queued yet

    std::thread worker;

    // settings is declared before titleId and so is filled first, which lets titleId copy from it
    // after s was moved. The worker starts in the body, once every member it uses exists.
    explicit Impl(BackendClientSettings s) : settings(std::move(s)), titleId(settings.titleId) {
        worker = std::thread([this] { run(); });
    }

    // Jobs still queued are dropped, but a request already being sent ends or times out before
    // join() returns. Setting the flag under jobsMutex keeps the worker from missing it between
    // its check and its sleep.
    ~Impl() {
        {
            std::lock_guard lock(jobsMutex);
            stopping = true;
        }
        jobsQueued.notify_all();
        worker.join();
    }

    void enqueue(std::string path, json body, bool sendsTicket, Finish finish) {
        {
            std::lock_guard lock(stateMutex);
            // The title id is fixed when the call is asked for, so a later setTitleId() does not
            // alter jobs already queued.
            body["TitleId"] = titleId;
        }
        {
            // Counted before the job is pushed: a quick worker could otherwise subtract from zero,
            // and the unsigned count would wrap to a huge number.
            std::lock_guard lock(resultsMutex);
            ++unanswered;
        }
        push({std::move(path), std::move(body), sendsTicket, std::move(finish), {}});
    }

    // Called with stateMutex held: the ticket being forgotten goes with the job, since the state
    // no longer has it when the job runs.
    void enqueueSignOut(std::string endedTicket) {
        // Does not go through enqueue(), which would lock stateMutex a second time and hang, and
        // would count an answer that never reaches results.
        push({"/client/sign-out", {{"TitleId", titleId}}, true, {}, std::move(endedTicket)});
    }

    void push(Job job) {
        {
            std::lock_guard lock(jobsMutex);
            jobs.push_back(std::move(job));
        }
        jobsQueued.notify_one();
    }

    std::unique_ptr<httplib::Client> connect() const {
        auto client = std::make_unique<httplib::Client>(settings.baseUrl);
        // Whole seconds, the fraction dropped: the default 10000 ms gives 10, and 1500 ms gives 1.
        // Connecting, reading and writing each get this limit separately.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(settings.timeout).count();
        client->set_connection_timeout(static_cast<time_t>(seconds), 0);
        client->set_read_timeout(static_cast<time_t>(seconds), 0);
        client->set_write_timeout(static_cast<time_t>(seconds), 0);
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);  // a request's header and body must not wait for an acknowledgement
        client->enable_server_certificate_verification(true);
        if (!settings.caFile.empty()) {
            client->set_ca_cert_path(settings.caFile.c_str());
        }
        return client;
    }

    void run() {
        std::unique_ptr<httplib::Client> client;
        for (;;) {
            Job job;
            {
                std::unique_lock lock(jobsMutex);
                // The condition is checked before sleeping as well as after a wake-up, so a job
                // pushed while the worker was busy is not missed.
                jobsQueued.wait(lock, [&] { return stopping || !jobs.empty(); });
                if (stopping) {
                    return;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Made for the first job and again after a transport failure; otherwise one client
            // serves job after job.
            if (!client) {
                client = connect();
            }
            httplib::Headers headers;
            if (job.sendsTicket) {
                std::lock_guard lock(stateMutex);
                // The current ticket is read at sending time, not at queueing time. A statistics
                // update queued right behind a log-in therefore carries the ticket that log-in has
                // just brought, because the worker finishes one job before taking the next.
                const std::string& sent = job.ticket.empty() ? ticket : job.ticket;
                if (!sent.empty()) {
                    headers.emplace("Authorization", "Bearer " + sent);
                }
            }
            // Blocks until the answer or a timeout, with no mutex held, so the game can go on
            // queueing calls and polling meanwhile.
            const auto response = client->Post(job.path.c_str(), headers, job.body.dump(), "application/json");
            Answer answer{job.path, 0, {}, {}, {}};
            // False only when no HTTP answer came. A 400 or 500 still counts as a response here,
            // and readAnswer() makes the error of it.
            if (response) {
                answer.httpCode = response->status;
                answer.reason = response->reason;
                answer.body = response->body;
            } else {
                answer.transportProblem = httplib::to_string(response.error());
                client.reset();  // a broken connection is not reused
            }
            if (!job.finish) {
                continue;
            }
            std::function<void()> callback = job.finish(answer);
            {
                // The result and the count change under one lock, so whoever sees unanswered at 0
                // also finds every result already queued.
                std::lock_guard lock(resultsMutex);
                results.push_back(std::move(callback));
                --unanswered;
            }
            resultsQueued.notify_all();
        }
    }

    // Builds the worker's half of a call: it judges the answer, reads it with the given function
    // and returns a callback holding copies of all it needs. Either callback may be empty. With
    // signsIn set, the ticket in the answer becomes the current one.
    template <class Result>
    Finish finisher(Result (*read)(const json&), OnSuccess<Result> onSuccess, OnFailure onFailure,
                    bool signsIn = false) {
        std::uint64_t generation = 0;
        {
            std::lock_guard lock(stateMutex);
            // Remembered when the call is asked for. If a log-in starts at generation 0 and a
            // forget raises it to 1 before the answer, 0 no longer matches and the ticket is not
            // kept, though onSuccess still runs.
            generation = credentialsGeneration;
        }
        return [this, read, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure), signsIn,
                generation](const Answer& answer) -> std::function<void()> {
            Outcome outcome = readAnswer(answer);
            if (outcome.error) {
                return [onFailure, error = *outcome.error] {
                    if (onFailure) onFailure(error);
                };
            }
            Result result{};
            try {
                // The readers throw when a required field is missing or has the wrong type; such a
                // 200 answer reaches the caller as a failure.
                result = read(outcome.data);
            } catch (const json::exception&) {
                return [onFailure, error = unreadableAnswer(answer)] {
                    if (onFailure) onFailure(error);
                };
            }
            if (signsIn) {
                std::lock_guard lock(stateMutex);
                // A forget after this log-in was asked for wins over its ticket.
                if (generation == credentialsGeneration) {
                    // Cannot throw here, outside the try: the readers used for signing in have
                    // already read SessionTicket as a string.
                    ticket = outcome.data.at("SessionTicket").get<std::string>();
                }
            }
            return [onSuccess, result] {
                if (onSuccess) onSuccess(result);
            };
        };
    }
};

HttpBackendClient::HttpBackendClient(BackendClientSettings settings)
    : impl_(std::make_unique<Impl>(std::move(settings))) {}

// Defined here because the header only declares Impl, and unique_ptr needs the complete type to
// delete it.
HttpBackendClient::~HttpBackendClient() = default;

void HttpBackendClient::setTitleId(const std::string& titleId) {
    std::lock_guard lock(impl_->stateMutex);
    impl_->titleId = titleId;
}

std::string HttpBackendClient::titleId() const {
    std::lock_guard lock(impl_->stateMutex);
    return impl_->titleId;
}

// The false sends no ticket with the request; the closing true keeps the one that comes back. The
// other log-ins work the same way.
void HttpBackendClient::loginWithEmail(const EmailLogin& request, OnSuccess<LoginResult> onSuccess,
                                       OnFailure onFailure) {
    impl_->enqueue("/client/login-with-email",
                   {{"Email", request.email},
                    {"Password", request.password},
                    {"IncludeAccountInfo", request.includeAccountInfo},
                    {"IncludeStatistics", request.includeStatistics}},
                   false, impl_->finisher(readLoginResult, std::move(onSuccess), std::move(onFailure), true));
}

void HttpBackendClient::loginWithCustomId(const std::string& customId, bool createAccount,
                                          OnSuccess<LoginResult> onSuccess, OnFailure onFailure) {
    impl_->enqueue("/client/login-with-custom-id", {{"CustomId", customId}, {"CreateAccount", createAccount}}, false,
                   impl_->finisher(readLoginResult, std::move(onSuccess), std::move(onFailure), true));
}

void HttpBackendClient::loginWithFacebook(const std::string& accessToken, bool createAccount,
                                          OnSuccess<LoginResult> onSuccess, OnFailure onFailure) {
    impl_->enqueue("/client/login-with-facebook", {{"AccessToken", accessToken}, {"CreateAccount", createAccount}},
                   false, impl_->finisher(readLoginResult, std::move(onSuccess), std::move(onFailure), true));
}

void HttpBackendClient::loginWithGoogle(const std::string& serverAuthCode, bool createAccount,
                                        OnSuccess<LoginResult> onSuccess, OnFailure onFailure) {
    impl_->enqueue("/client/login-with-google", {{"ServerAuthCode", serverAuthCode}, {"CreateAccount", createAccount}},
                   false, impl_->finisher(readLoginResult, std::move(onSuccess), std::move(onFailure), true));
}

// Registering also signs the player in, since its answer must carry a session ticket too.
void HttpBackendClient::registerUser(const std::string& email, const std::string& password,
                                     const std::string& userName, OnSuccess<RegisterResult> onSuccess,
                                     OnFailure onFailure) {
    impl_->enqueue("/client/register", {{"Email", email}, {"Password", password}, {"Username", userName}}, false,
                   impl_->finisher(readRegisterResult, std::move(onSuccess), std::move(onFailure), true));
}

void HttpBackendClient::sendAccountRecoveryEmail(const std::string& email, OnSuccess<Done> onSuccess,
                                                 OnFailure onFailure) {
    impl_->enqueue("/client/send-account-recovery-email", {{"Email", email}}, false,
                   impl_->finisher(readDone, std::move(onSuccess), std::move(onFailure)));
}

void HttpBackendClient::updatePlayerStatistics(const std::vector<Statistic>& statistics, OnSuccess<Done> onSuccess,
                                               OnFailure onFailure) {
    // Started as an array so that an empty list goes out as [] and not as null.
    json list = json::array();
    for (const Statistic& statistic : statistics) {
        list.push_back({{"StatisticName", statistic.name}, {"Value", statistic.value}});
    }
    impl_->enqueue("/client/update-player-statistics", {{"Statistics", list}}, true,
                   impl_->finisher(readDone, std::move(onSuccess), std::move(onFailure)));
}

void HttpBackendClient::getLeaderboard(const std::string& statisticName, int startPosition, int maxResults,
                                       OnSuccess<LeaderboardResult> onSuccess, OnFailure onFailure) {
    impl_->enqueue("/client/get-leaderboard",
                   {{"StatisticName", statisticName}, {"StartPosition", startPosition}, {"MaxResultsCount", maxResults}},
                   true, impl_->finisher(readLeaderboardResult, std::move(onSuccess), std::move(onFailure)));
}

// The room ticket goes to the callback alone; the session ticket kept here stays as it is.
void HttpBackendClient::getRoomTicket(const std::string& region, const std::string& sessionKey,
                                      OnSuccess<RoomTicketResult> onSuccess, OnFailure onFailure) {
    impl_->enqueue("/client/get-room-ticket", {{"Region", region}, {"SessionKey", sessionKey}}, true,
                   impl_->finisher(readRoomTicketResult, std::move(onSuccess), std::move(onFailure)));
}

// One lock covers all the steps, so no log-in can store its ticket between them. The generation
// moves on even when no ticket is held, which is what turns away a log-in still in flight.
void HttpBackendClient::forgetAllCredentials() {
    std::lock_guard lock(impl_->stateMutex);
    if (!impl_->ticket.empty()) {
        impl_->enqueueSignOut(impl_->ticket);
    }
    impl_->ticket.clear();
    ++impl_->credentialsGeneration;
}

// Can turn true before the log-in's callback has run, since the worker stores the ticket first.
bool HttpBackendClient::isSignedIn() const {
    std::lock_guard lock(impl_->stateMutex);
    return !impl_->ticket.empty();
}

int HttpBackendClient::poll() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(impl_->resultsMutex);
        // Taking the whole queue lets the callbacks run without the lock, so they may make new
        // calls. Results that arrive meanwhile wait for the next poll().
        ready.swap(impl_->results);
    }
    for (auto& callback : ready) {
        callback();
    }
    return static_cast<int>(ready.size());
}

bool HttpBackendClient::waitForResult(std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl_->resultsMutex);
    return impl_->resultsQueued.wait_for(lock, timeout, [&] { return !impl_->results.empty(); });
}

// Sign-outs are not counted, so they never hold this up. With nothing asked for it returns true at
// once.
bool HttpBackendClient::waitUntilAnswered(std::chrono::milliseconds limit) {
    std::unique_lock lock(impl_->resultsMutex);
    return impl_->resultsQueued.wait_for(lock, limit, [&] { return impl_->unanswered == 0; });
}

}  // namespace racing::backend
