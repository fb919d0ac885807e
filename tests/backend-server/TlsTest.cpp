// HTTPS with a throwaway certificate authority made by the openssl command for this test only.
#include "backend-harness/TestServer.h"
#include "platform/backend/HttpBackendClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace racing::testing {
namespace {

// Gives each test a server with its own certificate, signed by an authority that was made moments
// before.
class Tls : public ::testing::Test {
protected:
    void SetUp() override {
        folder = database.folder();
        const std::string f = folder.string();
        // Makes an authority, a server certificate signed by it, and an unrelated self-signed
        // certificate. The certificate names the IP address as a subjectAltName because the client
        // connects by address. The && chain stops at the first failing step, so the exit status
        // checked below covers them all.
        const std::string script =
            "cd '" + f + "' && "
            "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 1 -subj /CN=TestCA 2>/dev/null && "
            "openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj /CN=127.0.0.1 2>/dev/null && "
            "printf 'subjectAltName=IP:127.0.0.1\\n' > san.txt && "
            "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 1 "
            "-extfile san.txt 2>/dev/null && "
            "openssl req -x509 -newkey rsa:2048 -nodes -keyout other.key -out other.pem -days 1 -subj /CN=Other 2>/dev/null";
        ASSERT_EQ(std::system(script.c_str()), 0) << "openssl could not make the test certificates";
        // Setting both the certificate and the key is what the test relies on to get an https
        // address.
        server = std::make_unique<TestServer>(Storage::Sqlite, [&](server::ServerSettings& settings, server::ServerParts&) {
            settings.tlsCert = (folder / "server.pem").string();
            settings.tlsKey = (folder / "server.key").string();
        });
    }

    // Signs in with a client that trusts only caFile and tells whether it worked. The report is
    // written on failure and left alone on success.
    bool customIdLogin(const std::string& caFile, std::string& report) {
        backend::HttpBackendClient client({server->baseUrl(), "TEST1", caFile, std::chrono::seconds(10)});
        bool succeeded = false;
        client.loginWithCustomId("tls-device", true, [&](const backend::LoginResult&) { succeeded = true; },
                                 [&](const backend::BackendError& error) { report = backend::errorReport(error); });
        // Waits longer than the 10 seconds given to the client, so the client's own limit should
        // be reached first. poll() must then report exactly one result, and only after it is the
        // flag read.
        EXPECT_TRUE(client.waitForResult(std::chrono::seconds(20)));
        EXPECT_EQ(client.poll(), 1);
        return succeeded;
    }

    // Used here for its folder, which holds the certificates. Members are destroyed in reverse
    // order, so the server goes before the owner of the folder its files lie in.
    TestDatabase database{Storage::Sqlite};
    std::filesystem::path folder;
    std::unique_ptr<TestServer> server;
};

TEST_F(Tls, TheClientTrustsTheConfiguredAuthorityAndNoOther) {
    ASSERT_EQ(server->baseUrl().rfind("https://", 0), 0u);
    std::string report;
    EXPECT_TRUE(customIdLogin((folder / "ca.pem").string(), report)) << report;
    // A well-formed certificate that did not sign the server's. The sign-in must fail as a
    // connection error, not as an answer from the server.
    EXPECT_FALSE(customIdLogin((folder / "other.pem").string(), report));
    EXPECT_NE(report.find("Could not reach the accounts server"), std::string::npos) << report;
}

}  // namespace
}  // namespace racing::testing
