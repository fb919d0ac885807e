#include "servers/backend/JsonFields.h"
#include "servers/backend/Routes.h"

namespace racing::server {
namespace {

using nlohmann::json;

constexpr std::int64_t kMaxLeaderboardPage = 100;
constexpr std::size_t kMaxStatisticsPerUpdate = 25;

HttpReply ok(const json& data) { return {200, "application/json", json{{"Code", 200}, {"Status", "OK"}, {"Data", data}}.dump()}; }

const std::string kStatisticNameRule = "StatisticName must be 1 to 50 letters, digits, dashes or underscores.";

bool validStatisticName(const std::string& name) {
    return !name.empty() && name.size() <= 50 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// Body must be an object with the right title id before any other field is looked at.
json titledBody(const HttpRequest& request, const ServerSettings& settings) {
    json body = parseObject(request.body);
    JsonFields fields(body);
    const std::string titleId = fields.text("TitleId");
    fields.finish();
    if (titleId != settings.titleId) {
        throw ApiErrorException{errors::unknownTitle()};
    }
    return body;
}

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

void Routes::addApiCalls() {
    const Services s = services_;

    routes_["POST /client/login-with-email"] = [s](const HttpRequest& request) {
        json body = titledBody(request, s.settings);
        JsonFields fields(body);
        const std::string email = fields.text("Email");
        const std::string password = fields.text("Password");
        const bool withInfo = fields.flag("IncludeAccountInfo", false);
        const bool withStatistics = fields.flag("IncludeStatistics", false);
        fields.finish();
        const SignedIn result = s.accounts.loginWithEmail(email, password, request.client);
        json data = signedInJson(result);
        if (withInfo) {
            data["AccountInfo"] = {{"Username", result.userName}, {"Email", result.email}};
        }
        if (withStatistics) {
            data["Statistics"] = json::array();
            for (const auto& statistic : s.accounts.statisticsOf(result.playerId)) {
                data["Statistics"].push_back({{"StatisticName", statistic.name}, {"Value", statistic.value}});
            }
        }
        return ok(data);
    };

    routes_["POST /client/login-with-custom-id"] = [s](const HttpRequest& request) {
        json body = titledBody(request, s.settings);
        JsonFields fields(body);
        const std::string customId = fields.text("CustomId");
        const bool create = fields.flag("CreateAccount", false);
        fields.finish();
        return ok(signedInJson(s.accounts.loginWithCustomId(customId, create)));
    };

    const auto providerCall = [s](Provider provider, const char* credentialKey) {
        return [s, provider, credentialKey](const HttpRequest& request) {
            json body = titledBody(request, s.settings);
            JsonFields fields(body);
            const std::string credential = fields.text(credentialKey);
            const bool create = fields.flag("CreateAccount", false);
            fields.finish();
            return ok(signedInJson(s.accounts.loginWithProvider(provider, credential, create)));
        };
    };
    routes_["POST /client/login-with-facebook"] = providerCall(Provider::Facebook, "AccessToken");
    routes_["POST /client/login-with-google"] = providerCall(Provider::Google, "ServerAuthCode");

    routes_["POST /client/register"] = [s](const HttpRequest& request) {
        json body = titledBody(request, s.settings);
        JsonFields fields(body);
        const std::string email = fields.text("Email");
        const std::string password = fields.text("Password");
        const std::string userName = fields.text("Username");
        fields.finish();
        const SignedIn result = s.accounts.registerUser(email, password, userName);
        return ok({{"PlayerId", result.playerId}, {"SessionTicket", result.ticket}, {"Username", result.userName}});
    };

    routes_["POST /client/send-account-recovery-email"] = [s](const HttpRequest& request) {
        json body = titledBody(request, s.settings);
        JsonFields fields(body);
        const std::string email = fields.text("Email");
        fields.finish();
        s.recovery.sendMail(email, request.client);
        return ok(json::object());
    };

    routes_["POST /client/update-player-statistics"] = [s](const HttpRequest& request) {
        json body = titledBody(request, s.settings);
        const std::string playerId = signedInPlayer(request, s.sessions);
        JsonFields fields(body);
        std::vector<store::StatisticValue> statistics;
        for (const json& entry : fields.array("Statistics", 1, kMaxStatisticsPerUpdate)) {
            if (!entry.is_object()) {
                fields.fail("Statistics", "Each statistic must be an object with StatisticName and Value.");
                continue;
            }
            JsonFields one(entry);
            store::StatisticValue statistic{one.text("StatisticName", validStatisticName, kStatisticNameRule),
                                            one.integer("Value", INT32_MIN, INT32_MAX)};
            one.finish();
            statistics.push_back(statistic);
        }
        fields.finish();
        s.leaderboards.update(playerId, statistics);
        return ok(json::object());
    };

    routes_["POST /client/get-leaderboard"] = [s](const HttpRequest& request) {
        json body = titledBody(request, s.settings);
        signedInPlayer(request, s.sessions);
        JsonFields fields(body);
        const std::string name = fields.text("StatisticName", validStatisticName, kStatisticNameRule);
        const std::int64_t start = fields.integer("StartPosition", 0, 1'000'000);
        const std::int64_t count = fields.integer("MaxResultsCount", 1, kMaxLeaderboardPage);
        fields.finish();
        // The page is cached as text; splice it in rather than parse it again.
        const std::string page = s.leaderboards.page(name, start, count);
        return HttpReply{200, "application/json", R"({"Code":200,"Status":"OK","Data":{"Leaderboard":)" + page + "}}"};
    };

    routes_["GET /health"] = [s](const HttpRequest&) {
        return HttpReply{200, "application/json",
                         json{{"status", "ok"}, {"schemaVersion", s.database.schemaVersion()}}.dump()};
    };
}

}  // namespace racing::server
