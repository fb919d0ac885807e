/*
 * Checks how game options reach their listeners, the engine's clock and the audio mixer, and two
 * small helpers for race times and wrapped indices. The options are set through static calls, but
 * their effects land in the engine that is alive, so each options test builds its engine before
 * setting anything. Listeners and mixer levels are put back by hand at the end of a test.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioMixer.h"
#include "platform/kit/GameOptions.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/TimeText.h"

namespace {

TEST(GameOptions, NotifiesOnlyRealChanges) {
  engine::Engine engine;
  std::vector<kit::ControlType> controls;
  std::vector<int> qualities;
  // The listeners hold references to the local vectors, so they must be removed before the test
  // returns.
  const auto c = kit::GameOptions::controlChanged().addListener([&](kit::ControlType t) { controls.push_back(t); });
  const auto q = kit::GameOptions::qualityChanged().addListener([&](int level) { qualities.push_back(level); });
  kit::GameOptions::setControlType(kit::ControlType::Arrows);  // the default
  kit::GameOptions::setControlType(kit::ControlType::SteerWheel);
  kit::GameOptions::setControlType(kit::ControlType::SteerWheel);
  kit::GameOptions::setQuality(0);
  // Clamping comes before the comparison: -4 becomes 0, which is already set, so nobody is told.
  kit::GameOptions::setQuality(-4);  // clamped to 0: no change
  kit::GameOptions::setQuality(7);   // clamped to the highest
  kit::GameOptions::controlChanged().removeListener(c);
  kit::GameOptions::qualityChanged().removeListener(q);
  EXPECT_EQ(controls, std::vector<kit::ControlType>{kit::ControlType::SteerWheel});
  EXPECT_EQ(qualities, (std::vector<int>{0, kit::GameOptions::qualityLevels - 1}));
}

TEST(GameOptions, QualitySetsTheTargetFrameRateOfThePlatform) {
  kit::KitSettings::loadText(R"({"Regimes": [{"Name": "R"}], "GraphicsSettings": {"TargetFPSStandalone": 75, "TargetFPSMobile": 25},
                               "GameSettings": {"DefaultRegime": "R", "RaceRegime": "R", "DriftRegime": "R"}})");
  for (const bool mobile : {false, true}) {
    engine::EngineOptions options;
    // The platform is fixed when the engine is built, so each round needs a new engine, and the
    // quality is set only once it exists.
    options.mobilePlatform = mobile;
    engine::Engine engine(options);
    kit::GameOptions::setQuality(1);
    EXPECT_EQ(engine.time().targetFrameRate(), mobile ? 25 : 75);
  }
}

TEST(GameOptions, MixerSilencesEffectsWhilePaused) {
  engine::Engine engine;
  kit::GameOptions::setSoundVolume(0.6f);
  kit::GameOptions::setMusicVolume(0.4f);
  engine.time().setTimeScale(0.0f);
  kit::GameOptions::updateAudioMixer();
  EXPECT_FLOAT_EQ(kit::GameOptions::audioMixer().effects, 0.0f);
  EXPECT_FLOAT_EQ(kit::GameOptions::audioMixer().music, 0.4f);
  EXPECT_FLOAT_EQ(engine::AudioMixer::level(engine::AudioGroup::Effects), 0.0f) << "what the sound card applies";
  EXPECT_FLOAT_EQ(engine::AudioMixer::level(engine::AudioGroup::Music), 0.4f) << "the music plays on under a pause";
  engine.time().setTimeScale(1.0f);
  // Changing the time scale alone is not relied on to move the levels; updateAudioMixer() is
  // called again to bring the effects back to 0.6.
  kit::GameOptions::updateAudioMixer();
  EXPECT_FLOAT_EQ(kit::GameOptions::audioMixer().effects, 0.6f);
  EXPECT_FLOAT_EQ(engine::AudioMixer::level(engine::AudioGroup::Effects), 0.6f);
  // The mixer levels are static and would carry over into later tests.
  engine::AudioMixer::setLevel(engine::AudioGroup::Effects, 1.0f);
  engine::AudioMixer::setLevel(engine::AudioGroup::Music, 1.0f);
}

TEST(TimeText, FormatsRaceTimes) {
  // Hundredths are cut, not rounded: 59.999 must not become 60.00. Yet 83.45f is stored as about
  // 83.449997 and must still show .45. Minutes run past 59, as 3725.5 s is 62 minutes and 5.5 s.
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "00:00.00"}, {83.45f, "01:23.45"}, {59.999f, "00:59.99"}, {3725.5f, "62:05.50"}, {-1.0f, "--:--.--"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(kit::timeToText(seconds), text) << seconds;
}

TEST(WrapClamp, WrapsBothWays) {
  // In C++ -9 % 4 is -1, so a plain remainder is not enough; the answer is 3. A count of 0 gives 0
  // and must not reach a division.
  const std::vector<std::tuple<int, int, int>> cases = {{0, 4, 0}, {4, 4, 0}, {-1, 4, 3}, {-9, 4, 3}, {9, 4, 1}, {3, 0, 0}};
  for (const auto& [index, count, wrapped] : cases) EXPECT_EQ(kit::wrapClamp(index, count), wrapped) << index << "/" << count;
}

}  // namespace
