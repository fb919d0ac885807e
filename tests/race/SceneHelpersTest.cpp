/*
 * Checks small scene behaviours one at a time, each on an engine or plain values of its own and
 * without the race fixture. Input is given by calling the handlers or delivering pointer events,
 * and frames are stepped by hand where the effect needs time. The back-camera flag and the AI
 * steering values are static, so the tests set them before acting and do not rely on what ran
 * earlier.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/DrivingControls.h"
#include "race/MaskExtentions.h"
#include "race/SetColorForMaskMaterial.h"
#include "race/SwitchCamera.h"
#include "race/ZoomInOutButton.h"
#include "race/userControl.h"

namespace {

TEST(MaskExtentions, TestsTheLayersBitModulo32) {
  struct Case {
    std::uint32_t mask;
    int layer;
    bool inMask;
  };
  // The layer wraps at 32: layer 33 tests bit 1 and layer 32 tests bit 0. The mask 0x80000000
  // covers the highest bit, and 0x100 holds bit 8 but not bit 9.
  const std::vector<Case> cases = {{0b10, 1, true},          {0b10, 33, true},  {0b10, 0, false}, {0b1, 32, true},
                                   {0x80000000u, 31, true},  {0x100, 8, true},  {0x100, 9, false}};
  for (const Case& c : cases) EXPECT_EQ(race::MaskExtentions::LayerInMask(c.mask, c.layer), c.inMask) << c.layer;
}

TEST(SwitchCamera, FlagFollowsTheHeldButton) {
  engine::Engine engine;
  engine::SceneObject& button = engine.createObject("LookBack");
  button.addComponent<race::SwitchCamera>();
  // Cleared first, so the true value after the press can only come from the button.
  race::SwitchCamera::_isBackCamera = false;
  engine::deliverPointerDown(button, {});
  EXPECT_TRUE(race::SwitchCamera::_isBackCamera);
  // No frame runs between press and release, the case in which a behaviour that looks once per
  // frame could miss one of them.
  engine::deliverPointerUp(button, {});
  engine.step(1.0f / 60.0f);
  EXPECT_FALSE(race::SwitchCamera::_isBackCamera) << "pressed and released within one frame";
}

TEST(SetColorForMaskMaterial, PartsSharingAMaterialKeepTheirOwnPaint) {
  engine::Engine engine;
  auto shared = std::make_shared<engine::Material>("CarPaint");
  shared->setColor("_Color", engine::colors::white);
  std::vector<race::SetColorForMaskMaterial*> painters;
  std::vector<engine::MeshRenderer*> renderers;
  for (const char* name : {"BodyA", "BodyB"}) {
    engine::SceneObject& part = engine.createObject(name);
    renderers.push_back(&part.addComponent<engine::MeshRenderer>());
    // Both parts use the same material object, so paint written into it would make both blue, the
    // last colour set, and the white check at the end would fail.
    renderers.back()->setSharedMaterial(shared);
    painters.push_back(&part.addComponent<race::SetColorForMaskMaterial>());
  }
  painters[0]->SetColor(kit::CarColorPreset({1.0f, 0.0f, 0.0f, 1.0f}, 0.2f));
  painters[1]->SetColor(kit::CarColorPreset({0.0f, 0.0f, 1.0f, 1.0f}, 0.9f));
  EXPECT_EQ(renderers[0]->resolvedColor("_Color"), engine::colors::red);
  EXPECT_EQ(renderers[1]->resolvedColor("_Color"), engine::colors::blue);
  EXPECT_FLOAT_EQ(*renderers[1]->resolvedFloat("_Smoothness"), 0.9f);
  EXPECT_EQ(shared->getColor("_Color"), engine::colors::white);
}

TEST(userControl, NudgeButtonsTakeTheSteeringFromTheAiUntilReleased) {
  engine::Engine engine;
  auto& control = engine.createObject("Controls").addComponent<race::userControl>();
  // Starts as true so that the switch to manual steering shows.
  kit::DrivingControls::aiSteer = true;
  control.OnLeftAIDown();
  EXPECT_FALSE(kit::DrivingControls::aiSteer);
  EXPECT_FLOAT_EQ(kit::DrivingControls::aiHorizontal, -0.5f);
  // Pressed while left is still held: the newer press replaces the value. Adding the two would
  // give 0 instead of 0.5.
  control.OnRightAIDown();
  EXPECT_FLOAT_EQ(kit::DrivingControls::aiHorizontal, 0.5f);
  control.OnAIUp();
  EXPECT_TRUE(kit::DrivingControls::aiSteer);
  const auto& capture = engine.log().capture();
  EXPECT_TRUE(capture.contains("OnLeftAIDown"));
  EXPECT_TRUE(capture.contains("OnRightAIDown"));
  EXPECT_TRUE(capture.contains("ControlIUP"));
}

TEST(ZoomInOutButton, ZoomsToItsTargetScaleOverASecondEasingOut) {
  engine::Engine engine;
  engine::SceneObject& button = engine.createObject("Play");
  // Starts from nothing, so each recorded x is the part of the 1.2 covered so far.
  button.transform().setLocalScale(glm::vec3(0.0f));
  button.addComponent<race::ZoomInOutButton>().TargetScale = {1.2f, 1.2f, 1.0f};
  std::vector<float> xs;
  // Seventy frames last about 1.17 seconds, enough for the one-second zoom to end. Entry 30 is
  // taken after 31 frames, near half time, where a sine-out curve has covered about 0.7 of the
  // way.
  for (int i = 0; i < 70; ++i) {
    engine.step(1.0f / 60.0f);
    xs.push_back(button.transform().localScale().x);
  }
  EXPECT_FLOAT_EQ(xs.back(), 1.2f);
  EXPECT_EQ(button.transform().localScale().z, 1.0f);
  // Sine-out: more than half of the way in the first half second, never past the target.
  EXPECT_GT(xs[30], 0.6f * 1.2f);
  // The small margin allows for float rounding only.
  for (float x : xs) EXPECT_LE(x, 1.2f + 1e-5f);
  // Entry 55 is taken after 56 frames, about 0.93 seconds, when a little of the way must still be
  // left.
  EXPECT_LT(xs[55], 1.2f) << "it arrived well before its second was up";
}

}  // namespace
