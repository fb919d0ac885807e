/*
 * Starts a half-second spring tween of one local coordinate and returns at once, so the transform
 * is not yet at its target when the caller goes on.
 */
#include "menus/garage/GarageTweens.h"

#include "platform/engine/tween/Tween.h"

namespace menus {

namespace {
constexpr float tweenSeconds = 0.5f;
}

void springLocalX(engine::Transform& moved, float x) {
  engine::tween::moveLocalX(moved, x, tweenSeconds).ease(engine::tween::Ease::Spring);
}

void springLocalY(engine::Transform& moved, float y) {
  engine::tween::moveLocalY(moved, y, tweenSeconds).ease(engine::tween::Ease::Spring);
}

}  // namespace menus
