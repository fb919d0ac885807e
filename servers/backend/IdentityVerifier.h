#pragma once

#include <memory>
#include <optional>
#include <string>

namespace racing::server {

// Checks a sign-in provider's credential (an access token or a server authorisation code) and
// names the provider's user it belongs to.
class IdentityVerifier {
public:
    virtual ~IdentityVerifier() = default;
    // The provider's user id, or nothing when the provider refused the credential. Throws
    // std::runtime_error when the provider could not be asked.
    virtual std::optional<std::string> verify(const std::string& credential) = 0;
};

// Asks a verification service: POST {url} with {"Credential": "..."}; it answers 200 with
// {"ExternalId": "..."} for a valid credential and 401 or 403 for a refused one.
std::unique_ptr<IdentityVerifier> makeHttpIdentityVerifier(const std::string& url, const std::string& caFile);

}  // namespace racing::server
