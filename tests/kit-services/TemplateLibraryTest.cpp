/*
 * Checks that a builder registered once under a name runs at most once per engine, on the first
 * lookup, and runs again for the next engine.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/kit/TemplateLibrary.h"

namespace {

TEST(TemplateLibrary, BuildsOncePerEngineAndRefusesUnknownNames) {
  int builds = 0;
  kit::TemplateLibrary::add("Crate", [&](engine::Engine& engine) -> engine::SceneObject& {
    ++builds;
    return engine.createTemplate("made by the builder");
  });
  {
    engine::Engine engine;
    engine::SceneObject* crate = kit::TemplateLibrary::find("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name(), "Crate");
    EXPECT_EQ(kit::TemplateLibrary::find("Crate"), crate);
    EXPECT_EQ(engine.find("Crate"), nullptr) << "a template is not a live object";
    EXPECT_EQ(kit::TemplateLibrary::find("Barrel"), nullptr);
    EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "no template named 'Barrel'"));
  }
  engine::Engine next;
  EXPECT_NE(kit::TemplateLibrary::find("Crate"), nullptr);
  // Two lookups in the first engine share one build and the second engine adds another, which
  // makes 2; the unknown name adds none.
  EXPECT_EQ(builds, 2);
}

}  // namespace
