// The sealed envelope of both replay files, and the two payload codecs.
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/kit/replay/InputRecording.h"
#include "platform/kit/replay/LapRecording.h"
#include "platform/kit/replay/SealedFile.h"

namespace {

using namespace kit::replay;

// Most damaged forms break more than one rule, so the expected reasons also fix the order of
// unseal's checks. The version byte is changed without a new checksum, yet the version is what
// gets reported. A file cut by one byte is refused for its length before its checksum is looked
// at.
TEST(SealedFile, RefusesEachKindOfDamageWithItsReason) {
  const std::string good = seal(raceRecordingFile, "the payload");
  ASSERT_TRUE(unseal(raceRecordingFile, good).accepted());
  EXPECT_EQ(unseal(raceRecordingFile, good).payload, "the payload");

  std::string otherVersion = good;
  otherVersion[4] = 2;
  std::string flippedPayload = good;
  // One flipped bit leaves kind, version and length as they were, so only the checksum can notice
  // it.
  flippedPayload[12] ^= 0x01;
  std::string flippedChecksum = good;
  flippedChecksum.back() ^= 0x40;
  const struct {
    const char* form;
    std::string bytes;
    const char* reason;
  } damaged[] = {
      {"empty", "", "the file is too short"},
      {"header only", good.substr(0, 10), "the file is too short"},
      {"the other replay kind", seal(bestLapFile, "the payload"), "it is another kind of file"},
      {"foreign", "GIF89a and a picture after it", "it is another kind of file"},
      {"other version", otherVersion, "version 2 (this game reads version 1)"},
      {"cut short", good.substr(0, good.size() - 1), "its length does not match its header"},
      {"one byte more", good + "x", "its length does not match its header"},
      {"payload byte changed", flippedPayload, "its checksum does not match"},
      {"checksum changed", flippedChecksum, "its checksum does not match"},
  };
  for (const auto& form : damaged) {
    const Opened opened = unseal(raceRecordingFile, form.bytes);
    EXPECT_FALSE(opened.accepted()) << form.form;
    // The search takes the prefix and the reason as one string, so the refusal has to name the
    // expected kind as well as the fault.
    EXPECT_NE(opened.refusal.find(std::string("not a usable race recording: ") + form.reason), std::string::npos)
        << form.form << ": " << opened.refusal;
    EXPECT_TRUE(opened.payload.empty()) << form.form;
  }
}

// Gives the codec both easy and awkward input: long runs of equal steps, and stretches where no
// step repeats the one before.
InputRecording sampleRecording() {
  InputRecording recording;
  recording.seed = 0xDEADBEEF;
  recording.track = "HarbourLoop";
  for (int i = 0; i < 500; ++i) {
    // Runs of held keys, then values that change every step, and the hand brake in bursts.
    const float steer = i < 200 ? 0.0f : std::sin(static_cast<float>(i) * 0.37f) * 0.999f;
    // Near 0.73 neighbouring floats lie about 6e-8 apart, so adding 1e-7 per step changes only the
    // last bits. A codec that rounds the pedal would lose that.
    const float pedal = i < 100 ? 1.0f : (i % 50 < 10 ? -1.0f : 0.73f + static_cast<float>(i) * 1e-7f);
    recording.steps.push_back({steer, pedal, i % 97 < 5});
  }
  // The first step, two neighbours and the last of the 500 steps: the places where an index or a
  // delta is most easily off by one.
  recording.resets = {0, 120, 121, 499};
  return recording;
}

TEST(InputRecording, ComesBackBitForBitAndRunsTakeLittleRoom) {
  const InputRecording recording = sampleRecording();
  const std::string payload = encodeRecording(recording);
  const auto decoded = decodeRecording(payload);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->seed, recording.seed);
  EXPECT_EQ(decoded->track, recording.track);
  EXPECT_EQ(decoded->resets, recording.resets);
  ASSERT_EQ(decoded->steps.size(), recording.steps.size());
  for (std::size_t i = 0; i < recording.steps.size(); ++i) {
    // Compared with EXPECT_EQ and no tolerance on purpose: a replay feeds these values back into
    // the physics, where a tiny difference can grow.
    EXPECT_EQ(decoded->steps[i].horizontal, recording.steps[i].horizontal) << i;
    EXPECT_EQ(decoded->steps[i].vertical, recording.steps[i].vertical) << i;
    EXPECT_EQ(decoded->steps[i].brake, recording.steps[i].brake) << i;
  }
  InputRecording held;
  held.steps.assign(10000, {0.0f, 1.0f, false});
  EXPECT_LT(encodeRecording(held).size(), 20u) << "a held pedal is one run";
}

TEST(InputRecording, AMalformedPayloadIsRefused) {
  const std::string payload = encodeRecording(sampleRecording());
  // Cuts the payload at every length from zero to one byte short, so the end falls inside each
  // field once. The decoder has to notice a missing end wherever it comes.
  for (std::size_t length = 0; length < payload.size(); ++length) {
    EXPECT_FALSE(decodeRecording(payload.substr(0, length))) << "cut to " << length << " bytes";
  }
  EXPECT_FALSE(decodeRecording(payload + '\0')) << "a byte after the end";
  std::string unknownFlag = encodeRecording(InputRecording{1, "T", {{0.5f, 0.0f, false}}, {}});
  // With seed 1, a one-letter track and a single step, seven bytes come before the flags, so they
  // sit at index 7. A longer track name would move them.
  unknownFlag[1 + 4 + 1 + 1] = 0x10;  // seed, track, count, then the step's flags
  EXPECT_FALSE(decodeRecording(unknownFlag));
}

// 20000 poses at 0.02 s make 400 s of driving, about three rounds of an ellipse. The error bound
// is the same for the last pose as for the first, so rounding errors must not add up along the
// deltas.
TEST(LapRecording, PosesComeBackWithinTheQuantisationWithoutDrift) {
  LapRecording lap;
  lap.track = "HarbourLoop";
  for (int i = 0; i < 20000; ++i) {
    const float t = static_cast<float>(i) * 0.02f;
    Pose pose;
    pose.position = {300.0f * std::cos(t * 0.05f), 0.3f + 0.01f * std::sin(t), -250.0f * std::sin(t * 0.05f)};
    pose.rotation = glm::angleAxis(t * 0.05f + 0.3f * std::sin(t), glm::vec3(0.0f, 1.0f, 0.0f));
    // Every third quaternion changes sign, which leaves the rotation alone but would make a plain
    // component delta jump.
    if (i % 3 == 0) pose.rotation = -pose.rotation;  // the same rotation, the other sign
    lap.poses.push_back(pose);
  }
  const std::string payload = encodeLap(lap);
  EXPECT_LT(payload.size(), lap.poses.size() * 16) << "deltas stay short";
  const auto decoded = decodeLap(payload);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->track, lap.track);
  EXPECT_FLOAT_EQ(decoded->lapSeconds(), lap.lapSeconds());
  ASSERT_EQ(decoded->poses.size(), lap.poses.size());
  for (std::size_t i = 0; i < lap.poses.size(); ++i) {
    const glm::vec3 error = glm::abs(decoded->poses[i].position - lap.poses[i].position);
    // Rounding to the nearest step is off by at most half a step. The extra 3e-5 covers float
    // spacing, which is about 3.05e-5 for coordinates between 256 and 512.
    ASSERT_LE(std::max({error.x, error.y, error.z}), kPositionStep * 0.5f + 3e-5f) << "pose " << i;
    // The absolute value accepts either sign of the quaternion. A dot product above 1 - 1e-6 means
    // the rotations differ by less than about 0.16 degrees.
    const float alignment = std::fabs(glm::dot(decoded->poses[i].rotation, lap.poses[i].rotation));
    ASSERT_GT(alignment, 1.0f - 1e-6f) << "pose " << i;
  }
}

TEST(LapRecording, AMalformedPayloadIsRefused) {
  LapRecording lap;
  lap.track = "T";
  lap.poses = {{{1.0f, 2.0f, 3.0f}, {}}, {{1.5f, 2.0f, 3.5f}, {}}};
  const std::string payload = encodeLap(lap);
  for (std::size_t length = 0; length < payload.size(); ++length) {
    EXPECT_FALSE(decodeLap(payload.substr(0, length))) << "cut to " << length << " bytes";
  }
  EXPECT_FALSE(decodeLap(payload + '\0'));
  // encodeLap writes this lap and the next one without complaint, so it is decodeLap that must
  // turn them down.
  EXPECT_FALSE(decodeLap(encodeLap(LapRecording{"T", 0.02f, {}}))) << "a lap without poses";
  EXPECT_FALSE(decodeLap(encodeLap(LapRecording{"T", -1.0f, lap.poses}))) << "a negative step";
}

}  // namespace
