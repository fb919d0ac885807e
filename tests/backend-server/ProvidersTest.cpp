// Facebook and Google sign-ins through a verification service configured by address.
#include "backend-harness/TestServer.h"

#include <httplib.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace racing::testing {
namespace {

using nlohmann::json;

// A stand-in verification service: "good-<id>" is valid for user <id>, "down" fails, anything else is refused.
class FakeProvider {
public:
    // Returns only once the server is running, so a test can use url() straight away.
    FakeProvider() {
        http_.Post("/verify", [](const httplib::Request& request, httplib::Response& response) {
            // A missing Credential field reads as an empty string and ends in the 401 branch.
            const std::string credential = json::parse(request.body).value("Credential", "");
            if (credential.rfind("good-", 0) == 0) {
                // Drops the five characters of "good-", so "good-100" answers with the id "100".
                response.set_content(json{{"ExternalId", credential.substr(5)}}.dump(), "application/json");
            } else if (credential == "down") {
                response.status = 500;
            } else {
                response.status = 401;
            }
        });
        // Takes a free port and learns its number before the listening thread starts, so parallel
        // runs do not clash over a fixed one.
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) {
            std::this_thread::yield();
        }
    }
    // stop() makes the listening call return; the thread must then be joined, as destroying a
    // joinable std::thread ends the program.
    ~FakeProvider() {
        http_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/verify"; }

private:
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

TEST(Providers, AVerifiedCredentialSignsInTheSameAccountEachTime) {
    // Declared before the server so that it is destroyed after it and stays reachable for as long
    // as the server runs.
    FakeProvider provider;
    TestServer server(Storage::Sqlite, [&](server::ServerSettings& settings, server::ServerParts&) {
        // Both providers share one address, so the same credential yields the same external id for
        // each, and only the sign-in path tells them apart.
        settings.facebookVerifierUrl = provider.url();
        settings.googleVerifierUrl = provider.url();
    });
    // The credential's field name is a parameter because the two calls differ in it: AccessToken
    // for Facebook, ServerAuthCode for Google.
    const auto signIn = [&](const std::string& path, const std::string& key, const std::string& credential, bool create) {
        return postJson(server.baseUrl(), path, json{{"TitleId", "TEST1"}, {key, credential}, {"CreateAccount", create}}.dump());
    };
    // The credential is valid but CreateAccount is false, so the sign-in must fail without making
    // an account; the first sign-in below can then still report NewlyCreated.
    const RawAnswer notYet = signIn("/client/login-with-facebook", "AccessToken", "good-100", false);
    EXPECT_EQ(json::parse(notYet.body)["Error"], "AccountNotFound");

    const json first = json::parse(signIn("/client/login-with-facebook", "AccessToken", "good-100", true).body);
    // Asks for creation again, yet must find the existing account: CreateAccount permits a new
    // account and does not force one.
    const json again = json::parse(signIn("/client/login-with-facebook", "AccessToken", "good-100", true).body);
    EXPECT_TRUE(first["Data"]["NewlyCreated"].get<bool>());
    EXPECT_FALSE(again["Data"]["NewlyCreated"].get<bool>());
    EXPECT_EQ(first["Data"]["PlayerId"], again["Data"]["PlayerId"]);

    // The same provider id through Google is another identity.
    const json google = json::parse(signIn("/client/login-with-google", "ServerAuthCode", "good-100", true).body);
    EXPECT_NE(google["Data"]["PlayerId"], first["Data"]["PlayerId"]);

    // The provider's 401 reaches the client as a 401, while its 500 below becomes a 502, so a bad
    // credential can be told from a broken service.
    const RawAnswer refused = signIn("/client/login-with-facebook", "AccessToken", "forged", true);
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(json::parse(refused.body)["Error"], "InvalidProviderCredential");
    const RawAnswer down = signIn("/client/login-with-google", "ServerAuthCode", "down", true);
    EXPECT_EQ(down.status, 502);
    EXPECT_EQ(json::parse(down.body)["Error"], "ProviderUnavailable");
    // One account from Facebook and one from Google; the early, refused and failed sign-ins added
    // none.
    EXPECT_EQ(server.rows("accounts"), 2);
}

}  // namespace
}  // namespace racing::testing
