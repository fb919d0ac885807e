// Draws panel shadows both ways on the real renderer (under Xvfb with Mesa's software rendering in
// the tests): as the six blended layers they are defined by and as the single pass the UI draws
// them with, and checks that the pictures agree within rounding for a table of shapes. Exit 0 when
// all agree, 1 when one does not, 2 without a display.
#include <cstdio>
#include <string>

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "platform/frontend/Gl.h"
#include "platform/frontend/Picture.h"
#include "platform/frontend/PictureDifference.h"
#include "platform/frontend/ShaderProgram.h"
#include "platform/frontend/SoftShadow.h"
#include "platform/frontend/Window.h"

namespace {

constexpr int width = 240;
constexpr int height = 160;

// The definition: each layer a rounded rectangle grown by one more step, blended over the last.
void layered(ImDrawList& list, const frontend::ShadowLayers& s) {
  for (int i = frontend::shadowLayers; i >= 1; --i) {
    const float grow = s.softness * static_cast<float>(i) / frontend::shadowLayers;
    list.AddRectFilled(ImVec2(s.topLeft.x - grow, s.topLeft.y - grow), ImVec2(s.bottomRight.x + grow, s.bottomRight.y + grow),
                       ImGui::ColorConvertFloat4ToU32(ImVec4(s.colour.r, s.colour.g, s.colour.b, s.colour.a)), s.radius + grow);
  }
}

template <typename Draw>
frontend::Picture drawn(Draw draw) {
  glViewport(0, 0, width, height);
  glClearColor(0.55f, 0.6f, 0.7f, 1.0f);  // a light backdrop shows the shadow's shades best
  glClear(GL_COLOR_BUFFER_BIT);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(width, height);
  io.DeltaTime = 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  draw(*ImGui::GetBackgroundDrawList());
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  glFinish();
  return frontend::readFramebuffer(width, height);
}

}  // namespace

int main() {
  std::string error;
  frontend::WindowOptions options;
  options.title = "frontend-shadow-check";
  options.width = width;
  options.height = height;
  options.vsync = false;
  const auto window = frontend::Window::open(options, error);
  if (!window) {
    std::fprintf(stderr, "frontend-shadow-check: %s\n", error.c_str());
    return 2;
  }
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  const std::string version(frontend::shaderVersionHeader().substr(0, frontend::shaderVersionHeader().find('\n')));
  ImGui_ImplOpenGL3_Init(version.c_str());

  struct Case {
    const char* what;
    frontend::ShadowLayers shadow;
  };
  const engine::Color dark{0.0f, 0.0f, 0.05f, 0.12f};
  const Case cases[] = {
      {"a HUD panel", {{40.0f, 30.0f}, {200.0f, 120.0f}, 12.0f, 9.0f, dark}},
      {"square corners", {{40.0f, 30.0f}, {200.0f, 120.0f}, 0.0f, 9.0f, dark}},
      {"softness under a pixel a layer", {{40.0f, 30.0f}, {200.0f, 120.0f}, 6.0f, 3.0f, dark}},
      {"no softness", {{40.0f, 30.0f}, {200.0f, 120.0f}, 8.0f, 0.0f, dark}},
      {"a strong shadow, wide corners", {{60.0f, 40.0f}, {180.0f, 110.0f}, 30.0f, 18.0f, {0.1f, 0.0f, 0.0f, 0.3f}}},
      {"off whole pixels", {{40.3f, 30.7f}, {199.6f, 120.2f}, 10.5f, 7.3f, dark}},
  };
  int failures = 0;
  for (const Case& c : cases) {
    const frontend::Picture reference = drawn([&](ImDrawList& list) { layered(list, c.shadow); });
    const frontend::Picture once = drawn([&](ImDrawList& list) { frontend::drawSoftShadow(list, c.shadow); });
    const auto difference = frontend::compare(reference, once);
    // Six blends round six times where one pass rounds once: a step or two over the whole shadow,
    // a few more at the layers' anti-aliased edges. A layer's alpha or edge gone wrong is tens.
    const bool ok = difference && difference->largest <= 8 && difference->mean <= 0.5;
    std::printf("%s: %s (largest %d, mean %.3f)\n", ok ? "ok" : "FAILED", c.what, difference ? difference->largest : -1,
                difference ? difference->mean : -1.0);
    if (!ok) ++failures;
  }
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
  return failures == 0 ? 0 : 1;
}
