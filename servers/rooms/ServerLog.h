#pragma once
// One line per event, with a level. The sink defaults to standard error; tests may capture it.
#include <functional>
#include <string>
#include <string_view>

namespace rooms::server {

enum class Level { Info, Warning, Error };

class ServerLog {
 public:
  using Sink = std::function<void(Level, std::string_view)>;
  ServerLog();
  void setSink(Sink sink) { sink_ = std::move(sink); }
  void info(std::string_view line) const { sink_(Level::Info, line); }
  void warning(std::string_view line) const { sink_(Level::Warning, line); }
  void error(std::string_view line) const { sink_(Level::Error, line); }

 private:
  Sink sink_;
};

}  // namespace rooms::server
