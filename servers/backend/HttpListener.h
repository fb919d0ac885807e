#pragma once

#include "servers/backend/HttpTypes.h"
#include "servers/backend/RequestParser.h"

#include <functional>
#include <memory>
#include <string>

namespace racing::server {

struct ListenerSettings {
    std::string host = "127.0.0.1";
    int port = 0;
    std::size_t threads = 64;              // workers that run complete requests
    ParseLimits limits;
    std::size_t maxConnections = 10000;    // open at once, all clients together
    std::size_t maxConnectionsPerAddress = 64;  // open at once from one client (PeerAddress.h: an IPv6 /64 counts as one)
    int idleSeconds = 5;                   // a connection with no byte of a next request for this long is closed
    int headerSeconds = 5;                 // a request's head must be in this long after its first byte
    int requestSeconds = 10;               // its body too, and a reply must be taken within this
    std::string tlsCert;                   // both set: HTTPS
    std::string tlsKey;
};

// HTTP/1.1 with keep-alive. One thread waits on every socket at once (epoll): it accepts, reads
// each request as its bytes arrive, within the size and time limits, and hands only complete
// requests to the workers; it writes their replies as the sockets take them. So an idle or slow
// connection costs a little memory and no thread, and the caps per client and in all bound that.
// A request costs one read and one write on its socket. Requests the parser refuses get
// `refusal(status)` at once, and the connection is closed.
class HttpListener {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    using Refusal = std::function<HttpReply(int status)>;
    using Logger = std::function<void(const HttpRequest&, int status, double millis)>;

    HttpListener(ListenerSettings settings, Handler handler, Refusal refusal, Logger logger);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Binds and starts the threads; returns the port. Throws std::runtime_error.
    int start();
    // Stops accepting, closes connections between requests, lets requests in flight finish and
    // answer, joins the threads.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace racing::server
