#pragma once

#include <string>

namespace racing::server {

enum class LogLevel { Debug, Info, Warning, Error };

// One line per event on standard error: time, level, text. Callers never pass secrets.
class Log {
public:
    static void setLevel(LogLevel level);
    static bool parseLevel(const std::string& name, LogLevel& level);
    static bool enabled(LogLevel level);
    static void write(LogLevel level, const std::string& line);
    static void info(const std::string& line) { write(LogLevel::Info, line); }
    static void warning(const std::string& line) { write(LogLevel::Warning, line); }
    static void error(const std::string& line) { write(LogLevel::Error, line); }
};

}  // namespace racing::server
