/*
 * Turns a built track and its data into drawn city parts in one pass: dressCity shows the side
 * streets, hands a bridge to drawBridge if there is one, and passes the laid-out props to
 * drawCityProps. Meshes that come with the built track are shown as they are; the bridge's towers
 * and channel are assembled here from scaled boxes.
 */
#include "platform/kit/CityDressing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/CityLooks.h"
#include "platform/kit/CityPropShapes.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/MeshBatch.h"
#include "platform/kit/PropLayout.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackPlaceLayout.h"

namespace kit {
namespace {

constexpr float kWaterTop = -0.02f;  // over the drawn ground, under the road
constexpr float kTowerHeight = 14.0f;
constexpr float kTowerSide = 2.4f;
const engine::Color kBridgeSteel{0.26f, 0.40f, 0.36f, 1.0f};

// The scale acts on the unit box before the move, so size does not stretch centre.
void box(MeshBatch& batch, glm::vec3 centre, glm::vec3 size) {
  static const engine::MeshPtr unit = engine::meshes::box();
  batch.add(*unit, glm::scale(glm::translate(glm::mat4(1.0f), centre), size));
}

// Needs a bridge in data.places as well as in the built track.
void drawBridge(engine::Engine& engine, const BuiltTrack& built, const TrackData& data, const CityLook& look) {
  engine::Transform& bridge = *built.bridge;
  engine::SceneObject& deck = built.bridgeDeck->sceneObject();
  if (built.bridgeRoad) showFlat(deck, *built.bridgeRoad, plainMaterial("Deck", look.road, 0.15f));
  if (engine::Transform* railings = built.bridgeDeck->find("Railings"); railings != nullptr && built.bridgeRailings) {
    showFlat(railings->sceneObject(), *built.bridgeRailings, plainMaterial("Railings", kBridgeSteel, 0.4f));
  }
  // In the bridge's own space: z along the road, x to its right.
  const float out = data.barrierOffset() + 0.5f * kTowerSide + 0.5f, half = 0.5f * built.bridgeLength;
  // out leaves 0.5 m between the barrier offset and a tower's inner face: at an offset of 8 m the
  // tower's centre is at 9.7 m.
  MeshBatch towers;
  for (const float along : {-half, half}) {
    for (const float side : {-1.0f, 1.0f}) box(towers, {side * out, 0.5f * kTowerHeight, along}, {kTowerSide, kTowerHeight, kTowerSide});
    // Its centre at 13.4 m and height of 1.2 m put its top level with the towers at 14 m.
    box(towers, {0.0f, kTowerHeight - 0.6f, along}, {2.0f * out + kTowerSide, 1.2f, 1.2f});  // the beam over the road
  }
  meshChild(engine, bridge, "Towers", towers.build("Towers"), plainMaterial("Bridge towers", kBridgeSteel, 0.4f));
  MeshBatch water;
  const float reach = data.places.bridge->channelReach;
  // Centred half its thickness below kWaterTop, so the surface lies exactly there.
  box(water, {0.0f, kWaterTop - 0.01f, 0.0f}, {2.0f * reach, 0.02f, built.bridgeLength});
  meshChild(engine, bridge, "Channel", water.build("Channel"), plainMaterial("Water", look.water, 0.8f));
}

}  // namespace

void dressCity(engine::Engine& engine, const BuiltTrack& built, const TrackData& data, const CityLook& look) {
  engine::Transform& root = built.root->transform();
  showPieces(root.find("SideStreets"), built.sideStreets, plainMaterial("Side street", look.road, 0.15f));
  if (built.bridge != nullptr && built.bridgeDeck != nullptr) drawBridge(engine, built, data, look);
  drawCityProps(engine, root, layOutProps(data, built.track->path()));
}

}  // namespace kit
