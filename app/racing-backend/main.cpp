// racing-backend: the accounts, statistics and leaderboard server. Wiring only.
#include "servers/backend/BackendServer.h"
#include "servers/backend/ServerSettings.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>

namespace {

// "HOST:PORT", "[v6]:PORT"; the port may be 0 for a free one.
bool splitListen(const std::string& text, racing::server::ServerSettings& settings) {
    // The last colon is the split, so an IPv6 host keeps its own: "[::1]:8080" gives the host
    // "[::1]" and the port text "8080". Text with no colon, or with nothing after the last one, is
    // refused.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon + 1 == text.size()) {
        return false;
    }
    std::string host = text.substr(0, colon);
    // Brackets only mark where a v6 address ends in the text. The settings hold the bare address,
    // and main puts the brackets back when it prints the address.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    int port = -1;
    try {
        // stoi stops quietly at the first character that is not part of a number, so the count it
        // used is compared with the length: "80x" reads as 80 with two of three characters used,
        // and is refused.
        std::size_t used = 0;
        port = std::stoi(text.substr(colon + 1), &used);
        if (used != text.size() - colon - 1) {
            return false;
        }
    } catch (const std::exception&) {
        // stoi throws when no number starts the text or when it does not fit an int; both count as
        // a bad address.
        return false;
    }
    if (host.empty() || port < 0 || port > 65535) {
        return false;
    }
    // The settings are written only after the last check, so a refused text leaves them as they
    // were.
    settings.host = host;
    settings.port = port;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"racing-backend: accounts, statistics and leaderboards over HTTP/JSON"};
    std::string configFile, listen;
    // An optional stays empty when its flag is not given. That tells "not given" from a given
    // value, so the settings file or the default can stand.
    std::optional<std::string> database, titleId, tlsCert, tlsKey, outbox, linkBase, logLevel, facebookUrl, googleUrl,
        roomKeyFile, roomKeyFolder;
    std::optional<std::uint64_t> passes, memoryKib;
    std::optional<std::size_t> hashSlots, httpThreads;
    app.add_option("--config", configFile, "JSON settings file (flags given here win over it)")->check(CLI::ExistingFile);
    app.add_option("--listen", listen, "HOST:PORT to listen on; port 0 picks a free one (default 127.0.0.1:8080)");
    app.add_option("--database", database, "sqlite:PATH or postgresql://user@host:port/db");
    app.add_option("--title-id", titleId, "the game's title id; requests with another are refused");
    app.add_option("--tls-cert", tlsCert, "PEM certificate chain: serve HTTPS")->check(CLI::ExistingFile);
    app.add_option("--tls-key", tlsKey, "PEM private key of --tls-cert")->check(CLI::ExistingFile);
    app.add_option("--outbox", outbox, "folder for recovery mails when no SMTP server is configured");
    app.add_option("--recovery-link-base", linkBase, "address of the password page put into recovery mails (default: this server's own /recover)");
    app.add_option("--argon2-passes", passes, "argon2id time cost (default 2)");
    app.add_option("--argon2-memory-kib", memoryKib, "argon2id memory per hash in KiB (default 19456)");
    app.add_option("--max-concurrent-hashes", hashSlots, "password hashes running at once (default: cores)");
    app.add_option("--http-threads", httpThreads, "request threads; each kept-alive connection holds one (default 128)");
    app.add_option("--facebook-verifier-url", facebookUrl, "service that checks Facebook access tokens");
    app.add_option("--google-verifier-url", googleUrl, "service that checks Google server authorisation codes");
    app.add_option("--room-ticket-key-file", roomKeyFile, "secret key file that signs room tickets (mode 0600)")
        ->check(CLI::ExistingFile);
    app.add_option("--room-ticket-key-folder", roomKeyFolder,
                   "folder of the room-ticket key pair, generated there on first start");
    app.add_option("--log-level", logLevel, "debug, info, warning or error (default info)");
    CLI11_PARSE(app, argc, argv);

    // Values build up in layers: the defaults in ServerSettings, then the file, then the flags.
    // The file has to be loaded first because it replaces the whole object.
    racing::server::ServerSettings settings;
    try {
        if (!configFile.empty()) {
            settings = racing::server::loadSettingsFile(configFile);
        }
    } catch (const std::exception& problem) {
        std::cerr << "racing-backend: " << problem.what() << "\n";
        // Status 2 means the settings were at fault; status 1, further down, means the server
        // itself failed.
        return 2;
    }
    if (!listen.empty() && !splitListen(listen, settings)) {
        std::cerr << "racing-backend: --listen needs HOST:PORT with a port from 0 to 65535\n";
        return 2;
    }
    // Copies a flag over its setting only when the flag was given. The types are generic so that
    // one helper serves texts and numbers alike.
    const auto take = [](auto& target, const auto& value) {
        if (value) {
            target = *value;
        }
    };
    take(settings.database, database);
    take(settings.titleId, titleId);
    take(settings.tlsCert, tlsCert);
    take(settings.tlsKey, tlsKey);
    take(settings.outboxFolder, outbox);
    take(settings.recoveryLinkBase, linkBase);
    take(settings.logLevel, logLevel);
    take(settings.facebookVerifierUrl, facebookUrl);
    take(settings.googleVerifierUrl, googleUrl);
    take(settings.roomTicketKeyFile, roomKeyFile);
    take(settings.roomTicketKeyFolder, roomKeyFolder);
    take(settings.hashCost.passes, passes);
    take(settings.maxConcurrentHashes, hashSlots);
    take(settings.httpThreads, httpThreads);
    // The flag counts KiB but the setting counts bytes, so this one cannot go through take: 19456
    // becomes 19922944.
    if (memoryKib) {
        settings.hashCost.memoryBytes = static_cast<std::size_t>(*memoryKib) * 1024;
    }

    // The signals are waited for on this thread; every thread started later inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // This has to come before the server is built. A thread started without the mask could receive
    // SIGTERM with its default action, which ends the process before stop() runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the other side has closed raises SIGPIPE, which by default ends the
    // process. Ignored, the write just returns an error.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        racing::server::BackendServer server(settings);
        server.start();
        // A colon in the host means an IPv6 address, so "::1" with port 8080 is shown as
        // "[::1]:8080".
        const std::string shownHost = settings.host.find(':') != std::string::npos ? "[" + settings.host + "]" : settings.host;
        // The port comes from the server and not from the settings, where it may be 0. The flush
        // matters when stdout is a pipe: the line would otherwise sit in the buffer while a parent
        // process waits for it.
        std::printf("listening %s:%d\n", shownHost.c_str(), server.port());
        std::fflush(stdout);
        int received = 0;
        // Blocks until SIGTERM or SIGINT. One that arrived during start-up stayed pending because
        // of the mask, and is picked up here at once.
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception& problem) {
        std::cerr << "racing-backend: " << problem.what() << "\n";
        return 1;
    }
    return 0;
}
