// Property merging and matching, and the state-stream buffers.
#include <gtest/gtest.h>

#include "platform/rooms/protocol/StreamBuffer.h"
#include "platform/rooms/protocol/Value.h"

namespace rooms {
namespace {

TEST(ValuesTest, MergeWritesRemovesAndReportsWhatWasWritten) {
  Properties stored = {{"cn", "Racer"}, {"ir", false}, {"pt", std::int64_t{40}}};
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

  StreamReader wrong(writer.bytes());
  EXPECT_FALSE(wrong.readBool());  // a float is not a boolean
  EXPECT_TRUE(wrong.failed());
  EXPECT_EQ(wrong.readVector3(), Vector3{});  // once failed, reads give defaults
  StreamReader past(std::span<const std::uint8_t>{});
  EXPECT_FLOAT_EQ(past.readFloat(), 0);
  EXPECT_TRUE(past.failed());
}

}  // namespace
}  // namespace rooms
