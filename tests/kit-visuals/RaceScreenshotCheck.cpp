// Checks a screenshot of a kit race taken by the console from behind the player's car, alone on
// the default track with a fresh profile (so it wears the first car's first colour): the picture is
// not uniform, the sky is above, the road is below the horizon, and the player's car is near the
// centre. Usage: kit-race-screenshot-check FILE.png; exit status 1 when a check fails.
#include <cstdio>
#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/frontend/Picture.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/TrackLooks.h"

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  if (!ok) ++failures;
}

glm::vec3 rgb(glm::u8vec4 p) { return glm::vec3(p.r, p.g, p.b) / 255.0f; }

// Lit or shaded, a surface keeps the direction of its colour; only its brightness changes.
bool sameHue(glm::vec3 pixel, glm::vec3 colour, float cosine) {
  const float length = glm::length(pixel);
  return length > 0.05f && glm::dot(pixel / length, glm::normalize(colour)) >= cosine;
}

// The share of a box's pixels (fractions of the picture, from the top left) that pass.
template <class Test>
float shareIn(const frontend::Picture& picture, glm::vec2 from, glm::vec2 to, Test test) {
  const int x0 = static_cast<int>(from.x * static_cast<float>(picture.width));
  const int x1 = static_cast<int>(to.x * static_cast<float>(picture.width));
  const int y0 = static_cast<int>(from.y * static_cast<float>(picture.height));
  const int y1 = static_cast<int>(to.y * static_cast<float>(picture.height));
  int passed = 0, all = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x, ++all) passed += test(rgb(picture.at(x, y))) ? 1 : 0;
  }
  return all > 0 ? static_cast<float>(passed) / static_cast<float>(all) : 0.0f;
}

std::string percent(float share) { return std::to_string(static_cast<int>(share * 100.0f + 0.5f)) + "%"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kit-race-screenshot-check FILE.png\n");
    return 2;
  }
  frontend::Picture picture;
  std::string error;
  if (!frontend::readPng(argv[1], picture, error)) {
    std::fprintf(stderr, "kit-race-screenshot-check: %s\n", error.c_str());
    return 2;
  }
  glm::vec3 paint;
  try {
    paint = glm::vec3(kit::KitSettings::get().cars().at(0)->color(0).Color());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "kit-race-screenshot-check: no first car colour: %s\n", failure.what());
    return 2;
  }

  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.height; y += 4) {
    for (int x = 0; x < picture.width; x += 4) {
      const glm::u8vec4 p = picture.at(x, y);
      colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
  }
  check(colours.size() > 200, "the picture is not uniform (" + std::to_string(colours.size()) + " colours)");

  const glm::vec3 sky(kit::trackLooks::sky);
  const float skyShare = shareIn(picture, {0.3f, 0.0f}, {0.7f, 0.08f},
                                 [&](glm::vec3 p) { return glm::distance(p, sky) < 0.02f; });
  check(skyShare > 0.6f, "the sky is above the horizon (" + percent(skyShare) + " of the top band)");

  const glm::vec3 road(kit::trackLooks::road);
  const float roadShare = shareIn(picture, {0.4f, 0.85f}, {0.6f, 0.97f}, [&](glm::vec3 p) {
    const float brightness = glm::length(p) / glm::length(road);
    return sameHue(p, road, 0.998f) && brightness > 0.5f && brightness < 1.8f;
  });
  check(roadShare > 0.7f, "the road is below the horizon (" + percent(roadShare) + " of the bottom band)");

  const float carShare = shareIn(picture, {0.4f, 0.4f}, {0.6f, 0.78f}, [&](glm::vec3 p) { return sameHue(p, paint, 0.98f); });
  const float cornerShare = shareIn(picture, {0.0f, 0.4f}, {0.2f, 0.78f}, [&](glm::vec3 p) { return sameHue(p, paint, 0.98f); });
  check(carShare > 0.05f && cornerShare < 0.01f,
        "the player's car is near the centre (" + percent(carShare) + " of the centre in its paint, " + percent(cornerShare) +
            " at the left)");
  return failures == 0 ? 0 : 1;
}
