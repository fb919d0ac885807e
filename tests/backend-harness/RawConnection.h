#pragma once

#include <chrono>
#include <string>

namespace racing::testing {

// A plain TCP connection to a local server from a chosen loopback address (127.0.0.2 and up act
// as other clients), for requests no HTTP library would send.
class RawConnection {
public:
    RawConnection(const std::string& fromAddress, int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    bool send(const std::string& bytes);
    // Reads until the server closes the connection or one whole reply (head and Content-Length
    // body) is in, waiting at most `limit`; returns what came.
    std::string readReply(std::chrono::milliseconds limit);
    // Waits at most `limit` for the server to close the connection; true when it did.
    bool waitForClose(std::chrono::milliseconds limit);

private:
    int fd_ = -1;
    std::string pending_;
};

// The status of a reply's text, 0 when it has none.
int statusOf(const std::string& reply);

}  // namespace racing::testing
