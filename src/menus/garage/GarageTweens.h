#pragma once
// The garage's panels all move the same way: one coordinate to a target over half a second with
// spring easing, once.
namespace engine {
class Transform;
}

namespace menus {

void springLocalX(engine::Transform& moved, float x);
void springLocalY(engine::Transform& moved, float y);

}  // namespace menus
