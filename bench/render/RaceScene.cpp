/*
 * Builds a fixed race scene once and then moves only its cars and camera. The constructor creates
 * the scenery, the cars and the HUD through small helpers, and ends by calling place, which sets
 * every car from the given time and puts the camera behind the first one. Positions, colours and
 * dents follow from loop indices and not from random numbers, so the same time gives the same
 * placement. The scene keeps plain pointers to the camera and car objects created through the
 * engine, so those must exist whenever place is called.
 */
#include "bench/render/RaceScene.h"

#include <cmath>
#include <numbers>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/engine/media/PostProcessVolume.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace bench {

namespace {

constexpr int carCount = 12;
constexpr int houseCount = 160;
constexpr int treeCount = 120;
constexpr float trackRadius = 80.0f;
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// The track is an ellipse: z is scaled by 0.6, so angle 0 gives (80, 0, 0) and a quarter turn (0,
// 0, 48). Offsets added to the radius shrink in the same way, 22 becoming 13.2 along z.
glm::vec3 onTrack(float angle, float radius = trackRadius) {
  return {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius * 0.6f};
}

engine::MaterialPtr paint(engine::Color colour, float smoothness = 0.3f) {
  auto material = std::make_shared<engine::Material>();
  material->setColor(colour);
  material->setFloat("_Smoothness", smoothness);
  return material;
}

// The position is relative to the parent, or to the world when there is none. Mesh and material
// are taken by value and moved on, so callers can hand the same pointer to many objects.
engine::SceneObject& solid(engine::Engine& engine, const std::string& name, engine::MeshPtr mesh, engine::MaterialPtr material,
                           glm::vec3 at, engine::Transform* parent = nullptr) {
  engine::SceneObject& object = engine.createObject(name, parent);
  object.transform().setLocalPosition(at);
  object.addComponent<engine::MeshFilter>().setSharedMesh(std::move(mesh));
  object.addComponent<engine::MeshRenderer>().setSharedMaterial(std::move(material));
  return object;
}

// A house whose front wall was hit: its box mesh with the front vertices pushed in.
engine::MeshPtr dentedHouse(int seed) {
  // The vertices are changed through the pointer below, so this must not be the mesh that the
  // undamaged houses share.
  engine::MeshPtr mesh = engine::meshes::box({6.0f, 5.0f, 6.0f});
  std::vector<glm::vec3> vertices = mesh->vertices();
  for (glm::vec3& v : vertices) {
    // The caller passes multiples of 10, so the front moves from z = -3 by 0.4 for seed 10, 0.8
    // for seed 20 and not at all for seeds 0 and 30.
    if (v.z < 0.0f) v.z += 0.4f * static_cast<float>(seed % 3);
  }
  mesh->setVertices(vertices);
  mesh->recalculateNormals();
  return mesh;
}

void hud(engine::Engine& engine) {
  engine::SceneObject& canvas = engine.createObject("HUD");
  canvas.addComponent<engine::ui::Canvas>();
  // The same point serves as anchor and pivot, so a position is the distance from that corner of
  // the canvas to the matching corner of the widget. Anchor (1, 1) with (-24, -24) leaves a margin
  // of 24 on both sides.
  auto widget = [&](const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) -> engine::SceneObject& {
    engine::SceneObject& object = engine.createObject(name, &canvas.transform());
    auto& rect = object.addComponent<engine::ui::RectTransform>();
    rect.setAnchors(anchor, anchor);
    rect.setPivot(anchor);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return object;
  };
  auto text = [&](const char* name, const char* content, glm::vec2 anchor, glm::vec2 position) {
    auto& t = widget(name, anchor, position, {360.0f, 60.0f}).addComponent<engine::ui::Text>();
    t.setText(content);
    t.setFontSize(36);
    // Text is aligned towards the side it is anchored to, so a longer string grows inwards.
    t.setAlignment(anchor.x < 0.5f ? engine::ui::TextAnchor::MiddleLeft : engine::ui::TextAnchor::MiddleRight);
  };
  text("Lap", "Lap <color=#FFD700>2</color>/3", {0.0f, 1.0f}, {24.0f, -24.0f});
  text("Position", "<b>1st</b> of 12", {1.0f, 1.0f}, {-24.0f, -24.0f});
  text("Speed", "142 km/h", {1.0f, 0.0f}, {-24.0f, 24.0f});
  auto& gauge = widget("Boost", {0.0f, 0.0f}, {24.0f, 24.0f}, {300.0f, 24.0f}).addComponent<engine::ui::Image>();
  gauge.setColor({0.1f, 0.8f, 1.0f, 0.9f});
  gauge.setType(engine::ui::ImageType::Filled);
  gauge.setFillAmount(0.6f);
}

}  // namespace

RaceScene::RaceScene(engine::Engine& engine) : engine_(engine) {
  engine::SceneObject& cameraObject = engine.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<engine::Camera>().setBackgroundColor({0.45f, 0.65f, 0.9f, 1.0f});
  // Must be set before the closing call to place, which moves the camera through it.
  camera_ = &cameraObject;
  engine::SceneObject& sun = engine.createObject("Sun");
  sun.transform().setEulerAngles({45.0f, 30.0f, 0.0f});
  sun.addComponent<engine::Light>().setIntensity(0.9f);
  auto& grading = engine.createObject("Grading").addComponent<engine::PostProcessVolume>();
  grading.profile().colorGrading.temperature = 15.0f;
  grading.profile().colorGrading.contrast = 10.0f;

  // Laid slightly below the road at height 0, since two surfaces at the same height would flicker
  // against each other.
  solid(engine, "Ground", engine::meshes::plane(400.0f, 40), paint({0.3f, 0.55f, 0.25f, 1.0f}, 0.0f), {0.0f, -0.01f, 0.0f});
  std::vector<glm::vec3> line;
  // The last point is i = 127, just short of a full turn, so the first point is not repeated.
  for (int i = 0; i < 128; ++i) line.push_back(onTrack(twoPi * static_cast<float>(i) / 128.0f));
  solid(engine, "Road", engine::meshes::roadStrip(line, 14.0f, true), paint({0.2f, 0.2f, 0.22f, 1.0f}, 0.1f), glm::vec3(0.0f));

  const engine::MaterialPtr walls[] = {paint({0.8f, 0.7f, 0.6f, 1.0f}), paint({0.6f, 0.6f, 0.65f, 1.0f}), paint({0.7f, 0.4f, 0.3f, 1.0f})};
  const engine::MeshPtr house = engine::meshes::box({6.0f, 5.0f, 6.0f});
  for (int i = 0; i < houseCount; ++i) {
    const float angle = twoPi * static_cast<float>(i) / houseCount;
    // Even houses stand outside the track at radius 102, odd ones inside at 58.
    const float radius = trackRadius + (i % 2 == 0 ? 22.0f : -22.0f);
    // 16 of the 160 houses get a mesh of their own; the other 144 share one, and all use the three
    // wall materials.
    engine::MeshPtr mesh = i % 10 == 0 ? dentedHouse(i) : house;
    // Raised by half the 5 m height so that the house stands on the ground.
    solid(engine, "House " + std::to_string(i), mesh, walls[i % 3], onTrack(angle, radius) + glm::vec3(0.0f, 2.5f, 0.0f));
  }
  const engine::MaterialPtr trunk = paint({0.4f, 0.25f, 0.1f, 1.0f});
  const engine::MaterialPtr leaves = paint({0.15f, 0.45f, 0.15f, 1.0f});
  const engine::MeshPtr trunkMesh = engine::meshes::cylinder(0.3f, 3.0f, 12);
  const engine::MeshPtr crown = engine::meshes::sphere(1.8f, 16, 10);
  for (int i = 0; i < treeCount; ++i) {
    const float angle = twoPi * (static_cast<float>(i) + 0.5f) / treeCount;
    const glm::vec3 at = onTrack(angle, trackRadius + (i % 2 == 0 ? 12.0f : -12.0f));
    engine::SceneObject& tree = solid(engine, "Tree " + std::to_string(i), trunkMesh, trunk, at + glm::vec3(0.0f, 1.5f, 0.0f));
    // A child of the trunk, so the offset counts from the trunk's centre at 1.5 and puts the
    // crown's centre 4 m above the ground.
    solid(engine, "Crown", crown, leaves, {0.0f, 2.5f, 0.0f}, &tree.transform());
  }

  const engine::MeshPtr body = engine::meshes::box({1.8f, 0.9f, 4.2f});
  const engine::MeshPtr wheel = engine::meshes::cylinder(0.4f, 0.3f, 16);
  const engine::MaterialPtr tyre = paint({0.05f, 0.05f, 0.05f, 1.0f}, 0.0f);
  for (int i = 0; i < carCount; ++i) {
    // Red and blue repeat every 3 cars and green every 4, so the 12 colours all differ. Car 0 gets
    // red 0.2, green 0.25 and blue 0.8.
    const engine::Color colour{static_cast<float>(i % 3) * 0.4f + 0.2f, static_cast<float>((i + 1) % 4) * 0.25f,
                               static_cast<float>((i + 2) % 3) * 0.4f, 1.0f};
    // The zero position is provisional, as place sets the real one before the constructor returns.
    engine::SceneObject& car = solid(engine, "Car " + std::to_string(i), body, paint(colour, 0.8f), glm::vec3(0.0f));
    for (const glm::vec3 offset : {glm::vec3(-1.0f, -0.3f, 1.4f), glm::vec3(1.0f, -0.3f, 1.4f), glm::vec3(-1.0f, -0.3f, -1.4f),
                                   glm::vec3(1.0f, -0.3f, -1.4f)}) {
      engine::SceneObject& w = solid(engine, "Wheel", wheel, tyre, offset, &car.transform());
      // The cylinder stands upright, as the tree trunks do, so a quarter turn about z lays its
      // axis across the car.
      w.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    }
    cars_.push_back(&car);
  }
  hud(engine);
  place(0.0f);
}

// Computed from the time alone and not from the previous placement, so times may be given in any
// order or repeated.
void RaceScene::place(float seconds) {
  for (std::size_t i = 0; i < cars_.size(); ++i) {
    const float angle = 0.12f * seconds + 0.05f * static_cast<float>(i);
    // Alternate lanes keep neighbours apart: cars in the same lane are 0.1 rad from each other,
    // about 4.6 m on the tightest part of the inner lane, against a body length of 4.2 m.
    const float lane = (i % 2 == 0 ? -3.0f : 3.0f);
    const glm::vec3 at = onTrack(angle, trackRadius + lane) + glm::vec3(0.0f, 0.75f, 0.0f);
    // A point slightly further along the same lane and at the same height, so the car faces along
    // the curve and stays level.
    const glm::vec3 ahead = onTrack(angle + 0.01f, trackRadius + lane) + glm::vec3(0.0f, 0.75f, 0.0f);
    // Position comes first, because the direction to look in depends on where the car stands.
    cars_[i]->transform().setPosition(at);
    cars_[i]->transform().lookAt(ahead);
  }
  // Car 0 has the smallest angle, so the others start out ahead of it and in front of the camera.
  // Its transform is read after the loop, when it already holds this frame's position.
  engine::Transform& leader = cars_.front()->transform();
  camera_->transform().setPosition(leader.position() - leader.forward() * 9.0f + glm::vec3(0.0f, 3.5f, 0.0f));
  camera_->transform().lookAt(leader.position() + leader.forward() * 6.0f);
}

}  // namespace bench
