/*
 * Puts the lap triggers on the start line, the checkpoint and the two blocker places, and gives
 * their behaviours the guides and display items they work on. The triggers are linked by sharing
 * objects: one arrow board goes to both the checkpoint and the closing trigger. The guides that
 * are not wanted at the start are hidden here.
 */
#include "content/city-race/LapPlaces.h"

#include "content/city-race/LapGuides.h"
#include "content/city-race/RoadTriggers.h"
#include "content/city-race/hud/RaceHud.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Engine.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"
#include "race/laps/LapBlockManager.h"
#include "race/laps/LapCheckmanager.h"
#include "race/laps/LapController.h"
#include "race/scenery/DirectionArrowManager.h"

namespace cityrace {
namespace {

// Deep enough that a car at full speed is inside for a physics step or more.
constexpr float lineDepth = 2.0f;
constexpr float zoneDepth = 4.0f;
constexpr float arrowAhead = 25.0f;

void placeLine(engine::Engine& engine, engine::Transform& startFinish, float roadWidth, const RaceHud& hud) {
  engine::SceneObject& line =
      addRoadTrigger(engine, startFinish, foundation::objectNames::LapCollider, roadWidth, lineDepth);
  auto& counter = line.addComponent<race::LapController>();
  counter.DisplayLap = hud.displayLap;
  counter.timeText = hud.lapTime;
  counter.Lap1Timer = hud.lap1Time;
  counter.Lap2Timer = hud.lap2Time;
  counter.Lap3Timer = hud.lap3Time;
  counter.LapBat = hud.lapBanner;
}

}  // namespace

void placeLapBehaviours(engine::Engine& engine, const kit::BuiltTrack& built, const RaceHud& hud) {
  const float roadWidth = built.track->data().roadWidth;
  // The track's root must have a "StartFinish" child; the line and the arrow board both hang from
  // it.
  engine::Transform& startFinish = *built.root->transform().find("StartFinish");
  placeLine(engine, startFinish, roadWidth, hud);

  engine::SceneObject& arrow = addArrowBoard(engine, startFinish, roadWidth, arrowAhead);
  // Hidden from the start. LapCheckmanager and DirectionArrowManager below receive this same
  // object, not copies.
  arrow.setActive(false);
  auto& checkpoint =
      addRoadTrigger(engine, *built.checkpoint, "CheckpointTrigger", roadWidth, zoneDepth).addComponent<race::LapCheckmanager>();
  checkpoint.FirstCollider = addGate(engine, *built.checkpoint, "CheckpointGate", roadWidth, gateAmber);
  // Both gates have the same place and size, so only one should be active at a time; swapping them
  // looks like a change of colour.
  engine::SceneObject& passed = addGate(engine, *built.checkpoint, "CheckpointPassed", roadWidth, gateGreen);
  passed.setActive(false);
  checkpoint.FirstTurnCollider = passed;
  checkpoint.firstArrow = arrow;

  auto& opener =
      addRoadTrigger(engine, *built.blockerBefore, "BlockerTrigger", roadWidth, zoneDepth).addComponent<race::LapBlockManager>();
  opener.i = race::LapBlockManager::opening;
  // The barriers hang from the track's root, not from the trigger, because they are placed by the
  // grid slots.
  opener.Block.emplace_back(addGridBarriers(engine, built.root->transform(), built.track->path(), built.gridSlots, roadWidth));
  engine::SceneObject& closing = addRoadTrigger(engine, *built.blockerAfter, "BlockerTrigger", roadWidth, zoneDepth);
  closing.addComponent<race::LapBlockManager>().i = race::LapBlockManager::closing;
  closing.addComponent<race::DirectionArrowManager>().firstArrow = arrow;
}

}  // namespace cityrace
