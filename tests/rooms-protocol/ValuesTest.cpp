// Property merging and matching, and the state-stream buffers.
#include <gtest/gtest.h>

#include "platform/rooms/client/TransformSync.h"
#include "platform/rooms/protocol/StreamBuffer.h"
#include "platform/rooms/protocol/Value.h"

namespace rooms {
namespace {

// Exercises the value and streaming layer entirely in memory, with no server or connection. The
// property tests merge a change set into stored properties and match a room against expected ones.
// The stream tests pass a writer's bytes to a reader, which must ask for the same types in the
// same order. The last test runs that path through a pair of TransformSync objects, one producing
// a pose and the other applying it.
TEST(ValuesTest, MergeWritesRemovesAndReportsWhatWasWritten) {
  Properties stored = {{"cn", "Racer"}, {"ir", false}, {"pt", std::int64_t{40}}};
  // An empty value (monostate) asks for removal: "pt" leaves the stored set but appears in the
  // result as empty, so a receiver of the result can remove it too.
  Properties written = mergeProperties(stored, {{"ir", true}, {"cn", "Racer"}, {"pt", std::monostate{}},
                                                {"absent", std::monostate{}}, {"tn", "t"}});
  EXPECT_EQ(stored, (Properties{{"cn", "Racer"}, {"ir", true}, {"tn", "t"}}));
  // An unchanged value still counts as written; removing an absent key does not.
  EXPECT_EQ(written, (Properties{{"cn", "Racer"}, {"ir", true}, {"pt", std::monostate{}}, {"tn", "t"}}));
}

TEST(ValuesTest, ExpectedPropertiesMatchOnlyByKeyAndEqualValue) {
  Properties room = {{"rr", true}, {"tn", "t"}};
  struct Case {
    Properties expected;
    bool matches;
  };
  // An empty expectation matches any room. The integer 1 does not equal true, because values of
  // different types never compare equal here, and a single missing key ("x") fails the whole
  // match.
  for (const Case& c : std::vector<Case>{{{}, true},
                                         {{{"rr", true}}, true},
                                         {{{"rr", false}}, false},
                                         {{{"rr", std::int64_t{1}}}, false},
                                         {{{"rr", true}, {"x", true}}, false}}) {
    EXPECT_EQ(containsAll(room, c.expected), c.matches) << c.expected.size();
  }
}

TEST(ValuesTest, StreamReadsBackInOrderAndFailsOnAMismatch) {
  StreamWriter writer;
  writer.write(1.5f);
  writer.write(Vector3{1, 2, 3});
  writer.write(Rotation{0, 0.5f, 0, 0.5f});
  writer.write(true);
  writer.write(std::int32_t{-7});
  writer.write(std::string("nick"));
  StreamReader reader(writer.bytes());
  EXPECT_FLOAT_EQ(reader.readFloat(), 1.5f);
  EXPECT_EQ(reader.readVector3(), (Vector3{1, 2, 3}));
  EXPECT_EQ(reader.readRotation(), (Rotation{0, 0.5f, 0, 0.5f}));
  EXPECT_TRUE(reader.readBool());
  EXPECT_EQ(reader.readInt(), -7);
  EXPECT_EQ(reader.readString(), "nick");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.failed());

  // A fresh reader starts again at the first value, the float 1.5, so asking for a boolean is a
  // type mismatch.
  StreamReader wrong(writer.bytes());
  EXPECT_FALSE(wrong.readBool());  // a float is not a boolean
  EXPECT_TRUE(wrong.failed());
  EXPECT_EQ(wrong.readVector3(), Vector3{});  // once failed, reads give defaults
  // Reading past the end fails in the same way as a mismatch: a default value and the failed flag.
  StreamReader past(std::span<const std::uint8_t>{});
  EXPECT_FLOAT_EQ(past.readFloat(), 0);
  EXPECT_TRUE(past.failed());
}

TEST(ValuesTest, TransformSyncCarriesThePoseAndStaysSilentWhenDisabled) {
  TransformSync owner, copy;
  owner.source = [] { return Pose{{1, 2, 3}, {0, 1, 0, 0}}; };
  std::vector<Pose> applied;
  copy.target = [&](const Pose& pose, const StreamInfo&) { applied.push_back(pose); };

  StreamWriter writer;
  owner.onWriteStream(writer);
  StreamReader reader(writer.bytes());
  copy.onReadStream(reader, {});
  EXPECT_EQ(applied, (std::vector<Pose>{Pose{{1, 2, 3}, {0, 1, 0, 0}}}));

  owner.enabled = false;
  // The buffer still holds the first pose, so it must be cleared for the emptiness check to show
  // that a disabled owner writes nothing.
  writer.clear();
  owner.onWriteStream(writer);
  EXPECT_TRUE(writer.empty());
  copy.enabled = false;
  StreamReader again(writer.bytes());
  copy.onReadStream(again, {});
  EXPECT_EQ(applied.size(), 1u);

  // Enabled again, so that the wrong type in the stream is what stops the update, not the disabled
  // flag.
  copy.enabled = true;
  StreamWriter garbage;
  garbage.write(true);
  StreamReader bad(garbage.bytes());
  copy.onReadStream(bad, {});
  EXPECT_EQ(applied.size(), 1u);  // a malformed update moves nothing
}

}  // namespace
}  // namespace rooms
