#include "servers/backend/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace racing::server {
namespace {

std::atomic<LogLevel> currentLevel{LogLevel::Info};
std::mutex writeMutex;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
    }
    return "INFO";
}

}  // namespace

void Log::setLevel(LogLevel level) { currentLevel = level; }

bool Log::parseLevel(const std::string& name, LogLevel& level) {
    for (LogLevel candidate : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        std::string lower = levelName(candidate);
        for (char& c : lower) {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (name == lower) {
            level = candidate;
            return true;
        }
    }
    return false;
}

bool Log::enabled(LogLevel level) { return level >= currentLevel.load(); }

void Log::write(LogLevel level, const std::string& line) {
    if (!enabled(level)) {
        return;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    std::lock_guard lock(writeMutex);
    std::fprintf(stderr, "%s.%03dZ %s %s\n", stamp, static_cast<int>(millis), levelName(level), line.c_str());
}

}  // namespace racing::server
