#include "servers/backend/ServerSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace racing::server {
namespace {

using json = nlohmann::json;
using Setter = std::function<void(ServerSettings&, const json&)>;

template <class T>
Setter field(T ServerSettings::*member) {
    return [member](ServerSettings& settings, const json& value) { settings.*member = value.get<T>(); };
}

template <class Outer, class T>
Setter nested(Outer ServerSettings::*outer, T Outer::*inner) {
    return [outer, inner](ServerSettings& settings, const json& value) { settings.*outer.*inner = value.get<T>(); };
}

const std::map<std::string, Setter>& setters() {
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
        {"hashWaitMilliseconds", field(&ServerSettings::hashWaitMilliseconds)},
        {"httpThreads", field(&ServerSettings::httpThreads)},
        {"maxBodyBytes", field(&ServerSettings::maxBodyBytes)},
        {"ticketLifetimeSeconds", field(&ServerSettings::ticketLifetimeSeconds)},
        {"failedLoginsPerAccount", nested(&ServerSettings::failedLoginsPerAccount, &RateLimit::maxEvents)},
        {"failedLoginsPerAddress", nested(&ServerSettings::failedLoginsPerAddress, &RateLimit::maxEvents)},
        {"failedLoginWindowSeconds",
         [](ServerSettings& s, const json& v) {
             s.failedLoginsPerAccount.windowSeconds = s.failedLoginsPerAddress.windowSeconds = v.get<std::int64_t>();
         }},
        {"recoveryMailsPerAccount", nested(&ServerSettings::recoveryMailsPerAccount, &RateLimit::maxEvents)},
        {"recoveryMailsPerAddress", nested(&ServerSettings::recoveryMailsPerAddress, &RateLimit::maxEvents)},
        {"recoveryMailWindowSeconds",
         [](ServerSettings& s, const json& v) {
             s.recoveryMailsPerAccount.windowSeconds = s.recoveryMailsPerAddress.windowSeconds = v.get<std::int64_t>();
         }},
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

ServerSettings parseSettings(const std::string& jsonText, ServerSettings base) {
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
        } catch (const json::exception&) {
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
    text << file.rdbuf();
    return parseSettings(text.str(), std::move(base));
}

}  // namespace racing::server
