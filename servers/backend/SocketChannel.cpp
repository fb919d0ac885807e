/*
 * Carries a connection's bytes either straight over the socket or through OpenSSL, behind one
 * interface. Both kinds translate the outcome of a system or library call into Io, so the caller
 * learns whether to go on, wait for readiness or give up. Neither closes the descriptor, which
 * stays the caller's to close after the channel is gone.
 */
#include "servers/backend/SocketChannel.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <cerrno>
#include <climits>

namespace racing::server {
namespace {

using Io = SocketChannel::Io;

class PlainChannel final : public SocketChannel {
public:
    explicit PlainChannel(int fd) : fd_(fd) {}

    Io read(char* buffer, std::size_t size, std::size_t& got) override {
        const ssize_t n = ::recv(fd_, buffer, size, 0);
        if (n > 0) {
            got = static_cast<std::size_t>(n);
            return Io::Done;
        }
        // An interrupted call counts as not ready and is simply tried again later. A result of 0
        // means the peer has ended its side.
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? Io::WantRead : Io::Closed;
    }

    Io write(const char* data, std::size_t size, std::size_t& sent) override {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which ends the process by default.
        const ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
        if (n > 0) {
            sent = static_cast<std::size_t>(n);
            return Io::Done;
        }
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? Io::WantWrite : Io::Closed;
    }

private:
    int fd_;
};

class TlsChannel final : public SocketChannel {
public:
    TlsChannel(SSL_CTX* context, int fd) : ssl_(SSL_new(context)) {
        SSL_set_fd(ssl_, fd);
        // Takes the server's side of the handshake, which handshake() then drives step by step.
        SSL_set_accept_state(ssl_);
        // A reply is written in pieces as the socket takes them, from a buffer that stays put.
        SSL_set_mode(ssl_, SSL_MODE_ENABLE_PARTIAL_WRITE);
    }
    ~TlsChannel() override {
        // OpenSSL forbids a shutdown before the handshake is done or after a fatal error. The
        // single call sends the closing notice without waiting for the peer's.
        if (established_) {
            SSL_shutdown(ssl_);
        }
        SSL_free(ssl_);
    }
    TlsChannel(const TlsChannel&) = delete;
    TlsChannel& operator=(const TlsChannel&) = delete;

    Io handshake() override {
        ERR_clear_error();  // a stale error of this thread would be read as this call's
        const int result = SSL_do_handshake(ssl_);
        if (result == 1) {
            established_ = true;
            return Io::Done;
        }
        return wants(result);
    }

    Io read(char* buffer, std::size_t size, std::size_t& got) override {
        ERR_clear_error();  // a stale error of this thread would be read as this call's
        const int n = SSL_read(ssl_, buffer, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
        if (n > 0) {
            got = static_cast<std::size_t>(n);
            return Io::Done;
        }
        return wants(n);
    }

    Io write(const char* data, std::size_t size, std::size_t& sent) override {
        ERR_clear_error();  // a stale error of this thread would be read as this call's
        // After WantRead or WantWrite the same data must be offered again from the same buffer, or
        // OpenSSL fails the retry.
        const int n = SSL_write(ssl_, data, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
        if (n > 0) {
            sent = static_cast<std::size_t>(n);
            return Io::Done;
        }
        return wants(n);
    }

    // TLS decrypts whole records: reading 4 KB of a 16 KB record leaves 12 KB here, and waiting on
    // the socket could then stall although data is at hand.
    bool holdsReadBytes() const override { return SSL_pending(ssl_) > 0; }

private:
    Io wants(int result) {
        // The direction wanted can differ from the call made, since TLS may have to write during a
        // read or read during a write.
        switch (SSL_get_error(ssl_, result)) {
            case SSL_ERROR_WANT_READ: return Io::WantRead;
            case SSL_ERROR_WANT_WRITE: return Io::WantWrite;
            // Covers an orderly close by the peer as well as errors; clearing the flag makes the
            // destructor skip the shutdown.
            default: established_ = false; return Io::Closed;
        }
    }

    SSL* ssl_;
    bool established_ = false;
};

}  // namespace

std::unique_ptr<SocketChannel> plainChannel(int fd) { return std::make_unique<PlainChannel>(fd); }
std::unique_ptr<SocketChannel> tlsChannel(SSL_CTX* context, int fd) { return std::make_unique<TlsChannel>(context, fd); }

}  // namespace racing::server
