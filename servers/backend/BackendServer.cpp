/*
 * Assembles the accounts server and runs its life cycle. The constructor prepares process-wide
 * state (libsodium, log level, SIGPIPE), then builds Impl, which owns the settings and every
 * service; the services are wired to one another by reference. start() binds the listener, whose
 * requests go to Routes::handle, and from then on the real port is known. stop() undoes start(),
 * and the destructor calls it too. The helpers at the top turn settings into what the parts need,
 * filling in defaults for zero or empty values.
 */
#include "servers/backend/BackendServer.h"

#include "servers/backend/Accounts.h"
#include "servers/backend/Database.h"
#include "servers/backend/HttpListener.h"
#include "servers/backend/Leaderboards.h"
#include "servers/backend/Log.h"
#include "servers/backend/Recovery.h"
#include "servers/backend/RoomTickets.h"
#include "servers/backend/Routes.h"
#include "servers/backend/Sessions.h"

#include <sched.h>
#include <sodium.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace racing::server {
namespace {

// An empty URL means the provider is not configured and gives a null verifier.
std::unique_ptr<IdentityVerifier> verifierFor(const std::string& url, const std::string& caFile) {
    return url.empty() ? nullptr : makeHttpIdentityVerifier(url, caFile);
}

// The CPUs this process may run on (taskset and container limits count, unlike hardware_concurrency).
std::size_t usableCpus() {
    // The call can fail, for instance on a machine with more CPUs than cpu_set_t can hold; the
    // thread library's figure is used then. That figure may be 0 when unknown, hence the floor of
    // 1.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

// A setting of 0 means one hash at a time per usable CPU.
std::size_t hashSlots(const ServerSettings& settings) {
    return settings.maxConcurrentHashes != 0 ? settings.maxConcurrentHashes : usableCpus();
}

// A setting of 0 means half the hash slots, rounded down: 8 slots keep 4 for logins, 5 keep 2, and
// a single slot keeps none.
std::size_t slotsKeptForLogins(const ServerSettings& settings) {
    return settings.hashSlotsKeptForLogins != 0 ? settings.hashSlotsKeptForLogins : hashSlots(settings) / 2;
}

// Answers requests the listener turns away before they reach a route, in the same error form the
// routes use. Statuses other than 413 and 431 keep their own code with the general message.
HttpReply refusalReply(int status) {
    ApiError error{status, "InvalidRequest", "The request could not be read", {}};
    if (status == 413) {
        error = {413, "RequestTooLarge", "The request body is too large", {}};
    } else if (status == 431) {
        error = {431, "RequestTooLarge", "The request headers are too large", {}};
    }
    return Routes::errorReply(error);
}

void logRequest(const HttpRequest& request, int status, double millis) {
    const LogLevel level = status >= 500 ? LogLevel::Error : LogLevel::Info;
    // Tested first so that no text is built for a line that would be dropped. Server errors are
    // logged at Error, so they still appear when Info is turned off.
    if (!Log::enabled(level)) {
        return;
    }
    char took[32];
    std::snprintf(took, sizeof took, "%.2fms", millis);
    Log::write(level, "request " + request.method + " " + request.path + " " + std::to_string(status) + " " + took +
                          " from=" + request.address);
}

ListenerSettings listenerSettings(const ServerSettings& settings) {
    ListenerSettings out;
    out.host = settings.host;
    out.port = settings.port;
    out.threads = settings.httpThreads;
    out.maxConnections = settings.maxConnections;
    out.maxConnectionsPerAddress = settings.maxConnectionsPerAddress;
    out.idleSeconds = settings.connectionIdleSeconds;
    out.headerSeconds = settings.requestHeadSeconds;
    out.requestSeconds = settings.requestSeconds;
    out.limits.maxBodyBytes = settings.maxBodyBytes;
    out.tlsCert = settings.tlsCert;
    out.tlsKey = settings.tlsKey;
    return out;
}

}  // namespace

// Member order is significant: members are built top to bottom and destroyed in reverse, and later
// ones take references to earlier ones. The listener comes last, so it exists only while
// everything its handler uses does. The references and the captured this also mean an Impl must
// never be moved or copied; the owning unique_ptr keeps its address fixed.
struct BackendServer::Impl {
    ServerSettings settings;
    SystemClock systemClock;
    // Refers to the caller's clock or to systemClock above. A clock that is passed in isn't owned
    // and must outlive the server.
    const Clock& clock;
    Database database;
    PasswordHasher hasher;
    Sessions sessions;
    Accounts accounts;
    Leaderboards leaderboards;
    Recovery recovery;
    RoomTickets roomTickets;
    Routes routes;
    HttpListener listener;
    int boundPort = 0;
    bool running = false;

    // The initialisers read the member settings, never s, which has been moved from by then.
    // Replaceable parts are moved out of parts when given and made from the settings otherwise.
    Impl(ServerSettings s, ServerParts parts)
        : settings(std::move(s)),
          clock(parts.clock ? *parts.clock : systemClock),
          database(settings.database),
          hasher(settings.hashCost, hashSlots(settings), slotsKeptForLogins(settings),
                 std::chrono::milliseconds(settings.hashWaitMilliseconds)),
          sessions(database, clock, settings.ticketLifetimeSeconds),
          accounts(settings, database, clock, sessions, hasher,
                   parts.facebook ? std::move(parts.facebook)
                                  : verifierFor(settings.facebookVerifierUrl, settings.verifierCaFile),
                   parts.google ? std::move(parts.google) : verifierFor(settings.googleVerifierUrl, settings.verifierCaFile)),
          leaderboards(settings, database, clock),
          recovery(settings, database, clock, sessions, accounts, parts.mailer ? std::move(parts.mailer) : makeMailer(settings)),
          roomTickets(settings, database, clock),
          routes(Services{settings, database, sessions, accounts, leaderboards, recovery, roomTickets}),
          listener(listenerSettings(settings), [this](const HttpRequest& request) { return routes.handle(request); },
                   refusalReply, logRequest) {}
};

BackendServer::BackendServer(ServerSettings settings, ServerParts parts) {
    // Runs before any service is built. A second server in the same process is fine: sodium_init
    // returns 1 when already initialised, and only negative values mean failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium could not start");
    }
    LogLevel level = LogLevel::Info;
    if (!Log::parseLevel(settings.logLevel, level)) {
        throw std::runtime_error("unknown log level '" + settings.logLevel + "'");
    }
    Log::setLevel(level);
    // A peer that goes away mid-answer must end that connection, not the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Opens the database and builds the services, but nothing is bound until start(). If this
    // throws, the destructor doesn't run, so there is nothing to stop.
    impl_ = std::make_unique<Impl>(std::move(settings), std::move(parts));
}

BackendServer::~BackendServer() { stop(); }

void BackendServer::start() {
    // Comes first because baseUrl() below needs the bound port. If it throws, running stays false
    // and a later stop() does nothing.
    impl_->boundPort = impl_->listener.start();
    impl_->running = true;
    ServerSettings& settings = impl_->settings;
    if (settings.recoveryLinkBase.empty()) {
        // Known only now when the port was picked at start; the recovery service reads the settings it was given.
        settings.recoveryLinkBase = baseUrl() + "/recover";
        if (settings.host == "0.0.0.0" || settings.host == "::") {
            Log::warning("recovery mails link to " + settings.recoveryLinkBase +
                         "; set recoveryLinkBase to the address players reach");
        }
    }
    // The rfind call with position 0 is a starts-with test. Only the kind of database is logged,
    // not the setting itself, and anything without the sqlite: prefix is reported as postgresql.
    Log::info("started database=" + std::string(settings.database.rfind("sqlite:", 0) == 0 ? "sqlite" : "postgresql") +
              " title=" + settings.titleId + " hash_slots=" + std::to_string(impl_->hasher.maxConcurrent()) +
              " kept_for_logins=" + std::to_string(impl_->hasher.keptForLogins()) +
              (impl_->roomTickets.enabled() ? " room_tickets" : "") +
              (settings.tlsCert.empty() ? " http" : " https"));
}

void BackendServer::stop() {
    // Makes repeated calls harmless, including the destructor's call after an explicit stop() or
    // without a start().
    if (impl_ && impl_->running) {
        impl_->listener.stop();
        impl_->running = false;
        Log::info("stopped");
    }
}

// Gives 0 until start() has bound the listener.
int BackendServer::port() const { return impl_->boundPort; }
const std::string& BackendServer::host() const { return impl_->settings.host; }

std::string BackendServer::baseUrl() const {
    const std::string scheme = impl_->settings.tlsCert.empty() ? "http://" : "https://";
    const std::string& host = impl_->settings.host;
    const std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return scheme + shown + ":" + std::to_string(impl_->boundPort);
}

}  // namespace racing::server
