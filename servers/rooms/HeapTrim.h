#pragma once
// Gives memory back to the system once many connections have gone. What a crowd of connections held
// (their sessions, the transport's buffers of messages in flight) is freed when they leave, but the allocator
// keeps the pages for later; after a flood of connections they would stay with the process for good.
#include <cstddef>
#include <functional>

namespace rooms::server {

class HeapTrim {
 public:
  // `trim` gives the free pages back; by default the allocator's own call.
  explicit HeapTrim(std::function<void()> trim = {});

  // Call now and then with the number of connections. Trims once the count has fallen by at least a
  // quarter (and at least MinDrop) from its highest since the last trim.
  void observe(std::size_t connections);

  static constexpr std::size_t MinDrop = 64;

 private:
  std::function<void()> trim_;
  std::size_t highest_ = 0;
};

}  // namespace rooms::server
