// racing-backend-load: measures top-9 leaderboard reads, statistic updates and e-mail log-ins per
// second against an accounts server, each phase on its own, with every connection kept alive.
#include "platform/backend/LocalServerProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <CLI/CLI.hpp>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// One slot per registered account. Setup fills it once; later the read and update phases use the
// ticket, while the log-in phase uses only the e-mail.
struct Player {
    std::string email;
    std::string ticket;
};

// The rate and the percentile cover successful requests only, so a phase in which everything fails
// shows 0 for both and its whole count under failures.
struct PhaseResult {
    double perSecond = 0;
    double p99Millis = 0;
    long long failures = 0;
};

// Turns a list of single CPUs and inclusive ranges into numbers: "0-2,5" gives 0, 1, 2, 5. Empty
// text gives an empty list. std::stoi throws on a part that does not start with a number, and main
// turns that into the usage message.
std::vector<int> parseCpus(const std::string& text) {
    std::vector<int> cpus;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last part has no comma, so npos is cut down to the text's length; start then lands
        // past the end and the loop stops. For "0-2,5" the parts end at 3 and 5.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        const std::size_t dash = part.find('-');
        const int first = std::stoi(part.substr(0, dash));
        // A part without a dash is a range of one CPU. In that case the substr above took the
        // whole part, since npos as a length means up to the end.
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int cpu = first; cpu <= last; ++cpu) {
            cpus.push_back(cpu);
        }
        start = comma + 1;
    }
    return cpus;
}

// Process id 0 means the calling thread, not the whole process. Threads created afterwards inherit
// the mask, so calling this before starting workers places them too.
void pinTo(const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus) {
        CPU_SET(cpu, &set);
    }
    sched_setaffinity(0, sizeof set, &set);
}

// Every connection runs `request` in a loop for the given time; latencies of successful requests
// make the percentile, failures are counted apart.
template <class Request>
PhaseResult runPhase(const std::string& url, int connections, double seconds, Request request) {
    // One list per connection, all created before the threads start, so each thread appends to its
    // own without a lock. They are merged only after the joins.
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(connections));
    std::atomic<long long> failures{0};
    // A single deadline for all threads. The cast is needed because fractional seconds do not
    // convert implicitly to the clock's whole ticks.
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    for (int c = 0; c < connections; ++c) {
        threads.emplace_back([&, c] {
            // Each thread owns its client, so a connection carries one request at a time and the
            // TCP connect is not repeated for each request while the server keeps it open.
            // No-delay stops small requests from waiting in the socket for more data.
            httplib::Client client(url);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            // Seeded with the connection number, so connections send different values but each
            // repeats its own sequence in the next run.
            std::mt19937 random(static_cast<unsigned>(c));
            auto& mine = latencies[static_cast<std::size_t>(c)];
            // Room for 65536 samples up front keeps most regrowth of the list out of the request
            // loop.
            mine.reserve(1 << 16);
            // The deadline is checked only between requests: one begun just before it is still
            // completed and counted.
            while (Clock::now() < end) {
                const auto start = Clock::now();
                const bool ok = request(client, c, random);
                const double millis = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (ok) {
                    mine.push_back(millis);
                } else {
                    ++failures;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::vector<double> all;
    for (auto& mine : latencies) {
        all.insert(all.end(), mine.begin(), mine.end());
    }
    PhaseResult result;
    result.failures = failures.load();
    result.perSecond = static_cast<double>(all.size()) / seconds;
    if (!all.empty()) {
        // The index is rounded down and capped at the last element: 150 samples give 148, the
        // 149th smallest, and a single sample gives 0.
        const std::size_t index = std::min(all.size() - 1, static_cast<std::size_t>(static_cast<double>(all.size()) * 0.99));
        // Puts just this one element where a full sort would, which is all the percentile needs
        // and cheaper on a long list.
        std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(index), all.end());
        result.p99Millis = all[index];
    }
    return result;
}

// True only for status 200. The response is empty when no answer came, such as on a refused
// connection or a timeout, so that counts as a failure as well. Without a ticket no Authorization
// header is sent, which is how log-ins call it.
bool post(httplib::Client& client, const std::string& path, const std::string& body, const std::string& ticket = "") {
    httplib::Headers headers;
    if (!ticket.empty()) {
        headers.emplace("Authorization", "Bearer " + ticket);
    }
    const auto response = client.Post(path.c_str(), headers, body, "application/json");
    return response && response->status == 200;
}

// How many argon2id hashes per second these CPUs allow at this cost: the log-in ceiling.
double hashCapacity(const std::vector<int>& cpus, std::uint64_t passes, std::size_t memoryBytes, double seconds) {
    // One worker per listed CPU, or per hardware thread when no list was given.
    // hardware_concurrency may return 0 when it cannot tell, hence the minimum of one.
    const unsigned workers = cpus.empty() ? std::max(1u, std::thread::hardware_concurrency())
                                          : static_cast<unsigned>(cpus.size());
    std::atomic<long long> hashes{0};
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            // Workers inherit the mask of main, which may have moved itself off these CPUs.
            // Without pinning back, the hashes would be measured on the load's CPUs instead of the
            // server's.
            if (!cpus.empty()) {
                pinTo(cpus);
            }
            char out[crypto_pwhash_argon2id_STRBYTES];
            while (Clock::now() < end) {
                // The 12 is the length of the password, the same one the accounts are registered
                // with. A hash fails when its memory cannot be had, and is then not counted; each
                // worker needs memoryBytes of its own at the same time.
                if (crypto_pwhash_argon2id_str(out, "load-test-pw", 12, passes, memoryBytes) == 0) {
                    ++hashes;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    return static_cast<double>(hashes.load()) / seconds;
}

}  // namespace

// Runs strictly in sequence: options, server, CPU placement, accounts, three phases, then shutdown
// and the hash measurement. Returns 2 for a bad CPU list, and 1 when setup fails or any measured
// request failed.
int main(int argc, char** argv) {
    CLI::App app{"racing-backend-load: reads, updates and log-ins per second against racing-backend"};
    std::string serverUrl, serverCpus, titleId = "7C3A1";
    double seconds = 10;
    int connections = 64;
    int players = 1000;
    std::uint64_t passes = 2;
    std::uint64_t memoryKib = 19456;
    app.add_option("--server", serverUrl, "accounts server to load (default: start one on a temporary SQLite file)");
    app.add_option("--seconds", seconds, "length of each of the three phases (default 10)")->check(CLI::PositiveNumber);
    app.add_option("--connections", connections, "kept-alive connections, one thread each (default 64)")
        ->check(CLI::Range(1, 4096));
    app.add_option("--players", players, "accounts made before the phases (default 1000)")->check(CLI::Range(1, 1000000));
    app.add_option("--title-id", titleId, "title id the server expects (default 7C3A1)");
    app.add_option("--server-cpus", serverCpus, "CPUs for the server it starts, e.g. 0,1; the load runs on the others");
    app.add_option("--argon2-passes", passes, "argon2id time cost of the server (default 2)");
    app.add_option("--argon2-memory-kib", memoryKib, "argon2id memory of the server in KiB (default 19456)");
    CLI11_PARSE(app, argc, argv);
    // Must come before any hashing. A positive result means the library was already initialised,
    // so only a negative one is an error.
    if (sodium_init() < 0) {
        std::cerr << "racing-backend-load: libsodium could not start\n";
        return 1;
    }

    // Parsed before anything is started, so a bad list leaves no folder or server process behind.
    std::vector<int> cpus;
    try {
        cpus = serverCpus.empty() ? std::vector<int>{} : parseCpus(serverCpus);
    } catch (const std::exception&) {
        std::cerr << "racing-backend-load: --server-cpus needs a list like 0,1 or 0-1\n";
        return 2;
    }

    std::unique_ptr<racing::backend::LocalServerProcess> own;
    // A writable array rather than a literal, because mkdtemp replaces the X characters in place
    // with the name it made.
    char folderPattern[] = "/tmp/racing-backend-load.XXXXXX";
    std::string folder;
    if (serverUrl.empty()) {
        if (mkdtemp(folderPattern) == nullptr) {
            std::cerr << "racing-backend-load: cannot make a temporary folder\n";
            return 1;
        }
        folder = folderPattern;
        racing::backend::LocalServerOptions options;
        // The server program is looked for beside this executable, so the current directory does
        // not matter.
        options.program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "racing-backend").string();
        options.databasePath = folder + "/accounts.sqlite";
        options.outboxFolder = folder + "/outbox";
        options.logFile = folder + "/server.log";
        options.cpus = cpus;
        // Every simulated player comes from this one address and posts far more often than a racer:
        // the limits meant for single players would measure themselves, not the server.
        const std::string settingsFile = folder + "/settings.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the server is started with its path.
        std::ofstream(settingsFile) << json{{"registrationsPerAddress", 100000000},
                                            {"accountLoginsPerAddress", 100000000},
                                            {"statisticUpdatesPerAccount", 100000000}}.dump();
        // The title id must match the one in the request bodies, and the two costs are those
        // hashCapacity uses later; otherwise the log-in rate and the ceiling would not be
        // comparable.
        options.extraArgs = {"--config", settingsFile, "--title-id", titleId, "--argon2-passes", std::to_string(passes),
                             "--argon2-memory-kib", std::to_string(memoryKib)};
        own = std::make_unique<racing::backend::LocalServerProcess>(options);
        try {
            own->start();
        } catch (const std::exception& problem) {
            std::cerr << "racing-backend-load: " << problem.what() << "\n";
            return 1;
        }
        serverUrl = own->url();
    }
    // Applies to a server given with --server too: the list then only says which CPUs the load
    // should avoid.
    if (!cpus.empty()) {
        // Keep the load off the server's CPUs so the two do not share them.
        std::vector<int> others;
        // With four CPUs and the list 0-1, the load gets 2 and 3.
        for (int cpu = 0; cpu < static_cast<int>(std::thread::hardware_concurrency()); ++cpu) {
            if (std::find(cpus.begin(), cpus.end(), cpu) == cpus.end()) {
                others.push_back(cpu);
            }
        }
        // The list may cover every CPU. An empty mask is not a valid one, so the load then shares
        // them with the server.
        if (!others.empty()) {
            pinTo(others);
        }
    }
    std::cout << "server " << serverUrl << " connections=" << connections << " seconds_per_phase=" << seconds << std::endl;

    // Accounts with scores, so the board has a top to read; a run tag keeps repeated runs apart.
    const std::string run = std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000007);
    std::vector<Player> accounts(static_cast<std::size_t>(players));
    // Each post-increment hands out an index once, so no two threads register the same player or
    // write the same slot of accounts.
    std::atomic<int> next{0};
    std::atomic<int> setupFailures{0};
    std::vector<std::thread> setup;
    // With fewer players than connections, extra threads would find nothing to register.
    for (int c = 0; c < std::min(connections, players); ++c) {
        setup.emplace_back([&] {
            httplib::Client client(serverUrl);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(60, 0);
            for (int i = next++; i < players; i = next++) {
                Player& player = accounts[static_cast<std::size_t>(i)];
                player.email = "load" + run + "-" + std::to_string(i) + "@example.com";
                const json body = {{"TitleId", titleId}, {"Email", player.email}, {"Password", "load-test-pw"},
                                   {"Username", "p" + run.substr(0, 6) + "x" + std::to_string(i)}};
                const auto response = client.Post("/client/register", body.dump(), "application/json");
                if (!response || response->status != 200) {
                    // The old value is 0 for exactly one thread, so only the first failure is
                    // printed in detail while the rest are just counted.
                    if (setupFailures++ == 0) {
                        std::cerr << "first failed registration: "
                                  << (response ? response->body : httplib::to_string(response.error())) << "\n";
                    }
                    continue;
                }
                player.ticket = json::parse(response->body)["Data"]["SessionTicket"];
                const json score = {{"TitleId", titleId},
                                    {"Statistics", {{{"StatisticName", "Brevant"}, {"Value", (i * 7919) % 100000}}}}};
                post(client, "/client/update-player-statistics", score.dump(), player.ticket);
            }
        });
    }
    // From here on accounts is only read, so the phases can share it between threads without a
    // lock.
    for (auto& thread : setup) {
        thread.join();
    }
    // The phases pick accounts by index and count on each slot having an e-mail and a ticket, so a
    // single failed registration ends the run.
    if (setupFailures > 0) {
        std::cerr << "racing-backend-load: " << setupFailures << " of " << players << " registrations failed\n";
        return 1;
    }
    std::cout << "registered " << players << " players" << std::endl;

    // Connections beyond the number of players share accounts: with 10 players, connection 13 uses
    // the ticket of player 3.
    const auto ticketOf = [&](int connection) { return accounts[static_cast<std::size_t>(connection % players)].ticket; };
    // Every read asks for the same nine top places, so the body is built once and its cost stays
    // out of the timed requests.
    const std::string readBody =
        json{{"TitleId", titleId}, {"StatisticName", "Brevant"}, {"StartPosition", 0}, {"MaxResultsCount", 9}}.dump();
    const PhaseResult reads = runPhase(serverUrl, connections, seconds, [&](httplib::Client& client, int c, std::mt19937&) {
        return post(client, "/client/get-leaderboard", readBody, ticketOf(c));
    });
    std::printf("reads: %.0f/s p99 %.2f ms failures %lld\n", reads.perSecond, reads.p99Millis, reads.failures);

    const PhaseResult updates = runPhase(serverUrl, connections, seconds, [&](httplib::Client& client, int c, std::mt19937& random) {
        const json body = {{"TitleId", titleId},
                           {"Statistics", {{{"StatisticName", "Brevant"}, {"Value", static_cast<int>(random() % 100000)}}}}};
        return post(client, "/client/update-player-statistics", body.dump(), ticketOf(c));
    });
    std::printf("updates: %.0f/s p99 %.2f ms failures %lld\n", updates.perSecond, updates.p99Millis, updates.failures);

    // Sends the password instead of a ticket, which makes the server do its password hashing; that
    // is why this rate is later set against the hash capacity.
    const PhaseResult logins = runPhase(serverUrl, connections, seconds, [&](httplib::Client& client, int c, std::mt19937&) {
        const json body = {{"TitleId", titleId}, {"Email", accounts[static_cast<std::size_t>(c % players)].email},
                           {"Password", "load-test-pw"}};
        return post(client, "/client/login-with-email", body.dump());
    });
    std::printf("logins: %.0f/s p99 %.2f ms failures %lld\n", logins.perSecond, logins.p99Millis, logins.failures);

    // Only for a server started here. It is stopped before its folder is removed, since the
    // database and the log lie in there.
    if (own) {
        const int status = own->stop();
        // Measured after the server is gone, on the CPUs it had, so nothing else competes.
        const double capacity = hashCapacity(cpus, passes, static_cast<std::size_t>(memoryKib) * 1024, std::min(seconds, 5.0));
        // With a capacity of 200 and 150 log-ins per second this prints 75%. A capacity of 0
        // prints 0% rather than dividing by it.
        std::printf("hash capacity on the server's CPUs: %.1f/s; log-ins reached %.0f%% of it\n", capacity,
                    capacity > 0 ? 100.0 * logins.perSecond / capacity : 0.0);
        if (status != 0) {
            std::cerr << "racing-backend-load: the server exited with " << status << " after SIGTERM\n";
        }
        // The overload with an error code does not throw on a file system error, so a folder that
        // cannot be removed does not lose the results.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Repeats the figures as key=value pairs on one final line, easy for a script to pick out.
    std::printf("reads_per_second=%.0f reads_p99_ms=%.2f updates_per_second=%.0f updates_p99_ms=%.2f "
                "logins_per_second=%.1f logins_p99_ms=%.2f\n",
                reads.perSecond, reads.p99Millis, updates.perSecond, updates.p99Millis, logins.perSecond,
                logins.p99Millis);
    return reads.failures + updates.failures + logins.failures > 0 ? 1 : 0;
}
