#pragma once

#include "servers/backend/PasswordHasher.h"
#include "servers/backend/RateLimiter.h"

#include <cstdint>
#include <string>

namespace racing::server {

struct SmtpSettings {
    std::string url;        // "smtp://host:587" (STARTTLS required) or "smtps://host:465"; empty: use the outbox
    std::string user;
    std::string password;
    std::string caFile;
    bool requireTls = true;  // smtp:// must switch to TLS before it logs in or sends
};

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string database = "sqlite:racing-backend.sqlite";
    std::string titleId = "7C3A1";
    std::string tlsCert;
    std::string tlsKey;

    HashCost hashCost;
    std::size_t maxConcurrentHashes = 0;          // 0: one per core
    std::size_t hashSlotsKeptForLogins = 0;       // slots new-password hashes may not take; 0: half of them
    std::int64_t hashWaitMilliseconds = 5000;     // past this a log-in is answered "busy"
    std::size_t httpThreads = 64;                 // workers running complete requests
    std::size_t maxConnections = 10000;           // open at once, all clients together
    std::size_t maxConnectionsPerAddress = 64;    // open at once from one address (an IPv6 /64 counts as one)
    int connectionIdleSeconds = 5;                // a connection with no byte of a next request is closed
    int requestHeadSeconds = 5;                   // a request's head must be in this long after its first byte
    int requestSeconds = 10;                      // the whole request, and the reply taken, within this
    std::size_t maxBodyBytes = 16 * 1024;
    std::int64_t ticketLifetimeSeconds = 24 * 3600;

    RateLimit failedLoginsPerAccount{5, 900};
    RateLimit failedLoginsPerAddress{50, 900};
    RateLimit recoveryMailsPerAccount{3, 3600};
    RateLimit recoveryMailsPerAddress{10, 3600};
    RateLimit registrationsPerAddress{20, 3600};
    RateLimit accountLoginsPerAddress{60, 60};    // custom-id and provider log-ins, which may make accounts

    // One update may raise a stored statistic by at most this (lowering is free); far above one race's coins.
    std::int64_t maxStatisticRise = 1'000'000;
    RateLimit statisticUpdatesPerAccount{60, 600};

    // Room tickets: signed with the secret key of `roomTicketKeyFile`, or of the pair kept in
    // `roomTicketKeyFolder` (made there on first start). Neither set: no room tickets.
    std::string roomTicketKeyFile;
    std::string roomTicketKeyFolder;
    std::string roomAppId = "racing";
    std::int64_t roomTicketLifetimeSeconds = 60;
    RateLimit roomTicketsPerAccount{30, 60};

    std::string recoveryLinkBase;  // empty: this server's own /recover page at the address it listens on
    std::int64_t recoveryTokenLifetimeSeconds = 3600;
    std::string mailFrom = "accounts@racing.invalid";
    std::string outboxFolder = "outbox";
    SmtpSettings smtp;

    std::string facebookVerifierUrl;
    std::string googleVerifierUrl;
    std::string verifierCaFile;

    std::string logLevel = "info";  // debug, info, warning, error
};

// Reads a JSON settings file over the defaults; unknown keys and wrong types are errors
// (a misspelt setting must not be silently ignored). Throws std::runtime_error with the reason.
ServerSettings loadSettingsFile(const std::string& path, ServerSettings base = {});
ServerSettings parseSettings(const std::string& jsonText, ServerSettings base = {});

}  // namespace racing::server
