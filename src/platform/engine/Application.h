#pragma once
// Facts about the running program and the request to quit it.
#include <string>
#include <utility>

namespace engine {

class Application {
 public:
  Application(std::string version, bool mobilePlatform) : version_(std::move(version)), mobile_(mobilePlatform) {}

  const std::string& version() const noexcept { return version_; }
  bool isMobilePlatform() const noexcept { return mobile_; }
  // The run loop ends after the frame in which quit was asked; behaviours get onApplicationQuit().
  void quit() noexcept { quitRequested_ = true; }
  bool quitRequested() const noexcept { return quitRequested_; }

 private:
  std::string version_;
  bool mobile_;
  bool quitRequested_ = false;
};

}  // namespace engine
