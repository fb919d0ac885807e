/*
 * Asks an identity provider over HTTP whether a credential is valid. The address is split once at
 * construction; each verify() then posts the credential as JSON and ends in one of three ways: the
 * user's external id, nullopt when the provider refuses the credential, or an exception when no
 * usable answer came back.
 */
#include "servers/backend/IdentityVerifier.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <stdexcept>

namespace racing::server {
namespace {

class HttpIdentityVerifier final : public IdentityVerifier {
public:
    HttpIdentityVerifier(const std::string& url, std::string caFile) : caFile_(std::move(caFile)) {
        static const std::regex form(R"(^(https?://[^/]+)(/.*)?$)");
        std::smatch parts;
        if (!std::regex_match(url, parts, form)) {
            throw std::invalid_argument("verifier address must be http://host[:port]/path or https://...");
        }
        origin_ = parts[1];
        path_ = parts[2].matched ? std::string(parts[2]) : "/";
    }

    std::optional<std::string> verify(const std::string& credential) override {
        // A client per call means that concurrent calls share only the strings set at
        // construction.
        httplib::Client client(origin_);
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
        client.enable_server_certificate_verification(true);
        if (!caFile_.empty()) {
            client.set_ca_cert_path(caFile_.c_str());
        }
        const nlohmann::json body = {{"Credential", credential}};
        const auto response = client.Post(path_.c_str(), body.dump(), "application/json");
        if (!response) {
            throw std::runtime_error("identity provider unreachable (" + httplib::to_string(response.error()) + ")");
        }
        if (response->status == 401 || response->status == 403) {
            return std::nullopt;
        }
        // With exceptions turned off, malformed JSON yields a discarded value, which fails the
        // is_object() test below and is reported like any other unexpected answer.
        const auto answer = nlohmann::json::parse(response->body, nullptr, false);
        if (response->status != 200 || !answer.is_object() || !answer.contains("ExternalId") ||
            !answer["ExternalId"].is_string() || answer["ExternalId"].get<std::string>().empty()) {
            throw std::runtime_error("identity provider gave an unexpected answer (HTTP " +
                                     std::to_string(response->status) + ")");
        }
        return answer["ExternalId"].get<std::string>();
    }

private:
    std::string origin_;
    std::string path_;
    std::string caFile_;
};

}  // namespace

std::unique_ptr<IdentityVerifier> makeHttpIdentityVerifier(const std::string& url, const std::string& caFile) {
    return std::make_unique<HttpIdentityVerifier>(url, caFile);
}

}  // namespace racing::server
