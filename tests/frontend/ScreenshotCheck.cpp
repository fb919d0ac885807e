// Opens the real window (under Xvfb with Mesa's software rendering in the tests), builds a scene
// with 3-D objects and a user interface, draws it, writes a screenshot and checks the file: the
// picture is not uniform, the red box shows red where the camera sees it, a text's pixels show
// where the text is (its rich-text colour too) and a half-filled bar is filled half way.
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
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/frontend/Picture.h"
#include "platform/frontend/WindowedFrontend.h"

namespace {

// Runs as a plain program instead of a test suite: main builds the scene, steps a few frames,
// saves a picture, reads it back from disk and examines chosen regions. The helpers above main
// place solids and widgets, count matching pixels and report each result. Failed checks add to
// this counter and the run goes on, so one run reports them all; the counter decides the exit
// code. Failing to open the window, write the picture or read it ends the program at once, since
// nothing after that could be checked.
int failures = 0;

void check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  if (!ok) ++failures;
}

// Creates a new material for each solid, so one object's colour does not affect another's. The
// mesh pointer is taken by value and moved into the filter.
engine::SceneObject& solid(engine::Engine& engine, const char* name, engine::MeshPtr mesh, engine::Color color, glm::vec3 at) {
  engine::SceneObject& object = engine.createObject(name);
  object.transform().setPosition(at);
  object.addComponent<engine::MeshFilter>().setSharedMesh(std::move(mesh));
  auto material = std::make_shared<engine::Material>(std::string(name) + " material");
  material->setColor(color);
  object.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
  return object;
}

// A widget covering [corner, corner + size] of the canvas, in pixels from the bottom left.
engine::SceneObject& widget(engine::Engine& engine, engine::SceneObject& canvas, const char* name, glm::vec2 corner, glm::vec2 size) {
  engine::SceneObject& object = engine.createObject(name, &canvas.transform());
  auto& rect = object.addComponent<engine::ui::RectTransform>();
  // With both anchors on the canvas's bottom left corner, the size delta is the widget's full
  // size. With the pivot on the widget's own bottom left corner, the anchored position is that
  // corner. Other anchors or another pivot would shift the regions that the pixel checks read.
  rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.setPivot({0.0f, 0.0f});
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(corner);
  return object;
}

engine::ui::Text& label(engine::Engine& engine, engine::SceneObject& canvas, const char* name, const char* text,
                        glm::vec2 corner, glm::vec2 size) {
  auto& t = widget(engine, canvas, name, corner, size).addComponent<engine::ui::Text>();
  t.setText(text);
  // Large bold strokes leave enough pixels in the full text colour for the counts in main; blended
  // edge pixels may miss the colour limits.
  t.setFontSize(40);
  t.setFontStyle(engine::ui::FontStyle::Bold);
  t.setAlignment(engine::ui::TextAnchor::MiddleCenter);
  return t;
}

// How many pixels of the box (x, y from the bottom left) match.
template <class Test>
int countIn(const frontend::Picture& picture, glm::ivec2 corner, glm::ivec2 size, Test test) {
  int n = 0;
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    // Picture rows run from the top, so y is flipped: in a picture 360 high, y = 280 reads row 79.
    // The far edges are excluded, so a 90 x 10 box tests exactly 900 pixels. The box has to lie
    // inside the picture.
    for (int x = corner.x; x < corner.x + size.x; ++x) n += test(picture.at(x, picture.height - 1 - y)) ? 1 : 0;
  }
  return n;
}

// White needs blue above 200 and yellow needs it below 80, so no pixel counts as both. The gaps
// between the limits leave out blended edges.
bool whiteish(glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool yellowish(glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b < 80; }
bool greenish(glm::u8vec4 p) { return p.g > 150 && p.r < 80 && p.b < 80; }

}  // namespace

int main(int argc, char** argv) {
  const std::string file = argc > 1 ? argv[1] : "frontend-screenshot.png";
  engine::Engine engine;
  std::string error;
  // The window has the same size as the canvas's reference resolution below, which lets the checks
  // use canvas units as pixels. The frontend is declared after the engine, so it is destroyed
  // first when main returns, on the early exits too.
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

  engine::SceneObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<engine::ui::Canvas>().setReferenceResolution({640.0f, 360.0f});
  // The "READY" label covers this same rectangle, so the text has to be drawn over the panel for
  // both to be found in the picture.
  auto& panel = widget(engine, canvas, "Panel", {20.0f, 280.0f}, {300.0f, 60.0f}).addComponent<engine::ui::Image>();
  panel.setColor({0.1f, 0.1f, 0.1f, 1.0f});
  label(engine, canvas, "Ready", "READY", {20.0f, 280.0f}, {300.0f, 60.0f});
  label(engine, canvas, "Go", "<color=#FFFF00>GO</color>", {440.0f, 280.0f}, {180.0f, 60.0f});
  auto& bar = widget(engine, canvas, "Bar", {20.0f, 20.0f}, {200.0f, 20.0f}).addComponent<engine::ui::Image>();
  bar.setColor(engine::colors::green);
  bar.setType(engine::ui::ImageType::Filled);
  // Half of the 200 pixels are filled, from x = 20 up to x = 120.
  bar.setFillAmount(0.5f);

  // The engine's step has to sit between the frontend's begin and end. The step is a fixed 1/60 s,
  // so the scene's time does not depend on how fast the machine draws.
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
  // Every fourth pixel in both directions is enough: 160 x 90 = 14400 samples at 640 x 360. Red,
  // green and blue are packed into one number, so pure red becomes 0xFF0000, and alpha is left
  // out. A blank picture would yield a single entry.
  for (int y = 0; y < picture.height; y += 4) {
    for (int x = 0; x < picture.width; x += 4) {
      const glm::u8vec4 p = picture.at(x, y);
      colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
  }
  check(colours.size() > 20, "the picture is not uniform (" + std::to_string(colours.size()) + " colours)");

  // The camera itself says where the box's centre lands, so the check follows the scene if the box
  // or camera is moved. The result counts y from the bottom and has to be flipped for the picture.
  const glm::vec3 onScreen = camera.worldToScreenPoint(box.transform().position(), glm::vec2(size));
  const glm::u8vec4 boxPixel = picture.at(static_cast<int>(onScreen.x), picture.height - 1 - static_cast<int>(onScreen.y));
  // Compares ratios and not an exact colour, because lighting changes the shade of red. The byte
  // channels widen to int before doubling, so 2 * 130 is 260 and does not wrap.
  check(boxPixel.r > 100 && boxPixel.r > 2 * boxPixel.g && boxPixel.r > 2 * boxPixel.b,
        "the red box is red where it stands (" + std::to_string(boxPixel.r) + "," + std::to_string(boxPixel.g) + "," +
            std::to_string(boxPixel.b) + ")");
  // Row 2 lies above the widgets, whose top edge at y = 340 is row 20 from the top. The background
  // (0.2, 0.3, 0.5) has blue as its largest channel.
  const glm::u8vec4 sky = picture.at(picture.width / 2, 2);
  check(sky.b > sky.r && sky.b > sky.g, "the sky above is the camera's background");

  // The canvas's units are the window's pixels (its reference resolution is the window's size).
  const int textPixels = countIn(picture, {20, 280}, {300, 60}, whiteish);
  // The panel's 0.1 is about 26 out of 255, below the limit of 40. The region holds 18000 pixels,
  // so both minimums leave room for the text's exact shape.
  const int panelPixels = countIn(picture, {20, 280}, {300, 60}, [](glm::u8vec4 p) { return p.r < 40 && p.g < 40 && p.b < 40; });
  check(textPixels > 300 && panelPixels > 5000, "the text's pixels show on its panel (" + std::to_string(textPixels) +
                                                     " text, " + std::to_string(panelPixels) + " panel)");
  // Covers y from 0 up to 270, ten pixels short of where the texts' boxes start. The solids and
  // the bar lie in view here too, so none of them may be drawn near white.
  check(countIn(picture, {20, 0}, {600, 270}, whiteish) == 0, "no text pixels below the texts");
  check(countIn(picture, {440, 280}, {180, 60}, yellowish) > 200, "the rich text shows in its tag's colour");
  // The boxes span x from 25 up to 115 and from 125 up to 215. They stay five pixels clear of the
  // fill's edge at 120 and of the bar's ends, so blended borders do not disturb the exact counts
  // of 900 and 0.
  check(countIn(picture, {25, 25}, {90, 10}, greenish) == 900 && countIn(picture, {125, 25}, {90, 10}, greenish) == 0,
        "the bar filled half way shows its left half only");

  engine.shutdown();
  return failures == 0 ? 0 : 1;
}
