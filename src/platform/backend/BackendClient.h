#pragma once

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendResults.h"

#include <functional>
#include <string>
#include <vector>

namespace racing::backend {

template <class Result>
using OnSuccess = std::function<void(const Result&)>;
using OnFailure = std::function<void(const BackendError&)>;

// The game's view of the accounts service. Every call returns at once; exactly one of its two
// callbacks runs later, inside poll(), which the frame loop calls once per frame. Callbacks may be
// empty. The real client runs the requests on a worker thread; tests of the game can put a fake here.
class BackendClient {
public:
    virtual ~BackendClient() = default;

    // The title id is sent with every request; the server refuses any other.
    virtual void setTitleId(const std::string& titleId) = 0;
    virtual std::string titleId() const = 0;

    struct EmailLogin {
        std::string email;
        std::string password;
        bool includeAccountInfo = false;
        bool includeStatistics = false;
    };
    virtual void loginWithEmail(const EmailLogin& request, OnSuccess<LoginResult> onSuccess,
                                OnFailure onFailure) = 0;
    virtual void loginWithCustomId(const std::string& customId, bool createAccount,
                                   OnSuccess<LoginResult> onSuccess, OnFailure onFailure) = 0;
    virtual void loginWithFacebook(const std::string& accessToken, bool createAccount,
                                   OnSuccess<LoginResult> onSuccess, OnFailure onFailure) = 0;
    virtual void loginWithGoogle(const std::string& serverAuthCode, bool createAccount,
                                 OnSuccess<LoginResult> onSuccess, OnFailure onFailure) = 0;

    virtual void registerUser(const std::string& email, const std::string& password,
                              const std::string& userName, OnSuccess<RegisterResult> onSuccess,
                              OnFailure onFailure) = 0;
    virtual void sendAccountRecoveryEmail(const std::string& email, OnSuccess<Done> onSuccess,
                                          OnFailure onFailure) = 0;

    // Each statistic's stored value is replaced by the one sent. Needs a signed-in player.
    virtual void updatePlayerStatistics(const std::vector<Statistic>& statistics,
                                        OnSuccess<Done> onSuccess, OnFailure onFailure) = 0;
    // Entries from startPosition on (0 is the best), at most maxResults. Needs a signed-in player.
    virtual void getLeaderboard(const std::string& statisticName, int startPosition, int maxResults,
                                OnSuccess<LeaderboardResult> onSuccess, OnFailure onFailure) = 0;

    // A room ticket for the signed-in player, for the room server of `region`, naming `sessionKey`
    // (the key text of the client's key for that one connection).
    virtual void getRoomTicket(const std::string& region, const std::string& sessionKey,
                               OnSuccess<RoomTicketResult> onSuccess, OnFailure onFailure) = 0;

    // Drops the signed-in state at once; a log-in still in flight does not bring it back. The
    // server is told to end the session too, without waiting for its answer.
    virtual void forgetAllCredentials() = 0;
    virtual bool isSignedIn() const = 0;

    // Runs the callbacks of every request that has finished since the last call; returns how many.
    virtual int poll() = 0;
};

// The leaderboard statistic the game posts its coin total to.
inline constexpr const char* kLeaderboardStatistic = "Brevant";

}  // namespace racing::backend
