// The car's state stream: the seven fields in their documented order, and updates that do not
// hold them.
#include <gtest/gtest.h>

#include "multiplayer/protocol/CarState.h"

namespace multiplayer {
namespace {

TEST(CarState, WritesTheSevenFieldsInOrderAndReadsThemBack) {
  CarState state;
  state.position = {1, 2, 3};
  state.rotation = glm::angleAxis(0.3f, glm::vec3(0, 1, 0));
  state.velocity = {4, 5, 6};
  state.yawRate = 0.7f;
  state.steering = -0.5f;
  state.throttle = 0.25f;
  state.brake = true;
  rooms::StreamWriter writer;
  state.write(writer);

  // Another client reads the fields with nothing but the stream's own types.
  rooms::StreamReader raw(writer.bytes());
  EXPECT_EQ(raw.readVector3(), (rooms::Vector3{1, 2, 3}));
  const rooms::Rotation q = raw.readRotation();
  EXPECT_FLOAT_EQ(q.y, state.rotation.y);
  EXPECT_FLOAT_EQ(q.w, state.rotation.w);
  EXPECT_EQ(raw.readVector3(), (rooms::Vector3{4, 5, 6}));
  EXPECT_FLOAT_EQ(raw.readFloat(), 0.7f);
  EXPECT_FLOAT_EQ(raw.readFloat(), -0.5f);
  EXPECT_FLOAT_EQ(raw.readFloat(), 0.25f);
  EXPECT_TRUE(raw.readBool());
  EXPECT_FALSE(raw.failed());
  EXPECT_TRUE(raw.atEnd());

  rooms::StreamReader reader(writer.bytes());
  const auto back = CarState::read(reader);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->position, state.position);
  EXPECT_EQ(back->rotation, state.rotation);
  EXPECT_EQ(back->velocity, state.velocity);
  EXPECT_EQ(back->brake, true);
}

TEST(CarState, AnUpdateWithoutTheFieldsReadsAsNothing) {
  rooms::StreamWriter empty;
  rooms::StreamWriter cut;  // stops before the brake
  cut.write(rooms::Vector3{});
  cut.write(rooms::Rotation{});
  cut.write(rooms::Vector3{});
  for (int i = 0; i < 3; ++i) cut.write(0.0f);
  rooms::StreamWriter swapped;  // a rotation where the position belongs
  swapped.write(rooms::Rotation{});
  for (const rooms::StreamWriter* bad : {&empty, &cut, &swapped}) {
    rooms::StreamReader reader(bad->bytes());
    EXPECT_FALSE(CarState::read(reader).has_value());
  }
}

}  // namespace
}  // namespace multiplayer
