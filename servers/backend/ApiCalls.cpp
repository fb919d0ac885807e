/*
 * Registers the handlers for the game's client calls and a health probe. Each client handler first
 * passes the raw body through titledBody, so a wrong title is refused before any service runs,
 * then has a reader turn the JSON into typed fields and hands those to a service. Calls that need
 * a signed-in player resolve the session ticket between those two steps. No handler catches
 * anything: refusals leave as ApiErrorException, and only successes are turned into replies here.
 */
#include "servers/backend/ApiRequests.h"
#include "servers/backend/Routes.h"

namespace racing::server {
namespace {

using nlohmann::json;

// The success envelope that clients unpack. The get-leaderboard handler writes the same three keys
// by hand, so a change here must be repeated there.
HttpReply ok(const json& data) { return {200, "application/json", json{{"Code", 200}, {"Status", "OK"}, {"Data", data}}.dump()}; }

// Turns the request's session ticket into a player id, or throws. An absent ticket and an
// unrecognised one give different errors, so the empty case is tested before the session lookup.
std::string signedInPlayer(const HttpRequest& request, Sessions& sessions) {
    if (request.ticket.empty()) {
        throw ApiErrorException{errors::missingTicket()};
    }
    auto player = sessions.playerOf(request.ticket);
    if (!player) {
        throw ApiErrorException{errors::invalidTicket()};
    }
    return *player;
}

json signedInJson(const SignedIn& result) {
    return {{"SessionTicket", result.ticket}, {"PlayerId", result.playerId}, {"NewlyCreated", result.newlyCreated}};
}

}  // namespace

// Fills routes_, keyed by method and path joined with one space.
void Routes::addApiCalls() {
    // Every handler copies this value. A capture by reference would dangle, because the handlers
    // stay in routes_ after this function returns.
    const Services s = services_;

    routes_["POST /client/login-with-email"] = [s](const HttpRequest& request) {
        const EmailLoginRequest login = readEmailLogin(titledBody(request.body, s.settings.titleId));
        const SignedIn result = s.accounts.loginWithEmail(login.email, login.password, request.client);
        json data = signedInJson(result);
        if (login.includeAccountInfo) {
            data["AccountInfo"] = {{"Username", result.userName}, {"Email", result.email}};
        }
        if (login.includeStatistics) {
            // Set before the loop so that a player with no statistics gets an empty array instead
            // of a missing key.
            data["Statistics"] = json::array();
            for (const auto& statistic : s.accounts.statisticsOf(result.playerId)) {
                data["Statistics"].push_back({{"StatisticName", statistic.name}, {"Value", statistic.value}});
            }
        }
        return ok(data);
    };

    routes_["POST /client/login-with-custom-id"] = [s](const HttpRequest& request) {
        const CustomIdLoginRequest login = readCustomIdLogin(titledBody(request.body, s.settings.titleId));
        return ok(signedInJson(s.accounts.loginWithCustomId(login.customId, login.createAccount, request.client)));
    };

    // Builds one handler per provider; they differ only in the body field that holds the
    // credential. Capturing the bare pointer works because the callers pass string literals, which
    // live as long as the program.
    const auto providerCall = [s](Provider provider, const char* credentialKey) {
        return [s, provider, credentialKey](const HttpRequest& request) {
            const ProviderLoginRequest login =
                readProviderLogin(titledBody(request.body, s.settings.titleId), credentialKey);
            return ok(signedInJson(s.accounts.loginWithProvider(provider, login.credential, login.createAccount, request.client)));
        };
    };
    routes_["POST /client/login-with-facebook"] = providerCall(Provider::Facebook, "AccessToken");
    routes_["POST /client/login-with-google"] = providerCall(Provider::Google, "ServerAuthCode");

    routes_["POST /client/register"] = [s](const HttpRequest& request) {
        const RegistrationRequest registration = readRegistration(titledBody(request.body, s.settings.titleId));
        const SignedIn result = s.accounts.registerUser(registration.email, registration.password, registration.userName, request.client);
        return ok({{"PlayerId", result.playerId}, {"SessionTicket", result.ticket}, {"Username", result.userName}});
    };

    routes_["POST /client/send-account-recovery-email"] = [s](const HttpRequest& request) {
        const RecoveryMailRequest mail = readRecoveryMail(titledBody(request.body, s.settings.titleId));
        s.recovery.sendMail(mail.email, request.client);
        return ok(json::object());
    };

    routes_["POST /client/update-player-statistics"] = [s](const HttpRequest& request) {
        const json body = titledBody(request.body, s.settings.titleId);
        // The ticket is checked before the statistics are read, so a caller who isn't signed in
        // gets the ticket error even when the list is malformed too. The player id comes from the
        // session, never from the body.
        const std::string playerId = signedInPlayer(request, s.sessions);
        s.leaderboards.update(playerId, readStatisticsUpdate(body).statistics);
        return ok(json::object());
    };

    routes_["POST /client/get-leaderboard"] = [s](const HttpRequest& request) {
        const json body = titledBody(request.body, s.settings.titleId);
        // Called only for its exception: the board is the same for whoever asks, but a valid
        // ticket is still required.
        signedInPlayer(request, s.sessions);
        const LeaderboardRequest board = readLeaderboardRequest(body);
        // The page is cached as text; splice it in rather than parse it again.
        const std::string page = s.leaderboards.page(board.statisticName, board.startPosition, board.maxResults);
        // The page must itself be complete JSON text, since nothing here checks or escapes it. A
        // page of [] gives {"Code":200,"Status":"OK","Data":{"Leaderboard":[]}}.
        return HttpReply{200, "application/json", R"({"Code":200,"Status":"OK","Data":{"Leaderboard":)" + page + "}}"};
    };

    // Ends the session whose ticket it carries; an unknown or already ended ticket is no error, so a
    // client that signs out twice, or after expiry, is not told otherwise.
    routes_["POST /client/sign-out"] = [s](const HttpRequest& request) {
        // The result is dropped because sign-out needs no fields beyond the title, but the check
        // still has to pass.
        titledBody(request.body, s.settings.titleId);
        if (request.ticket.empty()) {
            throw ApiErrorException{errors::missingTicket()};
        }
        // Closes directly instead of going through signedInPlayer, which would throw for a ticket
        // that has already ended.
        s.sessions.close(request.ticket);
        return ok(json::object());
    };

    routes_["POST /client/get-room-ticket"] = [s](const HttpRequest& request) {
        const json body = titledBody(request.body, s.settings.titleId);
        const std::string playerId = signedInPlayer(request, s.sessions);
        const RoomTicketRequest asked = readRoomTicketRequest(body);
        const IssuedRoomTicket issued = s.roomTickets.issue(playerId, asked.region, asked.sessionKey);
        return ok({{"RoomTicket", issued.ticket}, {"ExpiresAt", issued.expiresAt}});
    };

    // Needs neither title nor ticket and answers outside the usual envelope, with the keys at the
    // top level.
    routes_["GET /health"] = [s](const HttpRequest&) {
        return HttpReply{200, "application/json",
                         json{{"status", "ok"}, {"schemaVersion", s.database.schemaVersion()}}.dump()};
    };
}

}  // namespace racing::server
