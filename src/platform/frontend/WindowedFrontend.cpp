/*
 * Ties the window, the two renderers, the input devices and the sound output into one frame cycle.
 * Input is polled and passed to the UI before the engine steps; afterwards the scene is drawn,
 * then the UI into the same frame, and the swap shows the result. Everything that draws depends on
 * the window's OpenGL context, which therefore is created first and destroyed last.
 */
#include "platform/frontend/WindowedFrontend.h"

#include "platform/engine/Engine.h"
#include "platform/frontend/AudioOutput.h"
#include "platform/frontend/FrameScene.h"
#include "platform/frontend/Gl.h"
#include "platform/frontend/InputDevices.h"
#include "platform/frontend/Picture.h"
#include "platform/frontend/PointerRouter.h"
#include "platform/frontend/SceneRenderer.h"
#include "platform/frontend/UiRenderer.h"

namespace frontend {

// The window stays the first member: when opening fails halfway, members are destroyed in reverse
// order, so a finished scene renderer still goes before its context.
struct WindowedFrontend::Parts {
  std::unique_ptr<Window> window;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<UiRenderer> ui;
  std::unique_ptr<InputDevices> devices;
  std::unique_ptr<AudioOutput> audio;
};

// Expects every part to be set, since the other methods use them unchecked.
WindowedFrontend::WindowedFrontend(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

WindowedFrontend::~WindowedFrontend() {
  // GPU objects go while their context still exists.
  parts_->ui.reset();
  parts_->scene.reset();
  parts_->audio.reset();
  parts_->devices.reset();
  parts_->window.reset();
}

std::unique_ptr<WindowedFrontend> WindowedFrontend::open(engine::Engine& engine, const WindowOptions& options, std::string& error) {
  auto parts = std::make_unique<Parts>();
  parts->window = Window::open(options, error);
  if (!parts->window) return nullptr;
  try {
    parts->scene = std::make_unique<SceneRenderer>();
    parts->ui = std::make_unique<UiRenderer>();
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  parts->devices = std::make_unique<InputDevices>();
  parts->audio = std::make_unique<AudioOutput>();
  if (!parts->audio->isOpen()) engine.log().warning("playing without sound: " + parts->audio->error());
  engine.log().info("window open: " + std::to_string(parts->window->drawableSize().x) + "x" +
                    std::to_string(parts->window->drawableSize().y) + " on " + parts->window->rendererName());
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<WindowedFrontend>(new WindowedFrontend(std::move(parts)));
}

bool WindowedFrontend::beginFrame(engine::Engine& engine) {
  const DeviceRequests requests = parts_->devices->poll(engine, *parts_->window);
  if (requests.toggleFullscreen) parts_->window->setFullscreen(!parts_->window->fullscreen());
  routePointers(engine, requests.pointers);
  // Typing follows the pointers, so text goes to the field that has the focus once this frame's
  // clicks are handled; text input is then switched to match.
  typeIntoFocusedField(engine, requests.typed, requests.editKeys);
  parts_->devices->setTextInput(textFieldFocused(engine));
  return !requests.closed;
}

void WindowedFrontend::draw(engine::Engine& engine) {
  const glm::ivec2 size = parts_->window->drawableSize();
  // Cleared before the size check, so a minimized window reports no draws instead of the previous
  // frame's.
  lastCounts_ = {};
  if (size.x <= 0 || size.y <= 0) return;  // minimized
  lastCounts_ += parts_->scene->draw(gatherScene(engine, size), size);
  // Hands the scene to the renderer now: the software renderer's threads draw it while this one
  // lays out the UI, instead of starting on both at the swap.
  glFlush();
  lastCounts_ += parts_->ui->draw(engine, size);
}

void WindowedFrontend::endFrame(engine::Engine& engine) {
  draw(engine);
  parts_->audio->update(engine);
  // Comes last because a swap can block for vertical sync; the sound has been updated by then.
  parts_->window->swap();
}

bool WindowedFrontend::screenshot(engine::Engine& engine, const std::filesystem::path& file, std::string& error) {
  // Draws afresh because the back buffer's content is undefined after a swap. This also replaces
  // the last draw counts.
  draw(engine);
  const glm::ivec2 size = parts_->window->drawableSize();
  return writePng(readFramebuffer(size.x, size.y), file, error);
}

// Blocks the caller; without it a timing of draw would cover little more than issuing the
// commands.
void WindowedFrontend::finish() { glFinish(); }

glm::ivec2 WindowedFrontend::drawableSize() const { return parts_->window->drawableSize(); }

std::string WindowedFrontend::rendererName() const { return parts_->window->rendererName(); }

}  // namespace frontend
