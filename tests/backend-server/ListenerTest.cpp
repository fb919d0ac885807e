// The listener against held, slow and malformed connections, over real sockets. Other clients
// come from other loopback addresses (127.0.0.2 and up).
#include "backend-harness/RawConnection.h"
#include "backend-harness/TestServer.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <memory>
#include <vector>

namespace racing::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

const std::string kHealth = "GET /health HTTP/1.1\r\nHost: x\r\n\r\n";

std::unique_ptr<TestServer> serverWithLimits(int idle, int head, int request, std::size_t perAddress = 64) {
    return std::make_unique<TestServer>(Storage::Sqlite, [=](server::ServerSettings& settings, server::ServerParts&) {
        settings.httpThreads = 2;  // held connections must not need a worker each
        settings.maxConnectionsPerAddress = perAddress;
        settings.connectionIdleSeconds = idle;
        settings.requestHeadSeconds = head;
        settings.requestSeconds = request;
    });
}

TEST(Listener, HundredsOfHeldConnectionsFromOneAddressLeaveOtherClientsAnswered) {
    auto server = serverWithLimits(60, 60, 60, 64);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 300; ++i) {
        held.push_back(std::make_unique<RawConnection>("127.0.0.1", server->port()));
        ASSERT_TRUE(held.back()->connected());
        if (i % 2 == 1) {
            held.back()->send("POST /client/get-leaderboard HTTP/1.1\r\nHost: x\r\nX-Slow: ");  // a head that never ends
        }
    }
    // Past the cap each connection is told why and closed; the first 64 stay open.
    std::vector<pollfd> waits;
    for (auto& connection : held) {
        waits.push_back({connection->descriptor(), POLLIN, 0});
    }
    int answered = 0;
    const auto end = std::chrono::steady_clock::now() + seconds(20);
    while (answered < 236 && std::chrono::steady_clock::now() < end) {
        answered = 0;
        ASSERT_GE(::poll(waits.data(), waits.size(), 1000), 0);
        for (const pollfd& wait : waits) {
            answered += (wait.revents & POLLIN) != 0 ? 1 : 0;
        }
    }
    int refused = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if ((waits[i].revents & POLLIN) == 0) {
            continue;
        }
        const std::string reply = held[i]->readReply(seconds(10));
        EXPECT_EQ(statusOf(reply), 429) << reply;
        EXPECT_NE(reply.find("TooManyConnections"), std::string::npos);
        ++refused;
    }
    EXPECT_EQ(refused, 236);

    for (int i = 0; i < 20; ++i) {
        RawConnection other("127.0.0." + std::to_string(2 + i % 5), server->port());
        ASSERT_TRUE(other.send(kHealth));
        EXPECT_EQ(statusOf(other.readReply(seconds(10))), 200);
    }
    RawConnection sameAddress("127.0.0.1", server->port());
    EXPECT_EQ(statusOf(sameAddress.readReply(seconds(10))), 429);
}

TEST(Listener, IdleAndTricklingConnectionsAreClosedAtTheirTimeLimits) {
    auto server = serverWithLimits(1, 1, 2);
    RawConnection idle("127.0.0.2", server->port());
    EXPECT_TRUE(idle.waitForClose(seconds(20)));

    RawConnection keptAlive("127.0.0.3", server->port());
    ASSERT_TRUE(keptAlive.send(kHealth));
    EXPECT_EQ(statusOf(keptAlive.readReply(seconds(10))), 200);
    EXPECT_TRUE(keptAlive.waitForClose(seconds(20)));

    // A byte every 100 ms keeps the connection busy, but its head is never done in time.
    RawConnection trickler("127.0.0.4", server->port());
    const std::string head = "POST /client/get-leaderboard HTTP/1.1\r\nHost: x\r\nX-Padding: " + std::string(400, 'x');
    bool closed = false;
    for (std::size_t i = 0; i < head.size() && !closed; ++i) {
        trickler.send(head.substr(i, 1));
        closed = trickler.waitForClose(milliseconds(100));
    }
    EXPECT_TRUE(closed);
}

// With time limits far away, an answer can only come from the refusal itself.
TEST(Listener, AMalformedHeadGetsItsRefusalAtOnce) {
    auto server = serverWithLimits(60, 60, 60);
    for (const std::string bytes : {"GET /health HTTP/1.1\nHost: x\n\n", "GET /health HTTP/1.1\n", "GARBAGE\r\n",
                                    "GET /health HTTP/2.0\r\n", "GET /health HTTP/1.1\r\nHost: x\n"}) {
        RawConnection connection("127.0.0.2", server->port());
        ASSERT_TRUE(connection.send(bytes));
        const std::string reply = connection.readReply(seconds(30));
        EXPECT_EQ(statusOf(reply), 400) << bytes;
        EXPECT_TRUE(connection.waitForClose(seconds(30))) << bytes;
    }
}

}  // namespace
}  // namespace racing::testing
