/*
 * Limits how often something may happen by refilling lazily: no timer runs, and take() works out
 * the tokens earned since its last refill.
 */
#pragma once
// A budget: `rate` per second, up to `burst` saved up.
#include <algorithm>
#include <cstdint>

namespace rooms::server {

class TokenBucket {
 public:
  TokenBucket() = default;
  TokenBucket(double rate, int burst, std::int64_t nowMs) : rate_(rate), burst_(burst), tokens_(burst), lastMs_(nowMs) {}

  bool take(std::int64_t nowMs) {
    if (nowMs > lastMs_) {
      // At rate 2, 500 ms earn one token; the cap stops idle time from saving more than burst.
      tokens_ = std::min<double>(burst_, tokens_ + static_cast<double>(nowMs - lastMs_) * rate_ / 1000.0);
      lastMs_ = nowMs;
    }
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
  }
  // Works out the refill without storing it, so asking changes nothing.
  bool full(std::int64_t nowMs) const {
    return tokens_ + static_cast<double>(nowMs - lastMs_) * rate_ / 1000.0 >= burst_;
  }

 private:
  double rate_ = 0;
  int burst_ = 0;
  double tokens_ = 0;
  std::int64_t lastMs_ = 0;
};

}  // namespace rooms::server
