/*
 * Plays interface sounds through one shared controller and checks its pool of sources. The first
 * real clip creates the controller; each sound then takes a free source, or adds one when all are
 * busy. The controller lives on when the scene changes, and windows play their show and hide clips
 * through it as well.
 */
#include <vector>

#include "MenuFixture.h"
#include "menus/SoundControllerInUI.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/media/AudioSource.h"

namespace {

using menus::SoundControllerInUI;

class SoundControllerInUITest : public menutest::MenuFixture {
 protected:
  static std::vector<int> priorities() {
    std::vector<int> found;
    // Needs a controller to exist: Instance is null until a first clip has been played.
    for (const auto& source : SoundControllerInUI::Instance()->SourcePool) found.push_back(source->priority());
    return found;
  }
};

TEST_F(SoundControllerInUITest, AMissingClipMakesNoController) {
  SoundControllerInUI::PlayAudioClip(nullptr);
  EXPECT_EQ(SoundControllerInUI::Instance(), nullptr);
}

TEST_F(SoundControllerInUITest, OverlappingSoundsGrowThePoolAndLaterOnesReuseIt) {
  const engine::AudioClipPtr click = clip("click", 0.5f);
  for (int i = 0; i < 3; ++i) {
    SoundControllerInUI::PlayAudioClip(click);
    // Started one frame apart, the 0.5 s clips overlap, so each needs a source of its own, and
    // each added source has a priority value 8 higher than the last.
    engine_->step(frame);
  }
  SoundControllerInUI* controller = SoundControllerInUI::Instance();
  ASSERT_NE(controller, nullptr) << "the first sound makes the controller from its template";
  EXPECT_EQ(priorities(), (std::vector<int>{0, 8, 16}));
  for (const auto& source : controller->SourcePool) {
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), click);
    EXPECT_EQ(&source->transform().parent()->sceneObject(), &controller->sceneObject());
  }

  // One second outlasts the clips, so all three sources are free again.
  run(1.0f);
  const engine::AudioClipPtr whoosh = clip("whoosh", 0.5f);
  SoundControllerInUI::PlayAudioClip(whoosh);
  EXPECT_EQ(priorities(), (std::vector<int>{0, 8, 16})) << "a free source was reused";
  EXPECT_EQ(controller->SourcePool.front()->clip(), whoosh) << "the first free source in pool order";
  EXPECT_FALSE(controller->SourcePool.back()->isPlaying());
}

TEST_F(SoundControllerInUITest, TheControllerOutlivesSceneChangesAndStaysTheOnlyOne) {
  engine_->scenes().registerScene(0, "Menu", [](engine::Scene& scene) {
    // This brings a second controller into a game that already has one.
    scene.createObject("Placed").addComponent<SoundControllerInUI>();
  });
  SoundControllerInUI::PlayAudioClip(clip("click"));
  SoundControllerInUI* first = SoundControllerInUI::Instance();
  ASSERT_NE(first, nullptr);
  engine_->scenes().loadScene(0);
  engine_->step(frame);
  EXPECT_EQ(SoundControllerInUI::Instance(), first);
  EXPECT_EQ(engine_->findObjectsOfType<SoundControllerInUI>().size(), 1u) << "the placed one removed itself";
  EXPECT_EQ(engine_->find("Placed"), nullptr);
}

TEST_F(SoundControllerInUITest, WindowsPlayTheirShowAndHideClips) {
  menus::WindowWithShowHideAnimators& window = makeWindow("Shop");
  window.ShowClip = clip("show");
  window.HideClip = clip("hide");
  window.Open();
  // Twelve frames fall short of the delay, and the twelve after them pass it.
  run(0.2f);
  EXPECT_EQ(SoundControllerInUI::Instance(), nullptr) << "the show sound waits for the first-show delay";
  run(0.2f);
  ASSERT_NE(SoundControllerInUI::Instance(), nullptr);
  EXPECT_EQ(SoundControllerInUI::Instance()->SourcePool.front()->clip(), window.ShowClip);
  window.Close();
  // The show clip is still playing, so the hide clip goes into a source added at the back of the
  // pool, within the Close call itself.
  EXPECT_EQ(SoundControllerInUI::Instance()->SourcePool.back()->clip(), window.HideClip);
}

}  // namespace
