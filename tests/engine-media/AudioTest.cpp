/*
 * Checks how an audio source plays its clip over time, without listening to any sound. Tests step
 * the engine in quarter seconds or larger steps and then ask the source whether it plays, how far
 * it is and which voices it holds. The clips are mostly a name and a length, which is enough for
 * the timing. Looping, pitch, one-shots, disabling, limits on settings and the temporary object
 * behind playClipAtPoint are covered, and so is the clip's own check of its data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Engine;

std::shared_ptr<AudioClip> oneSecondClip() { return std::make_shared<AudioClip>("beep", 1.0f); }

// Steps frames of 0.25 s and reports after each whether the source still plays.
std::vector<bool> playingOverFrames(Engine& engine, const AudioSource& source, int frames) {
  std::vector<bool> playing;
  for (int i = 0; i < frames; ++i) {
    engine.step(0.25f);
    playing.push_back(source.isPlaying());
  }
  return playing;
}

TEST(AudioSource, PlaybackEndsWithTheClipUnlessLoopingAndFollowsPitchAndRealTime) {
  struct Case {
    const char* name;
    bool loop;
    float pitch;
    float timeScale;
    std::vector<bool> expected;  // after each of six 0.25 s frames
  };
  // The 1 s clip ends with the fourth frame, so that entry is already false. Double speed covers
  // 0.5 s a frame and ends with the second; half speed has reached just 0.75 s after six. The
  // paused game matches the plain case because playback follows real time, not the time scale.
  const Case cases[] = {
      {"plain", false, 1.0f, 1.0f, {true, true, true, false, false, false}},
      {"looping", true, 1.0f, 1.0f, {true, true, true, true, true, true}},
      {"double speed", false, 2.0f, 1.0f, {true, false, false, false, false, false}},
      {"half speed", false, 0.5f, 1.0f, {true, true, true, true, true, true}},
      {"paused game", false, 1.0f, 0.0f, {true, true, true, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    engine.time().setTimeScale(c.timeScale);
    auto& source = engine.createObject("Speaker").addComponent<AudioSource>();
    source.setClip(oneSecondClip());
    source.setLoop(c.loop);
    source.setPitch(c.pitch);
    source.play();
    // Playing starts with the call itself, before any frame is stepped.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(playingOverFrames(engine, source, 6), c.expected);
  }
}

TEST(AudioSource, OneShotsLayerOverTheClipAndStopEndsEverything) {
  Engine engine;
  auto& source = engine.createObject("Engine").addComponent<AudioSource>();
  auto loopClip = oneSecondClip();
  source.setClip(loopClip);
  source.setLoop(true);
  source.play();
  auto backfire = std::make_shared<AudioClip>("backfire", 0.5f);
  source.playOneShot(backfire, 0.7f);
  // The clip's voice comes first and the one-shot second. The one-shot leaves the source's own
  // clip as it was.
  ASSERT_EQ(source.voices().size(), 2u);
  EXPECT_EQ(source.clip(), loopClip);
  EXPECT_FLOAT_EQ(source.voices()[1].volumeScale, 0.7f);

  engine.step(0.75f);
  EXPECT_EQ(source.voices().size(), 1u) << "the one-shot has played out";
  EXPECT_NEAR(source.time(), 0.75f, 1e-5f);
  // 0.75 + 0.5 = 1.25 s, which wraps to 0.25 in a clip of 1 s.
  engine.step(0.5f);
  EXPECT_NEAR(source.time(), 0.25f, 1e-5f) << "a looping clip wraps";

  // The serial tells voices apart, so a restart can be noticed even though the clip and the number
  // of voices are the same.
  const auto serial = source.voices()[0].serial;
  source.play();
  EXPECT_NE(source.voices()[0].serial, serial) << "a restart is a new voice";
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST(AudioSource, PlayOnADisabledSourceWarnsAndDisablingStops) {
  Engine engine;
  auto& source = engine.createObject("Speaker").addComponent<AudioSource>();
  source.setClip(oneSecondClip());
  source.play();
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  // On a disabled source this logs a warning and starts nothing.
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "disabled audio source"));

  // Set while the source is disabled, so the enabling in the next line is what starts the clip.
  source.setPlayOnAwake(true);
  source.setEnabled(true);
  EXPECT_TRUE(source.isPlaying()) << "play on awake starts it when enabled";
}

TEST(AudioSource, ChangingTheClipStopsItAndSettingsAreClamped) {
  Engine engine;
  auto& source = engine.createObject("Speaker").addComponent<AudioSource>();
  source.setClip(oneSecondClip());
  source.play();
  // The new clip has the same name and length but is another object, and that is enough to stop
  // playback.
  source.setClip(oneSecondClip());
  EXPECT_FALSE(source.isPlaying());
  source.setVolume(1.5f);
  // Values outside the range are moved to the nearest limit, not refused: -9 becomes -3, a volume
  // of 1.5 becomes 1 and a priority of 300 becomes 256.
  source.setPitch(-9.0f);
  source.setPriority(300);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  EXPECT_FLOAT_EQ(source.pitch(), -3.0f);
  EXPECT_EQ(source.priority(), 256);
}

TEST(AudioSource, ClipAtPointPlaysFromATemporaryObjectThatGoesWhenDone) {
  Engine engine;
  AudioSource::playClipAtPoint(engine, oneSecondClip(), {1, 2, 3}, 0.5f);
  // The call hands back nothing that the test uses, so the holder is looked up by its name.
  engine::SceneObject* holder = engine.find("One-shot sound");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->transform().position(), glm::vec3(1, 2, 3));
  const auto* source = holder->getComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  // 1.25 s in all, past the end of the 1 s clip, which leaves the engine time to remove the
  // holder.
  for (int i = 0; i < 5; ++i) engine.step(0.25f);
  EXPECT_EQ(engine.find("One-shot sound"), nullptr);
}

TEST(AudioClip, LengthFollowsSamplesAndBadDataIsRefused) {
  // 1000 values in 2 channels are 500 per channel, which at a rate of 1000 last 0.5 s.
  AudioClip clip("tone", 1000, 2, std::vector<float>(1000, 0.0f));
  EXPECT_FLOAT_EQ(clip.length(), 0.5f);
  // Three values cannot be shared out evenly over two channels. The next line is refused for its
  // rate of 0.
  EXPECT_THROW(clip.setSamples(1000, 2, std::vector<float>(3, 0.0f)), std::invalid_argument);
  EXPECT_THROW(clip.setSamples(0, 1, {}), std::invalid_argument);
  EXPECT_THROW(AudioClip("bad", -1.0f), std::invalid_argument);
  EXPECT_FLOAT_EQ(clip.length(), 0.5f) << "a refused change keeps the clip";
}

}  // namespace
