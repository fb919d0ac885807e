/*
 * Builds what a menu screen stands on: a root canvas sorted at -1, an optional full-screen
 * picture, and a title band with an accent stripe inside it. The images are taken off the raycast
 * targets, so the backdrop never catches a tap meant for a widget. addBackdrop and styleTitle
 * share bandHeight, which keeps a title centred when the band's height changes.
 */
#include "content/scenes/MenuBackdrop.h"

#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace content {

namespace {

constexpr float bandHeight = 96.0f;

// Pins an object to its parent's top edge at full width: the anchors span x from 0 to 1, so a
// width delta of 0 means exactly the parent's width. top counts downwards, hence the minus sign.
void spanWidth(engine::SceneObject& object, float top, float height) {
  auto& rect = *object.getComponent<engine::ui::RectTransform>();
  rect.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.setPivot({0.5f, 1.0f});
  rect.setSizeDelta({0.0f, height});
  rect.setAnchoredPosition({0.0f, -top});
}

}  // namespace

engine::SceneObject& addBackdrop(engine::Scene& scene, BackdropPicture picture) {
  engine::SceneObject& root = scene.createObject("Backdrop");
  root.addComponent<engine::ui::RectTransform>();
  root.addComponent<engine::ui::Canvas>().setSortingOrder(-1);
  if (picture == BackdropPicture::Shown) {
    engine::ui::Image& image = addImage(root, "Picture", {0.0f, 0.0f}, referenceScreenSize);
    image.setSprite(engine::ui::Sprite::named(backdropPictureName));
    image.setRaycastTarget(false);
    auto& rect = *image.sceneObject().getComponent<engine::ui::RectTransform>();
    // Stretched anchors with no size delta replace the fixed reference size, so the picture
    // follows the canvas.
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
  }
  engine::ui::Image& band = addImage(root, "TitleBand", {0.0f, 0.0f}, {0.0f, bandHeight});
  band.setColor({0.0f, 0.0f, 0.0f, 0.35f});
  band.setRaycastTarget(false);
  spanWidth(band.sceneObject(), 0.0f, bandHeight);
  engine::ui::Image& stripe = addImage(band.sceneObject(), "Stripe", {0.0f, 0.0f}, {0.0f, 4.0f});
  stripe.setColor(theme::palette::accent);
  stripe.setRaycastTarget(false);
  // Measured inside the band: 96 - 4 = 92 down puts the stripe along the band's bottom edge.
  spanWidth(stripe.sceneObject(), bandHeight - 4.0f, 4.0f);
  return root;
}

engine::ui::Text& styleTitle(engine::ui::Text& title) {
  title.setFontStyle(engine::ui::FontStyle::Bold);
  title.setFontSize(theme::type::heading + 8);
  title.setColor(theme::palette::text);
  if (auto* rect = title.sceneObject().getComponent<engine::ui::RectTransform>()) {
    // For a title anchored at the screen's centre: up half the screen to the top edge, then back
    // 96 / 2 = 48 to the band's middle. Its x is kept.
    rect->setAnchoredPosition({rect->anchoredPosition().x, referenceScreenSize.y / 2.0f - bandHeight / 2.0f});
  }
  return title;
}

}  // namespace content
