/*
 * Walks the active root canvases once per frame and turns their widgets into one drawing-library
 * frame, rendered through its OpenGL backend. draw first gathers what depends on other objects
 * (state colours, pressed graphics, viewports, the caret's text) into a Frame; visit then goes
 * down each canvas and only looks these up. Open dropdown lists come after all canvases so that
 * they lie on top. Between frames State keeps the context, fonts, textures and the colours shown
 * last, from which fades continue.
 */
#include "platform/frontend/UiRenderer.h"

#include <algorithm>
#include <map>
#include <set>

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Geometry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PictureLibrary.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/frontend/ShaderProgram.h"
#include "platform/frontend/TextureCache.h"
#include "platform/frontend/UiFonts.h"
#include "platform/frontend/UiPainter.h"

namespace frontend {

namespace ui = engine::ui;

// Lives as long as the renderer. The fonts point into the context's atlas, so they are of use only
// while that context exists.
struct UiRenderer::State {
  ImGuiContext* context = nullptr;
  std::unique_ptr<UiFonts> fonts;
  TextureCache textures;
  // The state colour each widget shows now, blending toward its state's colour over the colour
  // block's fade duration.
  std::map<const ui::Selectable*, engine::Color> shownTints;
  bool fontNoteLogged = false;
};

namespace {

const engine::Color trackColour{0.25f, 0.25f, 0.25f, 1.0f};
const engine::Color listColour{0.95f, 0.95f, 0.95f, 1.0f};
const engine::Color chosenColour{0.75f, 0.85f, 1.0f, 1.0f};

// What one canvas pass needs besides the painter.
struct Frame {
  // Rebuilt on each draw, because the maps and sets hold bare pointers to scene objects that may
  // be gone by the next frame.
  UiPainter& paint;
  const UiFonts& fonts;
  TextureCache& textures;
  std::map<const ui::Graphic*, engine::Color> tints;  // widgets' state colours by target graphic
  std::set<const ui::Graphic*> pressed;               // target graphics of widgets held down now
  std::set<const engine::SceneObject*> viewports;     // scroll views' viewports clip their content
  const ui::Text* caretText = nullptr;                 // the focused input field's text
};

// An object without a rectangle gets four zero corners, so its own drawing collapses to a point
// while its children are still visited.
Corners cornersOf(const engine::SceneObject& object) {
  if (const auto* rect = object.getComponent<ui::RectTransform>()) return rect->worldCorners();
  return {};
}

// Pixels per canvas unit where the object is (its own scale included).
float pixelScale(const engine::SceneObject& object, const Corners& c) {
  const ui::Rect local = ui::localRect(object);
  // Measured from the drawn bottom edge, so scaling by parents counts too: a rectangle 200 units
  // wide that spans 300 pixels gives 1.5. A zero width can't be divided by and takes the canvas's
  // factor instead.
  if (local.width() > 0.0f) return glm::length(c[3] - c[0]) / local.width();
  const ui::Canvas* canvas = ui::rootCanvas(object);
  return canvas ? canvas->scaleFactor() : 1.0f;
}

// The state colour multiplies the graphic's own colour, so a white state leaves it unchanged.
// Graphics that no widget targets keep their plain colour.
engine::Color tinted(const Frame& frame, const ui::Graphic& graphic) {
  const auto it = frame.tints.find(&graphic);
  return it == frame.tints.end() ? graphic.color() : graphic.color() * it->second;
}

QuadFill spriteFill(Frame& frame, const ui::Image& image) {
  QuadFill fill;
  const ui::SpritePtr& sprite = image.sprite();
  // Texture 0 makes the painter use a flat colour, so an image without a sprite or known picture
  // still shows as a plain rectangle.
  if (!sprite) return fill;
  if (!sprite->texture()) {
    // A named sprite the game draws itself shows its whole picture.
    const engine::TexturePtr drawn = ui::PictureLibrary::shared().find(sprite->name());
    if (!drawn) return fill;
    fill.texture = frame.textures.get(drawn);
    // Rows are stored from the top, so the bottom corners take v = 1 and the top corners v = 0.
    fill.uv = {glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(1.0f, 1.0f)};
    return fill;
  }
  const engine::Texture& texture = *sprite->texture();
  fill.texture = frame.textures.get(sprite->texture());
  const glm::vec4 r = sprite->region();
  const glm::vec2 size{static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  const float left = r.x / size.x;
  const float right = (r.x + r.z) / size.x;
  // In a texture 100 high, a region with y 20 and height 30 gets top 0.5 and bottom 0.8, so the
  // larger v is at the bottom.
  const float top = (size.y - (r.y + r.w)) / size.y;  // region y counts from the bottom, rows from the top
  const float bottom = (size.y - r.y) / size.y;
  fill.uv = {glm::vec2(left, bottom), glm::vec2(left, top), glm::vec2(right, top), glm::vec2(right, bottom)};
  return fill;
}

// The sprite's shape fitted inside the rectangle, centred, when the image keeps its aspect.
Corners fitted(const ui::Image& image, const Corners& c) {
  if (!image.preserveAspect() || !image.sprite() || !image.sprite()->texture()) return c;
  const glm::vec4 r = image.sprite()->region();
  const float width = glm::length(c[3] - c[0]);
  const float height = glm::length(c[1] - c[0]);
  // Guards the divisions below; an empty sprite or rectangle is drawn unfitted.
  if (r.z <= 0.0f || r.w <= 0.0f || width <= 0.0f || height <= 0.0f) return c;
  const float spriteAspect = r.z / r.w;
  glm::vec2 part{1.0f};
  // The rectangle is wider than the sprite, so the width is cut: a square sprite in 200 by 100
  // gets part.x 0.5 and spans 0.25 to 0.75. Otherwise the height is cut the same way.
  if (width / height > spriteAspect) {
    part.x = spriteAspect * height / width;
  } else {
    part.y = width / spriteAspect / height;
  }
  const glm::vec2 lo = (glm::vec2(1.0f) - part) * 0.5f;
  const glm::vec2 hi = lo + part;
  return {pointIn(c, lo), pointIn(c, {lo.x, hi.y}), pointIn(c, hi), pointIn(c, {hi.x, lo.y})};
}

// Compares exactly, so the slightest rotation counts as not upright. drawImage needs this because
// a panel is drawn from a minimum and a size alone, which can't hold a rotation.
bool upright(const Corners& c) { return c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y; }

// The image's shape in pixels; a pressed widget's graphic sinks toward its shadow.
ui::ImageShape pixelShape(const Frame& frame, const ui::Image& image, float scale, ui::Rect& rect) {
  ui::ImageShape shape = image.shape();
  shape.cornerRadius *= scale;
  shape.shadowOffset *= scale;
  shape.shadowSoftness *= scale;
  shape.outlineWidth *= scale;
  if (frame.pressed.contains(&image)) {
    // Moves the rectangle 60 percent of the way and shortens the offset by as much, so the shadow
    // stays where it was: with an offset of (0, -10) the graphic drops 6 pixels and the shadow
    // lies 4 below it.
    const glm::vec2 sink = shape.shadowOffset * 0.6f;
    rect.min += sink;
    shape.shadowOffset -= sink;
  }
  return shape;
}

void drawImage(Frame& frame, const ui::Image& image, const engine::SceneObject& object, const Corners& c) {
  const engine::Color colour = tinted(frame, image);
  const QuadFill fill = spriteFill(frame, image);
  const Corners shape = fitted(image, c);
  // The filled mode is checked first, so a filled image is drawn without rounded corners, shadow
  // or outline even when it has a shape.
  if (image.type() == ui::ImageType::Filled) {
    frame.paint.filled(shape, colour, image, fill);
  } else if (image.shape() != ui::ImageShape{} && upright(shape)) {
    ui::Rect rect = boundsOf(shape);
    // pixelShape may move rect while the arguments are evaluated. The panel takes rect by
    // reference and so draws it at the sunken place; passing a copy could lose the move.
    frame.paint.panel(rect, colour, pixelShape(frame, image, pixelScale(object, c), rect), fill);
  } else {
    frame.paint.quad(shape, colour, fill);
  }
}

TextBlock layout(const Frame& frame, const ui::Text& text, float scale, glm::vec2 box) {
  const engine::Color colour = tinted(frame, text);
  // Plain text becomes a single run in the tinted colour, so both kinds go through the same
  // layout. The tint is passed to the rich-text parser as its base colour.
  const std::vector<ui::TextRun> runs =
      text.richText() ? ui::parseRichText(text.text(), colour) : std::vector<ui::TextRun>{{text.text(), colour, false, false, std::nullopt}};
  const bool bold = text.fontStyle() == ui::FontStyle::Bold || text.fontStyle() == ui::FontStyle::BoldAndItalic;
  const UiFonts& fonts = frame.fonts;
  // Font size and box are both in pixels here, and widths come from the same fonts the painter
  // draws with, so line breaks and alignment fit the result.
  return layoutText(runs, static_cast<float>(text.fontSize()) * scale, scale, bold, text.alignment(), box,
                    [&fonts](std::string_view piece, const TextStyle& style) { return fonts.measure(piece, style); });
}

void drawText(Frame& frame, const ui::Text& text, const engine::SceneObject& object, const Corners& c) {
  const ui::Rect box = boundsOf(c);
  const float scale = pixelScale(object, c);
  const TextBlock block = layout(frame, text, scale, box.size);
  const glm::vec2 topLeft{box.min.x, box.max().y};
  frame.paint.text(block, topLeft);
  if (&text == frame.caretText) {
    // The layout's end position counts down from the top left, while this space counts up, so y is
    // subtracted. The caret stands one pixel right of the last text and runs down one line height.
    const glm::vec2 at{topLeft.x + block.end.x + 1.0f, topLeft.y - block.end.y};
    frame.paint.line(at, at - glm::vec2(0.0f, block.endLineHeight), tinted(frame, text), std::max(1.0f, scale));
  }
}

// Maps a value from 0 to 1 onto the slider's middle line: 0.25 from right to left lies at 0.75 of
// the width. An unknown direction gives the centre.
glm::vec2 sliderPoint(const ui::Slider& slider, const Corners& c, float t) {
  switch (slider.direction()) {
    case ui::SliderDirection::LeftToRight: return pointIn(c, {t, 0.5f});
    case ui::SliderDirection::RightToLeft: return pointIn(c, {1.0f - t, 0.5f});
    case ui::SliderDirection::BottomToTop: return pointIn(c, {0.5f, t});
    case ui::SliderDirection::TopToBottom: return pointIn(c, {0.5f, 1.0f - t});
  }
  return pointIn(c, glm::vec2(0.5f));
}

// The model has no fill or handle objects for sliders: the track, the filled part and the handle
// are drawn here, in the slider's state colour.
void drawSlider(Frame& frame, const ui::Slider& slider, const Corners& c) {
  const bool across = slider.direction() == ui::SliderDirection::LeftToRight || slider.direction() == ui::SliderDirection::RightToLeft;
  // The size across the direction of travel sets all proportions: a horizontal slider 20 pixels
  // high gets a band of 6 and a handle of radius 10.
  const float thickness = across ? glm::length(c[1] - c[0]) : glm::length(c[3] - c[0]);
  const float band = std::max(2.0f, thickness * 0.3f);
  const glm::vec2 start = sliderPoint(slider, c, 0.0f);
  const glm::vec2 value = sliderPoint(slider, c, slider.normalizedValue());
  // Order matters: the filled part covers the track, and the handle covers the end of both.
  frame.paint.line(start, sliderPoint(slider, c, 1.0f), trackColour, band);
  frame.paint.line(start, value, slider.stateColor(), band);
  frame.paint.circle(value, thickness * 0.5f, slider.stateColor());
}

// A toggle without a check-mark graphic gets a drawn box and tick at its left.
void drawToggleBox(Frame& frame, const ui::Toggle& toggle, const Corners& c) {
  const float side = glm::length(c[1] - c[0]);
  // A square as high as the toggle, built along the bottom edge's direction so that it turns with
  // a rotated widget.
  const Corners box{c[0], c[1], c[1] + glm::normalize(c[3] - c[0]) * side, c[0] + glm::normalize(c[3] - c[0]) * side};
  frame.paint.quad(box, toggle.stateColor());
  if (!toggle.isOn()) return;
  const glm::vec2 tick[] = {pointIn(box, {0.2f, 0.55f}), pointIn(box, {0.42f, 0.25f}), pointIn(box, {0.8f, 0.8f})};
  frame.paint.line(tick[0], tick[1], engine::colors::black, side * 0.12f);
  frame.paint.line(tick[1], tick[2], engine::colors::black, side * 0.12f);
}

void drawDropdownArrow(Frame& frame, const ui::Dropdown& dropdown, const Corners& c) {
  const float h = glm::length(c[1] - c[0]);
  // The centre lies half a height in from the right edge. With a height of 40 the arrow is 16 wide
  // and 10 high, its tip pointing down.
  const glm::vec2 centre = pointIn(c, {1.0f, 0.5f}) - glm::normalize(c[3] - c[0]) * h * 0.5f;
  const glm::vec2 points[] = {centre + glm::vec2(-h * 0.2f, h * 0.1f), centre + glm::vec2(h * 0.2f, h * 0.1f),
                              centre + glm::vec2(0.0f, -h * 0.15f)};
  frame.paint.polygon(points, 3, dropdown.isInteractable() ? engine::colors::black : engine::colors::gray);
}

void drawOpenList(Frame& frame, const ui::Dropdown& dropdown) {
  const ui::Text* caption = dropdown.captionText();
  const auto& options = dropdown.options();
  // Item rectangles come from the dropdown already in screen pixels, so only the font size still
  // needs the scale.
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    const ui::Rect r = dropdown.itemScreenRect(i);
    const Corners c{r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
    frame.paint.quad(c, i == dropdown.value() ? chosenColour : listColour);
    const float scale = pixelScale(dropdown.sceneObject(), cornersOf(dropdown.sceneObject()));
    const float size = static_cast<float>(caption ? caption->fontSize() : 14) * scale;
    const UiFonts& fonts = frame.fonts;
    // The text is indented by half the font size and its box narrowed by as much, so it still ends
    // at the item's right edge: 14 at scale 2 is 28 pixels, indented by 14.
    const TextBlock block = layoutText({{options[static_cast<std::size_t>(i)].text, engine::colors::black, false, false, std::nullopt}}, size, scale, false,
                                       ui::TextAnchor::MiddleLeft, r.size - glm::vec2(size * 0.5f, 0.0f),
                                       [&fonts](std::string_view s, const TextStyle& st) { return fonts.measure(s, st); });
    frame.paint.text(block, {r.min.x + size * 0.5f, r.max().y});
  }
}

// Draws the object's own widgets, then its children over them. An inactive object hides its whole
// subtree, while a disabled component hides only itself.
void visit(Frame& frame, const engine::SceneObject& object) {
  if (!object.activeInHierarchy()) return;
  const Corners c = cornersOf(object);
  if (const auto* image = object.getComponent<ui::Image>(); image && image->isActiveAndEnabled()) drawImage(frame, *image, object, c);
  if (const auto* text = object.getComponent<ui::Text>(); text && text->isActiveAndEnabled()) drawText(frame, *text, object, c);
  if (const auto* slider = object.getComponent<ui::Slider>(); slider && slider->isActiveAndEnabled()) drawSlider(frame, *slider, c);
  if (const auto* toggle = object.getComponent<ui::Toggle>(); toggle && toggle->isActiveAndEnabled() && !toggle->graphic()) {
    drawToggleBox(frame, *toggle, c);
  }
  if (const auto* dropdown = object.getComponent<ui::Dropdown>(); dropdown && dropdown->isActiveAndEnabled()) {
    drawDropdownArrow(frame, *dropdown, c);
  }
  const bool clips = frame.viewports.contains(&object);
  // The clip starts after the viewport's own graphics and ends after its last child, so siblings
  // drawn later aren't cut. Each push needs its pop on the same path through this method.
  if (clips) {
    const ui::Rect r = boundsOf(c);
    frame.paint.pushClip(r.min, r.max());
  }
  for (const engine::Transform* child : object.transform().children()) visit(frame, child->sceneObject());
  if (clips) frame.paint.popClip();
}

std::vector<ui::Canvas*> rootCanvases(const engine::Engine& engine) {
  std::vector<ui::Canvas*> canvases = engine.findObjectsOfType<ui::Canvas>();
  std::erase_if(canvases, [](const ui::Canvas* c) { return !c->isActiveAndEnabled() || !c->isRootCanvas(); });
  // The stable sort keeps canvases of equal order in the sequence the engine returned them, so
  // they don't swap places through sorting.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return canvases;
}

}  // namespace

UiRenderer::UiRenderer() : state_(std::make_unique<State>()) {
  state_->context = ImGui::CreateContext();
  // The context must be current before the fonts are made, since UiFonts adds them to the current
  // context's atlas, and before the backend starts.
  ImGui::SetCurrentContext(state_->context);
  ImGuiIO& io = ImGui::GetIO();
  // Null file names stop the library from writing its settings and log files.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  state_->fonts = std::make_unique<UiFonts>();
  // The backend wants only the version line, so the header is cut at its first line break.
  const std::string version(shaderVersionHeader().substr(0, shaderVersionHeader().find('\n')));
  ImGui_ImplOpenGL3_Init(version.c_str());
}

UiRenderer::~UiRenderer() {
  ImGui::SetCurrentContext(state_->context);
  // The backend keeps its data in the context, so it must shut down before the context is
  // destroyed.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(state_->context);
}

DrawCounts UiRenderer::draw(engine::Engine& engine, glm::ivec2 screenSize) {
  const glm::vec2 screen(screenSize);
  if (screen.x <= 0.0f || screen.y <= 0.0f) return {};
  // Logged at the first draw rather than in the constructor, which has no engine to log to; the
  // flag is then set whether or not there was a note.
  if (!state_->fontNoteLogged && !state_->fonts->note().empty()) engine.log().warning("ui: " + state_->fonts->note());
  state_->fontNoteLogged = true;
  const std::vector<ui::Canvas*> canvases = rootCanvases(engine);
  for (ui::Canvas* canvas : canvases) {
    // Done before any corners are read, so that this frame's layout already uses the new size.
    if (canvas->screenSize() != screen) canvas->setScreenSize(screen);
  }

  ImGui::SetCurrentContext(state_->context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(screen.x, screen.y);
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  // The library requires a positive time step; a fixed one will do, because fades below use the
  // engine's own unscaled time.
  io.DeltaTime = 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  UiPainter painter(*ImGui::GetBackgroundDrawList(), screen.y, *state_->fonts);
  Frame frame{painter, *state_->fonts, state_->textures, {}, {}, {}, nullptr};
  // Filled only with widgets found this frame, then replaces the old map, so removed widgets drop
  // out. Old keys are only compared, never followed.
  std::map<const ui::Selectable*, engine::Color> shown;
  const float elapsed = engine.time().unscaledDeltaTime();
  for (const ui::Selectable* widget : engine.findObjectsOfType<ui::Selectable>()) {
    const engine::Color wanted = widget->stateColor();
    const auto before = state_->shownTints.find(widget);
    engine::Color now = wanted;
    // A widget seen for the first time, or one without a fade, takes its colour at once.
    if (before != state_->shownTints.end() && widget->colors().fadeDuration > 0.0f) {
      // The step is a share of the remaining gap: 0.02 s of a 0.1 s fade gives 0.2, leaving 0.8 of
      // the gap, then 0.64. The clamp stops a long frame from overshooting.
      const float t = std::clamp(elapsed / widget->colors().fadeDuration, 0.0f, 1.0f);
      now = before->second + (wanted - before->second) * t;
    }
    shown.emplace(widget, now);
    if (const ui::Graphic* target = widget->targetGraphic()) {
      frame.tints[target] = now;
      if (widget->isPressed() && widget->isInteractable()) frame.pressed.insert(target);
    }
  }
  state_->shownTints = std::move(shown);
  for (const ui::ScrollRect* view : engine.findObjectsOfType<ui::ScrollRect>()) {
    // Stored as the scene object, because visit compares the objects it walks through, not their
    // components.
    if (const ui::RectTransform* viewport = view->viewport()) frame.viewports.insert(&viewport->sceneObject());
  }
  if (const ui::EventSystem* events = ui::EventSystem::current(engine)) {
    if (const ui::InputField* field = events->focusedInputField()) frame.caretText = field->textComponent();
  }
  for (const ui::Canvas* canvas : canvases) visit(frame, canvas->sceneObject());
  for (const ui::Dropdown* dropdown : engine.findObjectsOfType<ui::Dropdown>()) {
    if (dropdown->isExpanded() && dropdown->isActiveAndEnabled()) drawOpenList(frame, *dropdown);
  }
  ImGui::Render();
  const ImDrawData* data = ImGui::GetDrawData();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // Runs after rendering, since the draw commands refer to textures by id until then.
  state_->textures.collect();
  DrawCounts counts;
  for (int list = 0; list < data->CmdListsCount; ++list) {
    for (const ImDrawCmd& command : data->CmdLists[list]->CmdBuffer) {
      // Callback commands carry no geometry and are skipped. Indices come three to a triangle, so
      // a plain quad with 6 counts as 2.
      if (command.UserCallback == nullptr) counts += {1, static_cast<long>(command.ElemCount / 3)};
    }
  }
  return counts;
}

}  // namespace frontend
