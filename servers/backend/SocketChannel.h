#pragma once

#include <cstddef>
#include <memory>

typedef struct ssl_ctx_st SSL_CTX;

namespace racing::server {

// The bytes of one non-blocking connection, in the clear or through TLS. Each call does what it
// can without waiting and says what it needs next.
class SocketChannel {
public:
    enum class Io { Done, WantRead, WantWrite, Closed };

    virtual ~SocketChannel() = default;
    // Done once the channel can carry requests (at once in the clear).
    virtual Io handshake() { return Io::Done; }
    // Done with `got` > 0 bytes read.
    virtual Io read(char* buffer, std::size_t size, std::size_t& got) = 0;
    // Done with `sent` > 0 bytes written.
    virtual Io write(const char* data, std::size_t size, std::size_t& sent) = 0;
    // Bytes already read off the socket and waiting inside the channel, which the socket's
    // readiness does not show.
    virtual bool holdsReadBytes() const { return false; }
};

std::unique_ptr<SocketChannel> plainChannel(int fd);
std::unique_ptr<SocketChannel> tlsChannel(SSL_CTX* context, int fd);

}  // namespace racing::server
