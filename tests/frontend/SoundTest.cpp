// Sound: procedural clips, the engine's sources turned into voices, and mixing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/frontend/Mixer.h"
#include "platform/frontend/ProceduralMusic.h"
#include "platform/frontend/ProceduralSounds.h"
#include "platform/frontend/VoiceGather.h"

namespace {

// Follows sound from a clip's name to the samples sent out. synthesize makes samples for known
// names, and fillProceduralClip puts them into clips that have none. gatherVoices turns the
// engine's playing sources into voices with a gain per ear, a speed and a position, and
// Mixer::update takes that list before mix renders it. The mixer tests build voices by hand at 100
// frames a second, so expected samples can be counted. Group levels are static and have to be put
// back after use.
float peak(const std::vector<float>& samples) {
  float p = 0.0f;
  for (float s : samples) p = std::max(p, std::fabs(s));
  return p;
}

TEST(ProceduralSounds, EveryNamedSoundIsAudibleAndInRange) {
  for (const char* name : {"countdown beep", "start sound", "engine tone", "tyre slip", "slip_asphalt", "slip_ground",
                           "backfire", "explosion", "impact", "click", "coin", "coin pick-up", "prize box", "light bolt", "nitrous", "shield",
                           "oil spill", "ghost", "missile", "gun", "menu music", "race music", "results music"}) {
    const std::vector<float> samples = frontend::synthesize(name);
    // An ASSERT, because the peak of an empty vector is 0 and would hide the real cause.
    ASSERT_FALSE(samples.empty()) << name;
    EXPECT_GT(peak(samples), 0.1f) << name;
    EXPECT_LE(peak(samples), 1.0f) << name;
  }
  // An unknown name gives no samples at all, which callers can tell from a silent clip.
  EXPECT_TRUE(frontend::synthesize("theme music").empty());
  EXPECT_FLOAT_EQ(static_cast<float>(frontend::synthesize("Countdown Beep", 2.0f).size()), 2.0f * frontend::proceduralSampleRate)
      << "names match in any case and a clip's declared length is kept";
  const std::vector<float> engineTone = frontend::synthesize("engine tone");
  EXPECT_NEAR(engineTone.front(), engineTone.back(), 0.05f) << "the loop has no seam";
}

TEST(ProceduralSounds, MusicLoopsAreSeamlessAndDifferPerKindOfScreen) {
  const std::vector<float> menu = frontend::synthesize("menu music");
  const std::vector<float> race = frontend::synthesize("race music");
  const std::vector<float> results = frontend::synthesize("results music");
  // This must hold before front() and back() are used below, which need a loop that is not empty.
  ASSERT_EQ(menu.size(), static_cast<std::size_t>(frontend::musicLoopSeconds * frontend::proceduralSampleRate));
  for (const std::vector<float>* loop : {&menu, &race, &results}) {
    EXPECT_NEAR(loop->back(), loop->front(), 0.02f) << "every note has faded when the loop starts again";
  }
  EXPECT_NE(menu, race);
  EXPECT_NE(race, results);
}

TEST(ProceduralSounds, FillsOnlyClipsWithoutSamples) {
  // A clip made from a name and a length has no samples yet; the length it declares decides how
  // many are made.
  engine::AudioClip declared("backfire", 0.5f);
  EXPECT_TRUE(frontend::fillProceduralClip(declared));
  EXPECT_FLOAT_EQ(declared.length(), 0.5f);
  // The clip has samples now, so a second call leaves them alone and returns false.
  EXPECT_FALSE(frontend::fillProceduralClip(declared));
  engine::AudioClip unknown("crowd", 1.0f);
  EXPECT_FALSE(frontend::fillProceduralClip(unknown));
  EXPECT_FALSE(unknown.hasSamples());
}

// One channel at 100 frames a second, the rate the mixer tests use too, so at speed 1 one output
// frame reads one clip frame.
engine::AudioClipPtr constantClip(float value, int frames, int frequency = 100) {
  return std::make_shared<engine::AudioClip>("constant", frequency, 1, std::vector<float>(static_cast<std::size_t>(frames), value));
}

// The serial tells one playing of a sound from another, and the mixer knows a voice again by it.
// Tests with several voices must give each its own.
frontend::MixVoice voice(engine::AudioClipPtr clip, std::uint64_t serial = 1) {
  frontend::MixVoice v;
  v.source = 1;
  v.serial = serial;
  v.clip = std::move(clip);
  return v;
}

// The output is interleaved stereo: frame i has its left sample at 2 * i and its right one at 2 *
// i + 1.
std::vector<float> mixFrames(frontend::Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(2 * frames), 0.0f);
  mixer.mix(out.data(), frames);
  return out;
}

TEST(Mixer, GainsSpeedAndTheEndOfAClip) {
  frontend::Mixer mixer(100);
  frontend::MixVoice v = voice(constantClip(0.5f, 10));
  v.gainLeft = 1.0f;
  v.gainRight = 0.5f;
  v.speed = 2.0f;
  mixer.update({v});
  const std::vector<float> out = mixFrames(mixer, 8);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], 0.25f);
  EXPECT_FLOAT_EQ(out[2 * 4], 0.5f) << "frame 4 reads clip frame 8";
  // Frame 5 would read clip frame 10, and the last one is 9.
  EXPECT_FLOAT_EQ(out[2 * 5], 0.0f) << "twice as fast, ten frames last five";
  EXPECT_EQ(mixer.playing(), 0u);
  // The same serial is listed again, as the engine may still do for a moment after the mixer has
  // reached the end.
  mixer.update({v});
  EXPECT_EQ(mixer.playing(), 0u) << "a voice that played out is not started again while the engine lists it";
}

TEST(Mixer, LoopsWrapAndKnownVoicesKeepTheirPlayhead) {
  frontend::Mixer mixer(100);
  std::vector<float> ramp{0.0f, 0.1f, 0.2f, 0.3f};
  auto clip = std::make_shared<engine::AudioClip>("ramp", 100, 1, ramp);
  frontend::MixVoice v = voice(clip);
  v.loop = true;
  // The position is in seconds: 0.02 s at 100 frames a second. It counts when a voice is first
  // seen.
  v.position = 0.02;  // frame 2
  mixer.update({v});
  std::vector<float> out = mixFrames(mixer, 3);
  EXPECT_FLOAT_EQ(out[0], 0.2f);
  // The three frames read clip frames 2, 3 and 0, and index 4 is the left sample of the third. The
  // playhead is left at clip frame 1.
  EXPECT_FLOAT_EQ(out[4], 0.0f) << "wrapped to the start";
  v.position = 0.0;  // the engine's estimate drifts; the mixer keeps its own place
  mixer.update({v});
  out = mixFrames(mixer, 1);
  // Clip frame 1 holds 0.1; following the new position would have given 0.0.
  EXPECT_FLOAT_EQ(out[0], 0.1f);
  mixer.update({});
  EXPECT_EQ(mixer.playing(), 0u) << "a voice the engine no longer lists stops";
}

TEST(Mixer, OnlyTheMostImportantVoicesSoundAndTheSumIsClamped) {
  frontend::Mixer mixer(100, 2);
  std::vector<frontend::MixVoice> voices;
  for (int priority : {200, 0, 128}) {
    // The priority doubles as the serial, which keeps the three voices distinct.
    frontend::MixVoice v = voice(constantClip(0.75f, 10), static_cast<std::uint64_t>(priority));
    v.priority = priority;
    voices.push_back(v);
  }
  mixer.update(voices);
  EXPECT_EQ(mixer.playing(), 2u);
  // Two voices of 0.75 sum to 1.5, cut to 1. The clips are alike, so this shows how many sound,
  // not which.
  EXPECT_FLOAT_EQ(mixFrames(mixer, 1)[0], 1.0f);
}

struct VoiceFixture : ::testing::Test {
  engine::Engine engine;
  engine::AudioSource& source(const char* name, glm::vec3 at, float blend) {
    engine::SceneObject& object = engine.createObject(name);
    object.transform().setPosition(at);
    auto& s = object.addComponent<engine::AudioSource>();
    // The clip starts without samples; gathering the voices fills it in by its name.
    s.setClip(std::make_shared<engine::AudioClip>("engine tone", 1.0f));
    s.setSpatialBlend(blend);
    // Looping keeps the source playing however far a test steps the engine.
    s.setLoop(true);
    return s;
  }
  // The listener stays at the origin, so a source's position is also its offset from the ears.
  VoiceFixture() { engine.createObject("Ears").addComponent<engine::AudioListener>(); }
};

TEST_F(VoiceFixture, VolumeMutePitchAndPlacement) {
  auto& flat = source("Flat", {50.0f, 0.0f, 0.0f}, 0.0f);
  flat.setVolume(0.5f);
  flat.setPitch(-2.0f);
  source("Muted", {0.0f, 0.0f, 0.0f}, 0.0f).setMute(true);
  source("Right", {2.0f, 0.0f, 0.0f}, 1.0f);
  source("Far left", {-8.0f, 0.0f, 0.0f}, 1.0f);
  for (auto* s : engine.findObjectsOfType<engine::AudioSource>()) s->play();
  engine.step(0.25f);

  const std::vector<frontend::MixVoice> voices = frontend::gatherVoices(engine);
  // The muted source is listed too, with zero gains. Voices come in the order the sources were
  // created, which the indices below rely on.
  ASSERT_EQ(voices.size(), 4u);
  EXPECT_TRUE(voices[0].clip->hasSamples()) << "the procedural engine tone was made";
  EXPECT_FLOAT_EQ(voices[0].gainLeft, 0.5f);
  EXPECT_FLOAT_EQ(voices[0].gainRight, 0.5f) << "a sound that is not placed ignores where it is";
  // The pitch was -2; the voice gets its size without the sign.
  EXPECT_FLOAT_EQ(voices[0].speed, 2.0f);
  EXPECT_NEAR(voices[0].position, 0.5, 1e-6) << "a quarter second at twice the speed";
  EXPECT_FLOAT_EQ(voices[1].gainLeft + voices[1].gainRight, 0.0f);
  EXPECT_GT(voices[2].gainRight, voices[2].gainLeft);
  EXPECT_GT(voices[3].gainLeft, voices[3].gainRight);
  // Each side is the louder ear of its source, comparing 8 m with 2 m.
  EXPECT_LT(voices[3].gainLeft, voices[2].gainRight) << "farther is quieter";
}

// Sets both levels for a scope and puts them back to 1 in the destructor, so later tests hear full
// volume even after a failed ASSERT.
struct GroupLevels {
  GroupLevels(float effects, float music) {
    engine::AudioMixer::setLevel(engine::AudioGroup::Effects, effects);
    engine::AudioMixer::setLevel(engine::AudioGroup::Music, music);
  }
  ~GroupLevels() {
    engine::AudioMixer::setLevel(engine::AudioGroup::Effects, 1.0f);
    engine::AudioMixer::setLevel(engine::AudioGroup::Music, 1.0f);
  }
};

TEST_F(VoiceFixture, EachSourceIsScaledByItsGroupsLevelFromTheNextGathering) {
  auto& effect = source("Effect", {0.0f, 0.0f, 0.0f}, 0.0f);
  auto& music = source("Music", {0.0f, 0.0f, 0.0f}, 0.0f);
  music.setGroup(engine::AudioGroup::Music);
  music.setVolume(0.5f);
  effect.play();
  music.play();
  // The object needs a name: an unnamed temporary would be destroyed at once and restore the
  // levels before any voice is gathered.
  const GroupLevels levels(0.8f, 0.25f);
  std::vector<frontend::MixVoice> voices = frontend::gatherVoices(engine);
  ASSERT_EQ(voices.size(), 2u);
  // This source was given no group and follows the Effects level.
  EXPECT_FLOAT_EQ(voices[0].gainLeft, 0.8f);
  // Its own volume and the group's level multiply: 0.5 * 0.25.
  EXPECT_FLOAT_EQ(voices[1].gainRight, 0.125f);
  engine::AudioMixer::setLevel(engine::AudioGroup::Music, 0.0f);
  voices = frontend::gatherVoices(engine);
  EXPECT_FLOAT_EQ(voices[1].gainLeft, 0.0f) << "a change is heard while the sound plays";
  EXPECT_FLOAT_EQ(voices[0].gainLeft, 0.8f) << "the other group keeps its level";
}

TEST_F(VoiceFixture, AClipPlayedAtAPointIsAPlacedVoiceUntilItEnds) {
  auto clip = std::make_shared<engine::AudioClip>("click", 0.1f);
  engine::AudioSource::playClipAtPoint(engine, clip, {0.0f, 0.0f, 3.0f}, 0.8f);
  std::vector<frontend::MixVoice> voices = frontend::gatherVoices(engine);
  ASSERT_EQ(voices.size(), 1u);
  // At 3 m the volume is divided by the distance, and a source straight ahead reaches both ears
  // alike.
  EXPECT_NEAR(voices[0].gainLeft, 0.8f / 3.0f, 1e-5f);
  EXPECT_NEAR(voices[0].gainLeft, voices[0].gainRight, 1e-5f);
  // Twelve steps make 0.2 s, well past the clip's 0.1 s.
  for (int i = 0; i < 12; ++i) engine.step(1.0f / 60.0f);
  EXPECT_TRUE(frontend::gatherVoices(engine).empty());
}

}  // namespace
