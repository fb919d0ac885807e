#include <gtest/gtest.h>

#include <memory>

#include "multiplayer/lobby/RoomLevelLoader.h"
#include "multiplayer/session/OnlineSession.h"
#include "platform/engine/Engine.h"
#include "platform/rooms/client/RoomClient.h"

namespace multiplayer {
namespace {

// A session on a configured region (no local server is started; nothing connects).
OnlineSessionOptions regionOptions() {
  OnlineSessionOptions options;
  options.client.regions = {{"eu", "127.0.0.1", 5055}};
  return options;
}

// The room's level loader is a survivor the engine destroys at shutdown; a session that ends first
// must take it off its client, or the loader's own clean-up would reach the freed client.
TEST(OnlineSessionTest, EndingTheSessionDetachesTheRoomLevelLoader) {
  engine::Engine engine{engine::EngineOptions{3, {}, "1.0", false}};
  auto session = std::make_unique<OnlineSession>(engine, regionOptions());
  RoomLevelLoader& loader = RoomLevelLoader::attach(engine, session->client());
  ASSERT_TRUE(loader.attached());
  session.reset();
  EXPECT_FALSE(loader.attached());
  engine.shutdown();  // the loader's clean-up runs now, with no client left
}

// A loader serving another service is left alone when a session ends.
TEST(OnlineSessionTest, EndingTheSessionKeepsALoaderOfAnotherService) {
  engine::Engine engine{engine::EngineOptions{3, {}, "1.0", false}};
  rooms::RoomClient other(regionOptions().client);
  auto session = std::make_unique<OnlineSession>(engine, regionOptions());
  RoomLevelLoader& loader = RoomLevelLoader::attach(engine, other);
  session.reset();
  EXPECT_TRUE(loader.attached());
  engine.shutdown();
}

}  // namespace
}  // namespace multiplayer
