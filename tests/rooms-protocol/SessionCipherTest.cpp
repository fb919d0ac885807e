// Sealed frames: each side opens what the other sealed, once, in order per channel, and nothing altered.
#include <gtest/gtest.h>

#include "platform/rooms/protocol/SessionCipher.h"

namespace rooms {
namespace {

struct Pair {
  SessionCipher client, server;
};

Pair connectedPair() {
  ExchangeKeyPair client = ExchangeKeyPair::generate(), server = ExchangeKeyPair::generate();
  return {SessionCipher(*clientSessionKeys(client, server.publicKey)),
          SessionCipher(*serverSessionKeys(server, client.publicKey))};
}

TEST(SessionCipherTest, BothWaysOpenOnceAndInOrderPerChannel) {
  Pair pair = connectedPair();
  const std::vector<std::uint8_t> message = {1, 2, 3, 4};
  std::vector<std::uint8_t> first, second, stream, opened;
  pair.client.seal(ReliableChannel, message, first);
  pair.client.seal(ReliableChannel, message, second);
  pair.client.seal(StreamChannel, message, stream);
  EXPECT_EQ(first.size(), message.size() + SessionCipher::Overhead);
  EXPECT_NE(first, second);  // the same message never seals alike

  ASSERT_TRUE(pair.server.open(StreamChannel, stream, opened));  // channels keep their own order
  EXPECT_EQ(opened, message);
  ASSERT_TRUE(pair.server.open(ReliableChannel, second, opened));
  EXPECT_FALSE(pair.server.open(ReliableChannel, first, opened));   // older than the last opened
  EXPECT_FALSE(pair.server.open(ReliableChannel, second, opened));  // replayed
  EXPECT_FALSE(pair.server.open(StreamChannel, stream, opened));
  EXPECT_FALSE(pair.server.open(ReliableChannel, stream, opened));  // moved to another channel

  std::vector<std::uint8_t> reply;
  pair.server.seal(ReliableChannel, message, reply);
  ASSERT_TRUE(pair.client.open(ReliableChannel, reply, opened));
  EXPECT_EQ(opened, message);
}

TEST(SessionCipherTest, AlteredShortOrForeignFramesDoNotOpen) {
  Pair pair = connectedPair(), other = connectedPair();
  const std::vector<std::uint8_t> message(100, 7);
  std::vector<std::uint8_t> frame, opened;
  pair.client.seal(ReliableChannel, message, frame);
  for (std::size_t at : {std::size_t{0}, std::size_t{8}, frame.size() / 2, frame.size() - 1}) {
    auto altered = frame;
    altered[at] ^= 0x01;
    EXPECT_FALSE(pair.server.open(ReliableChannel, altered, opened)) << "byte " << at;
  }
  EXPECT_FALSE(pair.server.open(ReliableChannel, std::vector<std::uint8_t>(frame.begin(), frame.begin() + 23), opened));
  EXPECT_FALSE(other.server.open(ReliableChannel, frame, opened));  // sealed for another connection
  EXPECT_FALSE(pair.client.open(ReliableChannel, frame, opened));   // its own direction's key is not the other's
  EXPECT_TRUE(pair.server.open(ReliableChannel, frame, opened));    // the failures used nothing up
  EXPECT_FALSE(clientSessionKeys(ExchangeKeyPair::generate(), std::vector<std::uint8_t>(31)));
}

}  // namespace
}  // namespace rooms
