#pragma once
// The windowed way to run the game, and the console command that needs a window. The game runs in
// a window unless --headless is given or no display can be opened; then it runs headless.
#include <memory>

namespace console {
class CommandRegistry;
}
namespace engine {
class Engine;
}
namespace host {
class Host;
}

namespace app {

struct Options;

std::unique_ptr<host::Host> pickHost(const Options& options, engine::Engine& engine);

// `screenshot FILE.png`: draws the current frame and writes it; headless there is no window and
// the command is refused (exit status 2).
void addScreenshotCommand(console::CommandRegistry& registry, host::Host& host);

}  // namespace app
