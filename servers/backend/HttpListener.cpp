/*
 * Accepts connections on one thread and serves them on a pool of workers, in the clear or through
 * TLS. acceptLoop() puts sockets in waiting; a worker takes one and stays with it in serve() until
 * it ends, so the number of workers bounds the connections served at once. serve() reads until
 * parseRequest() has a whole request, calls the handler, writes the reply and logs it. The mutex
 * guards waiting and idle, and stop() uses idle to tell connections it may shut from those still
 * at work.
 */
#include "servers/backend/HttpListener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace racing::server {
namespace {

using SteadyClock = std::chrono::steady_clock;

const char* reasonPhrase(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

std::string serialise(const HttpReply& reply, bool keepAlive) {
    std::string out;
    out.reserve(160 + reply.body.size());
    out += "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // Counts the body's bytes; on a kept-alive connection this is how the client finds the end of
    // the reply.
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n\r\n";
    out += reply.body;
    return out;
}

// Gives an empty string for other address families. An IPv4 peer on a dual-stack IPv6 socket shows
// as ::ffff: followed by its address.
std::string peerAddress(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&peer)->sin_addr, text, sizeof text);
    } else if (peer.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_addr, text, sizeof text);
    }
    return text;
}

// The limit applies to each single receive or send, not to a whole request; serve() keeps its own
// clock for that.
void setTimeout(int fd, int seconds) {
    timeval timeout{seconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

// The bytes of one connection, in the clear or through TLS.
class Channel {
public:
    virtual ~Channel() = default;
    virtual long read(char* buffer, std::size_t size) = 0;  // <= 0: closed, timed out or failed
    virtual bool writeAll(const std::string& data) = 0;
};

class PlainChannel final : public Channel {
public:
    explicit PlainChannel(int fd) : fd_(fd) {}
    long read(char* buffer, std::size_t size) override { return ::recv(fd_, buffer, size, 0); }
    bool writeAll(const std::string& data) override {
        std::size_t sent = 0;
        // send() may take only part of the data: if 4,000 of 10,000 bytes go out, the next round
        // continues at byte 4,000. MSG_NOSIGNAL turns a vanished peer into an error return instead
        // of a signal.
        while (sent < data.size()) {
            const ssize_t n = ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int fd_;
};

// Performs the handshake in its constructor, so handshakeDone() must be checked before any read or
// write. It owns the SSL object but not the socket, which has to stay open until the destructor
// has sent its closing message.
class TlsChannel final : public Channel {
public:
    TlsChannel(SSL_CTX* context, int fd) : ssl_(SSL_new(context)) {
        SSL_set_fd(ssl_, fd);
        ok_ = SSL_accept(ssl_) == 1;
    }
    ~TlsChannel() override {
        if (ok_) {
            SSL_shutdown(ssl_);
        }
        SSL_free(ssl_);
    }
    TlsChannel(const TlsChannel&) = delete;
    TlsChannel& operator=(const TlsChannel&) = delete;

    bool handshakeDone() const { return ok_; }
    long read(char* buffer, std::size_t size) override {
        // SSL_read() takes an int, so the size is capped at 1 << 30 before the cast.
        return SSL_read(ssl_, buffer, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
    }
    bool writeAll(const std::string& data) override {
        // In OpenSSL's default mode SSL_write() reports success only after all the data is
        // written, so no loop is needed. Empty data is skipped because a zero-length SSL_write()
        // is undefined.
        return data.empty() || SSL_write(ssl_, data.data(), static_cast<int>(data.size())) == static_cast<int>(data.size());
    }

private:
    SSL* ssl_;
    bool ok_ = false;
};

}  // namespace

struct HttpListener::Impl {
    ListenerSettings settings;
    // Runs on the worker threads, several at once, and must not throw: an exception leaving a
    // worker would end the process.
    Handler handler;
    Refusal refusal;
    Logger logger;

    int listenFd = -1;
    SSL_CTX* tls = nullptr;
    // Atomic because acceptLoop() and serve() read it without the mutex. stop() still sets it
    // under the mutex, so a worker about to sleep on queued cannot miss it.
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::vector<std::thread> workers;

    std::mutex mutex;
    std::condition_variable queued;
    struct Pending {
        int fd;
        std::string address;
    };
    std::deque<Pending> waiting;
    std::unordered_set<int> idle;  // connections waiting for their next request

    ~Impl() {
        if (tls) {
            SSL_CTX_free(tls);
        }
    }

    void setUpTls() {
        // Stored in the member at once, so ~Impl frees the context if loading the files throws.
        tls = SSL_CTX_new(TLS_server_method());
        SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION);
        if (SSL_CTX_use_certificate_chain_file(tls, settings.tlsCert.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(tls, settings.tlsKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(tls) != 1) {
            throw std::runtime_error("cannot load the TLS certificate or key");
        }
    }

    int bind() {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        const std::string port = std::to_string(settings.port);
        if (getaddrinfo(settings.host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) {
            throw std::runtime_error("cannot resolve listen address " + settings.host);
        }
        // Only the first address the host resolves to is used.
        listenFd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
        const int yes = 1;
        // Lets a restarted server bind while connections of the previous run are still in
        // TIME_WAIT.
        setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        const bool bound = listenFd >= 0 && ::bind(listenFd, found->ai_addr, found->ai_addrlen) == 0 &&
                           ::listen(listenFd, SOMAXCONN) == 0;
        freeaddrinfo(found);
        if (!bound) {
            if (listenFd >= 0) {
                ::close(listenFd);
            }
            throw std::runtime_error("cannot listen on " + settings.host + ":" + port + " (" + std::strerror(errno) + ")");
        }
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        // Asks the system for the real port, since a configured port of 0 leaves the choice to it.
        getsockname(listenFd, reinterpret_cast<sockaddr*>(&local), &length);
        return ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&local)->sin6_port
                                                 : reinterpret_cast<sockaddr_in*>(&local)->sin_port);
    }

    void acceptLoop() {
        while (!stopping) {
            pollfd wait{listenFd, POLLIN, 0};
            if (::poll(&wait, 1, 200) <= 0) {
                continue;  // the timeout lets stop() end this loop
            }
            sockaddr_storage peer{};
            socklen_t length = sizeof peer;
            const int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            const int yes = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            std::lock_guard lock(mutex);
            // More waiting connections than threads can ever reach in time: refuse early.
            if (waiting.size() > settings.threads * 4) {
                ::close(fd);
                // With 8 threads, a new connection is still queued when 32 are waiting and is
                // closed without an answer when 33 are.
                continue;
            }
            waiting.push_back({fd, peerAddress(peer)});
            queued.notify_one();
        }
    }

    void workerLoop() {
        for (;;) {
            Pending next;
            {
                std::unique_lock lock(mutex);
                queued.wait(lock, [&] { return stopping || !waiting.empty(); });
                // An empty queue after the wait means that stopping is set, so the worker ends.
                if (waiting.empty()) {
                    return;
                }
                next = waiting.front();
                waiting.pop_front();
            }
            serve(next.fd, next.address);
            // Has to come before close(): the system may reuse the number at once, and a stale
            // entry in idle would let stop() shut down an unrelated connection.
            markIdle(next.fd, false);
            ::close(next.fd);
        }
    }

    // Marks the connection idle (stop() may then shut it) or busy; false once stopping.
    bool markIdle(int fd, bool isIdle) {
        std::lock_guard lock(mutex);
        if (isIdle) {
            idle.insert(fd);
        } else {
            idle.erase(fd);
        }
        // Read under the same lock as the insert, so no connection slips through: either stop()
        // has already run and the caller sees it here, or stop() will find fd in idle.
        return !stopping;
    }

    void serve(int fd, const std::string& address) {
        std::unique_ptr<Channel> channel;
        if (tls) {
            // Set before the TlsChannel is made, because its constructor already reads from the
            // socket.
            setTimeout(fd, settings.requestSeconds);
            auto secure = std::make_unique<TlsChannel>(tls, fd);
            if (!secure->handshakeDone()) {
                return;
            }
            channel = std::move(secure);
        } else {
            channel = std::make_unique<PlainChannel>(fd);
        }
        std::string buffer;
        char chunk[16 * 1024];
        for (;;) {
            if (!markIdle(fd, true)) {
                break;
            }
            setTimeout(fd, settings.idleSeconds);
            // The zero value means that no bytes have arrived for this request yet. Timing starts
            // with the first ones, so the idle wait before them is not counted.
            SteadyClock::time_point started{};
            ParsedRequest parsed = parseRequest(buffer, settings.limits);
            bool sentContinue = false;
            while (parsed.state == ParsedRequest::State::NeedMore) {
                const long n = channel->read(chunk, sizeof chunk);
                if (n <= 0) {
                    markIdle(fd, false);
                    return;
                }
                // The first bytes make the connection busy, so stop() lets it finish, and replace
                // the idle timeout with the request timeout.
                if (started == SteadyClock::time_point{}) {
                    started = SteadyClock::now();
                    markIdle(fd, false);
                    // This timeout restarts with each read, so the total is checked too: with 10
                    // seconds allowed, a peer sending one byte every 4 seconds is dropped at the
                    // read after 12.
                    setTimeout(fd, settings.requestSeconds);
                } else if (SteadyClock::now() - started > std::chrono::seconds(settings.requestSeconds)) {
                    return;  // trickled in too slowly
                }
                buffer.append(chunk, static_cast<std::size_t>(n));
                parsed = parseRequest(buffer, settings.limits);
                // A client that sent Expect holds its body back until told to go on; the flag
                // keeps that answer to one per request.
                if (parsed.expectsContinue && !sentContinue) {
                    sentContinue = channel->writeAll("HTTP/1.1 100 Continue\r\n\r\n");
                }
            }
            if (started == SteadyClock::time_point{}) {
                started = SteadyClock::now();  // a pipelined request already in the buffer
                markIdle(fd, false);
            }
            if (parsed.state == ParsedRequest::State::Refused) {
                // The method and path could not be read, so the log shows "?". The connection then
                // closes, as there is no known start for a next request.
                HttpRequest unknown{"?", "?", {}, address, {}, {}};
                const HttpReply reply = refusal(parsed.refusal);
                channel->writeAll(serialise(reply, false));
                logger(unknown, reply.status, millisSince(started));
                return;
            }
            // Keeps what follows this request: with 300 bytes buffered and 180 consumed, the
            // remaining 120 begin the next one.
            buffer.erase(0, parsed.consumed);
            parsed.request.address = address;
            // If stop() begins after this line, the reply may still promise keep-alive; the next
            // markIdle() then ends the loop.
            const bool keepAlive = parsed.keepAlive && !stopping;
            const HttpReply reply = handler(parsed.request);
            const bool written = channel->writeAll(serialise(reply, keepAlive));
            logger(parsed.request, reply.status, millisSince(started));
            if (!written || !keepAlive) {
                return;
            }
        }
    }

    static double millisSince(SteadyClock::time_point started) {
        return std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count();
    }
};

HttpListener::HttpListener(ListenerSettings settings, Handler handler, Refusal refusal, Logger logger)
    : impl_(std::make_unique<Impl>()) {
    impl_->settings = std::move(settings);
    impl_->handler = std::move(handler);
    impl_->refusal = std::move(refusal);
    impl_->logger = std::move(logger);
    if (impl_->settings.tlsCert.empty() != impl_->settings.tlsKey.empty()) {
        throw std::runtime_error("HTTPS needs both a certificate and a key");
    }
    // With both files empty, tls stays null and serve() uses the plain channel.
    if (!impl_->settings.tlsCert.empty()) {
        impl_->setUpTls();
    }
}

HttpListener::~HttpListener() { stop(); }

int HttpListener::start() {
    // Binds before any thread exists, so a failure here leaves nothing to join.
    const int port = impl_->bind();
    const std::size_t threads = std::max<std::size_t>(1, impl_->settings.threads);
    for (std::size_t i = 0; i < threads; ++i) {
        impl_->workers.emplace_back([this] { impl_->workerLoop(); });
    }
    impl_->acceptor = std::thread([this] { impl_->acceptLoop(); });
    return port;
}

void HttpListener::stop() {
    // A joinable acceptor marks a started listener, which makes a second stop() a no-op. stopping
    // is not reset afterwards, so a listener serves for one start() only.
    if (!impl_->acceptor.joinable()) {
        return;
    }
    {
        // shutdown() wakes a worker blocked in a read but leaves the descriptor open, so the
        // worker remains the one to close it. Sockets in waiting have no worker yet and are closed
        // here.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
        // Idle connections are woken and closed; busy ones finish their request first.
        for (const int fd : impl_->idle) {
            ::shutdown(fd, SHUT_RDWR);
        }
        for (const auto& pending : impl_->waiting) {
            ::close(pending.fd);
        }
        impl_->waiting.clear();
    }
    impl_->queued.notify_all();
    // The acceptor polls listenFd, so it has to end before that socket is closed below.
    impl_->acceptor.join();
    for (auto& worker : impl_->workers) {
        worker.join();
    }
    impl_->workers.clear();
    ::close(impl_->listenFd);
}

}  // namespace racing::server
