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
    std::size_t threads = 128;          // connections served at once; each kept-alive one holds a thread
    ParseLimits limits;
    int idleSeconds = 5;                // a kept-alive connection with no request for this long is closed
    int requestSeconds = 10;            // a request must arrive whole within this
    std::string tlsCert;                // both set: HTTPS
    std::string tlsKey;
};

// HTTP/1.1 with keep-alive on blocking sockets, one thread per open connection from a fixed pool.
// A request costs one read and one write on the socket, which is what lets two cores serve tens of
// thousands of small requests a second. Requests the parser refuses get `refusal(status)`.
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
    // Stops accepting, closes idle connections, lets requests in flight finish, joins the threads.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace racing::server
