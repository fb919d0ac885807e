/*
 * Reads JSON settings over a set of starting values. A table maps each accepted key to a small
 * function that checks the JSON type and writes one member, or two for a shared window.
 * parseSettings looks up every key of the document there and stops at the first that is unknown or
 * mistyped. loadSettingsFile only fetches the text and hands it on. To add a setting, give
 * ServerSettings a member and the table a row; without the row its key is refused as unknown.
 */
#include "servers/backend/ServerSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace racing::server {
namespace {

using json = nlohmann::json;
using Setter = std::function<void(ServerSettings&, const json&)>;

// nlohmann converts between number kinds silently (-1.5 into an unsigned count); settings do not.
template <class T>
T strictly(const json& value) {
    // Stays false unless the branch for T accepts the value, so null, arrays and objects are
    // refused for every T.
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) {
        fits = value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        fits = value.is_string();
    } else if constexpr (std::is_unsigned_v<T>) {
        // The parser stores whole numbers without a minus sign as unsigned, so 64 passes while -1
        // and 64.0 do not.
        fits = value.is_number_unsigned();
    } else {
        // Accepts signed and unsigned whole numbers alike, since 8080 is parsed as unsigned even
        // when the member is a plain int. A number written with a fraction, such as 5.0, is
        // refused.
        fits = value.is_number_integer();
    }
    if (!fits) {
        throw std::runtime_error("wrong type");
    }
    return value.get<T>();
}

template <class T>
Setter field(T ServerSettings::*member) {
    // T is deduced from the member pointer, so the declared type of the member decides which JSON
    // type is accepted. Changing that type in ServerSettings changes what settings files may hold.
    return [member](ServerSettings& settings, const json& value) { settings.*member = strictly<T>(value); };
}

template <class Outer, class T>
Setter nested(Outer ServerSettings::*outer, T Outer::*inner) {
    // Reads as (settings.*outer).*inner: first the inner struct, then its member. Only that one
    // member is written, so setting failedLoginsPerAccount to 8 turns {5, 900} into {8, 900} and
    // keeps the window.
    return [outer, inner](ServerSettings& settings, const json& value) { settings.*outer.*inner = strictly<T>(value); };
}

const std::map<std::string, Setter>& setters() {
    // Built on the first call and shared by later ones. The keys are the names used in settings
    // files, so renaming one makes existing files fail as having an unknown setting.
    static const std::map<std::string, Setter> all = {
        {"host", field(&ServerSettings::host)},
        {"port", field(&ServerSettings::port)},
        {"database", field(&ServerSettings::database)},
        {"titleId", field(&ServerSettings::titleId)},
        {"tlsCert", field(&ServerSettings::tlsCert)},
        {"tlsKey", field(&ServerSettings::tlsKey)},
        {"argon2Passes", nested(&ServerSettings::hashCost, &HashCost::passes)},
        {"argon2MemoryBytes", nested(&ServerSettings::hashCost, &HashCost::memoryBytes)},
        {"maxConcurrentHashes", field(&ServerSettings::maxConcurrentHashes)},
        {"hashSlotsKeptForLogins", field(&ServerSettings::hashSlotsKeptForLogins)},
        {"hashWaitMilliseconds", field(&ServerSettings::hashWaitMilliseconds)},
        {"httpThreads", field(&ServerSettings::httpThreads)},
        {"maxConnections", field(&ServerSettings::maxConnections)},
        {"maxConnectionsPerAddress", field(&ServerSettings::maxConnectionsPerAddress)},
        {"connectionIdleSeconds", field(&ServerSettings::connectionIdleSeconds)},
        {"requestHeadSeconds", field(&ServerSettings::requestHeadSeconds)},
        {"requestSeconds", field(&ServerSettings::requestSeconds)},
        {"maxBodyBytes", field(&ServerSettings::maxBodyBytes)},
        {"ticketLifetimeSeconds", field(&ServerSettings::ticketLifetimeSeconds)},
        {"failedLoginsPerAccount", nested(&ServerSettings::failedLoginsPerAccount, &RateLimit::maxEvents)},
        {"failedLoginsPerAddress", nested(&ServerSettings::failedLoginsPerAddress, &RateLimit::maxEvents)},
        {"failedLoginWindowSeconds",
         [](ServerSettings& s, const json& v) {
             // One key sets both windows while the counts stay separate: 600 turns the defaults
             // {5, 900} and {50, 900} into {5, 600} and {50, 600}.
             s.failedLoginsPerAccount.windowSeconds = s.failedLoginsPerAddress.windowSeconds = strictly<std::int64_t>(v);
         }},
        {"recoveryMailsPerAccount", nested(&ServerSettings::recoveryMailsPerAccount, &RateLimit::maxEvents)},
        {"recoveryMailsPerAddress", nested(&ServerSettings::recoveryMailsPerAddress, &RateLimit::maxEvents)},
        {"recoveryMailWindowSeconds",
         [](ServerSettings& s, const json& v) {
             // Shared in the same way: the limits per account and per address keep their own
             // counts but use one window.
             s.recoveryMailsPerAccount.windowSeconds = s.recoveryMailsPerAddress.windowSeconds = strictly<std::int64_t>(v);
         }},
        {"registrationsPerAddress", nested(&ServerSettings::registrationsPerAddress, &RateLimit::maxEvents)},
        {"registrationWindowSeconds", nested(&ServerSettings::registrationsPerAddress, &RateLimit::windowSeconds)},
        {"accountLoginsPerAddress", nested(&ServerSettings::accountLoginsPerAddress, &RateLimit::maxEvents)},
        {"accountLoginWindowSeconds", nested(&ServerSettings::accountLoginsPerAddress, &RateLimit::windowSeconds)},
        {"maxStatisticRise", field(&ServerSettings::maxStatisticRise)},
        {"statisticUpdatesPerAccount", nested(&ServerSettings::statisticUpdatesPerAccount, &RateLimit::maxEvents)},
        {"statisticUpdateWindowSeconds",
         nested(&ServerSettings::statisticUpdatesPerAccount, &RateLimit::windowSeconds)},
        {"roomTicketKeyFile", field(&ServerSettings::roomTicketKeyFile)},
        {"roomTicketKeyFolder", field(&ServerSettings::roomTicketKeyFolder)},
        {"roomAppId", field(&ServerSettings::roomAppId)},
        {"roomTicketLifetimeSeconds", field(&ServerSettings::roomTicketLifetimeSeconds)},
        {"roomTicketsPerAccount", nested(&ServerSettings::roomTicketsPerAccount, &RateLimit::maxEvents)},
        {"recoveryLinkBase", field(&ServerSettings::recoveryLinkBase)},
        {"recoveryTokenLifetimeSeconds", field(&ServerSettings::recoveryTokenLifetimeSeconds)},
        {"mailFrom", field(&ServerSettings::mailFrom)},
        {"outboxFolder", field(&ServerSettings::outboxFolder)},
        {"smtpUrl", nested(&ServerSettings::smtp, &SmtpSettings::url)},
        {"smtpUser", nested(&ServerSettings::smtp, &SmtpSettings::user)},
        {"smtpPassword", nested(&ServerSettings::smtp, &SmtpSettings::password)},
        {"smtpCaFile", nested(&ServerSettings::smtp, &SmtpSettings::caFile)},
        {"smtpRequireTls", nested(&ServerSettings::smtp, &SmtpSettings::requireTls)},
        {"facebookVerifierUrl", field(&ServerSettings::facebookVerifierUrl)},
        {"googleVerifierUrl", field(&ServerSettings::googleVerifierUrl)},
        {"verifierCaFile", field(&ServerSettings::verifierCaFile)},
        {"logLevel", field(&ServerSettings::logLevel)},
    };
    return all;
}

}  // namespace

// The starting values come in by value, so when a later key throws, the caller's own settings are
// untouched by the keys already applied. Keys absent from the document keep their starting value,
// and an empty object returns the base unchanged.
ServerSettings parseSettings(const std::string& jsonText, ServerSettings base) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check reports together with valid JSON that is not an object.
    const json document = json::parse(jsonText, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::runtime_error("settings are not a JSON object");
    }
    for (const auto& [key, value] : document.items()) {
        const auto found = setters().find(key);
        if (found == setters().end()) {
            throw std::runtime_error("unknown setting '" + key + "'");
        }
        try {
            found->second(base, value);
        } catch (const std::exception&) {
            // The setter does not know which key it serves, so its error is replaced here by one
            // that names the setting.
            throw std::runtime_error("setting '" + key + "' has the wrong type");
        }
    }
    return base;
}

ServerSettings loadSettingsFile(const std::string& path, ServerSettings base) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read settings file " + path);
    }
    std::stringstream text;
    // An empty file leaves the text empty, which parseSettings refuses; a file without settings
    // must still hold {}.
    text << file.rdbuf();
    return parseSettings(text.str(), std::move(base));
}

}  // namespace racing::server
