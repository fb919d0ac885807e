/*
 * Tracks the peak connection count and trims the heap after a large enough fall, for example 400
 * to 300, but not 200 to 150.
 */
#include "servers/rooms/HeapTrim.h"

#include <malloc.h>

#include <algorithm>

namespace rooms::server {

HeapTrim::HeapTrim(std::function<void()> trim) : trim_(std::move(trim)) {
  if (!trim_) trim_ = [] { malloc_trim(0); };
}

void HeapTrim::observe(std::size_t connections) {
  highest_ = std::max(highest_, connections);
  const std::size_t drop = highest_ - connections;
  if (drop < MinDrop || drop * 4 < highest_) return;
  trim_();
  highest_ = connections;
}

}  // namespace rooms::server
