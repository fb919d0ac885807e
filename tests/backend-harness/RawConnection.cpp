/*
 * Sends hand-written request bytes over a TCP socket and gathers the reply within a time limit.
 * The constructor binds the chosen loopback address and then connects; sending and reading share
 * that one descriptor. A descriptor of -1 means the connection failed, and every use of it checks
 * for that first. Bytes that arrive while waitForClose() waits are kept, and the next readReply()
 * starts with them.
 */
#include "backend-harness/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace racing::testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Port 0 is used for the local end and lets the system pick a free port.
sockaddr_in loopback(const std::string& address, int port) {
    sockaddr_in out{};
    out.sin_family = AF_INET;
    out.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, address.c_str(), &out.sin_addr);
    return out;
}

// A whole reply is its head and as many body bytes as its Content-Length says.
bool wholeReply(const std::string& text) {
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return false;
    }
    const std::size_t length = text.find("Content-Length: ");
    // A match beyond the end of the head is body text and does not count. The 16 skips
    // "Content-Length: " itself. With the head ending at 40 and a length of 5, the reply is whole
    // at 49 bytes.
    const std::size_t body = length == std::string::npos || length > headEnd
                                 ? 0
                                 : std::strtoul(text.c_str() + length + 16, nullptr, 10);
    return text.size() >= headEnd + 4 + body;
}

}  // namespace

RawConnection::RawConnection(const std::string& fromAddress, int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in local = loopback(fromAddress, 0);
    const sockaddr_in server = loopback("127.0.0.1", port);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool RawConnection::send(const std::string& bytes) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE would
    // end the test process. A partial write counts as failure.
    return fd_ >= 0 && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawConnection::readReply(std::chrono::milliseconds limit) {
    // The end time is fixed once, so a reply that comes in many small pieces still cannot outlast
    // `limit`.
    const auto end = SteadyClock::now() + limit;
    std::string text = std::move(pending_);
    pending_.clear();
    char chunk[4096];
    while (fd_ >= 0 && !wholeReply(text)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now()).count();
        pollfd wait{fd_, POLLIN, 0};
        // A timeout and a poll error both end the loop, and the caller gets whatever part of the
        // reply has come.
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) {
            break;
        }
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    return text;
}

// Only an end of stream or a receive error counts as closed, so data that comes first is stored
// and the wait goes on. Without a connection the answer is true at once.
bool RawConnection::waitForClose(std::chrono::milliseconds limit) {
    const auto end = SteadyClock::now() + limit;
    char chunk[4096];
    while (fd_ >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now()).count();
        pollfd wait{fd_, POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) {
            return false;
        }
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            return true;
        }
        pending_.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

int statusOf(const std::string& reply) {
    // The 9 skips "HTTP/1.1 ", so "HTTP/1.1 404 Not Found" gives 404.
    return reply.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(reply.c_str() + 9) : 0;
}

}  // namespace racing::testing
