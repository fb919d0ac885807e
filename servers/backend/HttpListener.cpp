/*
 * Serves HTTP/1.1 over plain or TLS sockets with one epoll thread that owns the connections and a
 * worker pool that runs the handler. acceptAll() admits a socket, service() moves it through
 * Handshake, Reading, Working and Writing, and dispatch() gives a complete request to a worker.
 * The reply text comes back through `finished` and the eventfd to takeFinished(), which has
 * service() write it. Workers touch no Connection; they know it by id. Each connection carries one
 * deadline that the events move and sweep() enforces. stop() lets requests already with a worker
 * be answered before the threads end.
 */
#include "servers/backend/HttpListener.h"

#include "servers/backend/Log.h"
#include "servers/backend/PeerAddress.h"
#include "servers/backend/ReplyText.h"
#include "servers/backend/SocketChannel.h"
#include "servers/backend/WorkerPool.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace racing::server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Io = SocketChannel::Io;

// Ids 0 and 1 mark the listening socket and the eventfd in epoll events. Connection ids count up
// from 2, so run() can tell the three kinds apart by the number alone.
constexpr std::uint64_t kListenId = 0;
constexpr std::uint64_t kWakeId = 1;
constexpr std::size_t kReadChunk = 16 * 1024;
// Serves as the epoll_wait timeout, the least gap between two sweeps and the length of an accept
// pause. A passed deadline may therefore be acted on about a tenth of a second late.
constexpr auto kSweepEvery = std::chrono::milliseconds(100);
// File descriptors kept back from connections for the store, mail and verifier calls.
constexpr rlim_t kReservedDescriptors = 256;
const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// Said, best effort, to a connection over a cap before it is closed.
const std::string kTooManyConnections =
    replyText({429, "application/json",
               R"({"Code":429,"Status":"Too Many Requests","Error":"TooManyConnections",)"
               R"("ErrorMessage":"Too many connections from your address, try again later","ErrorDetails":[]})"},
              false);

double millisSince(SteadyClock::time_point started) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count();
}

std::chrono::seconds seconds(int count) { return std::chrono::seconds(count); }

// Lives in `connections` and is touched on the reactor thread alone. The phase tells who moves
// next: the peer in Handshake and Reading, a worker in Working, the socket in Writing. `interest`
// mirrors what epoll was last told, so it has to start as EPOLLIN, the value acceptAll() registers
// with.
struct Connection {
    enum class Phase { Handshake, Reading, Working, Writing };

    Connection(std::uint64_t connectionId, int socket, std::string peer, std::string clientKey,
               std::unique_ptr<SocketChannel> bytes, ParseLimits limits)
        : id(connectionId), fd(socket), address(std::move(peer)), client(std::move(clientKey)), channel(std::move(bytes)),
          reader(limits) {}

    std::uint64_t id;
    int fd;
    std::string address;
    std::string client;
    std::unique_ptr<SocketChannel> channel;
    RequestReader reader;
    Phase phase = Phase::Reading;
    std::string out;  // bytes the socket has not taken yet
    std::size_t outSent = 0;
    bool closeWhenWritten = false;
    bool sentContinue = false;
    bool watched = true;    // in the epoll set; a peer that hangs up during its request is taken out
    bool peerGone = false;
    std::uint32_t interest = EPOLLIN;
    SteadyClock::time_point started;   // the current request's first byte
    SteadyClock::time_point deadline;  // closed when it passes
};

// Names its connection by id, not by pointer, so a worker holds no reference into the reactor's
// state; takeFinished() looks the id up again.
struct FinishedReply {
    std::uint64_t id;
    std::string text;
    bool close;
};

}  // namespace

// The settings and the three callbacks are filled in before the reactor thread starts and stay
// unchanged afterwards, which is why the reactor and the workers read them without a lock.
struct HttpListener::Impl {
    ListenerSettings settings;
    Handler handler;
    Refusal refusal;
    Logger logger;

    int listenFd = -1;
    int epollFd = -1;
    int wakeFd = -1;
    SSL_CTX* tls = nullptr;
    // Set on the thread that calls stop() and read by the reactor and the workers, hence atomic.
    std::atomic<bool> stopping{false};
    std::thread reactor;
    std::unique_ptr<WorkerPool> workers;

    // Reactor thread only.
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections;
    // Open connections per client key. An entry is erased when its count falls to zero, so the map
    // does not grow with clients that have left.
    std::unordered_map<std::string, std::size_t> perClient;
    std::uint64_t nextId = 2;
    bool listening = true;
    // The epoch value means that accepting is not paused.
    SteadyClock::time_point acceptPausedUntil{};
    SteadyClock::time_point lastSweep{};
    // Refusals since the last log line, not since the start.
    std::size_t refusedConnections = 0;
    SteadyClock::time_point lastRefusalLog{};

    // Guards `finished`, which workers append to and the reactor swaps out.
    std::mutex finishedMutex;
    std::vector<FinishedReply> finished;

    // Also runs when the HttpListener constructor throws, for example out of setUpTls(), because
    // impl_ is already built by then. A descriptor that was never opened is still -1 and is
    // skipped.
    ~Impl() {
        if (tls) {
            SSL_CTX_free(tls);
        }
        for (const int fd : {epollFd, wakeFd}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    void setUpTls() {
        tls = SSL_CTX_new(TLS_server_method());
        SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION);
        // These calls return 1 on success. The last one checks that the key belongs to the
        // certificate, so a mismatched pair fails at construction and not at the first handshake.
        if (SSL_CTX_use_certificate_chain_file(tls, settings.tlsCert.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(tls, settings.tlsKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(tls) != 1) {
            throw std::runtime_error("cannot load the TLS certificate or key");
        }
    }

    // Listens on the first address getaddrinfo() gives. With port 0 the kernel picks a free port,
    // so the number returned is read back from the socket and not taken from the settings. The
    // socket must be non-blocking because acceptAll() calls accept4() until it fails.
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
        listenFd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, found->ai_protocol);
        const int yes = 1;
        setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        const bool bound = listenFd >= 0 && ::bind(listenFd, found->ai_addr, found->ai_addrlen) == 0 &&
                           ::listen(listenFd, SOMAXCONN) == 0;
        freeaddrinfo(found);
        if (!bound) {
            const std::string reason = std::strerror(errno);
            if (listenFd >= 0) {
                ::close(listenFd);
            }
            throw std::runtime_error("cannot listen on " + settings.host + ":" + port + " (" + reason + ")");
        }
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        getsockname(listenFd, reinterpret_cast<sockaddr*>(&local), &length);
        return ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&local)->sin6_port
                                                 : reinterpret_cast<sockaddr_in*>(&local)->sin_port);
    }

    // Every connection is a descriptor: allow as many as the system lets this process have, and no
    // more connections than that leaves room for.
    void fitConnectionsToDescriptors() {
        rlimit limit{};
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
            return;
        }
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
        // A limit of 4096 leaves 4096 - 256 = 3840 connections, so a setting of 10000 is cut to
        // 3840. At 512 or below, half is used instead: 400 gives 200, where subtracting the
        // reserve would leave 144, and below 256 the unsigned subtraction would wrap.
        const rlim_t usable = limit.rlim_cur > 2 * kReservedDescriptors ? limit.rlim_cur - kReservedDescriptors
                                                                        : limit.rlim_cur / 2;
        if (settings.maxConnections > usable) {
            Log::warning("only " + std::to_string(usable) + " connections fit in this process's descriptor limit");
            settings.maxConnections = usable;
        }
    }

    // Events carry the id and not the descriptor, because the kernel reuses descriptor numbers: an
    // event still in the batch for a closed socket could otherwise reach a newer connection.
    // Without EPOLLET the watch is level-triggered, so whatever is left unread is reported again.
    void watch(int fd, std::uint64_t id, std::uint32_t events) {
        epoll_event event{};
        event.events = events;
        event.data.u64 = id;
        epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &event);
    }

    // Adds to the eventfd counter, which makes epoll_wait return. Wakes that come before the next
    // read merge into one event, so takeFinished() has to take the whole list and not one reply
    // per event.
    void wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wakeFd, &one, sizeof one);
    }

    void refuseConnection(int fd, const std::string& client) {
        // A TLS peer is waiting for a handshake and could not read plain text, so it is just
        // closed. For the others, MSG_DONTWAIT keeps a full socket from blocking the reactor.
        if (!tls) {
            [[maybe_unused]] const auto sent = ::send(fd, kTooManyConnections.data(), kTooManyConnections.size(),
                                                      MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        ::close(fd);
        ++refusedConnections;
        const auto now = SteadyClock::now();
        // At most one line a second, so a flood of refusals does not flood the log. Refusals in
        // between are counted and reported with the first one after the second is over.
        if (now - lastRefusalLog >= std::chrono::seconds(1)) {
            Log::warning("connections refused over the caps refused=" + std::to_string(refusedConnections) +
                         " last_client=" + client);
            refusedConnections = 0;
            lastRefusalLog = now;
        }
    }

    void acceptAll() {
        for (;;) {
            sockaddr_storage peer{};
            socklen_t length = sizeof peer;
            const int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    // Out of descriptors: waiting connections stay queued until some close.
                    Log::warning(std::string("cannot accept connections (") + std::strerror(errno) + ")");
                    pauseAccepting();
                }
                // The usual end is EAGAIN, when the queue is empty. After other errors
                // level-triggered epoll reports the listener again if connections still wait.
                return;
            }
            const std::string client = clientKey(peer);
            // operator[] creates a zero entry for a new client. It is removed again when the cap
            // over all clients refuses the connection, or refused clients would pile up in the
            // map.
            std::size_t& fromClient = perClient[client];
            if (connections.size() >= settings.maxConnections || fromClient >= settings.maxConnectionsPerAddress) {
                if (fromClient == 0) {
                    perClient.erase(client);
                }
                refuseConnection(fd, client);
                continue;
            }
            ++fromClient;
            const int yes = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const std::uint64_t id = nextId++;
            auto connection = std::make_unique<Connection>(id, fd, peerAddress(peer), client,
                                                           tls ? tlsChannel(tls, fd) : plainChannel(fd), settings.limits);
            connection->phase = tls ? Connection::Phase::Handshake : Connection::Phase::Reading;
            // The first limit covers the handshake with TLS, or the wait for a first byte without
            // it. After a handshake, service() starts the idle limit.
            connection->deadline = SteadyClock::now() + seconds(tls ? settings.headerSeconds : settings.idleSeconds);
            watch(fd, id, EPOLLIN);
            connections.emplace(id, std::move(connection));
        }
    }

    // Leaves the listener registered but with no events. While connections queue it stays
    // readable, and level-triggered epoll would return at once each time and keep the reactor
    // spinning. sweep() turns EPOLLIN on again.
    void pauseAccepting() {
        epoll_event event{};
        event.data.u64 = kListenId;
        epoll_ctl(epollFd, EPOLL_CTL_MOD, listenFd, &event);
        acceptPausedUntil = SteadyClock::now() + kSweepEvery;
    }

    // Destroys `c` in its last step, so a caller must not touch the connection afterwards;
    // service() returns at once for this reason. The epoll removal is skipped when onEvent() has
    // already done it.
    void close(Connection& c) {
        if (c.watched) {
            epoll_ctl(epollFd, EPOLL_CTL_DEL, c.fd, nullptr);
        }
        c.channel.reset();  // a TLS channel says goodbye on the socket first
        ::close(c.fd);
        const auto count = perClient.find(c.client);
        if (count != perClient.end() && --count->second == 0) {
            perClient.erase(count);
        }
        connections.erase(c.id);
    }

    // Saves the system call when nothing changes. An interest of 0, used while a worker has the
    // request, still lets EPOLLHUP and EPOLLERR through, which is how onEvent() learns that the
    // peer has gone.
    void setInterest(Connection& c, std::uint32_t events) {
        if (c.watched && c.interest != events) {
            epoll_event event{};
            event.events = events;
            event.data.u64 = c.id;
            epoll_ctl(epollFd, EPOLL_CTL_MOD, c.fd, &event);
            c.interest = events;
        }
    }

    void dispatch(Connection& c) {
        ParsedRequest parsed = c.reader.take();
        parsed.request.address = c.address;
        parsed.request.client = c.client;
        c.phase = Connection::Phase::Working;
        // The handler runs under no time limit: sweep() never finds this deadline passed, so the
        // connection is still there when the reply comes.
        c.deadline = SteadyClock::time_point::max();
        // The job carries its own request, id and start time, since `c` belongs to the reactor.
        workers->post([this, id = c.id, request = std::move(parsed.request), keepAlive = parsed.keepAlive,
                       started = c.started] {
            const HttpReply reply = handler(request);
            // Once stop() has begun, the reply itself tells the client that the connection will
            // close.
            const bool keep = keepAlive && !stopping;
            std::string text = replyText(reply, keep);
            // `started` is the first byte's time, so the logged figure includes receiving the
            // request and waiting for a worker, but not sending the reply.
            logger(request, reply.status, millisSince(started));
            {
                std::lock_guard lock(finishedMutex);
                // The reply must be in the list before wake(), or the reactor could wake, find
                // nothing and not be woken again for it.
                finished.push_back({id, std::move(text), !keep});
            }
            wake();
        });
    }

    // Answers on the reactor thread without a worker or the handler. The log gets "?" for method
    // and path because no complete request was parsed. The connection closes after the reply, so
    // no further request is looked for in its bytes.
    void answerRefused(Connection& c) {
        const int status = c.reader.current().refusal;
        const HttpReply reply = refusal(status);
        HttpRequest unknown;
        unknown.method = unknown.path = "?";
        unknown.address = c.address;
        unknown.client = c.client;
        logger(unknown, reply.status, millisSince(c.started));
        c.out = replyText(reply, false);
        c.outSent = 0;
        c.closeWhenWritten = true;
        c.phase = Connection::Phase::Writing;
        c.deadline = SteadyClock::now() + seconds(settings.requestSeconds);
    }

    // After bytes of a request arrived: the time limit that now applies.
    void noteProgress(Connection& c, bool wasEmpty) {
        // Both limits count from the first byte and not from the latest one, so sending a byte now
        // and then gains no time. With 5 and 10 seconds, a head completed at second 3 moves the
        // deadline from second 5 to second 10, not 13.
        if (wasEmpty && !c.reader.empty()) {
            c.started = SteadyClock::now();
            c.deadline = c.started + seconds(settings.headerSeconds);
        }
        if (c.reader.headComplete()) {
            c.deadline = c.started + seconds(settings.requestSeconds);
        }
    }

    // Back to reading after a reply; bytes of a next request may be waiting already.
    void readNext(Connection& c) {
        c.phase = Connection::Phase::Reading;
        c.sentContinue = false;
        c.deadline = SteadyClock::now() + seconds(settings.idleSeconds);
        // Passing true makes bytes left in the reader count as just arrived, so a request sent
        // ahead gets the head limit from now on in place of the idle limit.
        noteProgress(c, true);
    }

    // Moves the connection on as far as its socket allows, then waits for what it needs next.
    // `readable`: the socket may have bytes (false right after a reply, when epoll will say so).
    void service(Connection& c, bool readable) {
        // Stays 0 when the loop ends with a worker holding the request, so further bytes from the
        // peer do not wake the reactor until the reply is written.
        std::uint32_t wanted = 0;
        for (;;) {
            if (c.phase == Connection::Phase::Handshake) {
                const Io io = c.channel->handshake();
                if (io == Io::Closed) {
                    return close(c);
                }
                if (io != Io::Done) {
                    // The direction comes from the channel and not from the operation: a TLS write
                    // may have to read first, and the reverse.
                    wanted = io == Io::WantRead ? EPOLLIN : EPOLLOUT;
                    break;
                }
                c.phase = Connection::Phase::Reading;
                c.deadline = SteadyClock::now() + seconds(settings.idleSeconds);
                continue;
            }
            // Pending output goes before any parsing, so a reply is fully sent before the next
            // request is looked at. A partial write advances outSent and tries again until the
            // socket takes no more.
            if (c.outSent < c.out.size()) {
                std::size_t sent = 0;
                const Io io = c.channel->write(c.out.data() + c.outSent, c.out.size() - c.outSent, sent);
                if (io == Io::Closed) {
                    return close(c);
                }
                if (io != Io::Done) {
                    wanted = io == Io::WantRead ? EPOLLIN : EPOLLOUT;
                    break;
                }
                c.outSent += sent;
                if (c.outSent < c.out.size()) {
                    continue;
                }
                c.out.clear();
                c.outSent = 0;
                // `stopping` is checked here too, for a reply that was built as keep-alive just
                // before stop() was called.
                if (c.closeWhenWritten || stopping) {
                    return close(c);
                }
                // After "100 Continue" the phase is still Reading and must not pass through
                // readNext(), which would restart the time limit and clear sentContinue in the
                // middle of a request.
                if (c.phase == Connection::Phase::Writing) {
                    readNext(c);
                }
                continue;
            }
            if (c.phase != Connection::Phase::Reading) {
                break;  // a worker has the request
            }
            // The reader is asked before the socket, so a request that arrived along with the
            // previous one is served without waiting for new bytes.
            const ParsedRequest::State state = c.reader.current().state;
            if (state == ParsedRequest::State::Complete) {
                dispatch(c);
                break;
            }
            if (state == ParsedRequest::State::Refused) {
                answerRefused(c);
                continue;
            }
            // The client may hold its body back until it gets this line. sentContinue keeps it to
            // one per request, as the loop comes past here again until the body is complete.
            if (c.reader.current().expectsContinue && !c.sentContinue) {
                c.sentContinue = true;
                c.out = kContinue;
                continue;
            }
            // Bytes the channel already holds raise no epoll event, so waiting while it has some
            // could leave a request lying until its deadline.
            if (!readable && !c.channel->holdsReadBytes()) {
                wanted = EPOLLIN;
                break;
            }
            char chunk[kReadChunk];
            std::size_t got = 0;
            const Io io = c.channel->read(chunk, sizeof chunk, got);
            if (io == Io::Closed) {
                return close(c);
            }
            if (io != Io::Done) {
                wanted = io == Io::WantRead ? EPOLLIN : EPOLLOUT;
                break;
            }
            // Taken before append(), because noteProgress() starts the clock on the change from
            // empty to not empty.
            const bool wasEmpty = c.reader.empty();
            c.reader.append(std::string_view(chunk, got));
            noteProgress(c, wasEmpty);
        }
        setInterest(c, wanted);
    }

    void onEvent(std::uint64_t id, std::uint32_t events) {
        const auto found = connections.find(id);
        // An earlier event in the same batch may have closed this connection.
        if (found == connections.end()) {
            return;
        }
        Connection& c = *found->second;
        if ((events & (EPOLLHUP | EPOLLERR)) != 0 && c.phase == Connection::Phase::Working) {
            // Nobody to answer; the reply is dropped when it comes.
            epoll_ctl(epollFd, EPOLL_CTL_DEL, c.fd, nullptr);
            c.watched = false;
            c.peerGone = true;
            return;
        }
        service(c, true);
    }

    void takeFinished() {
        std::uint64_t count = 0;
        // Resets the counter before the list is taken. A reply added after the swap then raises a
        // new event; in the reverse order its wake could be swallowed.
        [[maybe_unused]] const auto read = ::read(wakeFd, &count, sizeof count);
        std::vector<FinishedReply> replies;
        {
            std::lock_guard lock(finishedMutex);
            // Swapping keeps the lock short, so workers do not wait while the replies are written.
            replies.swap(finished);
        }
        for (FinishedReply& reply : replies) {
            const auto found = connections.find(reply.id);
            if (found == connections.end()) {
                continue;
            }
            Connection& c = *found->second;
            if (c.peerGone) {
                close(c);
                continue;
            }
            c.out = std::move(reply.text);
            c.outSent = 0;
            c.closeWhenWritten = reply.close;
            c.phase = Connection::Phase::Writing;
            c.deadline = SteadyClock::now() + seconds(settings.requestSeconds);
            // Tries to write at once without waiting for EPOLLOUT; a small reply usually fits in
            // the socket's buffer.
            service(c, false);
        }
    }

    // Closes the connections whose time limit passed.
    void sweep() {
        const auto now = SteadyClock::now();
        if (now - lastSweep < kSweepEvery) {
            return;
        }
        lastSweep = now;
        // Collected first, because close() erases from the map that is being walked.
        std::vector<Connection*> late;
        for (auto& [id, c] : connections) {
            if (c->deadline <= now) {
                late.push_back(c.get());
            }
        }
        for (Connection* c : late) {
            close(*c);
        }
        // Ends a pause set by pauseAccepting(). After stopListening() the listener is closed and
        // must not be armed again.
        if (listening && acceptPausedUntil != SteadyClock::time_point{} && now >= acceptPausedUntil) {
            acceptPausedUntil = {};
            epoll_event event{};
            event.events = EPOLLIN;
            event.data.u64 = kListenId;
            epoll_ctl(epollFd, EPOLL_CTL_MOD, listenFd, &event);
        }
    }

    // On stop: no new connections, and none kept open between requests.
    void stopListening() {
        listening = false;
        epoll_ctl(epollFd, EPOLL_CTL_DEL, listenFd, nullptr);
        ::close(listenFd);
        // Connections in Working and Writing stay open, and run() goes on until the last of them
        // has been closed.
        std::vector<Connection*> between;
        for (auto& [id, c] : connections) {
            if (c->phase == Connection::Phase::Reading || c->phase == Connection::Phase::Handshake) {
                between.push_back(c.get());
            }
        }
        for (Connection* c : between) {
            close(*c);
        }
    }

    void run() {
        epoll_event events[256];
        for (;;) {
            if (stopping && listening) {
                stopListening();
            }
            // Checked before waiting, since stopListening() may just have closed the last
            // connection.
            if (!listening && connections.empty()) {
                return;
            }
            // The timeout lets sweep() run even when no socket has an event.
            const int ready = epoll_wait(epollFd, events, 256, static_cast<int>(kSweepEvery.count()));
            for (int i = 0; i < ready; ++i) {
                const std::uint64_t id = events[i].data.u64;
                if (id == kListenId) {
                    if (listening) {
                        acceptAll();
                    }
                } else if (id == kWakeId) {
                    takeFinished();
                } else {
                    onEvent(id, events[i].events);
                }
            }
            sweep();
        }
    }
};

HttpListener::HttpListener(ListenerSettings settings, Handler handler, Refusal refusal, Logger logger)
    : impl_(std::make_unique<Impl>()) {
    impl_->settings = std::move(settings);
    impl_->handler = std::move(handler);
    impl_->refusal = std::move(refusal);
    impl_->logger = std::move(logger);
    // Refuses a half-made setup, which would otherwise end in plain HTTP or in a less clear error
    // from OpenSSL.
    if (impl_->settings.tlsCert.empty() != impl_->settings.tlsKey.empty()) {
        throw std::runtime_error("HTTPS needs both a certificate and a key");
    }
    if (!impl_->settings.tlsCert.empty()) {
        impl_->setUpTls();
    }
}

HttpListener::~HttpListener() { stop(); }

int HttpListener::start() {
    // Has to come before the reactor starts, as it may lower maxConnections, which acceptAll()
    // reads without a lock.
    impl_->fitConnectionsToDescriptors();
    const int port = impl_->bind();
    impl_->epollFd = epoll_create1(EPOLL_CLOEXEC);
    impl_->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (impl_->epollFd < 0 || impl_->wakeFd < 0) {
        ::close(impl_->listenFd);
        throw std::runtime_error(std::string("cannot wait on sockets (") + std::strerror(errno) + ")");
    }
    impl_->watch(impl_->listenFd, kListenId, EPOLLIN);
    impl_->watch(impl_->wakeFd, kWakeId, EPOLLIN);
    // The pool must exist before the reactor runs, because the first complete request is posted to
    // it.
    impl_->workers = std::make_unique<WorkerPool>(impl_->settings.threads);
    impl_->reactor = std::thread([this] { impl_->run(); });
    return port;
}

// Does nothing if start() never got as far as the reactor or if stop() has already run, so the
// destructor may call it again.
void HttpListener::stop() {
    if (!impl_->reactor.joinable()) {
        return;
    }
    impl_->stopping = true;
    impl_->wake();
    // The reactor goes first: it ends when no connection is left, and those in Working still need
    // the pool to produce their replies.
    impl_->reactor.join();
    impl_->workers->stop();
}

}  // namespace racing::server
