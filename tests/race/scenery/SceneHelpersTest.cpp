/*
 * Checks four small scene helpers: a search by name down a hierarchy, an alpha setter for images,
 * a raycast filter tied to activity, and a layer-in-mask check. The tests share no state. Those
 * that need scene objects build their own engine and read the helper's result at once, without
 * stepping a frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "race/MaskExtentions.h"
#include "race/scenery/FindOBJ.h"
#include "race/scenery/IgnoreUiRaycastWhenInactive.h"
#include "race/scenery/Layer.h"
#include "race/scenery/UIExtentions.h"

namespace {

TEST(FindOBJ, SearchesDepthFirstInPreOrder) {
  engine::Engine engine;
  engine::SceneObject& root = engine.createObject("Root");
  engine::SceneObject& branch = engine.createObject("Branch", &root.transform());
  engine::SceneObject& leaf = engine.createObject("Leaf", &branch.transform());
  engine::SceneObject& deep = engine.createObject("Target", &leaf.transform());
  engine.createObject("Target", &root.transform());  // shallower, but after the branch

  // The visit order is Root, Branch, Leaf, then the deep Target, so the deeper match is met first.
  // A breadth-first search would return the shallower one.
  EXPECT_EQ(race::FindOBJ::findit(root, "Target"), &deep);
  EXPECT_EQ(race::FindOBJ::findit(root, "Root"), &root);
  EXPECT_EQ(race::FindOBJ::findit(branch, "Leaf"), &leaf);
  EXPECT_EQ(race::FindOBJ::findit(leaf, "Branch"), nullptr) << "never searches upwards";
  EXPECT_EQ(race::FindOBJ::findit(root, "Missing"), nullptr);
}

TEST(UIExtentions, SetAlphaKeepsTheColour) {
  engine::Engine engine;
  auto& image = engine.createObject("Fade").addComponent<engine::ui::Image>();
  image.setColor({0.2f, 0.4f, 0.6f, 1.0f});
  race::UIExtentions::SetAlpha(image, 0.25f);
  EXPECT_EQ(image.color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST(IgnoreUiRaycastWhenInactive, AcceptsHitsOnlyWhileActiveInTheHierarchy) {
  engine::Engine engine;
  engine::SceneObject& panel = engine.createObject("Panel");
  engine::SceneObject& button = engine.createObject("Button", &panel.transform());
  const engine::ui::RaycastFilter& filter = button.addComponent<race::IgnoreUiRaycastWhenInactive>();
  EXPECT_TRUE(filter.isRaycastLocationValid({1.0f, 1.0f}));
  // Only the parent is switched off, so the filter has to judge by the ancestors too, not just by
  // the button's own flag.
  panel.setActive(false);
  EXPECT_FALSE(filter.isRaycastLocationValid({1.0f, 1.0f}));
}

TEST(Layer, ReadsAsItsNumber) {
  const race::Layer traffic{9};
  // The layer's number is a bit index: layer 9 matches 1 << 9 = 512 and not its neighbour 256.
  EXPECT_TRUE(race::MaskExtentions::LayerInMask(1u << 9, traffic));
  EXPECT_FALSE(race::MaskExtentions::LayerInMask(1u << 8, traffic));
}

}  // namespace
