/*
 * Checks how findByPath turns a slash-separated path into a scene object, or null when nothing
 * matches. Each step is a name or a "#" with a child index, and the path begins at an object
 * without a parent. The later tests settle which object wins when several share a name, within one
 * scene and between a loaded scene and objects kept across scenes.
 */
#include <gtest/gtest.h>

#include "platform/console/ObjectPath.h"
#include "platform/engine/Engine.h"

namespace {

using console::findByPath;
using engine::Engine;
using engine::SceneObject;

TEST(ObjectPath, FindsByNamesAndChildIndices) {
  Engine engine;
  SceneObject& canvas = engine.createObject("Canvas");
  SceneObject& panel = engine.createObject("Panel", &canvas.transform());
  SceneObject& first = engine.createObject("Label", &panel.transform());
  SceneObject& second = engine.createObject("Button", &panel.transform());
  // Makes the lookups below pass through an inactive object, which must not hide its children.
  panel.setActive(false);

  EXPECT_EQ(findByPath(engine, "Canvas"), &canvas);
  EXPECT_EQ(findByPath(engine, "Canvas/Panel/Button"), &second);  // inside an inactive parent
  // Indices count from 0 in order of creation: the first child of Canvas is Panel, and Panel's
  // first is Label.
  EXPECT_EQ(findByPath(engine, "Canvas/#0/#0"), &first);
  EXPECT_EQ(findByPath(engine, "Canvas/Panel/#1"), &second);
  // Among these, "Panel" is not at the top, "Canvas/Button" skips a level, "Canvas/#1" is past the
  // only child, and the trailing slash leaves an empty last step.
  for (const char* missing : {"", "Panel", "Canvas/Button", "Canvas/#1", "Canvas/#-1", "Canvas/#x", "Canvas/Panel/"}) {
    EXPECT_EQ(findByPath(engine, missing), nullptr) << missing;
  }
}

TEST(ObjectPath, FirstObjectMatchingTheWholePathWins) {
  Engine engine;
  SceneObject& bare = engine.createObject("Canvas");
  SceneObject& full = engine.createObject("Canvas");
  SceneObject& title = engine.createObject("Title", &full.transform());
  EXPECT_EQ(findByPath(engine, "Canvas"), &bare);
  // The first Canvas has no Title, so the search must go on to the second one instead of stopping
  // at the first matching name.
  EXPECT_EQ(findByPath(engine, "Canvas/Title"), &title);
}

TEST(ObjectPath, LoadedScenesComeBeforeSurvivors) {
  Engine engine;
  engine.scenes().registerScene(0, "Menu", [](engine::Scene& scene) { scene.createObject("Music"); });
  // Shares its name with the object the scene creates, while Bus has no double there.
  SceneObject& kept = engine.createObject("Music");
  engine.createObject("Bus");
  engine.keepAcrossScenes(kept);
  engine.keepAcrossScenes(*engine.find("Bus"));
  engine.scenes().loadScene(0);
  engine.step(1.0f / 60);

  SceneObject* music = findByPath(engine, "Music");
  ASSERT_NE(music, nullptr);
  // The kept Music was created earlier, yet the one in the loaded scene is returned.
  EXPECT_EQ(music->scene().name(), "Menu");
  ASSERT_NE(findByPath(engine, "Bus"), nullptr);
  // No loaded scene has a Bus, so the search falls through to the survivors.
  EXPECT_EQ(findByPath(engine, "Bus")->scene().kind(), engine::Scene::Kind::Survivors);
}

}  // namespace
