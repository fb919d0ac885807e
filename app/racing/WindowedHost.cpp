/*
 * Runs the frame loop's host calls through a window, and falls back to a headless host when no
 * window is wanted or can be opened. The choice reaches further than drawing: main asks the host
 * for realTime to choose between playing and self-play, and the screenshot command asks which kind
 * of host it was given.
 */
#include "WindowedHost.h"

#include <iostream>

#include "Options.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/WindowedFrontend.h"
#include "platform/host/Host.h"

namespace app {

namespace {

// Owns the frontend and passes frames on to it. It stays private to this file, so other code sees
// only host::Host.
class WindowedHost final : public host::Host {
 public:
  explicit WindowedHost(std::unique_ptr<frontend::WindowedFrontend> front) : front_(std::move(front)) {}
  bool beginFrame(engine::Engine& engine) override { return front_->beginFrame(engine); }
  void endFrame(engine::Engine& engine) override { front_->endFrame(engine); }
  bool realTime() const override { return true; }
  frontend::WindowedFrontend& front() noexcept { return *front_; }

 private:
  std::unique_ptr<frontend::WindowedFrontend> front_;
};

}  // namespace

// Never returns null. A window that fails to open is reported on stderr with its reason and is not
// an error for the caller.
std::unique_ptr<host::Host> pickHost(const Options& options, engine::Engine& engine) {
  if (!options.headless) {
    std::string error;
    if (auto front = frontend::WindowedFrontend::open(engine, {}, error)) return std::make_unique<WindowedHost>(std::move(front));
    std::cerr << "racing: " << error << "; running headless\n";
  }
  return std::make_unique<host::HeadlessHost>();
}

void addScreenshotCommand(console::CommandRegistry& registry, host::Host& runningHost) {
  // Null for a headless host. The command is registered either way, so a script gets a clear
  // refusal instead of an unknown command. The lambda keeps this raw pointer, so the host must
  // outlive the registry.
  auto* windowed = dynamic_cast<WindowedHost*>(&runningHost);
  registry.add({"screenshot", "FILE.png", "write the current frame as a PNG picture (needs a window)", 1, 1,
                [windowed](console::Session& session, console::Arguments arguments) {
                  if (!windowed) return console::Outcome::misuse("screenshot: there is no window (running headless)");
                  const std::string& file = arguments[0];
                  if (!file.ends_with(".png")) return console::Outcome::misuse("screenshot: the file name must end in .png");
                  std::string error;
                  if (!windowed->front().screenshot(session.engine(), file, error)) {
                    return console::Outcome::misuse("screenshot: " + error);
                  }
                  // The size is read after the picture is written and is in drawable pixels, which
                  // can differ from the window's size on scaled displays.
                  const auto size = windowed->front().drawableSize();
                  session.out() << "screenshot " << file << " " << size.x << "x" << size.y << "\n";
                  return console::Outcome::ok();
                }});
}

}  // namespace app
