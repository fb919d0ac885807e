// Opens the real window (under Xvfb with Mesa's software rendering in the tests), builds a scene
// with 3-D objects, draws it, writes a screenshot and checks the file: the picture is not uniform
// and the red box shows red where the camera sees it.
#include <cstdio>
#include <set>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/frontend/Picture.h"
#include "platform/frontend/WindowedFrontend.h"

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  if (!ok) ++failures;
}

engine::SceneObject& solid(engine::Engine& engine, const char* name, engine::MeshPtr mesh, engine::Color color, glm::vec3 at) {
  engine::SceneObject& object = engine.createObject(name);
  object.transform().setPosition(at);
  object.addComponent<engine::MeshFilter>().setSharedMesh(std::move(mesh));
  auto material = std::make_shared<engine::Material>(std::string(name) + " material");
  material->setColor(color);
  object.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
  return object;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string file = argc > 1 ? argv[1] : "frontend-screenshot.png";
  engine::Engine engine;
  std::string error;
  auto front = frontend::WindowedFrontend::open(engine, {"frontend screenshot check", 640, 360, false, false}, error);
  if (!front) {
    std::fprintf(stderr, "cannot open the window: %s\n", error.c_str());
    return 1;
  }
  std::printf("renderer: %s\n", front->rendererName().c_str());

  engine::SceneObject& cameraObject = engine.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({0.0f, 2.0f, -6.0f});
  cameraObject.transform().lookAt({0.0f, 0.5f, 0.0f});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.setBackgroundColor({0.2f, 0.3f, 0.5f, 1.0f});
  engine::SceneObject& sun = engine.createObject("Sun");
  sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
  sun.addComponent<engine::Light>();
  solid(engine, "Ground", engine::meshes::plane(20.0f, 1), engine::colors::gray, {0.0f, 0.0f, 0.0f});
  engine::SceneObject& box = solid(engine, "Red box", engine::meshes::box(), engine::colors::red, {-1.5f, 0.5f, 0.0f});
  solid(engine, "Blue pillar", engine::meshes::cylinder(0.5f, 2.0f), engine::colors::blue, {1.5f, 1.0f, 0.0f});

  for (int i = 0; i < 3; ++i) {
    front->beginFrame(engine);
    engine.step(1.0f / 60.0f);
    front->endFrame(engine);
  }
  if (!front->screenshot(engine, file, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }

  frontend::Picture picture;
  if (!frontend::readPng(file, picture, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const glm::ivec2 size = front->drawableSize();
  check(picture.width == size.x && picture.height == size.y, "the screenshot has the window's size");

  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.height; y += 4) {
    for (int x = 0; x < picture.width; x += 4) {
      const glm::u8vec4 p = picture.at(x, y);
      colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
  }
  check(colours.size() > 20, "the picture is not uniform (" + std::to_string(colours.size()) + " colours)");

  const glm::vec3 onScreen = camera.worldToScreenPoint(box.transform().position(), glm::vec2(size));
  const glm::u8vec4 boxPixel = picture.at(static_cast<int>(onScreen.x), picture.height - 1 - static_cast<int>(onScreen.y));
  check(boxPixel.r > 100 && boxPixel.r > 2 * boxPixel.g && boxPixel.r > 2 * boxPixel.b,
        "the red box is red where it stands (" + std::to_string(boxPixel.r) + "," + std::to_string(boxPixel.g) + "," +
            std::to_string(boxPixel.b) + ")");
  const glm::u8vec4 corner = picture.at(2, 2);
  check(corner.b > corner.r && corner.b > corner.g, "the sky above is the camera's background");

  engine.shutdown();
  return failures == 0 ? 0 : 1;
}
