#pragma once
// Moves the server socket's datagrams in batches. The room server provides the transport library's two
// platform socket calls (send and receive) for the whole process; for a socket with a SocketBatch, received
// datagrams come from recvmmsg 64 at a time and sent ones wait in a queue until flush() hands them to
// sendmmsg, so a loaded server pays one system call per batch rather than per datagram. Every other socket
// behaves as with the library's own calls: one sendmsg or recvmsg per datagram.
#include <netinet/in.h>
#include <sys/uio.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rooms::server {

class SocketBatch {
 public:
  explicit SocketBatch(int socket);  // owned by the caller; serviced on one thread
  ~SocketBatch();                    // flushes what is queued
  SocketBatch(const SocketBatch&) = delete;
  SocketBatch& operator=(const SocketBatch&) = delete;

  void flush();
  bool holdsReceived() const { return next_ < received_; }
  std::uint64_t sent() const { return sent_; }        // datagrams
  std::uint64_t received() const { return taken_; }   // datagrams
  std::uint64_t dropped() const { return dropped_; }  // refused by the kernel, or too long to receive whole

  int socket() const { return socket_; }
  void queue(const sockaddr_in& to, const iovec* pieces, std::size_t count);
  // Copies the next datagram into `into` (up to `capacity` bytes); 0 when none is waiting, -1 on an error.
  int take(sockaddr_in& from, std::uint8_t* into, std::size_t capacity);

 private:
  static constexpr std::size_t Slots = 64;
  static constexpr std::size_t DatagramBytes = 4096;  // the transport's largest datagram

  struct Queued {
    sockaddr_in to;
    std::size_t offset, length;
  };

  struct Received {
    std::array<std::uint8_t, DatagramBytes> bytes;
    sockaddr_in from;
    std::size_t length;
    bool truncated;
  };

  int socket_;
  std::vector<std::uint8_t> outBytes_;
  std::vector<Queued> out_;
  std::vector<Received> in_;
  std::size_t next_ = 0, received_ = 0;
  std::uint64_t sent_ = 0, taken_ = 0, dropped_ = 0;
};

}  // namespace rooms::server
