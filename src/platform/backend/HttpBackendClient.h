#pragma once

#include "platform/backend/BackendClient.h"

#include <chrono>
#include <memory>
#include <string>

namespace racing::backend {

struct BackendClientSettings {
    std::string baseUrl;   // "http://127.0.0.1:8080" or "https://accounts.example.org"
    std::string titleId;
    std::string caFile;    // certificates trusted for HTTPS; empty means the system's
    std::chrono::milliseconds timeout{10000};
};

// The real client: one worker thread sends the requests in order over one kept-alive connection
// and queues the results for poll().
class HttpBackendClient final : public BackendClient {
public:
    explicit HttpBackendClient(BackendClientSettings settings);
    ~HttpBackendClient() override;
    HttpBackendClient(const HttpBackendClient&) = delete;
    HttpBackendClient& operator=(const HttpBackendClient&) = delete;

    void setTitleId(const std::string& titleId) override;
    std::string titleId() const override;

    void loginWithEmail(const EmailLogin& request, OnSuccess<LoginResult> onSuccess,
                        OnFailure onFailure) override;
    void loginWithCustomId(const std::string& customId, bool createAccount,
                           OnSuccess<LoginResult> onSuccess, OnFailure onFailure) override;
    void loginWithFacebook(const std::string& accessToken, bool createAccount,
                           OnSuccess<LoginResult> onSuccess, OnFailure onFailure) override;
    void loginWithGoogle(const std::string& serverAuthCode, bool createAccount,
                         OnSuccess<LoginResult> onSuccess, OnFailure onFailure) override;
    void registerUser(const std::string& email, const std::string& password,
                      const std::string& userName, OnSuccess<RegisterResult> onSuccess,
                      OnFailure onFailure) override;
    void sendAccountRecoveryEmail(const std::string& email, OnSuccess<Done> onSuccess,
                                  OnFailure onFailure) override;
    void updatePlayerStatistics(const std::vector<Statistic>& statistics, OnSuccess<Done> onSuccess,
                                OnFailure onFailure) override;
    void getLeaderboard(const std::string& statisticName, int startPosition, int maxResults,
                        OnSuccess<LeaderboardResult> onSuccess, OnFailure onFailure) override;
    void getRoomTicket(const std::string& region, const std::string& sessionKey,
                       OnSuccess<RoomTicketResult> onSuccess, OnFailure onFailure) override;

    void forgetAllCredentials() override;
    bool isSignedIn() const override;
    int poll() override;

    // Blocks until at least one result waits for poll() or the timeout passes; for tools and tests
    // that have no frame loop. Returns whether a result waits.
    bool waitForResult(std::chrono::milliseconds timeout);
    // Blocks until every call asked for so far has its answer waiting for poll(), or the limit
    // passes; for a headless game, whose frames run faster than answers arrive, so that an answer
    // is there on the frame after its request. True when nothing is in flight.
    bool waitUntilAnswered(std::chrono::milliseconds limit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace racing::backend
