/*
 * Checks who sees a change to a shared look: materials, property blocks and post-processing
 * profiles, and also the reading and printing of colours. The car tests begin with two renderers
 * on one material, so a change to the material shows on both, while a block or an own copy shows
 * on one. The resolved values are what a renderer ends up with once its block and its material are
 * combined.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/engine/media/PostProcessVolume.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;

struct TwoCars : ::testing::Test {
  Engine engine;
  std::shared_ptr<Material> paint = std::make_shared<Material>("CarPaint");
  MeshRenderer* first = nullptr;
  MeshRenderer* second = nullptr;
  void SetUp() override {
    paint->setColor(engine::colors::white);
    paint->setFloat("_Smoothness", 0.2f);
    // Pointers to the two members let one loop fill both, with the same paint object and not a
    // copy each.
    for (MeshRenderer** renderer : {&first, &second}) {
      *renderer = &engine.createObject("Car").addComponent<MeshRenderer>();
      (*renderer)->setSharedMaterial(paint);
    }
  }
};

TEST_F(TwoCars, ASharedMaterialChangeReachesEveryUser) {
  paint->setColor(engine::colors::red);
  EXPECT_EQ(first->resolvedColor("_Color"), engine::colors::red);
  EXPECT_EQ(second->resolvedColor("_Color"), engine::colors::red);
}

TEST_F(TwoCars, PropertyBlocksPaintEachRendererWithoutTouchingTheSharedMaterial) {
  MaterialPropertyBlock block;
  block.setColor("_Color", engine::colors::blue);
  block.setFloat("_Smoothness", 0.9f);
  first->setPropertyBlock(block);
  // Changing and reusing the block after it was handed to the first renderer must not repaint that
  // one, so the renderer has to keep its own copy.
  block.setColor("_Color", engine::colors::green);
  second->setPropertyBlock(block);

  EXPECT_EQ(first->resolvedColor("_Color"), engine::colors::blue);
  EXPECT_EQ(second->resolvedColor("_Color"), engine::colors::green);
  EXPECT_EQ(first->resolvedFloat("_Smoothness"), 0.9f);
  EXPECT_EQ(paint->color(), engine::colors::white);
  EXPECT_EQ(first->resolvedInt("Fade"), std::nullopt) << "neither block nor material has it";

  first->setPropertyBlock(MaterialPropertyBlock{});
  EXPECT_FALSE(first->hasPropertyBlock());
  EXPECT_EQ(first->resolvedFloat("_Smoothness"), 0.2f) << "an empty block lifts the overrides";
}

TEST_F(TwoCars, ARenderersOwnMaterialIsACopyAndClonesShareUntilTheyAskForTheirOwn) {
  // Asking for material() makes the copy on the first call and returns the same one afterwards.
  // From then on "Fade" is set on that copy and not on the paint.
  Material* own = first->material();
  ASSERT_NE(own, nullptr);
  own->setInt("Fade", 3);
  EXPECT_EQ(own->name(), "CarPaint (Instance)");
  EXPECT_EQ(first->material(), own) << "made once";
  EXPECT_FALSE(paint->hasInt("Fade"));
  EXPECT_EQ(second->resolvedInt("Fade"), std::nullopt);

  auto& clone = *engine.instantiate(first->sceneObject()).getComponent<MeshRenderer>();
  EXPECT_EQ(clone.sharedMaterial().get(), own) << "a clone starts with the original's materials";
  // The clone still shares the original's material until this call, which gives it a copy of its
  // own to change.
  clone.material()->setInt("Fade", 1);
  EXPECT_EQ(own->getInt("Fade"), 3) << "its own copy leaves the original alone";
  // The renderer has one material, at index 0, so index 1 gives null.
  EXPECT_EQ(second->material(1), nullptr);
}

TEST(PostProcessVolume, TheVolumesProfileIsItsOwnCopyOfTheSharedOne) {
  Engine engine;
  auto shared = std::make_shared<engine::PostProcessProfile>("City");
  auto& volume = engine.createObject("Volume").addComponent<engine::PostProcessVolume>();
  volume.setSharedProfile(shared);
  // The first call to profile() makes the copy, and the next line must get that same copy again.
  volume.profile().colorGrading.temperature = 10;
  volume.profile().colorGrading.tint = -5;
  // After the copy is made, sharedProfile() returns it too, which is why the change shows here and
  // not in the object that was passed in.
  EXPECT_EQ(volume.sharedProfile()->colorGrading.tint, -5);
  EXPECT_EQ(shared->colorGrading.temperature, 0) << "the shared profile stays as it was";

  auto& bare = engine.createObject("Bare").addComponent<engine::PostProcessVolume>();
  EXPECT_TRUE(bare.profile().colorGrading.enabled) << "a volume without a profile gets a fresh one";
}

TEST(Color, HtmlColoursParseAndPrint) {
  struct Case {
    const char* text;
    std::optional<Color> expected;
  };
  // Six digits give an opaque colour and eight add the alpha, where 80 is 128 of 255. The short
  // three-digit form, letters that are not hex digits, unknown names and empty text give no
  // colour.
  const Case cases[] = {
      {"#FF0000", engine::colors::red},
      {"#00ff0080", Color(0, 1, 0, 128.0f / 255.0f)},
      {"blue", engine::colors::blue},
      {"#F00", std::nullopt},
      {"#GG0000", std::nullopt},
      {"purple", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::parseColor(c.text), c.expected);
  }
  // 0.5 x 255 = 127.5 rounds up to 128, which is 80 in hex, and 2.0 is cut to FF. The alpha is
  // left out unless the second argument asks for it.
  EXPECT_EQ(engine::toHtmlColor({1.0f, 0.5f, 2.0f, 0.0f}), "#FF80FF");
  EXPECT_EQ(engine::toHtmlColor(engine::colors::clear, true), "#00000000");
}

}  // namespace
