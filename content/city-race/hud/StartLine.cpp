/*
 * Builds the two roadside props of the start line out of boxes: the start lights on one side and a
 * marshal with a flag on the other. Both roots take the pose of the start line, so their children
 * are placed in its axes, with x across the road. The lamps, their parent, the marshal's figure
 * and the animator all start switched off. The lamps go to the countdown passed in, and the two
 * roots to the handles.
 */
#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "content/city-race/hud/HudPanels.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AnimatorController.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "race/CountdownController.h"

namespace cityrace::hud {
namespace {

constexpr float roadsideGap = 1.5f;  // from the road's edge to the post and to the marshal
constexpr float postHeight = 5.0f;
constexpr float waveSeconds = 0.8f;
constexpr float waveDegrees = 35.0f;
const engine::Color steel{0.25f, 0.26f, 0.3f, 1.0f};

engine::SceneObject& atLine(engine::Engine& engine, const char* name, const RaceHudSetup& setup) {
  engine::SceneObject& root = engine.createObject(name);
  // Without a start line the root keeps the pose it was created with, and the props are still
  // built there.
  if (setup.startLine != nullptr) root.transform().setPositionAndRotation(setup.startLine->position(), setup.startLine->rotation());
  return root;
}

engine::SceneObject& part(engine::SceneObject& parent, const char* name, glm::vec3 size, glm::vec3 at, engine::Color colour) {
  engine::SceneObject& piece =
      kit::meshChild(parent.engine(), parent.transform(), name, engine::meshes::box(size), kit::plainMaterial(name, colour, 0.4f));
  piece.transform().setLocalPosition(at);
  return piece;
}

// The marshal waves the arm that holds the flag while the animator runs.
engine::AnimatorControllerPtr waveAnimation() {
  // Built on the first call and shared by later ones, so the motion keeps no state and reaches the
  // arm through the animator it is given.
  static const engine::AnimatorControllerPtr controller = [] {
    auto wave = std::make_shared<engine::AnimatorController>("Marshal");
    auto& state = wave->addState("Wave");
    state.length = waveSeconds;
    state.loop = true;
    state.motion = [](engine::Animator& animator, float t) {
      // The path must match the object names used in addStartLine. If it does not, no arm is found
      // and nothing moves.
      if (engine::Transform* arm = animator.transform().find("Marshal/Arm")) {
        // Over one pass the arm swings to 35 degrees at t 0.25, through 0 at 0.5 and to -35 at
        // 0.75. It ends at 0 where it began, so the loop does not jump.
        arm->setLocalEulerAngles({0.0f, 0.0f, waveDegrees * std::sin(glm::two_pi<float>() * t)});
      }
    };
    return wave;
  }();
  return controller;
}

}  // namespace

void addStartLine(engine::Engine& engine, const RaceHudSetup& setup, race::CountdownController& countdown,
                  RaceHud& handles) {
  // For a road 12 wide this is 6 + 1.5 = 7.5 from its middle; the lights use +7.5 and the marshal
  // -7.5.
  const float side = 0.5f * setup.roadWidth + roadsideGap;

  engine::SceneObject& lights = atLine(engine, "misc1 startlights1", setup);
  engine::SceneObject& post = part(lights, "Post", {0.3f, postHeight, 0.3f}, {side, 0.5f * postHeight, 0.0f}, steel);
  // Placed from the post's middle, not from the ground: 2.5 + 2.8 puts its centre at 5.3, so it
  // spans 4.0 to 6.6. The lamps hang from the root instead, and their heights of 6.1, 5.3 and 4.5
  // fall inside that span.
  part(post, "Housing", {0.9f, 2.6f, 0.5f}, {-0.6f, 0.5f * postHeight + 0.3f, 0.0f}, steel);
  engine::SceneObject& lamps = engine.createObject("Lamps", &lights.transform());
  // Each lamp is switched off as well, so one shows only when both it and this parent are active.
  lamps.setActive(false);
  const auto lamp = [&](const char* name, float height, engine::Color colour) {
    engine::SceneObject& shown = part(lamps, name, {0.7f, 0.7f, 0.2f}, {side - 0.6f, height, -0.3f}, colour);
    shown.setActive(false);
    return engine::Ref<engine::SceneObject>(shown);
  };
  countdown.redLight = lamp("Red", postHeight + 1.1f, {1.0f, 0.1f, 0.05f, 1.0f});
  countdown.orangeLight = lamp("Orange", postHeight + 0.3f, {1.0f, 0.55f, 0.0f, 1.0f});
  countdown.GreenLight = lamp("Green", postHeight - 0.5f, {0.1f, 1.0f, 0.2f, 1.0f});
  handles.startLights = lights;

  engine::SceneObject& traffic = atLine(engine, "Bat_Traffic", setup);
  auto& animator = traffic.addComponent<engine::Animator>();
  animator.setController(waveAnimation());
  animator.setEnabled(false);
  engine::SceneObject& marshal = engine.createObject("Marshal", &traffic.transform());
  marshal.transform().setLocalPosition({-side, 0.0f, 0.0f});
  marshal.setActive(false);
  const engine::Color vest{1.0f, 0.55f, 0.05f, 1.0f};
  part(marshal, "Legs", {0.5f, 0.9f, 0.3f}, {0.0f, 0.45f, 0.0f}, {0.15f, 0.15f, 0.2f, 1.0f});
  part(marshal, "Body", {0.6f, 0.8f, 0.4f}, {0.0f, 1.3f, 0.0f}, vest);
  part(marshal, "Head", {0.35f, 0.35f, 0.35f}, {0.0f, 1.9f, 0.0f}, {0.85f, 0.7f, 0.55f, 1.0f});
  // An empty pivot at the shoulder. The sleeve is 0.8 long with its middle 0.4 above it, so it
  // starts at the pivot and turns together with the flag.
  engine::SceneObject& arm = engine.createObject("Arm", &marshal.transform());
  arm.transform().setLocalPosition({0.35f, 1.6f, 0.0f});
  part(arm, "Sleeve", {0.15f, 0.8f, 0.15f}, {0.0f, 0.4f, 0.0f}, vest);
  part(arm, "Flag", {0.7f, 0.5f, 0.05f}, {0.35f, 0.9f, 0.0f}, engine::colors::white);
  handles.marshal = traffic;
}

}  // namespace cityrace::hud
