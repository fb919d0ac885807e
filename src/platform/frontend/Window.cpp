/*
 * Opens an SDL window with an OpenGL context and hands both to a Window object that owns them. The
 * steps in open depend on each other: video subsystem, context attributes, window, context, then
 * swap interval. A failure at any of the first, third or fourth undoes what was already made, and
 * the destructor releases the same things in reverse.
 */
#include "platform/frontend/Window.h"

#include <SDL.h>

#include "platform/frontend/Gl.h"

namespace frontend {

namespace {

// SDL reads these attributes when the window and context are created, so they must be set before
// SDL_CreateWindow. Builds with RACING_GLES ask for OpenGL ES 3.0, the others for a 3.3 core
// profile.
void requestContext() {
#if defined(RACING_GLES)
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  requestContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    // The message is taken before the clean-up calls, since those may change what SDL_GetError
    // returns.
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("cannot create an OpenGL context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Without vsync (or where it is refused) frames are paced by the run loop alone.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // The constructor is private, so std::make_unique cannot reach it.
  return std::unique_ptr<Window>(new Window(window, context));
}

// The context goes before the window it was made for, and the video subsystem last. The quit
// balances the SDL_InitSubSystem call in open.
Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::pointSize() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

// A window of 1280 points drawn with 2560 pixels gives 2. A size of zero falls back to 1, so
// callers can multiply by the result without meeting a division by zero.
glm::vec2 Window::pixelScale() const {
  const glm::vec2 points = pointSize();
  const glm::vec2 pixels = drawableSize();
  if (points.x <= 0.0f || points.y <= 0.0f) return glm::vec2(1.0f);
  return pixels / points;
}

// The desktop fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test also recognises
// the mode that setFullscreen switches to.
bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

std::string Window::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "unknown";
}

}  // namespace frontend
