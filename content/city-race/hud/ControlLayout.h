#pragma once
// Where the driving controls stand on the screen: the steering buttons at the bottom left, the
// pedals at the bottom right. The game's buttons and the kit's touch zones share these places.
#include <glm/vec2.hpp>

namespace cityrace::hud::controlLayout {

struct Place {
  glm::vec2 anchor;
  glm::vec2 offset;
  glm::vec2 size;
};

inline const Place left{{0.0f, 0.0f}, {16.0f, 16.0f}, {140.0f, 140.0f}};
inline const Place right{{0.0f, 0.0f}, {172.0f, 16.0f}, {140.0f, 140.0f}};
inline const Place steering{{0.0f, 0.0f}, {16.0f, 16.0f}, {296.0f, 140.0f}};  // both steering places
inline const Place brake{{1.0f, 0.0f}, {-162.0f, 16.0f}, {130.0f, 150.0f}};
inline const Place throttle{{1.0f, 0.0f}, {-16.0f, 16.0f}, {130.0f, 190.0f}};
inline const Place pedals{{1.0f, 0.0f}, {-16.0f, 16.0f}, {276.0f, 190.0f}};  // both pedals' places

}  // namespace cityrace::hud::controlLayout
