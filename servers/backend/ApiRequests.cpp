/*
 * Turns request bodies into the typed structs the handlers use. titledBody parses the text and
 * settles the title first; the same JSON object then goes to one reader per call. A reader pulls
 * its fields through JsonFields, which gathers problems as they come up, and finish() raises them,
 * so values may be relied on only after finish() has returned.
 */
#include "servers/backend/ApiRequests.h"

#include "servers/backend/JsonFields.h"

#include "platform/tickets/KeyText.h"

namespace racing::server {
namespace {

// Largest MaxResultsCount a caller may ask for; 100 is accepted and 101 is refused.
constexpr std::int64_t kMaxLeaderboardPage = 100;
constexpr std::size_t kMaxStatisticsPerUpdate = 25;

const std::string kStatisticNameRule = "StatisticName must be 1 to 50 letters, digits, dashes or underscores.";

// The empty test is needed because all_of is true for an empty range. Taking unsigned char matters
// as well: isalnum is undefined for negative values, which a plain char can hold for non-ASCII
// bytes. The limit of 50 counts bytes.
bool validStatisticName(const std::string& name) {
    return !name.empty() && name.size() <= 50 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

bool validRegion(const std::string& region) {
    return !region.empty() && region.size() <= 64 && std::all_of(region.begin(), region.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

// Decodes the key just to see whether it can be decoded; readRoomTicketRequest decodes it again to
// get the value.
bool validSessionKey(const std::string& key) { return tickets::publicKeyFromText(key).has_value(); }

}  // namespace

nlohmann::json titledBody(const std::string& text, const std::string& titleId) {
    nlohmann::json body = parseObject(text);
    JsonFields fields(body);
    const std::string given = fields.text("TitleId");
    // Raises a missing or mistyped TitleId as an invalid-parameters answer, so the comparison
    // below deals only with a well-formed title that doesn't match.
    fields.finish();
    if (given != titleId) {
        throw ApiErrorException{errors::unknownTitle()};
    }
    return body;
}

EmailLoginRequest readEmailLogin(const nlohmann::json& body) {
    JsonFields fields(body);
    EmailLoginRequest out;
    out.email = fields.text("Email");
    out.password = fields.text("Password");
    out.includeAccountInfo = fields.flag("IncludeAccountInfo", false);
    out.includeStatistics = fields.flag("IncludeStatistics", false);
    fields.finish();
    return out;
}

CustomIdLoginRequest readCustomIdLogin(const nlohmann::json& body) {
    JsonFields fields(body);
    CustomIdLoginRequest out;
    out.customId = fields.text("CustomId");
    out.createAccount = fields.flag("CreateAccount", false);
    fields.finish();
    return out;
}

// The caller names the credential's field, so one reader serves every provider and an error report
// carries the name that client really sends.
ProviderLoginRequest readProviderLogin(const nlohmann::json& body, const std::string& credentialKey) {
    JsonFields fields(body);
    ProviderLoginRequest out;
    out.credential = fields.text(credentialKey);
    out.createAccount = fields.flag("CreateAccount", false);
    fields.finish();
    return out;
}

RegistrationRequest readRegistration(const nlohmann::json& body) {
    JsonFields fields(body);
    RegistrationRequest out;
    out.email = fields.text("Email");
    out.password = fields.text("Password");
    out.userName = fields.text("Username");
    fields.finish();
    return out;
}

// Checks only that Email is present and is text; whether it looks like an address is not judged
// here.
RecoveryMailRequest readRecoveryMail(const nlohmann::json& body) {
    JsonFields fields(body);
    RecoveryMailRequest out{fields.text("Email")};
    fields.finish();
    return out;
}

// Reads 1 to 25 entries and keeps them in the order sent. A name that appears twice yields two
// entries, as nothing is merged here.
StatisticsUpdateRequest readStatisticsUpdate(const nlohmann::json& body) {
    JsonFields fields(body);
    StatisticsUpdateRequest out;
    for (const nlohmann::json& entry : fields.array("Statistics", 1, kMaxStatisticsPerUpdate)) {
        if (!entry.is_object()) {
            // Recorded against the outer list, and the loop goes on so that later entries are
            // still looked at. The skip keeps a non-object from reaching the field reader below.
            fields.fail("Statistics", "Each statistic must be an object with StatisticName and Value.");
            continue;
        }
        // Each entry gets its own field reader, because its keys belong to that object and not to
        // the body. Braced initialisation runs left to right, so StatisticName is read before
        // Value.
        JsonFields one(entry);
        store::StatisticValue statistic{one.text("StatisticName", validStatisticName, kStatisticNameRule),
                                        one.integer("Value", INT32_MIN, INT32_MAX)};
        one.finish();
        out.statistics.push_back(statistic);
    }
    fields.finish();
    return out;
}

LeaderboardRequest readLeaderboardRequest(const nlohmann::json& body) {
    JsonFields fields(body);
    LeaderboardRequest out;
    out.statisticName = fields.text("StatisticName", validStatisticName, kStatisticNameRule);
    // Positions count from 0. The start and the page size are bounded separately, so 1,000,000
    // with a page of 100 is still accepted.
    out.startPosition = fields.integer("StartPosition", 0, 1'000'000);
    out.maxResults = fields.integer("MaxResultsCount", 1, kMaxLeaderboardPage);
    fields.finish();
    return out;
}

RoomTicketRequest readRoomTicketRequest(const nlohmann::json& body) {
    JsonFields fields(body);
    RoomTicketRequest out;
    out.region = fields.text("Region", validRegion, "Region must be 1 to 64 letters, digits, dots, dashes or underscores.");
    const std::string key =
        fields.text("SessionKey", validSessionKey, "SessionKey must be a 32-byte key as unpadded base64url.");
    fields.finish();
    // Must stay after finish(): a key that failed validSessionKey has thrown by then, so the
    // optional is known to hold a value when it is dereferenced.
    out.sessionKey = *tickets::publicKeyFromText(key);
    return out;
}

}  // namespace racing::server
