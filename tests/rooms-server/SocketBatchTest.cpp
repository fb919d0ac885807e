// The server socket's batched datagrams: what is queued leaves on flush, in order and whole; what arrives is
// handed out one datagram at a time with its sender; a datagram too long to take whole is skipped and counted.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "servers/rooms/SocketBatch.h"

using rooms::server::SocketBatch;

namespace {

// A non-blocking loopback socket on a port the system picks. The address starts with port 0, and
// getsockname() writes the real port back, so it can serve as a destination or be compared with a
// sender.
struct UdpSocket {
  int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  sockaddr_in address{};
  UdpSocket() {
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  }
  ~UdpSocket() { close(fd); }
  std::string receive() {
    char bytes[8192];
    for (int attempt = 0; attempt < 1000; ++attempt) {
      ssize_t n = recv(fd, bytes, sizeof bytes, 0);
      if (n >= 0) return std::string(bytes, static_cast<std::size_t>(n));
      usleep(1000);
    }
    // A marker instead of an empty string, because an empty datagram is a valid result: recv()
    // returns 0 for it. Reached after about a second of tries.
    return "<nothing>";
  }
};

// Retries while take() returns 0, which means nothing is ready yet, for about a second.
int takeWaiting(SocketBatch& batch, sockaddr_in& from, std::uint8_t* into, std::size_t capacity) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    if (int n = batch.take(from, into, capacity); n != 0) return n;
    usleep(1000);
  }
  return 0;
}

}  // namespace

TEST(SocketBatchTest, QueuedDatagramsLeaveOnFlushInOrderAndWhole) {
  UdpSocket server, player;
  SocketBatch batch(server.fd);
  for (int i = 0; i < 150; ++i) {  // more than one system call's worth
    // Datagram i has i trailing bytes, so lengths run from 0 to 149 and a swapped or cut one
    // shows. Both strings die at the end of each pass, before the flush, so queue() has to copy
    // the pieces.
    std::string head = "datagram " + std::to_string(i), tail = std::string(static_cast<std::size_t>(i), 'x');
    iovec pieces[2] = {{head.data(), head.size()}, {tail.data(), tail.size()}};
    batch.queue(player.address, pieces, 2);
  }
  char probe;
  EXPECT_LT(recv(player.fd, &probe, 1, 0), 0) << "nothing leaves before the flush";
  batch.flush();
  for (int i = 0; i < 150; ++i) {
    ASSERT_EQ(player.receive(), "datagram " + std::to_string(i) + std::string(static_cast<std::size_t>(i), 'x'));
  }
  EXPECT_EQ(batch.sent(), 150u);
  EXPECT_EQ(batch.dropped(), 0u);
}

TEST(SocketBatchTest, ReceivedDatagramsComeOneAtATimeWithTheirSenderAndOverlongOnesAreSkipped) {
  UdpSocket server, player;
  SocketBatch batch(server.fd);
  auto sendToServer = [&](const std::string& bytes) {
    sendto(player.fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&server.address),
           sizeof server.address);
  };
  sendToServer("first");
  // Also longer than the 4096-byte buffer below, so it could not be handed over whole.
  sendToServer(std::string(5000, 'L'));  // longer than any datagram the transport makes
  sendToServer("third");
  std::uint8_t into[4096];
  sockaddr_in from{};
  int n = takeWaiting(batch, from, into, sizeof into);
  ASSERT_EQ(std::string(reinterpret_cast<char*>(into), static_cast<std::size_t>(n)), "first");
  // Both ports are in network byte order, so they compare without conversion.
  EXPECT_EQ(from.sin_port, player.address.sin_port);
  n = takeWaiting(batch, from, into, sizeof into);
  ASSERT_EQ(std::string(reinterpret_cast<char*>(into), static_cast<std::size_t>(n)), "third");
  EXPECT_EQ(batch.take(from, into, sizeof into), 0) << "nothing more is waiting";
  EXPECT_FALSE(batch.holdsReceived());
  // Of three datagrams sent, the two handed out count as received and the long one only as
  // dropped.
  EXPECT_EQ(batch.received(), 2u);
  EXPECT_EQ(batch.dropped(), 1u);
}
