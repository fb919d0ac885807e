/*
 * Defines the transport library's send and receive calls and routes each by socket: one with a
 * registered SocketBatch uses its queue and receive slots, another goes straight to the kernel.
 * Sends are copied into the batch and leave only at flush(), so whoever services the socket must
 * keep calling it. Receives hand out one stored datagram per call and refill from the kernel when
 * the stored ones are used up. The mutex guards the registry alone, not a batch's buffers.
 */
#include "servers/rooms/SocketBatch.h"

#include <enet/enet.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstddef>
#include <mutex>

// The library's unix buffers have the layout of an iovec, on purpose: they are handed to the kernel as they are.
static_assert(sizeof(ENetBuffer) == sizeof(iovec) && offsetof(ENetBuffer, data) == offsetof(iovec, iov_base) &&
              offsetof(ENetBuffer, dataLength) == offsetof(iovec, iov_len));

namespace rooms::server {
namespace {

// The batches of this process by socket. Looked up on every datagram, so a process without one (a game
// client, a test's players) pays only an atomic load.
std::mutex registryMutex;
// These pointers own nothing: the constructor adds a batch and the destructor removes it.
std::vector<SocketBatch*> registry;
// Mirrors registry.size() and is written with the mutex held, but read without it.
std::atomic<std::size_t> registered{0};

// The lock ends with the search, so a batch must not be destroyed while another thread may still
// be using its socket.
SocketBatch* batchOf(int socket) {
  if (registered.load(std::memory_order_acquire) == 0) return nullptr;
  std::lock_guard lock(registryMutex);
  for (SocketBatch* b : registry) {
    if (b->socket() == socket) return b;
  }
  return nullptr;
}

// ENet keeps the host in network byte order and the port in host order, so only the port is
// converted.
sockaddr_in toSockaddr(const ENetAddress& address) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(address.port);
  to.sin_addr.s_addr = address.host;
  return to;
}

void fromSockaddr(const sockaddr_in& from, ENetAddress* address) {
  if (!address) return;
  address->host = from.sin_addr.s_addr;
  address->port = ntohs(from.sin_port);
}

// One datagram straight to the kernel: the library's own behaviour, except that a datagram too long for the
// buffer is skipped instead of failing the whole service call.
int receiveOne(int socket, ENetAddress* address, ENetBuffer* buffers, std::size_t count) {
  for (;;) {
    sockaddr_in from{};
    msghdr header{};
    header.msg_name = &from;
    header.msg_namelen = sizeof from;
    header.msg_iov = reinterpret_cast<iovec*>(buffers);  // layout checked above
    header.msg_iovlen = count;
    ssize_t length = recvmsg(socket, &header, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (length < 0) return errno == EWOULDBLOCK || errno == EAGAIN ? 0 : -1;
    // The kernel has already discarded the rest of a cut datagram, so the loop goes on to the next
    // one.
    if (header.msg_flags & MSG_TRUNC) continue;
    fromSockaddr(from, address);
    return static_cast<int>(length);
  }
}

}  // namespace

// Registration comes last, because from then on the library's calls for this socket end up in this
// object.
SocketBatch::SocketBatch(int socket) : socket_(socket), in_(Slots) {
  outBytes_.reserve(1 << 20);
  std::lock_guard lock(registryMutex);
  registry.push_back(this);
  registered.store(registry.size(), std::memory_order_release);
}

SocketBatch::~SocketBatch() {
  // This still sends, so the socket must stay open until the batch is gone.
  flush();
  std::lock_guard lock(registryMutex);
  registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
  registered.store(registry.size(), std::memory_order_release);
}

void SocketBatch::queue(const sockaddr_in& to, const iovec* pieces, std::size_t count) {
  // Holds an offset instead of a pointer, since outBytes_ may move as it grows. With 300 bytes
  // already queued, pieces of 4 and 100 bytes give offset 300 and length 104, and the next
  // datagram starts at 404.
  Queued q{to, outBytes_.size(), 0};
  for (std::size_t i = 0; i < count; ++i) {
    const auto* bytes = static_cast<const std::uint8_t*>(pieces[i].iov_base);
    outBytes_.insert(outBytes_.end(), bytes, bytes + pieces[i].iov_len);
    q.length += pieces[i].iov_len;
  }
  out_.push_back(q);
}

void SocketBatch::flush() {
  std::array<mmsghdr, Slots> headers{};
  std::array<iovec, Slots> pieces{};
  std::size_t done = 0;
  while (done < out_.size()) {
    // If the kernel accepts everything, 150 queued datagrams go out as 64, 64 and 22.
    std::size_t n = std::min(Slots, out_.size() - done);
    for (std::size_t i = 0; i < n; ++i) {
      Queued& q = out_[done + i];
      pieces[i] = {outBytes_.data() + q.offset, q.length};
      headers[i] = {};
      headers[i].msg_hdr.msg_name = &q.to;
      headers[i].msg_hdr.msg_namelen = sizeof q.to;
      headers[i].msg_hdr.msg_iov = &pieces[i];
      headers[i].msg_hdr.msg_iovlen = 1;
    }
    int result = sendmmsg(socket_, headers.data(), static_cast<unsigned>(n), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (result < 0) {
      if (errno == EINTR) continue;
      // The first of these was refused (a full buffer, an unreachable address): lost like on any network;
      // the transport repeats what must arrive.
      ++dropped_;
      // Stepping over the refused datagram keeps the loop moving; without it the same one would be
      // tried again and again.
      ++done;
      continue;
    }
    sent_ += static_cast<std::uint64_t>(result);
    // The kernel may accept fewer than n; the next round then starts at the first datagram it did
    // not take.
    done += static_cast<std::size_t>(result);
  }
  out_.clear();
  outBytes_.clear();
}

int SocketBatch::take(sockaddr_in& from, std::uint8_t* into, std::size_t capacity) {
  for (;;) {
    // Refills only when every stored datagram has been handed out, since recvmmsg overwrites the
    // slots from the start.
    if (next_ == received_) {
      std::array<mmsghdr, Slots> headers{};
      std::array<iovec, Slots> pieces{};
      for (std::size_t i = 0; i < Slots; ++i) {
        pieces[i] = {in_[i].bytes.data(), DatagramBytes};
        headers[i].msg_hdr.msg_name = &in_[i].from;
        headers[i].msg_hdr.msg_namelen = sizeof in_[i].from;
        headers[i].msg_hdr.msg_iov = &pieces[i];
        headers[i].msg_hdr.msg_iovlen = 1;
      }
      int result = recvmmsg(socket_, headers.data(), Slots, MSG_DONTWAIT, nullptr);
      // An interrupted call counts as nothing waiting. The indexes stay equal, so the next take()
      // asks the kernel again.
      if (result < 0) return errno == EWOULDBLOCK || errno == EAGAIN || errno == EINTR ? 0 : -1;
      next_ = 0;
      received_ = static_cast<std::size_t>(result);
      for (std::size_t i = 0; i < received_; ++i) {
        in_[i].length = headers[i].msg_len;
        in_[i].truncated = (headers[i].msg_hdr.msg_flags & MSG_TRUNC) != 0;
      }
      if (received_ == 0) return 0;
    }
    const Received& slot = in_[next_++];
    // Truncated means longer than a slot; the second test catches one that fits the slot but not
    // the caller's buffer. Either is dropped whole, and the loop tries the next.
    if (slot.truncated || slot.length > capacity) {
      ++dropped_;
      continue;
    }
    from = slot.from;
    std::memcpy(into, slot.bytes.data(), slot.length);
    ++taken_;
    return static_cast<int>(slot.length);
  }
}

}  // namespace rooms::server

// The transport library's platform calls.
extern "C" int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers,
                                size_t count) {
  // A send without an address bypasses the batch, because a queued datagram needs a destination of
  // its own.
  if (rooms::server::SocketBatch* batch = address ? rooms::server::batchOf(socket) : nullptr) {
    std::array<iovec, ENET_BUFFER_MAXIMUM> pieces{};
    if (count > pieces.size()) return -1;  // more pieces than the library ever makes
    std::size_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
      pieces[i] = {buffers[i].data, buffers[i].dataLength};
      total += buffers[i].dataLength;
    }
    batch->queue(rooms::server::toSockaddr(*address), pieces.data(), count);
    // Reports the full size although the datagram is only queued; a later refusal by the kernel
    // shows up in dropped(), not here.
    return static_cast<int>(total);
  }
  sockaddr_in to{};
  msghdr header{};
  if (address) {
    to = rooms::server::toSockaddr(*address);
    header.msg_name = &to;
    header.msg_namelen = sizeof to;
  }
  header.msg_iov = const_cast<iovec*>(reinterpret_cast<const iovec*>(buffers));  // layout checked above
  header.msg_iovlen = count;
  ssize_t sent = sendmsg(socket, &header, MSG_NOSIGNAL);
  if (sent < 0) return errno == EWOULDBLOCK || errno == EAGAIN ? 0 : -1;
  return static_cast<int>(sent);
}

extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t count) {
  // take() fills one contiguous buffer, so a receive scattered over several goes directly to the
  // kernel.
  rooms::server::SocketBatch* batch = count == 1 ? rooms::server::batchOf(socket) : nullptr;
  if (!batch) return rooms::server::receiveOne(socket, address, buffers, count);
  sockaddr_in from{};
  int length = batch->take(from, static_cast<std::uint8_t*>(buffers[0].data), buffers[0].dataLength);
  if (length > 0) rooms::server::fromSockaddr(from, address);
  return length;
}
