#include "servers/backend/BackendServer.h"

#include "servers/backend/Accounts.h"
#include "servers/backend/Database.h"
#include "servers/backend/Leaderboards.h"
#include "servers/backend/Log.h"
#include "servers/backend/Recovery.h"
#include "servers/backend/Routes.h"
#include "servers/backend/Sessions.h"

#include <httplib.h>
#include <sched.h>
#include <sodium.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace racing::server {
namespace {

std::unique_ptr<IdentityVerifier> verifierFor(const std::string& url, const std::string& caFile) {
    return url.empty() ? nullptr : makeHttpIdentityVerifier(url, caFile);
}

// The CPUs this process may run on (taskset and container limits count, unlike hardware_concurrency).
std::size_t usableCpus() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

std::size_t hashSlots(const ServerSettings& settings) {
    return settings.maxConcurrentHashes != 0 ? settings.maxConcurrentHashes : usableCpus();
}

HttpRequest toRequest(const httplib::Request& request) {
    HttpRequest out{request.method, request.path, request.body, request.remote_addr, {}, {}};
    const std::string authorization = request.get_header_value("Authorization");
    if (authorization.rfind("Bearer ", 0) == 0) {
        out.ticket = authorization.substr(7);
    }
    out.params.insert(request.params.begin(), request.params.end());
    return out;
}

thread_local std::chrono::steady_clock::time_point requestStart;

}  // namespace

struct BackendServer::Impl {
    ServerSettings settings;
    SystemClock systemClock;
    const Clock& clock;
    Database database;
    PasswordHasher hasher;
    Sessions sessions;
    Accounts accounts;
    Leaderboards leaderboards;
    Recovery recovery;
    Routes routes;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
    int boundPort = 0;
    int listeningSocket = -1;

    Impl(ServerSettings s, ServerParts parts)
        : settings(std::move(s)),
          clock(parts.clock ? *parts.clock : systemClock),
          database(settings.database),
          hasher(settings.hashCost, hashSlots(settings), std::chrono::milliseconds(settings.hashWaitMilliseconds)),
          sessions(database, clock, settings.ticketLifetimeSeconds),
          accounts(settings, database, clock, sessions, hasher,
                   parts.facebook ? std::move(parts.facebook)
                                  : verifierFor(settings.facebookVerifierUrl, settings.verifierCaFile),
                   parts.google ? std::move(parts.google) : verifierFor(settings.googleVerifierUrl, settings.verifierCaFile)),
          leaderboards(database, clock),
          recovery(settings, database, clock, sessions, accounts, parts.mailer ? std::move(parts.mailer) : makeMailer(settings)),
          routes(Services{settings, database, sessions, accounts, leaderboards, recovery}) {
        if (settings.tlsCert.empty() != settings.tlsKey.empty()) {
            throw std::runtime_error("HTTPS needs both a certificate and a key");
        }
        if (settings.tlsCert.empty()) {
            http = std::make_unique<httplib::Server>();
        } else {
            auto secure = std::make_unique<httplib::SSLServer>(settings.tlsCert.c_str(), settings.tlsKey.c_str());
            if (!secure->is_valid()) {
                throw std::runtime_error("cannot load the TLS certificate or key");
            }
            http = std::move(secure);
        }
        configure();
    }

    void configure() {
        const std::size_t threads = std::max<std::size_t>(1, settings.httpThreads);
        http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        // Headers and body go out in separate writes; without this, small answers wait for the
        // peer's delayed acknowledgement (tens of milliseconds each).
        http->set_tcp_nodelay(true);
        http->set_keep_alive_max_count(100000);
        http->set_keep_alive_timeout(5);
        http->set_read_timeout(10);
        http->set_write_timeout(10);
        http->set_payload_max_length(settings.maxBodyBytes);
        // The library listens with a backlog of 5; a burst of new connections would overflow it and
        // the kernel would drop some after the client thinks it is connected. The socket is kept to
        // listen again with a deep backlog once bound.
        http->set_socket_options([this](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            listeningSocket = socket;
        });
        http->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
            requestStart = std::chrono::steady_clock::now();
            return httplib::Server::HandlerResponse::Unhandled;
        });
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const HttpReply reply = routes.handle(toRequest(request));
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType.c_str());
        };
        http->Get(".*", serve);
        http->Post(".*", serve);
        // Answers the library makes itself (oversized body, bad request line, unknown method)
        // get the same JSON error form as ours.
        http->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            ApiError error{response.status, "InvalidRequest", "The request was refused", {}};
            if (response.status == 413) {
                error = {413, "RequestTooLarge", "The request body is too large", {}};
            } else if (response.status == 404 || response.status == 405) {
                error = errors::notFound();
                error.httpCode = response.status;
            }
            const HttpReply reply = Routes::errorReply(error);
            response.set_content(reply.body, reply.contentType.c_str());
            return httplib::Server::HandlerResponse::Handled;
        }));
        http->set_logger([](const httplib::Request& request, const httplib::Response& response) {
            const LogLevel level = response.status >= 500 ? LogLevel::Error : LogLevel::Info;
            if (!Log::enabled(level)) {
                return;
            }
            const double millis =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - requestStart).count();
            char took[32];
            std::snprintf(took, sizeof took, "%.2fms", millis);
            Log::write(level, "request " + request.method + " " + request.path + " " + std::to_string(response.status) +
                                  " " + took + " from=" + request.remote_addr);
        });
    }
};

BackendServer::BackendServer(ServerSettings settings, ServerParts parts) {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium could not start");
    }
    LogLevel level = LogLevel::Info;
    if (!Log::parseLevel(settings.logLevel, level)) {
        throw std::runtime_error("unknown log level '" + settings.logLevel + "'");
    }
    Log::setLevel(level);
    impl_ = std::make_unique<Impl>(std::move(settings), std::move(parts));
}

BackendServer::~BackendServer() { stop(); }

void BackendServer::start() {
    httplib::Server& http = *impl_->http;
    const ServerSettings& settings = impl_->settings;
    if (settings.port == 0) {
        impl_->boundPort = http.bind_to_any_port(settings.host.c_str());
    } else if (http.bind_to_port(settings.host.c_str(), settings.port)) {
        impl_->boundPort = settings.port;
    } else {
        impl_->boundPort = -1;
    }
    if (impl_->boundPort <= 0) {
        throw std::runtime_error("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
    }
    ::listen(impl_->listeningSocket, SOMAXCONN);
    impl_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) {
        std::this_thread::yield();
    }
    Log::info("started database=" + std::string(settings.database.rfind("sqlite:", 0) == 0 ? "sqlite" : "postgresql") +
              " title=" + settings.titleId + " hash_slots=" + std::to_string(impl_->hasher.maxConcurrent()));
}

void BackendServer::stop() {
    if (impl_ && impl_->listener.joinable()) {
        impl_->http->stop();
        impl_->listener.join();
        Log::info("stopped");
    }
}

int BackendServer::port() const { return impl_->boundPort; }
const std::string& BackendServer::host() const { return impl_->settings.host; }

std::string BackendServer::baseUrl() const {
    const std::string scheme = impl_->settings.tlsCert.empty() ? "http://" : "https://";
    const std::string& host = impl_->settings.host;
    const std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return scheme + shown + ":" + std::to_string(impl_->boundPort);
}

}  // namespace racing::server
