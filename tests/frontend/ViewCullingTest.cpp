// Which meshes a camera leaves out: only those wholly beyond one side of its view.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/frontend/ViewCulling.h"

namespace {

// An eye at the origin looking along +z, 60 degrees high at 16:9, from 0.3 m to 1000 m: at 10 m the
// view reaches 5.77 m up and 10.26 m to either side, at 11 m (the far face of a unit box at 10 m)
// 11.29 m.
const glm::mat4 eye = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
const engine::Bounds unitBox{glm::vec3(0.0f), glm::vec3(1.0f)};

glm::mat4 at(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
  return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

TEST(ViewCulling, OnlyMeshesWhollyBeyondOneSideOfTheViewAreLeftOut) {
  struct Case {
    const char* what;
    glm::mat4 model;
    engine::Bounds bounds;
    bool seen;
  };
  const Case cases[] = {
      {"ahead", at({0.0f, 0.0f, 10.0f}), unitBox, true},
      {"behind", at({0.0f, 0.0f, -10.0f}), unitBox, false},
      {"round the eye, across the near plane", at(glm::vec3(0.0f)), unitBox, true},
      {"past the far plane", at({0.0f, 0.0f, 1002.0f}), unitBox, false},
      {"far to the left", at({-100.0f, 0.0f, 10.0f}), unitBox, false},
      {"above", at({0.0f, 50.0f, 10.0f}), unitBox, false},
      {"just reaching in from the right", at({11.0f, 0.0f, 10.0f}), unitBox, true},
      {"just beyond the right", at({13.0f, 0.0f, 10.0f}), unitBox, false},
      {"stretched in from the left by its model", at({-60.0f, 0.0f, 10.0f}, {60.0f, 1.0f, 1.0f}), unitBox, true},
      {"bounds off its origin, reaching in", at({-60.0f, 0.0f, 10.0f}), {{55.0f, 0.0f, 0.0f}, glm::vec3(1.0f)}, true},
      {"across a corner of the view, beyond no single side", at({14.0f, 8.5f, 10.0f}), {glm::vec3(0.0f), {4.0f, 3.0f, 1.0f}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(frontend::mayBeSeen(eye, c.model, c.bounds), c.seen) << c.what;
}

}  // namespace
