#pragma once
// The desktop or phone window with its OpenGL context: resizable, high-DPI aware, with a
// fullscreen toggle. Sizes in drawable pixels are what the renderer draws into; window points
// are what the operating system reports pointer positions in.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace frontend {

struct WindowOptions {
  std::string title = "racing";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
};

class Window {
 public:
  // Opens the window and its context; on failure returns nullptr and says why in error.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 drawableSize() const;
  glm::ivec2 pointSize() const;
  // Drawable pixels per window point (2 on a typical high-DPI screen).
  glm::vec2 pixelScale() const;
  bool fullscreen() const;
  void setFullscreen(bool fullscreen);
  void swap();
  // The OpenGL renderer's name (e.g. "llvmpipe ..." under software rendering).
  std::string rendererName() const;
  SDL_Window* handle() const noexcept { return window_; }

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
  SDL_Window* window_;
  void* context_;
};

}  // namespace frontend
