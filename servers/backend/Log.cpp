/*
 * Filters log lines by level and sends them to standard error through one buffer shared by the
 * whole process. Log::write() builds the line on the calling thread and Sink::add() appends it
 * under the mutex; the buffer is then written out by that call or by the background thread. The
 * mutex is held during the output too, which keeps lines whole and in the order they were added.
 */
#include "servers/backend/Log.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

namespace racing::server {
namespace {

std::atomic<LogLevel> currentLevel{LogLevel::Info};

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
    }
    return "INFO";
}

// Lines are gathered and written to standard error by one thread every tenth of a second, so a
// request does not pay a system call for its log line; warnings and errors are written at once.
class Sink {
public:
    Sink() : flusher_([this] { run(); }) {}
    ~Sink() {
        {
            // The lock ends with this block, before join(): run() must take the mutex again to
            // leave its wait, so holding it any longer would hang the shutdown.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        flusher_.join();
        // Picks up lines added after the thread's last pass.
        flush();
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    void add(const std::string& line, bool now) {
        std::lock_guard lock(mutex_);
        pending_ += line;
        // The size limit is 65536 bytes, which bounds the buffer between timed passes. An urgent
        // line takes the waiting ones out with it, so the context before an error appears before
        // it.
        if (now || pending_.size() > (64u << 10)) {
            writeOut(pending_);
            pending_.clear();
        }
    }

private:
    static void writeOut(const std::string& text) {
        std::size_t written = 0;
        while (written < text.size()) {
            // write() may accept only a part: if it takes 300 of 1000 bytes, the next round offers
            // the 700 from offset 300.
            const ssize_t n = ::write(STDERR_FILENO, text.data() + written, text.size() - written);
            if (n <= 0) {
                return;  // nowhere to log to; the server goes on
            }
            written += static_cast<std::size_t>(n);
        }
    }

    void flush() {
        std::lock_guard lock(mutex_);
        writeOut(pending_);
        pending_.clear();
    }

    void run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            // The mutex is released while waiting, so add() can go on. An early wake only means an
            // early write, so no condition is checked.
            wake_.wait_for(lock, std::chrono::milliseconds(100));
            writeOut(pending_);
            pending_.clear();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    bool stopping_ = false;
    // Must stay the last member: members are initialised in this order, and the thread uses the
    // others as soon as it starts.
    std::thread flusher_;
};

Sink& sink() {
    // Created, along with its thread, by the first line that passes the level filter; the language
    // makes this happen once even when several threads log at the same moment.
    static Sink instance;
    return instance;
}

// "2024-01-02T15:04:05.123Z"; the part up to the seconds changes once a second per thread.
std::string timestamp() {
    // Per-thread copies need no lock. The start value of -1 matches no present-day time, so the
    // first call fills the text.
    thread_local std::time_t lastSecond = -1;
    thread_local char secondsText[32] = {};
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    if (seconds != lastSecond) {
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        std::strftime(secondsText, sizeof secondsText, "%Y-%m-%dT%H:%M:%S", &utc);
        lastSecond = seconds;
    }
    // The remainder is the part within the second: 1704207845123 gives 123, and 7 is padded to
    // "007".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%s.%03dZ", secondsText, static_cast<int>(millis));
    return text;
}

}  // namespace

void Log::setLevel(LogLevel level) { currentLevel = level; }

bool Log::parseLevel(const std::string& name, LogLevel& level) {
    for (LogLevel candidate : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        std::string lower = levelName(candidate);
        for (char& c : lower) {
            // Works because level names are capital letters only: 'W' is 87, and 87 - 65 + 97 is
            // 119, 'w'. Only the lower-case spelling of a name therefore matches, and `level` is
            // left unchanged when none does.
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (name == lower) {
            level = candidate;
            return true;
        }
    }
    return false;
}

// Relies on LogLevel being declared from least to most severe: with the level at Warning, Info
// compares lower and is dropped.
bool Log::enabled(LogLevel level) { return level >= currentLevel.load(); }

void Log::write(LogLevel level, const std::string& line) {
    if (!enabled(level)) {
        return;
    }
    sink().add(timestamp() + " " + levelName(level) + " " + line + "\n", level >= LogLevel::Warning);
}

}  // namespace racing::server
